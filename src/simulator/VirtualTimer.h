// The simulator's 100 ms timer in virtual time, for the headless simulator and tests: letting
// time pass advances the manual clock and ticks the engine at every 100 ms boundary on the way,
// each tick seeing the local time of its own moment.
#pragma once

#include <cstdint>

#include "seams/Clock.h"
#include "simulator/Engine.h"

namespace agk36::sim {

constexpr std::uint32_t kTickPeriodMs = 100;

class VirtualTimer {
public:
    VirtualTimer(Engine& engine, ManualClock& clock) : engine_(engine), clock_(clock) {}

    // Lets `ms` milliseconds pass; returns how many ticks ran. Time left over below a full period
    // counts towards the next tick, so wait:50 twice ticks once.
    int LetTimePass(std::uint64_t ms);

private:
    Engine& engine_;
    ManualClock& clock_;
    std::uint64_t sinceLastTickMs_ = 0;
};

}  // namespace agk36::sim
