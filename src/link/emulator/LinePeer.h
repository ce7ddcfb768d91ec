// The far end of a serial line: a device (the virtual terminal, the virtual cradle) that gets
// the bytes the PC writes and sends bytes back at times of its choosing. The same devices run
// behind the virtual line of the tests and behind a pseudo-terminal for people.
#pragma once

#include <cstdint>
#include <optional>
#include <span>

#include "template/Records.h"

namespace agk36 {

// What the far end can tell of the PC's side of the line when bytes arrive.
struct PcLineState {
    std::uint32_t baudRate = 0;  // 0: not known
    std::optional<bool> rtsOn;   // nothing: the line cannot tell (a pseudo-terminal)
    std::optional<bool> dtrOn;
};

// How a device sends: bytes that reach the PC at a given time, or the device going away.
class PeerOutput {
public:
    virtual ~PeerOutput() = default;
    virtual void Send(std::uint64_t atMs, std::span<const Byte> bytes) = 0;
    // From atMs on the line is dead, as if its cable or USB adapter were pulled.
    virtual void HangUp(std::uint64_t atMs) = 0;
};

class LinePeer {
public:
    virtual ~LinePeer() = default;
    // Where the device's answers go; set before the first bytes arrive.
    virtual void AttachOutput(PeerOutput& output) = 0;
    // Bytes from the PC, arriving at nowMs.
    virtual void OnBytes(std::span<const Byte> bytes, const PcLineState& line,
                         std::uint64_t nowMs) = 0;
    // Whether the device waits for a new exchange to begin (nothing half-received).
    virtual bool IsIdle() const { return true; }
};

}  // namespace agk36
