#include "PortSetUp.h"

#include "Frames.h"
#include "PortTables.h"

namespace agk36 {

namespace {

constexpr int kDownloadInputQueue = 256;
constexpr int kDownloadOutputQueue = 1200;
constexpr int kReceiveInputQueue = 256;
constexpr int kReceiveOutputQueue = 256;

constexpr std::uint32_t kCradleStartSpeed = 38400;
// The order in which the cradle's speed is looked for.
constexpr std::uint32_t kCradleProbeSpeeds[] = {9600, 115200, 38400, 57600, 19200};
constexpr std::uint32_t kCradleProbeWindowMs = 100;

int SpeedIndexOf(const PortChoice& port) {
    return port.speedIndex >= 0 && port.speedIndex < kSpeedCount ? port.speedIndex : 0;
}

std::uint32_t BitsPerSecond(int speedIndex) {
    return kSpeeds[static_cast<std::size_t>(speedIndex)].bitsPerSecond;
}

}  // namespace

std::string PortLabel(const std::string& portName, const std::string& device) {
    if (device.empty() || device == portName) {
        return portName;
    }
    return portName + " (" + device + ")";
}

bool PortSetUp::OpenLine(const PortChoice& port) {
    SerialLine& line = io_.line();
    const bool opened = line.Open(port.portName);
    portLabel_ = PortLabel(port.portName, line.deviceName());
    return opened;
}

void PortSetUp::SetBasicLineSettings(std::uint32_t bitsPerSecond) {
    settings_.baudRate = bitsPerSecond;
    settings_.byteSize = 8;
    settings_.parity = 0;
    settings_.stopBits = 0;
}

void PortSetUp::Apply() {
    io_.line().ApplySettings(settings_);
    io_.Check();
}

TransferResult PortSetUp::OpenForDownload(const PortChoice& port) {
    SerialLine& line = io_.line();
    // Stopped before it began (while a lookup file was checked): the port is not even opened.
    io_.CheckCancel();
    io_.observer().EnterPhase(TransferPhase::OpeningPort);
    if (!OpenLine(port)) {
        return Failure(TransferOutcome::PortNotOpened,
                       Message(MessageId::DownloadPortCannotOpenAt, portLabel_, line.openError()));
    }
    line.SetQueueSizes(kDownloadInputQueue, kDownloadOutputQueue);
    const int speedIndex = SpeedIndexOf(port);
    SetBasicLineSettings(BitsPerSecond(speedIndex));
    if (port.cradle && !SetUpCradle(speedIndex)) {
        line.Close();
        return Failure(TransferOutcome::CradleNotFound,
                       Message(MessageId::DownloadCradleFailedAt, portLabel_));
    }
    if (!line.ApplySettings(settings_)) {
        line.Close();
        return Failure(TransferOutcome::SettingsRefused,
                       Message(MessageId::DownloadSettingsRefusedAt, portLabel_));
    }
    return {};
}

TransferResult PortSetUp::OpenForReceive(const PortChoice& port) {
    SerialLine& line = io_.line();
    // Stopped before it began (while a lookup file was checked): the port is not even opened.
    io_.CheckCancel();
    io_.observer().EnterPhase(TransferPhase::OpeningPort);
    if (!OpenLine(port)) {
        return Failure(TransferOutcome::PortNotOpened,
                       Message(MessageId::ReceivePortCannotOpenAt, portLabel_, line.openError()));
    }
    line.SetQueueSizes(kReceiveInputQueue, kReceiveOutputQueue);
    const int speedIndex = SpeedIndexOf(port);
    if (port.cradle && !SetUpCradle(speedIndex)) {
        line.Close();
        return Failure(TransferOutcome::CradleNotFound,
                       Message(MessageId::ReceiveCradleFailedAt, portLabel_));
    }
    SetBasicLineSettings(BitsPerSecond(speedIndex));
    if (!line.ApplySettings(settings_)) {
        line.Close();
        return Failure(TransferOutcome::SettingsRefused,
                       Message(MessageId::DownloadSettingsRefusedAt, portLabel_));
    }
    line.SetTimeouts(kTransferTimeouts);
    return {};
}

bool PortSetUp::SetUpCradle(int speedIndex) {
    io_.observer().EnterPhase(TransferPhase::CradleSetUp);
    SetBasicLineSettings(kCradleStartSpeed);
    CommTimeouts timeouts = io_.line().GetTimeouts();
    timeouts.readInterval = CommTimeouts::kReturnAtOnce;
    io_.line().SetTimeouts(timeouts);

    settings_.rtsOn = true;
    settings_.dtrOn = true;  // and on it stays from here
    Apply();
    Pause();

    std::uint32_t found = 0;
    for (std::uint32_t speed : kCradleProbeSpeeds) {
        if (ProbeCradle(speed)) {
            found = speed;
            break;
        }
    }
    if (found == 0) {
        return false;  // the caller closes the port
    }
    settings_.baudRate = found;

    // With RTS off the cradle listens to us rather than passing bytes on to the terminal.
    settings_.rtsOn = false;
    Apply();
    Pause();
    const Byte setSpeed[] = {kCradleSetSpeed};
    io_.Write(setSpeed);
    Pause();
    // The code goes out at the speed found; the new speed takes effect with the next settings.
    const SpeedEntry& configured = kSpeeds[static_cast<std::size_t>(speedIndex)];
    settings_.baudRate = configured.bitsPerSecond;
    const Byte code[] = {configured.cradleCode};
    io_.Write(code);
    Pause();
    const Byte commit[] = {kCradleCommit};
    io_.Write(commit);
    Pause();

    settings_.rtsOn = true;
    Apply();
    Pause();

    settings_.parity = 0;
    settings_.byteSize = 8;
    settings_.ctsOutputFlow = false;
    settings_.xonXoffOutput = false;
    return true;
}

bool PortSetUp::ProbeCradle(std::uint32_t bitsPerSecond) {
    settings_.baudRate = bitsPerSecond;
    settings_.rtsOn = false;
    Apply();
    Pause();
    const Byte hello[] = {kCradleHello};
    io_.Write(hello);
    Pause();

    // The first byte that comes decides; the input queue is not emptied before, so a byte left
    // from an earlier step counts as the answer.
    const std::optional<Byte> answer = io_.ReadByteUntil(io_.NowMs() + kCradleProbeWindowMs);
    const bool answered = answer.has_value() && *answer == kCradleHello;

    settings_.rtsOn = true;
    Apply();
    Pause();
    return answered;
}

}  // namespace agk36
