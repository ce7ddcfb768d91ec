// Opening the port for a transfer, and setting up the infrared cradle. Keeps the line settings
// record, which starts all zero, lives as long as the link and is never filled from the port's
// current state: that is why a direct transfer after a cradle transfer keeps DTR and RTS on.
#pragma once

#include <cstdint>
#include <string>

#include "LinkIo.h"
#include "SerialLine.h"
#include "TransferResult.h"

namespace agk36 {

// How the messages name a port: "COM1 (/dev/ttyUSB0)", or the device alone when the port was
// given as a device.
std::string PortLabel(const std::string& portName, const std::string& device);

class PortSetUp {
public:
    explicit PortSetUp(LinkIo& io) : io_(io) {}

    // Opens the port for a download (queues 256 and 1200 bytes), sets up the cradle first when
    // asked, applies the line settings. On failure the port is closed and the result carries
    // the download's text ("连接端口无法打开!!", "设置红外线装置失败!!", "设置连接端口失败!!")
    // with a second line that names the port and its device and says what to check; a port
    // that cannot be opened gives the system's reason too.
    TransferResult OpenForDownload(const PortChoice& port);
    // The same for a receive (queues 256 and 256, the transfer time-outs set at the end), with
    // the receive's texts ("无法打开通讯端口!!", "无法设定红外线装置!!"; refused settings carry
    // "设置连接端口失败!!", which the receive's dialogs do not show).
    TransferResult OpenForReceive(const PortChoice& port);

    // The port the last open tried, as PortLabel names it.
    const std::string& portLabel() const { return portLabel_; }

    // Finds the speed at which the cradle listens and sets it to the speed of speedIndex. The
    // port must be open. False when no cradle answered at any speed.
    bool SetUpCradle(int speedIndex);
    // Whether the cradle answers 0x0F at the given speed.
    bool ProbeCradle(std::uint32_t bitsPerSecond);

    const LineSettings& lineSettings() const { return settings_; }

private:
    void SetBasicLineSettings(std::uint32_t bitsPerSecond);
    void Apply();
    void Pause() { io_.WaitMs(100); }
    // Opens the port and notes its label; the failure when it cannot be opened.
    bool OpenLine(const PortChoice& port);

    LinkIo& io_;
    LineSettings settings_;
    std::string portLabel_;
};

}  // namespace agk36
