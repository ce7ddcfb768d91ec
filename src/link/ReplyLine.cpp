#include "ReplyLine.h"

namespace agk36 {

namespace {
constexpr std::uint32_t kReplyWindowMs = 3000;
constexpr std::size_t kReplyEnoughBytes = 10;
constexpr std::size_t kReplyReadSize = 3;
constexpr Byte kCrByte = 0x0D;
}  // namespace

std::string SendAndGetReply(LinkIo& io, std::span<const Byte> bytes) {
    // A reply that came after its window (a slow terminal answering an earlier send) must not
    // count for this packet: the input is emptied before every send.
    io.line().DiscardInput();
    io.Write(bytes);
    std::string reply;
    const std::uint64_t deadline = io.NowMs() + kReplyWindowMs;
    while (reply.size() < kReplyEnoughBytes) {
        Byte chunk[kReplyReadSize];
        const std::size_t n = io.ReadUntil(chunk, kReplyReadSize, deadline);
        reply.append(reinterpret_cast<const char*>(chunk), n);
        // Only a CR as the last byte read ends the reply early: "ACK\r\n" read together is
        // not "ACK" and waits out the window.
        if (!reply.empty() && static_cast<Byte>(reply.back()) == kCrByte) {
            break;
        }
        if (n == 0 || io.NowMs() > deadline) {
            break;
        }
    }
    if (!reply.empty() && static_cast<Byte>(reply.back()) == kCrByte) {
        reply.pop_back();
    }
    return reply;
}

}  // namespace agk36
