// The serial line over Qt Serial Port: the link's real port.
#pragma once

#include <QSerialPort>

#include "link/SerialLine.h"

namespace agk36 {

class QtSerialLine final : public SerialLine {
public:
    QtSerialLine();

    bool Open(const std::string& portName) override;
    void Close() override;
    void SetQueueSizes(int inputBytes, int outputBytes) override;
    bool ApplySettings(const LineSettings& settings) override;
    CommTimeouts GetTimeouts() override { return timeouts_; }
    void SetTimeouts(const CommTimeouts& timeouts) override { timeouts_ = timeouts; }
    void Write(std::span<const Byte> bytes) override;
    std::size_t Read(Byte* buffer, std::size_t max, std::uint32_t waitMs) override;
    void DiscardInput() override;
    bool IsLost() const override { return lost_; }

    std::string deviceName() const override { return device_; }
    std::string openError() const override { return openError_; }

private:
    // Notes a failure that means the device has gone; clears the harmless ones.
    void CheckError();

    QSerialPort port_;
    CommTimeouts timeouts_{};
    std::string device_;
    std::string openError_;
    bool lost_ = false;
};

}  // namespace agk36
