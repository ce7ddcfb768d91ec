/*
 * Plays the PC's end of a serial cable against a ManualClock, so a wait is a jump of the clock and
 * not a sleep. Written bytes go straight to the peer together with the state taken from the last
 * accepted settings. The peer answers through Send, which queues each byte under its arrival time,
 * and Read hands bytes out once the clock has reached that time. HangUp sets the moment from which
 * the line counts as lost, after which reads give nothing and writes reach nobody.
 */
#include "VirtualLine.h"

namespace agk36 {

// The peer gets this object as its output and the line keeps a reference to the clock, so clock
// and peer must both outlive the line's use.
VirtualLine::VirtualLine(ManualClock& clock, LinePeer* peer) : clock_(clock), peer_(peer) {
    if (peer_ != nullptr) {
        peer_->AttachOutput(*this);
    }
}

void VirtualLine::Log(LineEvent e) {
    e.timeMs = clock_.NowMs();
    events_.push_back(std::move(e));
}

PcLineState VirtualLine::StateForPeer() const {
    PcLineState s;
    s.baudRate = applied_.baudRate;
    s.rtsOn = applied_.rtsOn;
    s.dtrOn = applied_.dtrOn;
    return s;
}

// Worked out from the clock at each call: a hang-up set for later takes effect by itself when time
// gets there.
bool VirtualLine::IsLost() const {
    return hangUpAt_ && clock_.NowMs() >= *hangUpAt_;
}

bool VirtualLine::Open(const std::string& portName) {
    lastPort_ = portName;
    openError_.clear();
    if (openRefused_ || IsLost()) {
        openError_ = openRefused_ ? refusalReason_ : "No such device";
        Log({.kind = LineEvent::Kind::OpenFailed, .portName = portName});
        return false;
    }
    open_ = true;
    // A freshly opened port has an empty input queue: what came while it was closed is gone.
    incoming_.erase(incoming_.begin(), incoming_.upper_bound(clock_.NowMs()));
    Log({.kind = LineEvent::Kind::Open, .portName = portName});
    return true;
}

void VirtualLine::Close() {
    open_ = false;
    Log({.kind = LineEvent::Kind::Close});
}

void VirtualLine::SetQueueSizes(int inputBytes, int outputBytes) {
    Log({.kind = LineEvent::Kind::QueueSizes,
         .inputQueue = inputBytes,
         .outputQueue = outputBytes});
}

bool VirtualLine::ApplySettings(const LineSettings& settings) {
    if (settingsRefused_) {
        Log({.kind = LineEvent::Kind::SettingsRefused, .settings = settings});
        return false;
    }
    applied_ = settings;
    Log({.kind = LineEvent::Kind::Settings, .settings = settings});
    return true;
}

void VirtualLine::SetTimeouts(const CommTimeouts& timeouts) {
    timeouts_ = timeouts;
    Log({.kind = LineEvent::Kind::Timeouts, .timeouts = timeouts});
}

void VirtualLine::Write(std::span<const Byte> bytes) {
    // Logged before the checks, so WrittenBytes also includes bytes that reached no peer.
    Log({.kind = LineEvent::Kind::Write, .bytes = {bytes.begin(), bytes.end()}});
    if (!open_ || IsLost() || peer_ == nullptr) {
        return;
    }
    peer_->OnBytes(bytes, StateForPeer(), clock_.NowMs());
}

std::size_t VirtualLine::Read(Byte* buffer, std::size_t max, std::uint32_t waitMs) {
    if (!open_ || IsLost() || max == 0) {
        return 0;
    }
    const std::uint64_t now = clock_.NowMs();
    // A hang-up cuts the wait short: at 1000 with waitMs 3000 and a hang-up at 2500, an empty
    // queue moves the clock to 2500 and the read gives 0.
    std::uint64_t until = now + waitMs;
    if (hangUpAt_ && *hangUpAt_ < until) {
        until = *hangUpAt_;
    }
    if (incoming_.empty() || incoming_.begin()->first > until) {
        clock_.AdvanceMs(until - now);
        return 0;
    }
    // Jumps only to the first byte and takes what is due then; it does not wait to fill the
    // buffer.
    if (incoming_.begin()->first > now) {
        clock_.AdvanceMs(incoming_.begin()->first - now);
    }
    std::size_t n = 0;
    while (n < max && !incoming_.empty() && incoming_.begin()->first <= clock_.NowMs()) {
        buffer[n++] = incoming_.begin()->second;
        incoming_.erase(incoming_.begin());
    }
    Log({.kind = LineEvent::Kind::Read, .bytes = {buffer, buffer + n}});
    return n;
}

void VirtualLine::DiscardInput() {
    incoming_.erase(incoming_.begin(), incoming_.upper_bound(clock_.NowMs()));
    Log({.kind = LineEvent::Kind::Discard});
}

void VirtualLine::Send(std::uint64_t atMs, std::span<const Byte> bytes) {
    for (Byte b : bytes) {
        // Equal keys in a multimap keep their insertion order, so bytes sent for the same moment
        // are read in sending order.
        incoming_.emplace(atMs, b);
    }
}

void VirtualLine::HangUp(std::uint64_t atMs) {
    // The earliest hang-up wins; a later one cannot postpone it.
    if (!hangUpAt_ || atMs < *hangUpAt_) {
        hangUpAt_ = atMs;
    }
}

std::vector<Byte> VirtualLine::WrittenBytes() const {
    std::vector<Byte> all;
    for (const LineEvent& e : events_) {
        if (e.kind == LineEvent::Kind::Write) {
            all.insert(all.end(), e.bytes.begin(), e.bytes.end());
        }
    }
    return all;
}

}  // namespace agk36
