#include <gtest/gtest.h>

#include <ostream>

#include "LinkRig.h"
#include "link/PortSetUp.h"
#include "link/ReplyLine.h"
#include "support/TempDir.h"

namespace agk36::testing {
namespace {

using Kind = LineEvent::Kind;

std::vector<LineSettings> AppliedSettings(const VirtualLine& line) {
    std::vector<LineSettings> all;
    for (const LineEvent& e : line.events()) {
        if (e.kind == Kind::Settings) {
            all.push_back(e.settings);
        }
    }
    return all;
}

const LineEvent* FirstEvent(const VirtualLine& line, Kind kind) {
    for (const LineEvent& e : line.events()) {
        if (e.kind == kind) {
            return &e;
        }
    }
    return nullptr;
}

// Opens the port for a receive as the receive does (and nothing else): the port set-up on the
// rig's line, with a set-up of its own.
TransferResult OpenForReceive(LinkRig& rig, const PortChoice& port) {
    LinkIo io(*rig.line, rig.clock, rig.observer);
    PortSetUp setUp(io);
    return setUp.OpenForReceive(port);
}

LineSettings Expected(std::uint32_t baud, bool dtr, bool rts) {
    LineSettings s;
    s.baudRate = baud;
    s.byteSize = 8;
    s.dtrOn = dtr;
    s.rtsOn = rts;
    return s;
}

TEST(OpenPort, DownloadOpensTheConfiguredPortAtItsSpeed) {
    LinkRig rig;
    rig.t.blocks.comSettings = {5, 4};  // COM6, 9600
    ASSERT_TRUE(rig.link->OpenDownloadPort(rig.Port()).ok());
    EXPECT_EQ(FirstEvent(*rig.line, Kind::Open)->portName, "COM6");
    const LineEvent* queues = FirstEvent(*rig.line, Kind::QueueSizes);
    EXPECT_EQ(queues->inputQueue, 256);
    EXPECT_EQ(queues->outputQueue, 1200);
    // A direct transfer in a fresh run: DTR and RTS off.
    EXPECT_EQ(AppliedSettings(*rig.line), std::vector<LineSettings>{Expected(9600, false, false)});
    EXPECT_TRUE(rig.prompts.messages.empty());
}

TEST(OpenPort, ReceiveUsesItsQueueSizesAndTheTransferTimeouts) {
    LinkRig rig;
    rig.t.blocks.comSettings = {2, 0};  // COM3, 115200
    ASSERT_TRUE(OpenForReceive(rig, rig.Port()).ok());
    EXPECT_EQ(FirstEvent(*rig.line, Kind::Open)->portName, "COM3");
    EXPECT_EQ(FirstEvent(*rig.line, Kind::QueueSizes)->outputQueue, 256);
    EXPECT_EQ(AppliedSettings(*rig.line),
              std::vector<LineSettings>{Expected(115200, false, false)});
    EXPECT_EQ(rig.line->GetTimeouts(), kTransferTimeouts);
}

TEST(OpenPort, ASpeedIndexOutsideTheTableReadsAs115200) {
    for (int speedIndex : {-1, 5, 255}) {
        LinkRig rig;
        ASSERT_TRUE(rig.link->OpenDownloadPort({"COM2", speedIndex, false}).ok());
        EXPECT_EQ(rig.line->appliedSettings().baudRate, 115200u) << speedIndex;
    }
}

TEST(OpenPort, ReadsDamagedSettingsAsCom1At115200) {
    LinkRig rig;
    rig.t.blocks.comSettings = {255, 255};
    ASSERT_TRUE(rig.link->OpenDownloadPort(rig.Port()).ok());
    EXPECT_EQ(FirstEvent(*rig.line, Kind::Open)->portName, "COM1");
    EXPECT_EQ(rig.line->appliedSettings().baudRate, 115200u);
}

TEST(OpenPort, OpensTheDeviceAndSpeedItIsGiven) {
    LinkRig rig;
    ASSERT_TRUE(rig.link->OpenDownloadPort({"/dev/ttyUSB1", 3, false}).ok());
    EXPECT_EQ(FirstEvent(*rig.line, Kind::Open)->portName, "/dev/ttyUSB1");
    EXPECT_EQ(rig.line->appliedSettings().baudRate, 19200u);
}

struct FailureCase {
    const char* name;
    bool receive;
    bool refuseOpen;
    const char* firstLine;  // empty: no message
    MessageId id;           // its message, which names the port and says what to check
    MessageIcon icon;
    TransferOutcome outcome;
};

// A failing case is shown by its name rather than as the bytes of the struct.
void PrintTo(const FailureCase& c, std::ostream* os) {
    *os << c.name;
}

class OpenPortFailure : public ::testing::TestWithParam<FailureCase> {};

TEST_P(OpenPortFailure, ShowsTheCommandsMessageAndLeavesThePortClosed) {
    const FailureCase& c = GetParam();
    LinkRig rig;
    rig.line->SetOpenRefused(c.refuseOpen, "Permission denied");
    rig.line->SetSettingsRefused(!c.refuseOpen);
    rig.line->SetDeviceName("/dev/ttyS0");
    const TempDir dir;
    rig.prompts.fileNames = {dir.File("data.txt")};
    const TransferResult result = c.receive ? rig.Receive() : rig.DownloadProgram();
    EXPECT_EQ(result.outcome, c.outcome);
    EXPECT_FALSE(rig.line->isOpen());
    EXPECT_TRUE(std::filesystem::is_empty(dir.Path()));  // a receive leaves no file behind
    if (std::string(c.firstLine).empty()) {
        EXPECT_TRUE(rig.prompts.messages.empty());
        return;
    }
    ASSERT_EQ(rig.prompts.messages.size(), 1u);
    EXPECT_EQ(rig.prompts.messages[0].caption, "错误");
    EXPECT_EQ(FirstLine(rig.prompts.messages[0].text), c.firstLine);
    EXPECT_EQ(rig.prompts.messages[0].message.id, c.id);
    EXPECT_EQ(rig.prompts.messages[0].icon, c.icon);
}

INSTANTIATE_TEST_SUITE_P(
    Failures, OpenPortFailure,
    ::testing::Values(FailureCase{"DownloadCannotOpen", false, true,
                                  "连接端口无法打开!! COM1 (/dev/ttyS0): Permission denied",
                                  MessageId::DownloadPortCannotOpenAt, MessageIcon::Warning,
                                  TransferOutcome::PortNotOpened},
                      FailureCase{"DownloadSettingsRefused", false, false, "设置连接端口失败!!",
                                  MessageId::DownloadSettingsRefusedAt, MessageIcon::Warning,
                                  TransferOutcome::SettingsRefused},
                      FailureCase{"ReceiveCannotOpen", true, true,
                                  "无法打开通讯端口!! COM1 (/dev/ttyS0): Permission denied",
                                  MessageId::ReceivePortCannotOpenAt, MessageIcon::None,
                                  TransferOutcome::PortNotOpened},
                      FailureCase{"ReceiveSettingsRefused", true, false, "", MessageId::Verbatim,
                                  MessageIcon::None, TransferOutcome::SettingsRefused}),
    [](const auto& info) { return info.param.name; });

TEST(OpenPort, APortGivenAsADeviceIsNamedOnce) {
    LinkRig rig;
    rig.line->SetOpenRefused(true, "No such file or directory");
    const TransferResult result = rig.link->OpenDownloadPort({"/dev/ttyUSB3", 0, false});
    EXPECT_EQ(result.reason, Message(MessageId::DownloadPortCannotOpenAt, "/dev/ttyUSB3",
                                     "No such file or directory"));
}

// --- The cradle ---

struct ProbeCase {
    std::uint32_t cradleSpeed;
    std::vector<std::uint32_t> probes;  // the speeds tried, in order
};

// A failing case is shown by its name rather than as the bytes of the struct.
void PrintTo(const ProbeCase& c, std::ostream* os) {
    *os << "cradle at " << c.cradleSpeed;
}

class CradleProbe : public ::testing::TestWithParam<ProbeCase> {};

TEST_P(CradleProbe, FindsTheCradleInTheProbeOrderAndSetsItToTheConfiguredSpeed) {
    const ProbeCase& c = GetParam();
    LinkRig rig({}, CradleBehaviour{.listenSpeed = c.cradleSpeed});
    rig.t.blocks.comSettings = {0, 1};  // 57600
    ASSERT_TRUE(rig.link->OpenDownloadPort(rig.Port(true)).ok());
    EXPECT_EQ(rig.cradle->log().probeSpeeds, c.probes);
    EXPECT_EQ(rig.cradle->listenSpeed(), 57600u);
    EXPECT_EQ(rig.line->appliedSettings(), Expected(57600, true, true));
    EXPECT_TRUE(rig.prompts.messages.empty());
}

INSTANTIATE_TEST_SUITE_P(Speeds, CradleProbe,
                         ::testing::Values(ProbeCase{9600, {9600}},
                                           ProbeCase{115200, {9600, 115200}},
                                           ProbeCase{38400, {9600, 115200, 38400}},
                                           ProbeCase{57600, {9600, 115200, 38400, 57600}},
                                           ProbeCase{19200, {9600, 115200, 38400, 57600, 19200}}),
                         [](const auto& info) { return std::to_string(info.param.cradleSpeed); });

TEST(Cradle, SetUpRunsItsExactSequenceOfSettingsBytesAndPauses) {
    LinkRig rig({}, CradleBehaviour{.listenSpeed = 9600});
    rig.t.blocks.comSettings = {0, 0};  // 115200: code '6'
    ASSERT_TRUE(rig.link->OpenDownloadPort(rig.Port(true)).ok());

    struct Step {
        Kind kind;
        std::uint64_t timeMs;
        std::vector<Byte> bytes;
        std::uint32_t baud;
        bool rts;
    };
    std::vector<Step> steps;
    for (const LineEvent& e : rig.line->events()) {
        if (e.kind == Kind::Settings || e.kind == Kind::Write || e.kind == Kind::Read) {
            steps.push_back({e.kind, e.timeMs, e.bytes, e.settings.baudRate, e.settings.rtsOn});
            // DTR is on in every settings applied from the set-up on.
            if (e.kind == Kind::Settings) {
                EXPECT_TRUE(e.settings.dtrOn);
            }
        }
    }
    const std::vector<Byte> none;
    const std::vector<Step> expected{
        {Kind::Settings, 0, none, 38400, true},
        {Kind::Settings, 100, none, 9600, false},  // probe at 9600, RTS off
        {Kind::Write, 200, {0x0F}, 0, false},
        // The answer came during the pause; the read after it finds it at once.
        {Kind::Read, 300, {0x0F}, 0, false},
        {Kind::Settings, 300, none, 9600, true},
        {Kind::Settings, 400, none, 9600, false},  // RTS off: talk to the cradle
        {Kind::Write, 500, {0x07}, 0, false},
        {Kind::Write, 600, {'6'}, 0, false},
        {Kind::Write, 700, {0x51}, 0, false},
        {Kind::Settings, 800, none, 115200, true},  // the new speed, RTS on
        {Kind::Settings, 900, none, 115200, true},  // applied again by the port opening
    };
    ASSERT_EQ(steps.size(), expected.size());
    for (std::size_t i = 0; i < steps.size(); ++i) {
        EXPECT_EQ(steps[i].kind, expected[i].kind) << i;
        EXPECT_EQ(steps[i].timeMs, expected[i].timeMs) << i;
        EXPECT_EQ(steps[i].bytes, expected[i].bytes) << i;
        if (steps[i].kind == Kind::Settings) {
            EXPECT_EQ(steps[i].baud, expected[i].baud) << i;
            EXPECT_EQ(steps[i].rts, expected[i].rts) << i;
        }
    }
    // The read interval was set to return at once, the rest of the time-outs left alone.
    const LineEvent* timeouts = FirstEvent(*rig.line, Kind::Timeouts);
    ASSERT_NE(timeouts, nullptr);
    EXPECT_EQ(timeouts->timeouts, (CommTimeouts{CommTimeouts::kReturnAtOnce, 0, 0, 0, 0}));
}

std::vector<std::uint64_t> HelloWriteTimes(const VirtualLine& line) {
    std::vector<std::uint64_t> times;
    for (const LineEvent& e : line.events()) {
        if (e.kind == Kind::Write && e.bytes == std::vector<Byte>{0x0F}) {
            times.push_back(e.timeMs);
        }
    }
    return times;
}

TEST(Cradle, AWrongByteEndsAProbeAtOnce) {
    // A noisy cradle at 19200 answers the probes at other speeds with a wrong byte.
    LinkRig rig({}, CradleBehaviour{.listenSpeed = 19200, .noisy = true});
    ASSERT_TRUE(rig.link->OpenDownloadPort(rig.Port(true)).ok());
    // The wrong byte is there when the window opens, so the window ends at once: 300 ms from
    // probe to probe instead of the 400 of a silent probe.
    EXPECT_EQ(HelloWriteTimes(*rig.line), (std::vector<std::uint64_t>{200, 500, 800, 1100, 1400}));
    EXPECT_EQ(rig.cradle->listenSpeed(), 115200u);
}

TEST(Cradle, AByteLeftFromAnEarlierStepCountsAsTheAnswer) {
    // Something at the far end sends 0x0F once, late, in the first probe's window but after
    // a wrong first byte; the next probe finds the 0x0F waiting and takes it.
    int hellos = 0;
    FunctionPeer peer(
        [&](std::span<const Byte> bytes, const PcLineState&, std::uint64_t now, PeerOutput& out) {
            if (bytes.size() == 1 && bytes[0] == 0x0F && ++hellos == 1) {
                const Byte answer[] = {0x55, 0x0F};
                out.Send(now + 150, answer);
            }
        });
    LinkRig rig(&peer);
    ASSERT_TRUE(rig.line->Open("COM1"));
    LinkIo io(*rig.line, rig.clock, rig.observer);
    PortSetUp setUp(io);
    EXPECT_FALSE(setUp.ProbeCradle(9600));   // 0x55 came first
    EXPECT_TRUE(setUp.ProbeCradle(115200));  // the leftover 0x0F
}

TEST(Cradle, NoCradleGivesEachCommandsMessageAfterFiveProbes) {
    for (bool receive : {false, true}) {
        LinkRig rig(nullptr);  // nothing answers
        const TempDir dir;
        rig.prompts.fileNames = {dir.File("data.txt")};
        const TransferResult result = receive ? rig.Receive(true) : rig.DownloadProgram(true);
        EXPECT_EQ(result.outcome, TransferOutcome::CradleNotFound);
        EXPECT_FALSE(rig.line->isOpen());
        const std::vector<std::uint64_t> probes = HelloWriteTimes(*rig.line);
        ASSERT_EQ(probes.size(), 5u);
        for (std::size_t i = 1; i < probes.size(); ++i) {
            EXPECT_EQ(probes[i] - probes[i - 1], 400u);
        }
        ASSERT_EQ(rig.prompts.messages.size(), 1u);
        EXPECT_EQ(FirstLine(rig.prompts.messages[0].text),
                  receive ? "无法设定红外线装置!!" : "设置红外线装置失败!!");
        // The second line names the port and says what to check.
        EXPECT_EQ(
            rig.prompts.messages[0].message,
            Message(receive ? MessageId::ReceiveCradleFailedAt : MessageId::DownloadCradleFailedAt,
                    "COM1"));
        EXPECT_EQ(rig.prompts.messages[0].icon, MessageIcon::Warning);
        EXPECT_EQ(rig.prompts.messages[0].caption, "错误");
    }
}

TEST(Cradle, ADirectTransferAfterACradleTransferKeepsDtrAndRtsOn) {
    LinkRig rig({}, CradleBehaviour{.listenSpeed = 9600});
    const TempDir dir;
    EXPECT_EQ(rig.link->ReceiveData(rig.Port(true), dir.File("data.txt")).outcome,
              TransferOutcome::NothingReceived);
    ASSERT_TRUE(rig.link->OpenDownloadPort(rig.Port()).ok());
    EXPECT_EQ(rig.line->appliedSettings(), Expected(115200, true, true));
}

TEST(Cradle, PassesBytesOnlyAtTheSpeedItListensAt) {
    // The cradle was left at 9600 by an earlier run; a direct transfer at 115200 gets no
    // answer through it, a cradle transfer does.
    LinkRig rig({}, CradleBehaviour{.listenSpeed = 9600});
    LinkIo io(*rig.line, rig.clock, rig.observer);
    ASSERT_TRUE(rig.link->OpenDownloadPort(rig.Port()).ok());
    EXPECT_EQ(SendAndGetReply(io, AsBytes("TARVIN\r")), "");
    rig.link->CloseDownloadPort();
    ASSERT_TRUE(rig.link->OpenDownloadPort(rig.Port(true)).ok());
    EXPECT_EQ(SendAndGetReply(io, AsBytes("TARVIN\r")), "ACK");
}

}  // namespace
}  // namespace agk36::testing
