// Runs a far-end device (the virtual terminal, with or without the cradle) in real time on a
// real line: bytes from the PC go to the device as they come, the device's answers go out when
// they are due. Waiting blocks on the line; nothing spins.
#pragma once

#include <atomic>
#include <cstdint>
#include <map>
#include <optional>
#include <vector>

#include "LinePeer.h"
#include "seams/Clock.h"

namespace agk36 {

// The device's end of a real line (the master side of a pseudo-terminal).
class FarEndPort {
public:
    virtual ~FarEndPort() = default;
    // Waits at most waitMs for bytes from the PC; returns how many were read (possibly none).
    virtual std::size_t Read(Byte* buffer, std::size_t max, std::uint32_t waitMs) = 0;
    virtual void Write(std::span<const Byte> bytes) = 0;
    // What can be told of the PC's side right now.
    virtual PcLineState LineState() = 0;
    // Ends the line for the PC, as a pulled cable would.
    virtual void HangUp() = 0;
};

class EmulatorLoop final : public PeerOutput {
public:
    EmulatorLoop(FarEndPort& port, LinePeer& device, Clock& clock);

    // Serves the line until stop is set or the device hangs up; answers already due to go out
    // are sent before it returns. True when it ended by a hang-up.
    bool Run(const std::atomic<bool>& stop);

    void Send(std::uint64_t atMs, std::span<const Byte> bytes) override;
    void HangUp(std::uint64_t atMs) override;

private:
    FarEndPort& port_;
    LinePeer& device_;
    Clock& clock_;
    std::multimap<std::uint64_t, std::vector<Byte>> due_;
    std::optional<std::uint64_t> hangUpAt_;
};

}  // namespace agk36
