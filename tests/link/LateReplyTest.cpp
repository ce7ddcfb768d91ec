// A reply only ever counts for the packet it answers: a terminal that answers a packet after
// the PC has sent it again must not make the PC take that answer for the next packet's.
#include <gtest/gtest.h>

#include "LinkRig.h"
#include "support/ExpectedFrames.h"
#include "support/TempDir.h"

namespace agk36::testing {
namespace {

struct LateCase {
    const char* name;
    bool lookup;
    // The packet answered 3.5 s late (once), and how often the next one goes unanswered.
    int latePacket;
    int silentTimes;  // 0: every time
    TransferOutcome outcome;
};

void PrintTo(const LateCase& c, std::ostream* os) {
    *os << c.name;
}

class LateReply : public ::testing::TestWithParam<LateCase> {};

TEST_P(LateReply, CountsOnlyForThePacketItAnswers) {
    const LateCase& c = GetParam();
    const TempDir dir;
    const std::string lookupPath = dir.File("lookup.txt");
    WriteBytes(lookupPath, "L0\r\nL1\r\nL2\r\nL3\r\nL4\r\n");
    // In a lookup download the terminal keeps the second send of the late line as a line of
    // its own (nothing tells it apart), so the packet after it is the terminal's packet + 2.
    const int next = c.lookup ? c.latePacket + 2 : c.latePacket + 1;
    LinkRig rig(TerminalBehaviour{
        .downloadKind = c.lookup ? DownloadKind::Lookup : DownloadKind::Program,
        .packetFaults = {
            {.packet = c.latePacket, .kind = ReplyFault::Late, .times = 1, .lateMs = 3500},
            {.packet = next, .kind = ReplyFault::Silent, .times = c.silentTimes}}});
    rig.prompts.fileNames = {lookupPath};
    rig.prompts.answers = {Answer::No};
    const TransferResult result = c.lookup ? rig.DownloadLookup() : rig.DownloadProgram();

    EXPECT_EQ(result.outcome, c.outcome);
    if (c.outcome == TransferOutcome::Done) {
        EXPECT_EQ(rig.MessageTexts(), std::vector<std::string>{"下载完毕!!"});
        // The terminal really has everything the PC says it sent.
        if (c.lookup) {
            ASSERT_EQ(rig.terminal.log().lookupFiles.size(), 1u);
            const auto& lines = rig.terminal.log().lookupFiles[0];
            for (const char* line : {"L0", "L1", "L2", "L3", "L4"}) {
                EXPECT_NE(std::find(lines.begin(), lines.end(), Bytes(line)), lines.end()) << line;
            }
        } else {
            Template copy = ProgramStartTemplate();
            ASSERT_EQ(rig.terminal.log().images.size(), 1u);
            EXPECT_EQ(rig.terminal.log().images[0], BuildDownloadImage(copy));
        }
    } else {
        EXPECT_EQ(rig.MessageTexts(),
                  (std::vector<std::string>{"下载失败!!", "下载失败,再试一次吗??"}));
        EXPECT_TRUE(rig.terminal.log().images.empty());
        EXPECT_TRUE(rig.terminal.log().lookupFiles.empty());
    }
}

INSTANTIATE_TEST_SUITE_P(
    Downloads, LateReply,
    ::testing::Values(
        // Block 103 answered after its resend, block 104 never: the download fails.
        LateCase{"ProgramNextNeverAnswered", false, 103, 0, TransferOutcome::PacketRefused},
        // Block 104 unanswered once: it goes again and the image arrives whole.
        LateCase{"ProgramNextAnsweredOnItsResend", false, 103, 1, TransferOutcome::Done},
        LateCase{"LookupNextNeverAnswered", true, 2, 0, TransferOutcome::PacketRefused},
        LateCase{"LookupNextAnsweredOnItsResend", true, 2, 1, TransferOutcome::Done}),
    [](const auto& info) { return info.param.name; });

TEST(LateReply, TheLineSettlesOnlyAfterAPacketThatWentMoreThanOnce) {
    // One send per packet: every reply comes 5 ms after its packet, nothing waits between.
    {
        LinkRig rig;
        ASSERT_TRUE(rig.DownloadProgram().ok());
        EXPECT_EQ(rig.clock.NowMs(), 106u * 5u);
    }
    // Block 10 refused once: after its "ACK" the line must stay quiet for a second before
    // block 11 goes.
    {
        LinkRig rig(TerminalBehaviour{
            .packetFaults = {{.packet = 10, .kind = ReplyFault::Nak, .times = 1}}});
        ASSERT_TRUE(rig.DownloadProgram().ok());
        std::vector<std::uint64_t> times;
        for (const LineEvent& e : rig.line->events()) {
            if (e.kind == LineEvent::Kind::Write && e.bytes.size() == 103 &&
                (e.bytes[102] == 10 || e.bytes[102] == 11)) {
                times.push_back(e.timeMs);
            }
        }
        ASSERT_EQ(times.size(), 3u);
        EXPECT_EQ(times[1] - times[0], 5u);     // the NAK comes at once: sent again
        EXPECT_EQ(times[2] - times[1], 1005u);  // its ACK, then a quiet second
    }
}

}  // namespace
}  // namespace agk36::testing
