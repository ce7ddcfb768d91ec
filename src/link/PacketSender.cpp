#include "PacketSender.h"

#include "Frames.h"
#include "ReplyLine.h"

namespace agk36 {

namespace {
constexpr int kHandshakeTries = 3;
constexpr int kPacketSends = 4;
}  // namespace

bool PacketSender::Handshake() {
    return SendUntilAcknowledged(AsBytes(kHandshakeLine), kHandshakeTries);
}

bool PacketSender::SendPacket(std::span<const Byte> packet) {
    return SendUntilAcknowledged(packet, kPacketSends);
}

bool PacketSender::SendUntilAcknowledged(std::span<const Byte> packet, int sends) {
    for (int i = 0; i < sends; ++i) {
        if (SendAndGetReply(io_, packet) != kAckReply) {
            continue;
        }
        if (i > 0) {
            // The terminal may still answer the earlier sends of this packet; those answers
            // must not be taken for the next packet's. The replies carry no packet number, so
            // one that comes after the line has settled still counts for the next packet: that
            // race the protocol itself cannot close. (An answer to an earlier send taken for a
            // later send of the same packet still means the terminal has the packet; whether
            // it kept a repeated lookup line twice is more than the PC can know.)
            io_.Settle(kSettleQuietMs, kSettleMaxMs);
        }
        return true;
    }
    return false;
}

}  // namespace agk36
