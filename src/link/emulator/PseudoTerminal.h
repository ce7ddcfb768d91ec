// A pseudo-terminal whose master side is the far end of a line: the PC side opens the device
// path as if it were a serial port. The only platform-specific part of the virtual terminal;
// where the system has no pseudo-terminals, Create says so.
#pragma once

#include <memory>
#include <string>

#include "EmulatorLoop.h"

namespace agk36 {

class PseudoTerminal final : public FarEndPort {
public:
    // Nothing (and a reason in error) when no pseudo-terminal can be made here.
    static std::unique_ptr<PseudoTerminal> Create(std::string& error);
    ~PseudoTerminal() override;
    PseudoTerminal(const PseudoTerminal&) = delete;
    PseudoTerminal& operator=(const PseudoTerminal&) = delete;

    // The device the PC side opens (/dev/pts/N).
    const std::string& devicePath() const { return devicePath_; }

    std::size_t Read(Byte* buffer, std::size_t max, std::uint32_t waitMs) override;
    void Write(std::span<const Byte> bytes) override;
    // The speed the PC side set; RTS and DTR cannot be seen on a pseudo-terminal.
    PcLineState LineState() override;
    void HangUp() override;

private:
    PseudoTerminal(int master, int keepOpen, std::string devicePath);

    int master_;
    int keepOpen_;  // our own handle on the device, so that the PC closing it does not end it
    std::string devicePath_;
};

}  // namespace agk36
