// The stretches before data moves (opening the port, the cradle set-up, the handshake, the
// receive's request) as a window sees them, and a stop asked for in the middle of each: it ends
// the transfer at the link's next wait, with the port closed and nothing sent after it.
#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <ostream>

#include "LinkRig.h"
#include "support/TempDir.h"

namespace agk36::testing {
namespace {

const char* PhaseName(TransferPhase phase) {
    switch (phase) {
        case TransferPhase::CheckingFile:
            return "check";
        case TransferPhase::OpeningPort:
            return "open";
        case TransferPhase::CradleSetUp:
            return "cradle";
        case TransferPhase::Handshake:
            return "handshake";
        case TransferPhase::Request:
            return "request";
    }
    return "?";
}

// Notes each phase and what the window would show after it, with the virtual time; asks to stop
// a given time after a given phase began, as a Cancel button pressed then would.
class PhaseObserver : public TransferObserver {
public:
    explicit PhaseObserver(ManualClock& clock) : clock_(clock) {}

    void EnterPhase(TransferPhase phase) override {
        events.push_back(PhaseName(phase));
        if (stopPhase && *stopPhase == phase && !stopAtMs) {
            stopAtMs = clock_.NowMs() + stopAfterMs;
        }
    }
    void ShowProgress() override { events.push_back("progress"); }
    void ShowReceiveStatus(ReceiveStatusMode mode, int /*count*/) override {
        if (mode == ReceiveStatusMode::Start) {
            events.push_back("status");
        }
    }
    bool CancelRequested() override { return stopAtMs && clock_.NowMs() >= *stopAtMs; }

