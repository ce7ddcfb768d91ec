#include "simulator/VirtualTimer.h"

namespace agk36::sim {

int VirtualTimer::LetTimePass(std::uint64_t ms) {
    int ticks = 0;
    while (sinceLastTickMs_ + ms >= kTickPeriodMs) {
        const std::uint64_t step = kTickPeriodMs - sinceLastTickMs_;
        clock_.AdvanceMs(step);
        ms -= step;
        sinceLastTickMs_ = 0;
        engine_.ClockTick();
        ++ticks;
    }
    clock_.AdvanceMs(ms);
    sinceLastTickMs_ += ms;
    return ticks;
}

}  // namespace agk36::sim
