#include "simulator/VirtualTimer.h"

namespace agk36::sim {

int VirtualTimer::LetTimePass(std::uint64_t ms) {
    int ticks = 0;
    while (sinceLastTickMs_ + ms >= kTickPeriodMs) {
        // While no letter is pending, a tick only redraws the clock, so of a long run of ticks
        // only the last one is worth running: the ones before it just move the blinking phase
        // on. A day's wait then costs a few ticks, not 864,000.
        const std::uint64_t due = (sinceLastTickMs_ + ms) / kTickPeriodMs;
        if (due > 1 && !engine_.Display().letterPending) {
            const std::uint64_t skipped = due - 1;
            const std::uint64_t skippedMs = skipped * kTickPeriodMs - sinceLastTickMs_;
            clock_.AdvanceMs(skippedMs);
            ms -= skippedMs;
            sinceLastTickMs_ = 0;
            engine_.SkipQuietTicks(skipped);
            ticks += static_cast<int>(skipped);
            continue;
        }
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
