// Sending a packet and collecting the terminal's reply line.
#include "LegacyTerminalLink.h"

namespace agk36 {

namespace {
constexpr std::uint32_t kReplyWindowMs = 3000;
constexpr std::size_t kReplyEnoughBytes = 10;
constexpr std::size_t kReplyReadSize = 3;
}  // namespace

std::string TerminalLink::SendAndGetReply(std::span<const Byte> bytes) {
    // The input queue is not emptied first: a late reply to the previous packet is read as
    // the beginning of this one, and so does not count as "ACK".
    WriteBytes(bytes);
    std::string reply;
    const std::uint64_t deadline = clock_.NowMs() + kReplyWindowMs;
    while (reply.size() < kReplyEnoughBytes) {
        Byte chunk[kReplyReadSize];
        const std::size_t n = ReadUntil(chunk, kReplyReadSize, deadline);
        reply.append(reinterpret_cast<const char*>(chunk), n);
        // Only a CR as the last byte read ends the reply early: "ACK\r\n" read together is
        // not "ACK" and waits out the window.
        if (!reply.empty() && static_cast<Byte>(reply.back()) == kCr) {
            break;
        }
        if (n == 0 || clock_.NowMs() > deadline) {
            break;
        }
    }
    if (!reply.empty() && static_cast<Byte>(reply.back()) == kCr) {
        reply.pop_back();
    }
    return reply;
}

}  // namespace agk36
