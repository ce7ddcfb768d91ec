/*
 * Stands between the PC and a terminal device: bytes meant for the cradle drive its speed set-up,
 * the others go on to the terminal, and the terminal's answers come back through Send.
 * listenSpeed_ gates both directions, so data passes only while the PC uses that speed or its
 * speed is unknown (0). OnBytes notes the PC's speed, which Send compares later.
 */
#include "VirtualCradle.h"

#include "link/Frames.h"
#include "link/PortTables.h"

namespace agk36 {

namespace {
constexpr Byte kNoise = 0xF0;
}  // namespace

VirtualCradle::VirtualCradle(LinePeer& terminal, CradleBehaviour behaviour)
    : terminal_(terminal), behaviour_(behaviour), listenSpeed_(behaviour.listenSpeed) {
    terminal_.AttachOutput(*this);
}

// Where RTS can be seen, RTS off means the cradle is addressed. Otherwise the bytes decide: during
// a set-up a single byte counts whatever its value, since it may be a speed code. Outside one,
// only the two opening bytes count, and only while the terminal is idle, so that the same values
// inside an exchange still reach the terminal.
bool VirtualCradle::AddressedToCradle(std::span<const Byte> bytes, const PcLineState& line) const {
    if (line.rtsOn.has_value()) {
        return !*line.rtsOn;
    }
    if (setUp_ != SetUp::None) {
        return bytes.size() == 1;
    }
    return bytes.size() == 1 && (bytes[0] == kCradleHello || bytes[0] == kCradleSetSpeed) &&
           terminal_.IsIdle();
}

void VirtualCradle::OnBytes(std::span<const Byte> bytes, const PcLineState& line,
                            std::uint64_t nowMs) {
    pcSpeed_ = line.baudRate;
    const bool atOurSpeed = line.baudRate == 0 || line.baudRate == listenSpeed_;
    if (AddressedToCradle(bytes, line)) {
        for (Byte b : bytes) {
            Listen(b, line, nowMs);
        }
        return;
    }
    if (atOurSpeed) {
        terminal_.OnBytes(bytes, line, nowMs);
    }
    // At another speed the infrared side only gets noise, which the terminal ignores.
}

void VirtualCradle::Listen(Byte b, const PcLineState& line, std::uint64_t now) {
    const bool atOurSpeed = line.baudRate == 0 || line.baudRate == listenSpeed_;
    // Logged before the speed check, so that probes at a wrong speed are recorded too.
    if (b == kCradleHello && setUp_ == SetUp::None) {
        log_.probeSpeeds.push_back(line.baudRate);
    }
    if (!atOurSpeed) {
        if (b == kCradleHello && behaviour_.noisy && toPc_ != nullptr) {
            const Byte noise[] = {kNoise};
            toPc_->Send(now + behaviour_.replyDelayMs, noise);
        }
        return;
    }
    // A speed change takes three bytes in order: set-speed, a code from kSpeeds, commit. An
    // unknown code or a byte other than commit drops back to None with the speed unchanged.
    switch (setUp_) {
        case SetUp::None:
            if (b == kCradleHello && toPc_ != nullptr) {
                ++log_.probesAnswered;
                const Byte answer[] = {behaviour_.wrongAnswer ? kNoise : kCradleHello};
                toPc_->Send(now + behaviour_.replyDelayMs, answer);
            } else if (b == kCradleSetSpeed) {
                setUp_ = SetUp::AwaitCode;
            }
            break;
        case SetUp::AwaitCode:
            pendingSpeed_ = 0;
            for (const SpeedEntry& s : kSpeeds) {
                if (s.cradleCode == b) {
                    pendingSpeed_ = s.bitsPerSecond;
                }
            }
            setUp_ = pendingSpeed_ != 0 ? SetUp::AwaitCommit : SetUp::None;
            break;
        case SetUp::AwaitCommit:
            if (b == kCradleCommit) {
                // Takes effect at once: after a change from 9600 to 19200, say, bytes still sent
                // at 9600 no longer reach the terminal.
                listenSpeed_ = pendingSpeed_;
                ++log_.speedChanges;
                if (reporter_) {
                    reporter_("cradle: now listening at " + std::to_string(listenSpeed_) +
                              " bit/s");
                }
            }
            setUp_ = SetUp::None;
            break;
    }
}

// The speeds are compared when the terminal hands over its answer, not at atMs, when the answer is
// due.
void VirtualCradle::Send(std::uint64_t atMs, std::span<const Byte> bytes) {
    // The PC reads the terminal's answers only when it listens at the cradle's speed.
    if (toPc_ != nullptr && (pcSpeed_ == 0 || pcSpeed_ == listenSpeed_)) {
        toPc_->Send(atMs, bytes);
    }
}

void VirtualCradle::HangUp(std::uint64_t atMs) {
    if (toPc_ != nullptr) {
        toPc_->HangUp(atMs);
    }
}

}  // namespace agk36
