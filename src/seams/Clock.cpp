/*
 * Supplies time from the system or from a hand-driven counter, and converts between calendar
 * fields and milliseconds. The manual clock turns its start into milliseconds once, then adds the
 * elapsed count and converts back at each reading, so midnight and the weekday follow from the
 * sum. The system clock measures intervals on a steady source and reads wall time from another, so
 * setting the computer's clock does not disturb a running time-out.
 */
#include "Clock.h"

#include <chrono>
#include <ctime>
#include <thread>

namespace agk36 {

namespace {
using namespace std::chrono;

// C++ division truncates toward zero, so the quotient drops by one when a remainder is left and
// the signs differ. For ms = -1 the day becomes -1 and the caller's rest 86,399,999, which is
// 23:59:59.999 on 1969-12-31.
std::int64_t FloorDiv(std::int64_t a, std::int64_t b) {
    std::int64_t q = a / b;
    return (a % b != 0 && ((a < 0) != (b < 0))) ? q - 1 : q;
}
}  // namespace

LocalTime LocalTimeFromEpochMs(std::int64_t ms) {
    const std::int64_t dayMs = 86'400'000;
    const std::int64_t days = FloorDiv(ms, dayMs);
    std::int64_t rest = ms - days * dayMs;
    const sys_days sd{std::chrono::days{days}};
    const year_month_day ymd{sd};
    const weekday wd{sd};
    LocalTime t;
    t.year = static_cast<int>(ymd.year());
    t.month = static_cast<int>(static_cast<unsigned>(ymd.month()));
    t.day = static_cast<int>(static_cast<unsigned>(ymd.day()));
    t.dayOfWeek = static_cast<int>(wd.c_encoding());
    t.hour = static_cast<int>(rest / 3'600'000);
    rest %= 3'600'000;
    t.minute = static_cast<int>(rest / 60'000);
    rest %= 60'000;
    t.second = static_cast<int>(rest / 1000);
    t.millisecond = static_cast<int>(rest % 1000);
    return t;
}

// Ignores dayOfWeek, which the conversion back works out from the date.
std::int64_t EpochMsFromLocalTime(const LocalTime& t) {
    const year_month_day ymd{year{t.year}, month{static_cast<unsigned>(t.month)},
                             day{static_cast<unsigned>(t.day)}};
    const std::int64_t days = sys_days{ymd}.time_since_epoch().count();
    return ((days * 24 + t.hour) * 60 + t.minute) * 60'000LL + t.second * 1000LL + t.millisecond;
}

std::uint64_t SystemClock::NowMs() {
    return static_cast<std::uint64_t>(
        duration_cast<milliseconds>(steady_clock::now().time_since_epoch()).count());
}

LocalTime SystemClock::LocalNow() {
    const auto now = system_clock::now();
    const std::time_t secs = system_clock::to_time_t(now);
    const int ms =
        static_cast<int>(duration_cast<milliseconds>(now.time_since_epoch()).count() % 1000);
    const std::tm* tm = std::localtime(&secs);  // one thread reads the clock
    LocalTime t;
    // If the conversion fails, the date and time keep LocalTime's defaults.
    if (tm != nullptr) {
        t.year = tm->tm_year + 1900;
        t.month = tm->tm_mon + 1;
        t.day = tm->tm_mday;
        t.dayOfWeek = tm->tm_wday;
        t.hour = tm->tm_hour;
        t.minute = tm->tm_min;
        t.second = tm->tm_sec;
    }
    t.millisecond = ms;
    return t;
}

void SystemClock::SleepMs(std::uint32_t ms) {
    std::this_thread::sleep_for(milliseconds(ms));
}

ManualClock::ManualClock(const LocalTime& start)
    : startMsSinceEpoch_(EpochMsFromLocalTime(start)) {}

LocalTime ManualClock::LocalNow() {
    return LocalTimeFromEpochMs(startMsSinceEpoch_ + static_cast<std::int64_t>(elapsedMs_));
}

}  // namespace agk36
