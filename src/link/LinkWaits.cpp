// How the link waits, writes and reads. Every wait blocks on the port (or sleeps) in slices of
// at most kWaitSliceMs, so the processor stays idle and the observer can keep a window
// painted; the deadlines are those of the exchanges.
#include <algorithm>

#include "LegacyTerminalLink.h"

namespace agk36 {

TerminalLink::TerminalLink(SerialLine& line, Clock& clock, Prompts& prompts,
                           TransferObserver& observer)
    : line_(line),
      clock_(clock),
      prompts_(prompts),
      observer_(observer),
      createRecordFile_(CreateRecordFile) {}

void TerminalLink::CheckLine() {
    if (line_.IsLost()) {
        throw PortLost();
    }
}

void TerminalLink::WriteBytes(std::span<const Byte> bytes) {
    CheckLine();
    line_.Write(bytes);
    CheckLine();
}

std::size_t TerminalLink::ReadUntil(Byte* buffer, std::size_t max, std::uint64_t deadlineMs) {
    for (;;) {
        const std::uint64_t now = clock_.NowMs();
        const std::uint64_t left = deadlineMs > now ? deadlineMs - now : 0;
        const auto wait = static_cast<std::uint32_t>(std::min<std::uint64_t>(left, kWaitSliceMs));
        const std::size_t n = line_.Read(buffer, max, wait);
        CheckLine();
        if (n > 0) {
            return n;
        }
        if (clock_.NowMs() >= deadlineMs) {
            return 0;
        }
        observer_.Waiting();
    }
}

std::optional<Byte> TerminalLink::ReadByteUntil(std::uint64_t deadlineMs) {
    Byte b = 0;
    if (ReadUntil(&b, 1, deadlineMs) == 0) {
        return std::nullopt;
    }
    return b;
}

void TerminalLink::WaitMs(std::uint32_t ms) {
    const std::uint64_t deadline = clock_.NowMs() + ms;
    for (;;) {
        const std::uint64_t now = clock_.NowMs();
        if (now >= deadline) {
            return;
        }
        clock_.SleepMs(
            static_cast<std::uint32_t>(std::min<std::uint64_t>(deadline - now, kWaitSliceMs)));
        observer_.Waiting();
    }
}

void TerminalLink::Pause() {
    WaitMs(100);
}

}  // namespace agk36
