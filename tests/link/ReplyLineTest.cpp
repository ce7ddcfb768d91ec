#include <gtest/gtest.h>

#include <ostream>

#include "LinkRig.h"
#include "link/ReplyLine.h"

namespace agk36::testing {
namespace {

struct Chunk {
    std::uint32_t afterMs;  // after the PC's write
    std::string bytes;
};

struct ReplyCase {
    const char* name;
    std::vector<Chunk> answer;
    std::string reply;
    std::uint64_t elapsedMs;  // from the write to the reply
};

// A failing case is shown by its name rather than as the bytes of the struct.
void PrintTo(const ReplyCase& c, std::ostream* os) {
    *os << c.name;
}

class SendAndGetReplyTest : public ::testing::TestWithParam<ReplyCase> {};

TEST_P(SendAndGetReplyTest, CollectsTheReplyLine) {
    const ReplyCase& c = GetParam();
    FunctionPeer peer(
        [&](std::span<const Byte>, const PcLineState&, std::uint64_t now, PeerOutput& out) {
            for (const Chunk& chunk : c.answer) {
                out.Send(now + chunk.afterMs, AsBytes(chunk.bytes));
            }
        });
    LinkRig rig(&peer);
    ASSERT_TRUE(rig.line->Open("COM1"));
    LinkIo io(*rig.line, rig.clock, rig.observer);
    const std::string reply = SendAndGetReply(io, AsBytes("TARVIN\r"));
    EXPECT_EQ(reply, c.reply);
    EXPECT_EQ(rig.clock.NowMs(), c.elapsedMs);
}

INSTANTIATE_TEST_SUITE_P(
    Replies, SendAndGetReplyTest,
    ::testing::Values(
        ReplyCase{"AckEndsAtItsCr", {{20, "ACK\r"}}, "ACK", 20},
        ReplyCase{"NakIsTakenAsNak", {{20, "NAK\r"}}, "NAK", 20},
        ReplyCase{"AckInPieces", {{10, "A"}, {30, "CK"}, {40, "\r"}}, "ACK", 40},
        // The LF comes in the same read as the CR: the reply is not "ACK" and waits 3 s.
        ReplyCase{"AckCrLfWaitsOutTheWindow", {{20, "ACK\r\n"}}, "ACK\r\n", 3000},
        ReplyCase{"AckWithoutCrCountsAfterTheWindow", {{20, "ACK"}}, "ACK", 3000},
        ReplyCase{"AcThenSilence", {{20, "AC"}}, "AC", 3000}, ReplyCase{"Silence", {}, "", 3000},
        ReplyCase{"TooLateIsNothing", {{3001, "ACK\r"}}, "", 3000},
        // Reads of three bytes stop once ten or more have come: twelve bytes, no CR.
        ReplyCase{"LongReplyStopsAtTwelveBytes", {{20, "0123456789ABCDEF\r"}}, "0123456789AB", 20}),
    [](const auto& info) { return info.param.name; });

TEST(SendAndGetReply, NeverTakesALateReplyLeftInTheQueueForTheNextOne) {
    int writes = 0;
    FunctionPeer peer(
        [&](std::span<const Byte>, const PcLineState&, std::uint64_t now, PeerOutput& out) {
            // The first answer comes after the window, the others in time.
            out.Send(now + (++writes == 1 ? 3500 : 20), AsBytes("ACK\r"));
        });
    LinkRig rig(&peer);
    ASSERT_TRUE(rig.line->Open("COM1"));
    LinkIo io(*rig.line, rig.clock, rig.observer);
    EXPECT_EQ(SendAndGetReply(io, AsBytes("x")), "");
    rig.clock.AdvanceMs(1000);  // the late "ACK\r" has come meanwhile
    // It is dropped before the next write; the answer read is that write's own.
    EXPECT_EQ(SendAndGetReply(io, AsBytes("y")), "ACK");
    EXPECT_EQ(rig.clock.NowMs(), 4020u);
    EXPECT_EQ(SendAndGetReply(io, AsBytes("z")), "ACK");
}

TEST(SendAndGetReply, KeepsTheObserverCalledWhileItWaits) {
    LinkRig rig(nullptr);
    ASSERT_TRUE(rig.line->Open("COM1"));
    LinkIo io(*rig.line, rig.clock, rig.observer);
    SendAndGetReply(io, AsBytes("TARVIN\r"));
    // 3 s in slices of at most 50 ms.
    EXPECT_GE(rig.observer.waits, 3000 / kWaitSliceMs - 1);
}

}  // namespace
}  // namespace agk36::testing
