/*
 * Runs whole program downloads against a simulated terminal and checks what went over the line,
 * what the user was told and how the port was left. Each test sets up a LinkRig, where needed with
 * faults of the terminal and answers to the prompts, calls DownloadProgram and then reads what the
 * rig recorded: line events, messages, progress events and the images that arrived. Times come
 * from the rig's own clock, so gaps between sends can be compared exactly. A full attempt is one
 * handshake and 105 blocks, 106 writes when nothing is sent twice.
 */
#include <gtest/gtest.h>

#include <cstring>

#include "LinkRig.h"
#include "support/ExpectedFrames.h"
#include "template/ProgramImage.h"

namespace agk36::testing {
namespace {

// A template with something in it: a titled menu and a password.
Template SampleTemplate() {
    Template t = ProgramStartTemplate();
    t.blocks.startItem.startItem = 1;
    MenuRecord& menu = t.blocks.menus[0];
    menu.showTitle = 1;
    // The copies here bring no terminating null; the bytes after the text stay as
    // ProgramStartTemplate left them.
    std::memcpy(menu.title.data(), "STOCK", 5);
    std::memcpy(menu.itemText[0].data(), "COUNT", 5);
    std::memcpy(t.blocks.securityPassword.password.data(), "pw12", 4);
    return t;
}

bool IsBlock(const std::vector<Byte>& write, int number) {
    // A block goes out as 103 bytes with its number in the last one. The size is compared first,
    // so that the 7 bytes of a handshake are not read at index 102.
    return write.size() == 103 && write[102] == number;
}

TEST(ProgramDownload, SendsTheHandshakeAndEveryBlockAndTheTerminalGetsTheImage) {
    LinkRig rig;
    rig.t = SampleTemplate();
    // Taken before the download, so the expected packets and image do not depend on anything the
    // download may do to rig.t.
    const Template before = rig.t;
    EXPECT_TRUE(rig.DownloadProgram().ok());

    EXPECT_EQ(rig.Writes(), ExpectedProgramPackets(before));
    Template copy = before;
    ASSERT_EQ(rig.terminal.log().images.size(), 1u);
    EXPECT_EQ(rig.terminal.log().images[0], BuildDownloadImage(copy));

    ASSERT_EQ(rig.prompts.messages.size(), 1u);
    EXPECT_EQ(rig.prompts.messages[0].caption, "下载");
    EXPECT_EQ(rig.prompts.messages[0].text, "下载完毕!!");
    EXPECT_EQ(rig.prompts.messages[0].icon, MessageIcon::Warning);

    // The transfer time-outs are set before the first write; the input is discarded before
    // the port is closed.
    const std::vector<LineEvent::Kind> kinds = rig.EventKinds();
    const auto timeouts = std::find(kinds.begin(), kinds.end(), LineEvent::Kind::Timeouts);
    const auto firstWrite = std::find(kinds.begin(), kinds.end(), LineEvent::Kind::Write);
    EXPECT_LT(timeouts, firstWrite);
    EXPECT_EQ(rig.line->GetTimeouts(), kTransferTimeouts);
    ASSERT_GE(kinds.size(), 2u);
    EXPECT_EQ(kinds[kinds.size() - 2], LineEvent::Kind::Discard);
    EXPECT_EQ(kinds.back(), LineEvent::Kind::Close);
}

TEST(ProgramDownload, MovesTheProgressAfterEveryBlockAndFillsItFromBlock95) {
    LinkRig rig;
    rig.DownloadProgram().ok();
    std::vector<std::string> expected{"show", "pos 0"};
    // Block n moves the bar to n + 5, capped at 100: block 0 gives 5, block 94 gives 99, and
    // blocks 95 to 104 each report 100 again. One more "pos 100" follows after the last block.
    for (int n = 0; n < 105; ++n) {
        expected.push_back("pos " + std::to_string(std::min(n + 5, 100)));
    }
    expected.push_back("pos 100");
    expected.push_back("hide");
    EXPECT_EQ(rig.observer.events, expected);
}

TEST(ProgramDownload, GoesOnWhenTheTerminalAnswersTheThirdHandshake) {
    LinkRig rig(TerminalBehaviour{
        .packetFaults = {{.packet = kHandshakePacket, .kind = ReplyFault::Silent, .times = 2}}});
    EXPECT_TRUE(rig.DownloadProgram().ok());
    const std::vector<std::uint64_t> handshakes = rig.WriteTimes("TARVIN\r");
    ASSERT_EQ(handshakes.size(), 3u);
    EXPECT_EQ(handshakes[1] - handshakes[0], 3000u);
    EXPECT_EQ(handshakes[2] - handshakes[1], 3000u);
    EXPECT_EQ(rig.MessageTexts(), std::vector<std::string>{"下载完毕!!"});
    EXPECT_EQ(rig.terminal.log().images.size(), 1u);
}

TEST(ProgramDownload, ASilentTerminalIsNotReadyAfterThreeHandshakesAndNoProgressIsShown) {
    LinkRig rig(TerminalBehaviour{.silent = true});
    rig.prompts.answers = {Answer::No};
    EXPECT_FALSE(rig.DownloadProgram().ok());

    // Each handshake is given 3000 ms, so the sends fall at 0, 3000 and 6000. The third window
    // runs out too, which is why the clock stands at 9000 at the end.
    EXPECT_EQ(rig.WriteTimes("TARVIN\r"), (std::vector<std::uint64_t>{0, 3000, 6000}));
    ASSERT_EQ(rig.prompts.messages.size(), 2u);
    EXPECT_EQ(FirstLine(rig.prompts.messages[0].text), "终端机尚未就绪!!");
    EXPECT_EQ(rig.prompts.messages[0].message, Message(MessageId::TerminalNotReadyAt, "COM1"));
    EXPECT_EQ(rig.prompts.messages[0].caption, "错误");
    EXPECT_EQ(rig.prompts.messages[0].icon, MessageIcon::Warning);
    EXPECT_EQ(rig.prompts.messages[1].text, "下载失败,再试一次吗??");
    EXPECT_EQ(rig.prompts.messages[1].caption, "错误");
    EXPECT_EQ(rig.prompts.messages[1].icon, MessageIcon::Question);
    EXPECT_EQ(rig.prompts.messages[1].buttons, MessageButtons::YesNo);
    EXPECT_TRUE(rig.observer.events.empty());
    EXPECT_EQ(rig.EventKinds().back(), LineEvent::Kind::Close);
    EXPECT_EQ(rig.clock.NowMs(), 9000u);
}

TEST(ProgramDownload, ABlockRefusedFourTimesFailsAndYesStartsOverFromTheHandshake) {
    LinkRig rig(
        TerminalBehaviour{.packetFaults = {{.packet = 7, .kind = ReplyFault::Nak, .times = 4}}});
    rig.prompts.answers = {Answer::Yes};
    EXPECT_TRUE(rig.DownloadProgram().ok());

    const std::vector<std::vector<Byte>> writes = rig.Writes();
    // Handshake, blocks 0 to 6, block 7 four times, then the new attempt.
    ASSERT_GT(writes.size(), 14u);
    // Index 0 is the handshake and 1 to 7 are blocks 0 to 6, so the four sends of block 7 are at 8
    // to 11 and the new handshake is at 12.
    for (int i = 8; i < 12; ++i) {
        EXPECT_TRUE(IsBlock(writes[static_cast<std::size_t>(i)], 7)) << i;
    }
    EXPECT_EQ(writes[12], Bytes("TARVIN\r"));
    EXPECT_TRUE(IsBlock(writes[13], 0));
    // The failed attempt made 12 writes: 1 handshake, 7 blocks and 4 sends of block 7. The second
    // one runs through with 1 + 105.
    EXPECT_EQ(writes.size(), 12u + 106u);
    EXPECT_EQ(rig.MessageTexts(),
              (std::vector<std::string>{"下载失败!!", "下载失败,再试一次吗??", "下载完毕!!"}));
    // Every attempt that gets past the handshake shows and hides the progress for itself, so two
    // attempts give two pairs.
    EXPECT_EQ(rig.observer.Count("show"), 2);
    EXPECT_EQ(rig.observer.Count("hide"), 2);
    EXPECT_EQ(rig.terminal.log().images.size(), 1u);
}

TEST(ProgramDownload, DecliningTheRetryEndsWithoutAFurtherMessage) {
    LinkRig rig(TerminalBehaviour{.packetFaults = {{.packet = 0, .kind = ReplyFault::Nak}}});
    rig.prompts.answers = {Answer::No};
    EXPECT_FALSE(rig.DownloadProgram().ok());
    EXPECT_EQ(rig.MessageTexts(),
              (std::vector<std::string>{"下载失败!!", "下载失败,再试一次吗??"}));
    const std::vector<LineEvent::Kind> kinds = rig.EventKinds();
    EXPECT_EQ(kinds[kinds.size() - 2], LineEvent::Kind::Discard);
    EXPECT_EQ(kinds.back(), LineEvent::Kind::Close);
}

TEST(ProgramDownload, AWrongReplyMakesThePcWaitOutTheWindowAndSendAgain) {
    LinkRig rig(TerminalBehaviour{
        .packetFaults = {
            {.packet = 2, .kind = ReplyFault::Wrong, .times = 1, .reply = "ACK\r\n"}}});
    EXPECT_TRUE(rig.DownloadProgram().ok());
    std::vector<std::uint64_t> block2;
    for (const LineEvent& e : rig.line->events()) {
        if (e.kind == LineEvent::Kind::Write && IsBlock(e.bytes, 2)) {
            block2.push_back(e.timeMs);
        }
    }
    ASSERT_EQ(block2.size(), 2u);
    // A wrong answer does not cut the wait short: the second send comes a full 3000 ms after the
    // first, just as after silence.
    EXPECT_EQ(block2[1] - block2[0], 3000u);
    EXPECT_EQ(rig.terminal.log().images.size(), 1u);
}

TEST(ProgramDownload, ALateReplyMakesTheBlockGoAgainAndTheImageStillArrives) {
    LinkRig rig(TerminalBehaviour{
        .packetFaults = {{.packet = 3, .kind = ReplyFault::Late, .times = 1, .lateMs = 3500}}});
    EXPECT_TRUE(rig.DownloadProgram().ok());
    Template copy = rig.t;
    ASSERT_EQ(rig.terminal.log().images.size(), 1u);
    EXPECT_EQ(rig.terminal.log().images[0], BuildDownloadImage(copy));
    // Block 3 went twice: its answer came after the window.
    int block3 = 0;
    for (const std::vector<Byte>& w : rig.Writes()) {
        block3 += IsBlock(w, 3) ? 1 : 0;
    }
    // The answer is 3500 ms late, past the 3000 ms window, so a second send is certain. The exact
    // number is left open.
    EXPECT_GE(block3, 2);
}

TEST(ProgramDownload, APortThatGoesAwayEndsTheCommandWithAMessage) {
    LinkRig rig(TerminalBehaviour{.hangUpAfterPackets = 50});
    rig.prompts.answers = {Answer::Yes};  // must not be asked
    EXPECT_FALSE(rig.DownloadProgram().ok());
    EXPECT_EQ(rig.MessageTexts(), std::vector<std::string>{"连接端口已断开!!"});
    EXPECT_EQ(rig.prompts.messages[0].caption, "错误");
    EXPECT_FALSE(rig.line->isOpen());
    EXPECT_EQ(rig.observer.Count("show"), 1);
    EXPECT_EQ(rig.observer.events.back(), "hide");
    // The answer put in above is still there, which shows that the retry question did not come up.
    EXPECT_EQ(rig.prompts.answers.size(), 1u);
}

TEST(ProgramDownload, AStopEndsTheAttemptAndClosesThePortWithoutAQuestion) {
    // Block 20 is not answered; while the PC waits for its answer the user stops.
    LinkRig rig(TerminalBehaviour{.packetFaults = {{.packet = 20, .kind = ReplyFault::Silent}}});
    rig.observer.cancelAfterWaits = 10;
    rig.prompts.answers = {Answer::Yes};  // must not be asked
    EXPECT_EQ(rig.DownloadProgram().outcome, TransferOutcome::Cancelled);
    EXPECT_TRUE(rig.prompts.messages.empty());
    EXPECT_EQ(rig.observer.events.back(), "hide");
    // Block 20 went once, nothing after it; the input was emptied before the port closed.
    const std::vector<std::vector<Byte>> writes = rig.Writes();
    // One handshake and blocks 0 to 20 make 1 + 21 = 22 writes.
    ASSERT_EQ(writes.size(), 22u);
    EXPECT_TRUE(IsBlock(writes.back(), 20));
    const std::vector<LineEvent::Kind> kinds = rig.EventKinds();
    EXPECT_EQ(kinds[kinds.size() - 2], LineEvent::Kind::Discard);
    EXPECT_EQ(kinds.back(), LineEvent::Kind::Close);
    // The bound is 530 ms for 106 writes at 5 ms each, plus one full window of 3000 ms.
    EXPECT_LT(rig.clock.NowMs(), 106u * 5u + 3000u);  // well within block 20's window
}

TEST(ProgramDownload, ThroughTheCradleSetsItUpFirst) {
    LinkRig rig({}, CradleBehaviour{.listenSpeed = 38400});
    // The cradle starts out listening at 38400 while the template asks for 9600, so the check on
    // listenSpeed passes only if the download has moved the cradle to the new speed.
    rig.t.blocks.comSettings.speedIndex = 4;  // 9600
    EXPECT_TRUE(rig.DownloadProgram(true).ok());
    EXPECT_EQ(rig.cradle->listenSpeed(), 9600u);
    EXPECT_EQ(rig.terminal.log().images.size(), 1u);
}

}  // namespace
}  // namespace agk36::testing
