// The serial line as the link sees it: open, line settings, modem lines, time-outs, write, read
// with a wait, discard input, close. The real line wraps Qt Serial Port; the virtual line runs
// the terminal and the cradle in virtual time for tests.
#pragma once

#include <cstddef>
#include <cstdint>
#include <span>
#include <string>

#include "template/Records.h"

namespace agk36 {

// The line settings record. It starts all zero, lives as long as the link, and is changed only
// by the port and cradle set-up; it is never filled from the port's current state. That is why
// a direct transfer after a cradle transfer keeps DTR and RTS on.
struct LineSettings {
    std::uint32_t baudRate = 0;
    std::uint8_t byteSize = 0;  // 8 once set
    std::uint8_t parity = 0;    // 0 none
    std::uint8_t stopBits = 0;  // 0 one stop bit
    bool dtrOn = false;
    bool rtsOn = false;
    bool ctsOutputFlow = false;  // never set: no hardware flow control
    bool xonXoffOutput = false;  // never set: no software flow control

    bool operator==(const LineSettings&) const = default;
};

// Read and write time-outs in milliseconds. The link never relies on the read values (every
// read carries its own wait), but they are set as the terminal's exchanges expect so that a
// line that honours them behaves the same way.
struct CommTimeouts {
    static constexpr std::uint32_t kReturnAtOnce = 0xFFFFFFFF;
    std::uint32_t readInterval = 0;
    std::uint32_t readTotalMultiplier = 0;
    std::uint32_t readTotalConstant = 0;
    std::uint32_t writeTotalMultiplier = 0;  // per byte
    std::uint32_t writeTotalConstant = 0;

    bool operator==(const CommTimeouts&) const = default;
};

// The set every transfer uses: reads return at once with what has arrived, a write may take
// 5 ms per byte plus 50 ms.
constexpr CommTimeouts kTransferTimeouts{CommTimeouts::kReturnAtOnce, 0, 0, 5, 50};

class SerialLine {
public:
    virtual ~SerialLine() = default;

    // Opens the port by its name ("COM1" to "COM6", or a device path) for reading and writing,
    // unshared. The input queue starts empty.
    virtual bool Open(const std::string& portName) = 0;
    virtual void Close() = 0;

    // The device the last Open asked for, after the COMn mapping ("/dev/ttyUSB0"); the port
    // name itself where there is no mapping.
    virtual std::string deviceName() const = 0;
    // Why the last Open failed, in the system's words ("Permission denied", "Device or resource
    // busy"); empty after an Open that succeeded.
    virtual std::string openError() const = 0;

    // Sizes of the driver's input and output queues, where the system has them.
    virtual void SetQueueSizes(int inputBytes, int outputBytes) = 0;

    // Applies the whole record: speed, data bits, parity, stop bits, flow control, DTR, RTS.
    // False when the system refuses the settings.
    virtual bool ApplySettings(const LineSettings& settings) = 0;

    virtual CommTimeouts GetTimeouts() = 0;
    virtual void SetTimeouts(const CommTimeouts& timeouts) = 0;

    // Writes the bytes; waits at most as long as the write time-outs allow. Short writes are
    // not reported.
    virtual void Write(std::span<const Byte> bytes) = 0;

    // Returns at once with the bytes already waiting (at most max); when none are waiting, blocks
    // for at most waitMs until some arrive. Zero when nothing came.
    virtual std::size_t Read(Byte* buffer, std::size_t max, std::uint32_t waitMs) = 0;

    // Drops whatever waits in the input queue.
    virtual void DiscardInput() = 0;

    // True once the device has gone away (a USB adapter pulled, the far end of a pseudo-terminal
    // closed). Every later read and write does nothing.
    virtual bool IsLost() const = 0;
};

}  // namespace agk36
