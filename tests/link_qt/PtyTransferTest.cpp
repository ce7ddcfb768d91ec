// The link on the real serial line (Qt Serial Port) against the virtual terminal on a
// pseudo-terminal.
#include <gtest/gtest.h>

#include <cstring>
#include <filesystem>
#include <fstream>

#include "PtyTerminal.h"
#include "link/TerminalLink.h"
#include "link/TransferDialogs.h"
#include "link/qt/QtSerialLine.h"
#include "support/ExpectedFrames.h"
#include "support/ScriptedPrompts.h"

namespace agk36::testing {
namespace {

struct RealLink {
    explicit RealLink(const std::string& device) : device(device) {}
    // The speed comes from the template's own communication settings, so a test picks the line
    // speed by changing speedIndex before it calls Download.
    PortChoice Port(const Template& t, bool cradle) const {
        return {device, t.blocks.comSettings.speedIndex, cradle};
    }
    // The program download as the desktop program runs it.
    bool Download(Template& t, bool cradle) {
        const ProgramImage image = BuildDownloadImage(t);
        return dialogs.DownloadProgram(Port(t, cradle), image).ok();
    }
    std::string device;
    QtSerialLine line;
    SystemClock clock;
    ScriptedPrompts prompts;
    TransferObserver observer;
    // Members are built in the order they are declared: line, clock and observer have to stand
    // above link, and link and prompts above dialogs, because each initialiser uses the ones
    // before it.
    TerminalLink link{line, clock, observer};
    TransferDialogs dialogs{link, prompts};
};

Template SampleTemplate() {
    Template t = ProgramStartTemplate();
    // Copies the nine letters without a closing zero; whatever follows them in the field stays as
    // ProgramStartTemplate left it. The seven-letter password below is copied the same way.
    std::memcpy(t.blocks.menus[0].title.data(), "RECEIVING", 9);
    t.blocks.menus[0].showTitle = 1;
    std::memcpy(t.blocks.securityPassword.password.data(), "k36pass", 7);
    return t;
}

TEST(PtyTransfer, ProgramDownloadPutsExactlyTheBlocksOnTheLine) {
    PtyTerminal pty(TerminalBehaviour{.replyDelayMs = 0});
    // Without a pseudo-terminal the PtyTerminal constructor returns before it makes the recorder,
    // the loop and the thread, and devicePath() is empty, so the test has to end here.
    ASSERT_TRUE(pty.ok());
    RealLink pc(pty.devicePath());
    Template t = SampleTemplate();
    // Download takes the template by non-const reference, so the expected packets and image are
    // worked out from a copy taken beforehand.
    const Template before = t;
    EXPECT_TRUE(pc.Download(t, false));
    // Joins the serving thread, which fills the logs read below; reading them earlier would race
    // with it. The destructor calls Stop again, which does nothing more because the thread is no
    // longer joinable.
    pty.Stop();

    EXPECT_EQ(pty.FromPc(), Concat(ExpectedProgramPackets(before)));
    Template copy = before;
    ASSERT_EQ(pty.terminal.log().images.size(), 1u);
    EXPECT_EQ(pty.terminal.log().images[0], BuildDownloadImage(copy));
    ASSERT_EQ(pc.prompts.messages.size(), 1u);
    EXPECT_EQ(pc.prompts.messages[0].text, "下载完毕!!");
}

TEST(PtyTransfer, ThroughTheCradleItIsFoundAndSetToTheConfiguredSpeed) {
    // A pseudo-terminal cannot show RTS; the cradle takes single set-up bytes as its own and
    // checks the speed the PC set.
    PtyTerminal pty(TerminalBehaviour{.replyDelayMs = 0}, CradleBehaviour{.listenSpeed = 38400});
    ASSERT_TRUE(pty.ok());
    RealLink pc(pty.devicePath());
    Template t = SampleTemplate();
    t.blocks.comSettings.speedIndex = 3;  // 19200
    EXPECT_TRUE(pc.Download(t, true));
    pty.Stop();
    // The cradle listens at 38400, so the probes at 9600 and 115200 miss and the third one ends
    // the search. The download then leaves the cradle at the template's 19200.
    EXPECT_EQ(pty.cradle->log().probeSpeeds, (std::vector<std::uint32_t>{9600, 115200, 38400}));
    EXPECT_EQ(pty.cradle->listenSpeed(), 19200u);
    EXPECT_EQ(pty.terminal.log().images.size(), 1u);
}

TEST(PtyTransfer, APortThatVanishesMidwayEndsTheDownloadWithAMessage) {
    // The device hangs up after 30 packets, well into the download; the same 30 is expected as the
    // number of blocks logged at the end.
    PtyTerminal pty(TerminalBehaviour{.replyDelayMs = 0, .hangUpAfterPackets = 30});
    ASSERT_TRUE(pty.ok());
    RealLink pc(pty.devicePath());
    Template t = SampleTemplate();
    pc.prompts.answers = {Answer::Yes, Answer::Yes};  // must not be asked
    EXPECT_FALSE(pc.Download(t, false));
    pty.Stop();
    ASSERT_EQ(pc.prompts.messages.size(), 1u);
    EXPECT_EQ(pc.prompts.messages[0].text, "连接端口已断开!!");
    EXPECT_EQ(pty.terminal.log().blocksReceived.size(), 30u);
}

TEST(PtyTransfer, ReceiveWritesTheRecordsAndTheLineStaysUsable) {
    // The middle record is empty on purpose: it still counts towards the three and gives a line of
    // its own.
    PtyTerminal pty(TerminalBehaviour{.replyDelayMs = 0,
                                      .records = {TextBytes("one"), {}, TextBytes("three")}});
    ASSERT_TRUE(pty.ok());
    RealLink pc(pty.devicePath());
    const std::string path =
        (std::filesystem::temp_directory_path() / "agk36_pty_receive.txt").string();
    const Template t = ProgramStartTemplate();
    EXPECT_EQ(pc.link.ReceiveData(pc.Port(t, false), path).count, 3);
    // The port opens again after the first.
    EXPECT_EQ(pc.link.ReceiveData(pc.Port(t, false), path).count, 3);
    pty.Stop();
    // Binary mode keeps each carriage return and line feed as written, so the comparison sees the
    // exact line ends.
    std::ifstream in(path, std::ios::binary);
    const std::string contents((std::istreambuf_iterator<char>(in)),
                               std::istreambuf_iterator<char>());
    // Two receives of three records leave just one set in the file, so the second replaced what
    // the first wrote. The empty record is the bare \r\n in the middle.
    EXPECT_EQ(contents, "one\r\n\r\nthree\r\n");
    std::filesystem::remove(path);
    EXPECT_EQ(pty.terminal.log().receivesCompleted, 2);
}

}  // namespace
}  // namespace agk36::testing
