// The infrared cradle between the PC and the terminal. With RTS off it listens itself: 0x0F
// at the speed it listens at is answered with 0x0F; 0x07, a speed code and 0x51 set a new
// speed. With RTS on it passes bytes both ways, as long as the PC talks at its speed.
//
// Where the line cannot tell RTS (a pseudo-terminal), a single 0x0F or 0x07 that comes while
// the terminal waits for a new exchange is taken as meant for the cradle.
#pragma once

#include <cstdint>
#include <functional>
#include <string>

#include "LinePeer.h"

namespace agk36 {

struct CradleBehaviour {
    std::uint32_t listenSpeed = 9600;  // where it starts
    std::uint32_t replyDelayMs = 2;
    bool noisy = false;        // at a wrong speed a 0x0F comes back as a byte other than 0x0F
    bool wrongAnswer = false;  // answers 0x0F with another byte even at its own speed
};

struct CradleLog {
    int probesAnswered = 0;
    int speedChanges = 0;
    std::vector<std::uint32_t> probeSpeeds;  // the PC's speed at every 0x0F addressed to it
};

class VirtualCradle final : public LinePeer, public PeerOutput {
public:
    VirtualCradle(LinePeer& terminal, CradleBehaviour behaviour = {});

    void AttachOutput(PeerOutput& output) override { toPc_ = &output; }
    void OnBytes(std::span<const Byte> bytes, const PcLineState& line,
                 std::uint64_t nowMs) override;
    bool IsIdle() const override { return setUp_ == SetUp::None && terminal_.IsIdle(); }

    // From the terminal, on its way to the PC.
    void Send(std::uint64_t atMs, std::span<const Byte> bytes) override;
    void HangUp(std::uint64_t atMs) override;

    std::uint32_t listenSpeed() const { return listenSpeed_; }
    const CradleLog& log() const { return log_; }
    void SetReporter(std::function<void(const std::string&)> reporter) {
        reporter_ = std::move(reporter);
    }

private:
    enum class SetUp { None, AwaitCode, AwaitCommit };

    bool AddressedToCradle(std::span<const Byte> bytes, const PcLineState& line) const;
    void Listen(Byte b, const PcLineState& line, std::uint64_t now);

    LinePeer& terminal_;
    CradleBehaviour behaviour_;
    PeerOutput* toPc_ = nullptr;
    std::uint32_t listenSpeed_;
    std::uint32_t pcSpeed_ = 0;  // the PC's speed when it last wrote
    SetUp setUp_ = SetUp::None;
    std::uint32_t pendingSpeed_ = 0;
    CradleLog log_;
    std::function<void(const std::string&)> reporter_;
};

}  // namespace agk36
