#include "QtSerialLine.h"

#include <QElapsedTimer>
#include <QFileInfo>
#include <QThread>
#include <algorithm>
#include <system_error>

#include "PortAssignments.h"

namespace agk36 {

namespace {
// When the write time-outs are both zero (no time-out asked for), a write still never waits
// longer than this: a stuck port must not hang the program.
constexpr int kLongestWriteMs = 5000;

// Why an open failed, in the system's words. Qt says "permission error" both when we may not
// use the device and when another program holds it (its lock file, or the device opened for
// exclusive use); a device we may read and write is held by someone else: busy.
std::string OpenFailureReason(const QSerialPort& port, const std::string& device) {
    if (port.error() == QSerialPort::PermissionError) {
        const QFileInfo file(QString::fromLocal8Bit(device.c_str()));
        if (file.exists() && file.isReadable() && file.isWritable()) {
            return std::make_error_code(std::errc::device_or_resource_busy).message();
        }
    }
    return port.errorString().toStdString();
}

}  // namespace

QtSerialLine::QtSerialLine() = default;

void QtSerialLine::CheckError() {
    switch (port_.error()) {
        case QSerialPort::NoError:
            return;
        case QSerialPort::ResourceError:  // the device went away
        case QSerialPort::DeviceNotFoundError:
        case QSerialPort::ReadError:  // a read or write on a hung-up device
        case QSerialPort::WriteError:
        case QSerialPort::NotOpenError:
            lost_ = true;
            break;
        default:  // a time-out, or modem lines a device lacks: nothing to act on
            break;
    }
    port_.clearError();
}

bool QtSerialLine::Open(const std::string& portName) {
    if (port_.isOpen()) {
        port_.close();
    }
    lost_ = false;
    openError_.clear();
    device_ = DeviceForPort(portName);
    port_.setPortName(QString::fromStdString(device_));
    if (!port_.open(QIODevice::ReadWrite)) {
        openError_ = OpenFailureReason(port_, device_);
        port_.clearError();
        return false;
    }
    // A port opened afresh starts with an empty input queue, whatever the device kept.
    port_.clear(QSerialPort::Input);
    port_.clearError();
    return true;
}

void QtSerialLine::Close() {
    if (port_.isOpen()) {
        port_.close();
    }
    port_.clearError();
}

void QtSerialLine::SetQueueSizes(int inputBytes, int /*outputBytes*/) {
    // The system's driver queues cannot be sized here; the input queue bounds what Qt keeps.
    port_.setReadBufferSize(inputBytes);
}

bool QtSerialLine::ApplySettings(const LineSettings& settings) {
    if (lost_ || !port_.isOpen()) {
        return false;
    }
    // The link only ever asks for 8 data bits, no parity, one stop bit, no flow control.
    if (settings.byteSize != 8 || settings.parity != 0 || settings.stopBits != 0 ||
        settings.ctsOutputFlow || settings.xonXoffOutput) {
        return false;
    }
    const bool applied =
        port_.setBaudRate(static_cast<qint32>(settings.baudRate)) &&
        port_.setDataBits(QSerialPort::Data8) && port_.setParity(QSerialPort::NoParity) &&
        port_.setStopBits(QSerialPort::OneStop) && port_.setFlowControl(QSerialPort::NoFlowControl);
    CheckError();
    // DTR and RTS are set as the record says. A device without modem lines (a pseudo-terminal,
    // some adapters) refuses them; the transfer does not depend on that.
    port_.setDataTerminalReady(settings.dtrOn);
    port_.setRequestToSend(settings.rtsOn);
    CheckError();
    return applied && !lost_;
}

void QtSerialLine::Write(std::span<const Byte> bytes) {
    if (lost_ || !port_.isOpen()) {
        return;
    }
    port_.write(reinterpret_cast<const char*>(bytes.data()), static_cast<qint64>(bytes.size()));
    const std::uint64_t limit =
        static_cast<std::uint64_t>(timeouts_.writeTotalMultiplier) * bytes.size() +
        timeouts_.writeTotalConstant;
    const int waitMs =
        limit == 0 ? kLongestWriteMs : static_cast<int>(std::min<std::uint64_t>(limit, 600000));
    while (port_.bytesToWrite() > 0) {
        if (!port_.waitForBytesWritten(waitMs)) {
            break;
        }
    }
    CheckError();
    if (!lost_ && port_.bytesToWrite() > 0) {
        // Timed out: what did not go out is dropped, as a short write would drop it.
        port_.clear(QSerialPort::Output);
        port_.clearError();
    }
}

std::size_t QtSerialLine::Read(Byte* buffer, std::size_t max, std::uint32_t waitMs) {
    if (lost_ || !port_.isOpen()) {
        return 0;
    }
    if (port_.bytesAvailable() == 0) {
        QElapsedTimer waited;
        waited.start();
        const bool ready = port_.waitForReadyRead(static_cast<int>(waitMs));
        CheckError();
        if (lost_) {
            return 0;
        }
        // A wait that gave up early without data or a lost device (a passing error) must
        // not turn the caller's loop into a spin: let the rest of the time pass.
        const qint64 left = static_cast<qint64>(waitMs) - waited.elapsed();
        if (!ready && port_.bytesAvailable() == 0 && left > 1) {
            QThread::msleep(static_cast<unsigned long>(left));
        }
    }
    const qint64 n = port_.read(reinterpret_cast<char*>(buffer), static_cast<qint64>(max));
    CheckError();
    return n > 0 ? static_cast<std::size_t>(n) : 0;
}

void QtSerialLine::DiscardInput() {
    if (!lost_ && port_.isOpen()) {
        port_.clear(QSerialPort::Input);
        CheckError();
    }
}

}  // namespace agk36