    std::vector<std::string> events;
    std::optional<TransferPhase> stopPhase;
    std::uint32_t stopAfterMs = 0;
    std::optional<std::uint64_t> stopAtMs;

private:
    ManualClock& clock_;
};

enum class Kind { Download, Lookup, Receive };

// The lookup download as the desktop program runs it, through its dialog flow; the others as
// the command line does. file: the lookup file, or the receive's.
TransferResult RunTransfer(LinkRig& rig, TerminalLink& link, Kind kind, bool cradle,
                           const std::string& file) {
    switch (kind) {
        case Kind::Download: {
            const ProgramImage image = BuildDownloadImage(rig.t);
            return link.DownloadProgram(rig.Port(cradle), image);
        }
        case Kind::Lookup: {
            WriteBytes(file, "A1\r\nB2\r\n");
            rig.prompts.fileNames = {file};
            TransferDialogs dialogs(link, rig.prompts);
            return dialogs.DownloadLookupFile(rig.Port(cradle));
        }
        case Kind::Receive:
            break;
    }
    return link.ReceiveData(rig.Port(cradle), file);
}

TEST(TransferPhase, EachStretchIsAnnouncedBeforeItRuns) {
    struct Case {
        const char* name;
        Kind kind;
        bool cradle;
        std::vector<std::string> events;
    };
    const std::vector<Case> cases{
        {"download", Kind::Download, false, {"open", "handshake", "progress"}},
        {"download via the cradle",
         Kind::Download,
         true,
         {"open", "cradle", "handshake", "progress"}},
        {"lookup file", Kind::Lookup, false, {"check", "open", "handshake", "progress"}},
        {"receive", Kind::Receive, false, {"open", "request", "status"}},
        {"receive via the cradle", Kind::Receive, true, {"open", "cradle", "request", "status"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const TerminalBehaviour terminal{.records = {Bytes("a")}};
        auto made = c.cradle ? std::make_unique<LinkRig>(terminal, CradleBehaviour{})
                             : std::make_unique<LinkRig>(terminal);
        LinkRig& rig = *made;
        PhaseObserver observer(rig.clock);
        TerminalLink link(*rig.line, rig.clock, observer);
        TempDir dir;
        EXPECT_TRUE(RunTransfer(rig, link, c.kind, c.cradle, dir.File("out.txt")).ok());
        EXPECT_EQ(observer.events, c.events);
    }
}

// What is at the far end of the line.
enum class Far {
    SilentTerminal,  // a terminal that is switched off
    Nothing,         // no cradle, nothing: the set-up probes all five speeds in vain
};

TEST(TransferPhase, AStopWhileTheLookupFileIsCheckedNeverOpensThePort) {
    LinkRig rig;
    PhaseObserver observer(rig.clock);
    observer.stopPhase = TransferPhase::CheckingFile;
    TerminalLink link(*rig.line, rig.clock, observer);
    TempDir dir;
    const TransferResult result = RunTransfer(rig, link, Kind::Lookup, false, dir.File("a.txt"));
    EXPECT_EQ(result.outcome, TransferOutcome::Cancelled);
    EXPECT_EQ(observer.events, std::vector<std::string>{"check"});
    for (const LineEvent& e : rig.line->events()) {
        EXPECT_NE(e.kind, LineEvent::Kind::Open);
        EXPECT_NE(e.kind, LineEvent::Kind::Write);
    }
    EXPECT_TRUE(rig.prompts.messages.empty());
}

struct StopCase {
    const char* name;
    Kind kind;
    bool cradle;
    Far far;
    TransferPhase phase;
    std::uint32_t stopAfterMs;
};

void PrintTo(const StopCase& c, std::ostream* os) {
    *os << c.name << " +" << c.stopAfterMs << " ms";
}

class StopInAPhase : public ::testing::TestWithParam<StopCase> {};

TEST_P(StopInAPhase, EndsWithinTheNextWaitWithThePortClosed) {
    const StopCase& c = GetParam();
    auto made = c.far == Far::Nothing
                    ? std::make_unique<LinkRig>(nullptr)
                    : std::make_unique<LinkRig>(TerminalBehaviour{.silent = true});
    LinkRig& rig = *made;
    PhaseObserver observer(rig.clock);
    observer.stopPhase = c.phase;
    observer.stopAfterMs = c.stopAfterMs;
    TerminalLink link(*rig.line, rig.clock, observer);
    TempDir dir;
    const std::string out = dir.File("out.txt");
    const TransferResult result = RunTransfer(rig, link, c.kind, c.cradle, out);

    EXPECT_EQ(result.outcome, TransferOutcome::Cancelled);
    EXPECT_EQ(result.reason, Message(MessageId::Cancelled));
    ASSERT_TRUE(observer.stopAtMs.has_value()) << "the phase never began";
    EXPECT_FALSE(rig.line->isOpen());
    // The port was closed within 200 ms of the stop, and nothing went out after it.
    const std::vector<LineEvent>& events = rig.line->events();
    ASSERT_FALSE(events.empty());
    EXPECT_EQ(events.back().kind, LineEvent::Kind::Close);
    EXPECT_GE(events.back().timeMs, *observer.stopAtMs);
    EXPECT_LE(events.back().timeMs - *observer.stopAtMs, 200u);
    for (const LineEvent& e : events) {
        if (e.kind == LineEvent::Kind::Write) {
            EXPECT_LT(e.timeMs, *observer.stopAtMs);
        }
    }
    // Nothing of the data phase was shown, and a receive left no file.
    EXPECT_EQ(std::count(observer.events.begin(), observer.events.end(), "progress"), 0);
    EXPECT_EQ(std::count(observer.events.begin(), observer.events.end(), "status"), 0);
    EXPECT_FALSE(std::filesystem::exists(out));
    EXPECT_TRUE(std::filesystem::is_empty(dir.Path()));
}

INSTANTIATE_TEST_SUITE_P(
    Phases, StopInAPhase,
    ::testing::Values(StopCase{"handshake", Kind::Download, false, Far::SilentTerminal,
                               TransferPhase::Handshake, 10},
                      StopCase{"handshake", Kind::Download, false, Far::SilentTerminal,
                               TransferPhase::Handshake, 4567},
                      StopCase{"cradle probe", Kind::Download, true, Far::Nothing,
                               TransferPhase::CradleSetUp, 537},
                      StopCase{"cradle probe", Kind::Download, true, Far::Nothing,
                               TransferPhase::CradleSetUp, 1890},
                      StopCase{"cradle probe, receive", Kind::Receive, true, Far::Nothing,
                               TransferPhase::CradleSetUp, 1210},
                      StopCase{"read request", Kind::Receive, false, Far::SilentTerminal,
                               TransferPhase::Request, 10},
                      StopCase{"read request", Kind::Receive, false, Far::SilentTerminal,
                               TransferPhase::Request, 10333}),
    [](const ::testing::TestParamInfo<StopCase>& info) {
        std::string name =
            std::string(info.param.name) + "_" + std::to_string(info.param.stopAfterMs);
        for (char& ch : name) {
            if (!std::isalnum(static_cast<unsigned char>(ch))) {
                ch = '_';
            }
        }
        return name;
    });

}  // namespace
}  // namespace agk36::testing
