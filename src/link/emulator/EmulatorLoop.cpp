#include "EmulatorLoop.h"

#include <algorithm>

namespace agk36 {

namespace {
// How often the loop looks at the stop flag when nothing happens.
constexpr std::uint32_t kStopCheckMs = 100;
}  // namespace

EmulatorLoop::EmulatorLoop(FarEndPort& port, LinePeer& device, Clock& clock)
    : port_(port), device_(device), clock_(clock) {
    device_.AttachOutput(*this);
}

void EmulatorLoop::Send(std::uint64_t atMs, std::span<const Byte> bytes) {
    due_.emplace(atMs, std::vector<Byte>(bytes.begin(), bytes.end()));
}

void EmulatorLoop::HangUp(std::uint64_t atMs) {
    if (!hangUpAt_ || atMs < *hangUpAt_) {
        hangUpAt_ = atMs;
    }
}

bool EmulatorLoop::Run(const std::atomic<bool>& stop) {
    Byte buffer[512];
    while (!stop.load()) {
        std::uint64_t now = clock_.NowMs();
        while (!due_.empty() && due_.begin()->first <= now) {
            port_.Write(due_.begin()->second);
            due_.erase(due_.begin());
        }
        if (hangUpAt_ && now >= *hangUpAt_) {
            port_.HangUp();
            return true;
        }
        std::uint64_t wait = kStopCheckMs;
        if (!due_.empty()) {
            wait = std::min<std::uint64_t>(wait, due_.begin()->first - now);
        }
        if (hangUpAt_) {
            wait = std::min<std::uint64_t>(wait, *hangUpAt_ - now);
        }
        const std::size_t n = port_.Read(buffer, sizeof buffer, static_cast<std::uint32_t>(wait));
        if (n > 0) {
            device_.OnBytes(std::span<const Byte>(buffer, n), port_.LineState(), clock_.NowMs());
        }
    }
    // Answers already decided on still go out, so the PC gets the last "ACK\r" of an
    // exchange that made the loop stop.
    while (!due_.empty()) {
        const std::uint64_t now = clock_.NowMs();
        if (due_.begin()->first > now) {
            clock_.SleepMs(static_cast<std::uint32_t>(due_.begin()->first - now));
            continue;
        }
        port_.Write(due_.begin()->second);
        due_.erase(due_.begin());
    }
    return false;
}

}  // namespace agk36
