// The 100 ms timer: the main menu's clock line and the completion of multi-tap letters.
#include "simulator/ClockLine.h"

#include <algorithm>
#include <cstdio>

#include "simulator/Engine.h"

namespace agk36::sim {

namespace {

// A tap's letter is added on the seventh tick after it: the count taken on that tick is 6.
constexpr int kTicksBeforeLetterIsAdded = 5;

}  // namespace

DisplayRow BuildClockLine(const LocalTime& now, int clockTick, std::uint32_t formCounter) {
    static constexpr const char* kMonths[] = {"JAN ", "FEB ", "MAR ", "APR ", "MAY ", "JUN ",
                                              "JUL ", "AUG ", "SEP ", "OCT ", "NOV ", "DEC "};
    const int month = std::clamp(now.month, 1, 12);
    // Values out of their range cannot come from a clock; clamping keeps every field in its cells.
    const int day = std::clamp(now.day, 0, 99);
    const int hour = std::clamp(now.hour, 0, 99);
    const int minute = std::clamp(now.minute, 0, 99);
    const char* format = clockTick < 5 ? "%s%2d, %2d:%-2d  %05u" : "%s%2d, %2d %-2d  %05u";
    char buffer[48];
    std::snprintf(buffer, sizeof buffer, format, kMonths[month - 1], day, hour, minute,
                  static_cast<unsigned>(formCounter % 100000));
    DisplayRow line{};
    for (int i = 0; i < kDisplayColumnCount && buffer[i] != 0; ++i) {
        line[static_cast<std::size_t>(i)] = static_cast<Byte>(buffer[i]);
    }
    return line;
}

void Engine::ClockTick() {
    clockTick_ = (clockTick_ + 1) % 10;
    if (engineState_ == EngineState::MainMenu) {
        display_.clockLine = BuildClockLine(clock_.LocalNow(), clockTick_, formCounter_);
        display_.clockShown = true;
        repaint_.clockRow = true;
    }
    if (display_.letterPending) {
        const int taken = pendingTicks_++;
        if (taken > kTicksBeforeLetterIsAdded) {
            AddPendingLetter();
        }
    }
}

void Engine::SkipQuietTicks(std::uint64_t count) {
    clockTick_ = static_cast<int>((static_cast<std::uint64_t>(clockTick_) + count % 10) % 10);
}

}  // namespace agk36::sim
