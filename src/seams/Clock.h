// Time for the link's time-outs and the simulator's clock line. The real clock reads the
// system; a manual clock lets tests and the headless simulator run in virtual time.
#pragma once

#include <cstdint>

namespace agk36 {

struct LocalTime {
    int year = 2000;
    int month = 1;      // 1 to 12
    int day = 1;        // 1 to 31
    int dayOfWeek = 6;  // 0 Sunday to 6 Saturday
    int hour = 0;
    int minute = 0;
    int second = 0;
    int millisecond = 0;
};

class Clock {
public:
    virtual ~Clock() = default;
    // Milliseconds on a monotonic counter; only differences matter.
    virtual std::uint64_t NowMs() = 0;
    virtual LocalTime LocalNow() = 0;
    // Lets at least ms milliseconds pass without using the processor.
    virtual void SleepMs(std::uint32_t ms) = 0;
};

class SystemClock final : public Clock {
public:
    std::uint64_t NowMs() override;
    LocalTime LocalNow() override;
    void SleepMs(std::uint32_t ms) override;
};

// Virtual time: starts at a given local time and moves only when told to (or when something
// sleeps on it).
class ManualClock final : public Clock {
public:
    explicit ManualClock(const LocalTime& start = LocalTime{});
    std::uint64_t NowMs() override { return elapsedMs_; }
    LocalTime LocalNow() override;
    void SleepMs(std::uint32_t ms) override { elapsedMs_ += ms; }
    void AdvanceMs(std::uint64_t ms) { elapsedMs_ += ms; }

private:
    std::int64_t startMsSinceEpoch_;  // local wall time of the start, as if it were UTC
    std::uint64_t elapsedMs_ = 0;
};

// Local time from milliseconds since 1970-01-01 00:00 of a naive (zone-less) calendar.
LocalTime LocalTimeFromEpochMs(std::int64_t ms);
std::int64_t EpochMsFromLocalTime(const LocalTime& t);

}  // namespace agk36
