/*
 * Carries the timed input and output of a transfer on one serial line. Loss of the line and a
 * request to stop leave as exceptions, so callers need no status checks for them. Deadlines are
 * absolute times on the clock, and long waits are cut into slices with a call to the observer
 * between them.
 */
#include "LinkIo.h"

#include <algorithm>

namespace agk36 {

// Loss is tested first: when the line is gone and a stop is requested too, PortLost wins.
void LinkIo::Check() {
    if (line_.IsLost()) {
        throw PortLost();
    }
    if (observer_.CancelRequested()) {
        throw TransferCancelled();
    }
}

void LinkIo::CheckCancel() {
    if (observer_.CancelRequested()) {
        throw TransferCancelled();
    }
}

void LinkIo::Write(std::span<const Byte> bytes) {
    Check();
    line_.Write(bytes);
    // A line lost during the write is reported here instead of at the next call.
    if (line_.IsLost()) {
        throw PortLost();
    }
}

std::size_t LinkIo::ReadUntil(Byte* buffer, std::size_t max, std::uint64_t deadlineMs) {
    for (;;) {
        Check();
        const std::uint64_t now = clock_.NowMs();
        // The times are unsigned: with deadline 1000 and now 1200, plain subtraction would wrap to
        // a huge wait. The wait becomes 0, and one read is still made.
        const std::uint64_t left = deadlineMs > now ? deadlineMs - now : 0;
        const auto wait = static_cast<std::uint32_t>(std::min<std::uint64_t>(left, kWaitSliceMs));
        const std::size_t n = line_.Read(buffer, max, wait);
        if (line_.IsLost()) {
            throw PortLost();
        }
        if (n > 0) {
            return n;
        }
        if (clock_.NowMs() >= deadlineMs) {
            return 0;
        }
        observer_.Waiting();
    }
}

std::optional<Byte> LinkIo::ReadByteUntil(std::uint64_t deadlineMs) {
    Byte b = 0;
    if (ReadUntil(&b, 1, deadlineMs) == 0) {
        return std::nullopt;
    }
    return b;
}

void LinkIo::WaitMs(std::uint32_t ms) {
    const std::uint64_t deadline = clock_.NowMs() + ms;
    for (;;) {
        Check();
        const std::uint64_t now = clock_.NowMs();
        if (now >= deadline) {
            return;
        }
        clock_.SleepMs(
            static_cast<std::uint32_t>(std::min<std::uint64_t>(deadline - now, kWaitSliceMs)));
        observer_.Waiting();
    }
}

void LinkIo::Settle(std::uint32_t quietMs, std::uint32_t maxMs) {
    const std::uint64_t end = clock_.NowMs() + maxMs;
    // With quietMs 1000 and maxMs 3000, bytes read at 800 move quietUntil to 1800, and bytes at
    // 2500 move it to 3000, not 3500.
    std::uint64_t quietUntil = std::min(clock_.NowMs() + quietMs, end);
    Byte scratch[64];
    while (ReadUntil(scratch, sizeof scratch, quietUntil) > 0) {
        quietUntil = std::min(clock_.NowMs() + quietMs, end);
    }
    line_.DiscardInput();
}

}  // namespace agk36
