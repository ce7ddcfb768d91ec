// A serial line in virtual time: the PC's side of a cable whose far end is a LinePeer (the
// virtual terminal, or the virtual cradle with the terminal behind it). Reads that wait move a
// ManualClock forward to the moment the next byte arrives, so a 3 s time-out costs no real
// time. Everything the PC does on the line is logged for tests.
#pragma once

#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "link/SerialLine.h"
#include "link/emulator/LinePeer.h"
#include "seams/Clock.h"

namespace agk36 {

struct LineEvent {
    enum class Kind {
        Open,
        OpenFailed,
        Close,
        QueueSizes,
        Settings,
        SettingsRefused,
        Timeouts,
        Write,
        Read,
        Discard
    };
    Kind kind = Kind::Open;
    std::uint64_t timeMs = 0;
    std::vector<Byte> bytes{};  // Write, Read
    LineSettings settings{};    // Settings, SettingsRefused
    CommTimeouts timeouts{};    // Timeouts
    std::string portName{};     // Open, OpenFailed
    int inputQueue = 0;         // QueueSizes
    int outputQueue = 0;
};

class VirtualLine final : public SerialLine, public PeerOutput {
public:
    // peer may be null: nothing is plugged in.
    VirtualLine(ManualClock& clock, LinePeer* peer);

    // What the tests can make the system do.
    // An Open refused gives the system's reason `reason`.
    void SetOpenRefused(bool refused, std::string reason = "Permission denied") {
        openRefused_ = refused;
        refusalReason_ = std::move(reason);
    }
    // The device every port name stands for, as the COMn mapping would give it; empty: the
    // port name itself.
    void SetDeviceName(std::string device) { device_ = std::move(device); }
    void SetSettingsRefused(bool refused) { settingsRefused_ = refused; }

    // SerialLine
    bool Open(const std::string& portName) override;
    void Close() override;
    std::string deviceName() const override { return device_.empty() ? lastPort_ : device_; }
    std::string openError() const override { return openError_; }
    void SetQueueSizes(int inputBytes, int outputBytes) override;
    bool ApplySettings(const LineSettings& settings) override;
    CommTimeouts GetTimeouts() override { return timeouts_; }
    void SetTimeouts(const CommTimeouts& timeouts) override;
    void Write(std::span<const Byte> bytes) override;
    std::size_t Read(Byte* buffer, std::size_t max, std::uint32_t waitMs) override;
    void DiscardInput() override;
    bool IsLost() const override;

    // PeerOutput
    void Send(std::uint64_t atMs, std::span<const Byte> bytes) override;
    void HangUp(std::uint64_t atMs) override;

    const std::vector<LineEvent>& events() const { return events_; }
    // Everything the PC wrote, in order.
    std::vector<Byte> WrittenBytes() const;
    bool isOpen() const { return open_; }
    const LineSettings& appliedSettings() const { return applied_; }

private:
    void Log(LineEvent e);
    PcLineState StateForPeer() const;

    ManualClock& clock_;
    LinePeer* peer_;
    bool open_ = false;
    bool openRefused_ = false;
    std::string refusalReason_;
    std::string device_;
    std::string lastPort_;
    std::string openError_;
    bool settingsRefused_ = false;
    std::optional<std::uint64_t> hangUpAt_;
    LineSettings applied_{};
    CommTimeouts timeouts_{};
    std::multimap<std::uint64_t, Byte> incoming_;  // by arrival time, in sending order
    std::vector<LineEvent> events_;
};

}  // namespace agk36
