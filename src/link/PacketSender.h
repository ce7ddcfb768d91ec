// The download handshake and the sending of one packet until the terminal answers "ACK".
#pragma once

#include <span>

#include "LinkIo.h"

namespace agk36 {

// After a packet that needed more than one send, what comes until the line has been quiet this
// long (at most kSettleMaxMs) is dropped: it can only be an answer to one of the earlier sends.
constexpr std::uint32_t kSettleQuietMs = 1000;
constexpr std::uint32_t kSettleMaxMs = 3000;

class PacketSender {
public:
    explicit PacketSender(LinkIo& io) : io_(io) {}

    // "TARVIN\r" up to three times until the terminal answers "ACK".
    bool Handshake();
    // The packet up to four times until the terminal answers "ACK".
    bool SendPacket(std::span<const Byte> packet);

private:
    bool SendUntilAcknowledged(std::span<const Byte> packet, int sends);

    LinkIo& io_;
};

}  // namespace agk36
