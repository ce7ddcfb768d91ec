// The virtual terminal (and cradle) served on a pseudo-terminal from a thread of its own, in
// real time, with every byte from the PC logged with the time it came.
#pragma once

#include <atomic>
#include <chrono>
#include <memory>
#include <string>
#include <thread>
#include <vector>

#include "link/emulator/EmulatorLoop.h"
#include "link/emulator/PseudoTerminal.h"
#include "link/emulator/VirtualCradle.h"
#include "link/emulator/VirtualTerminal.h"
#include "seams/Clock.h"

namespace agk36::testing {

// Passes everything on to the device and notes what came when.
class RecordingPeer : public LinePeer {
public:
    struct Arrival {
        std::uint64_t timeMs;
        std::vector<Byte> bytes;
    };

    explicit RecordingPeer(LinePeer& device) : device_(device) {}
    void AttachOutput(PeerOutput& output) override { device_.AttachOutput(output); }
    void OnBytes(std::span<const Byte> bytes, const PcLineState& line,
                 std::uint64_t nowMs) override {
        arrivals.push_back({nowMs, {bytes.begin(), bytes.end()}});
        device_.OnBytes(bytes, line, nowMs);
    }
    bool IsIdle() const override { return device_.IsIdle(); }

    std::vector<Arrival> arrivals;

private:
    LinePeer& device_;
};

class PtyTerminal {
public:
    explicit PtyTerminal(TerminalBehaviour behaviour,
                         std::optional<CradleBehaviour> cradleBehaviour = std::nullopt)
        : terminal(std::move(behaviour)) {
        std::string error;
        pty_ = PseudoTerminal::Create(error);
        if (!pty_) {
            return;
        }
        LinePeer* device = &terminal;
        if (cradleBehaviour) {
            cradle = std::make_unique<VirtualCradle>(terminal, *cradleBehaviour);
            device = cradle.get();
        }
        recorder_ = std::make_unique<RecordingPeer>(*device);
        loop_ = std::make_unique<EmulatorLoop>(*pty_, *recorder_, clock_);
        thread_ = std::thread([this] { loop_->Run(stop_); });
    }
    ~PtyTerminal() { Stop(); }

    bool ok() const { return pty_ != nullptr; }
    std::string devicePath() const { return pty_ ? pty_->devicePath() : std::string(); }

    // Stops serving; only then may the logs be read.
    void Stop() {
        stop_.store(true);
        if (thread_.joinable()) {
            thread_.join();
        }
    }

    // Everything the PC sent, in order.
    std::vector<Byte> FromPc() const { return terminal.log().fromPc; }
    const std::vector<RecordingPeer::Arrival>& arrivals() const { return recorder_->arrivals; }

    VirtualTerminal terminal;
    std::unique_ptr<VirtualCradle> cradle;

private:
    SystemClock clock_;
    std::unique_ptr<PseudoTerminal> pty_;
    std::unique_ptr<RecordingPeer> recorder_;
    std::unique_ptr<EmulatorLoop> loop_;
    std::atomic<bool> stop_{false};
    std::thread thread_;
};

inline std::vector<Byte> Concat(const std::vector<std::vector<Byte>>& packets) {
    std::vector<Byte> all;
    for (const auto& p : packets) {
        all.insert(all.end(), p.begin(), p.end());
    }
    return all;
}

}  // namespace agk36::testing
