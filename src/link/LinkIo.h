// How the link waits, writes and reads on the serial line. Every wait blocks on the port (or
// sleeps) in slices of at most kWaitSliceMs, so the processor stays idle, the observer can keep a
// window painted, and a request to stop is seen quickly; the deadlines are the exchanges' own.
#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <span>
#include <stdexcept>

#include "SerialLine.h"
#include "TransferObserver.h"
#include "seams/Clock.h"

namespace agk36 {

// Thrown from inside a transfer when the port goes away; the transfer's entry point catches it
// and returns TransferOutcome::PortLost.
class PortLost : public std::runtime_error {
public:
    PortLost() : std::runtime_error("the serial port went away") {}
};

// Thrown from inside a transfer once the observer asks to stop; the transfer's entry point
// catches it and returns TransferOutcome::Cancelled.
class TransferCancelled : public std::runtime_error {
public:
    TransferCancelled() : std::runtime_error("the transfer was cancelled") {}
};

class LinkIo {
public:
    LinkIo(SerialLine& line, Clock& clock, TransferObserver& observer)
        : line_(line), clock_(clock), observer_(observer) {}

    // Throws PortLost once the line is gone, TransferCancelled once the observer asks to stop.
    void Check();
    // Throws TransferCancelled once the observer asks to stop (before a port is opened, when a
    // line lost in an earlier transfer says nothing yet).
    void CheckCancel();
    // Writes the bytes whole (after Check).
    void Write(std::span<const Byte> bytes);
    // Reads what has come, waiting until deadlineMs at most; 0 once the deadline has passed.
    std::size_t ReadUntil(Byte* buffer, std::size_t max, std::uint64_t deadlineMs);
    std::optional<Byte> ReadByteUntil(std::uint64_t deadlineMs);
    // Lets ms pass.
    void WaitMs(std::uint32_t ms);
    // Reads and drops whatever comes until the line has been quiet for quietMs, for at most
    // maxMs, then empties the input queue.
    void Settle(std::uint32_t quietMs, std::uint32_t maxMs);

    std::uint64_t NowMs() { return clock_.NowMs(); }
    LocalTime LocalNow() { return clock_.LocalNow(); }
    SerialLine& line() { return line_; }
    TransferObserver& observer() { return observer_; }

private:
    SerialLine& line_;
    Clock& clock_;
    TransferObserver& observer_;
};

}  // namespace agk36
