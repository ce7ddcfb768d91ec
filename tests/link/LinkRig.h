// A terminal link wired to the virtual terminal (and cradle) in virtual time, with scripted
// prompts and an observer that records what a window would show.
#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "link/PortTables.h"
#include "link/TerminalLink.h"
#include "link/TransferDialogs.h"
#include "link/emulator/LinePeer.h"
#include "link/emulator/VirtualCradle.h"
#include "link/emulator/VirtualTerminal.h"
#include "support/ScriptedPrompts.h"
#include "support/VirtualLine.h"
#include "template/ProgramImage.h"
#include "template/Template.h"

namespace agk36::testing {

class RecordingObserver : public TransferObserver {
public:
    std::vector<std::string> events;  // "show", "pos 5", "hide", "status start|N|end"
    int waits = 0;

    void ShowProgress() override { events.push_back("show"); }
    void SetProgress(int position) override { events.push_back("pos " + std::to_string(position)); }
    void HideProgress() override { events.push_back("hide"); }
    void ShowReceiveStatus(ReceiveStatusMode mode, int count) override {
        if (mode == ReceiveStatusMode::Show && count == cancelAtCount) {
            cancelled = true;
        }
        events.push_back(mode == ReceiveStatusMode::Start ? "status start"
                         : mode == ReceiveStatusMode::End ? "status end"
                                                          : "status " + std::to_string(count));
    }
    void Waiting() override { ++waits; }

    // Asks the link to stop once this many waits have been seen, or once the receive has shown
    // this count (-1 never), as a Cancel button or a signal would.
    int cancelAfterWaits = -1;
    int cancelAtCount = -1;
    bool cancelled = false;
    bool CancelRequested() override {
        return cancelled || (cancelAfterWaits >= 0 && waits >= cancelAfterWaits);
    }

    int Count(const std::string& event) const {
        return static_cast<int>(std::count(events.begin(), events.end(), event));
    }
};

// A far end whose answers a test writes as a function of what the PC sent.
class FunctionPeer : public LinePeer {
public:
    using Handler = std::function<void(std::span<const Byte> bytes, const PcLineState& line,
                                       std::uint64_t now, PeerOutput& out)>;
    explicit FunctionPeer(Handler handler) : handler_(std::move(handler)) {}
    void AttachOutput(PeerOutput& output) override { out_ = &output; }
    void OnBytes(std::span<const Byte> bytes, const PcLineState& line, std::uint64_t now) override {
        handler_(bytes, line, now, *out_);
    }

private:
    Handler handler_;
    PeerOutput* out_ = nullptr;
};

// The first line of a message: the text the user has always known ("终端机尚未就绪!!"); a second
// line, where there is one, names the port and says what to check.
inline std::string FirstLine(const std::string& text) {
    return text.substr(0, text.find('\n'));
}

inline std::vector<Byte> Bytes(std::string_view text) {
    return {text.begin(), text.end()};
}

struct LinkRig {
    explicit LinkRig(TerminalBehaviour behaviour = {},
                     std::optional<CradleBehaviour> cradleBehaviour = std::nullopt)
        : terminal(std::move(behaviour)) {
        LinePeer* far = &terminal;
        if (cradleBehaviour) {
            cradle = std::make_unique<VirtualCradle>(terminal, *cradleBehaviour);
            far = cradle.get();
        }
        line = std::make_unique<VirtualLine>(clock, far);
        Wire();
    }

    // A rig with a far end of the test's own making (or nothing plugged in).
    explicit LinkRig(LinePeer* far) {
        line = std::make_unique<VirtualLine>(clock, far);
        Wire();
    }

    // The port of the template's communication settings.
    PortChoice Port(bool cradle = false) const {
        const ComSettings& settings = t.blocks.comSettings;
        return {kPortNames[static_cast<std::size_t>(SafePortIndex(settings.portIndex))],
                SafeSpeedIndex(settings.speedIndex), cradle};
    }

    // The three commands as the desktop program runs them: dialogs, questions and messages
    // through the scripted prompts.
    TransferResult DownloadProgram(bool cradle = false) {
        const ProgramImage image = BuildDownloadImage(t);
        return dialogs->DownloadProgram(Port(cradle), image);
    }
    TransferResult DownloadLookup(bool cradle = false, const LookupDownloadRequest& request = {}) {
        return dialogs->DownloadLookupFile(Port(cradle), request);
    }
    TransferResult Receive(bool cradle = false) { return dialogs->ReceiveData(Port(cradle)); }

    // Texts of the messages shown, in order.
    std::vector<std::string> MessageTexts() const {
        std::vector<std::string> texts;
        for (const RecordedMessage& m : prompts.messages) {
            texts.push_back(m.text);
        }
        return texts;
    }

    // The writes the PC made, each as one packet.
    std::vector<std::vector<Byte>> Writes() const {
        std::vector<std::vector<Byte>> writes;
        for (const LineEvent& e : line->events()) {
            if (e.kind == LineEvent::Kind::Write) {
                writes.push_back(e.bytes);
            }
        }
        return writes;
    }

    // Times of the writes equal to the given bytes.
    std::vector<std::uint64_t> WriteTimes(std::string_view text) const {
        std::vector<std::uint64_t> times;
        for (const LineEvent& e : line->events()) {
            if (e.kind == LineEvent::Kind::Write && e.bytes == Bytes(text)) {
                times.push_back(e.timeMs);
            }
        }
        return times;
    }

    std::vector<LineEvent::Kind> EventKinds() const {
        std::vector<LineEvent::Kind> kinds;
        for (const LineEvent& e : line->events()) {
            kinds.push_back(e.kind);
        }
        return kinds;
    }

    ManualClock clock;
    VirtualTerminal terminal;
    std::unique_ptr<VirtualCradle> cradle;
    std::unique_ptr<VirtualLine> line;
    ScriptedPrompts prompts;
    RecordingObserver observer;
    std::unique_ptr<TerminalLink> link;
    std::unique_ptr<TransferDialogs> dialogs;
    Template t;

private:
    void Wire() {
        link = std::make_unique<TerminalLink>(*line, clock, observer);
        dialogs = std::make_unique<TransferDialogs>(*link, prompts);
        t = ProgramStartTemplate();
    }
};

}  // namespace agk36::testing
