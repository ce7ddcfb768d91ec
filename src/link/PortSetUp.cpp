// Opening the port for a transfer, and setting up the infrared cradle.
#include "LinkTexts.h"
#include "PortTables.h"
#include "LegacyTerminalLink.h"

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

constexpr Byte kCradleHello = 0x0F;     // answered with 0x0F at the speed the cradle listens at
constexpr Byte kCradleSetSpeed = 0x07;  // followed by a speed code
constexpr Byte kCradleCommit = 0x51;    // "Q": listen at the new speed from now on

}  // namespace

std::string TerminalLink::PortNameFor(const ComSettings& settings) const {
    if (!overrides_.portName.empty()) {
        return overrides_.portName;
    }
    return kPortNames[static_cast<std::size_t>(SafePortIndex(settings.portIndex))];
}

int TerminalLink::SpeedIndexFor(const ComSettings& settings) const {
    if (overrides_.speedIndex && *overrides_.speedIndex >= 0 &&
        *overrides_.speedIndex < kSpeedCount) {
        return *overrides_.speedIndex;
    }
    return SafeSpeedIndex(settings.speedIndex);
}

void TerminalLink::SetBasicLineSettings(std::uint32_t bitsPerSecond) {
    lineSettings_.baudRate = bitsPerSecond;
    lineSettings_.byteSize = 8;
    lineSettings_.parity = 0;
    lineSettings_.stopBits = 0;
}

bool TerminalLink::OpenDownloadPort(const ComSettings& settings, bool cradle) {
    if (!line_.Open(PortNameFor(settings))) {
        prompts_.ShowMessage(link_text::kErrorCaption, link_text::kDownloadPortCannotOpen,
                             MessageIcon::Warning, MessageButtons::Ok);
        return false;
    }
    line_.SetQueueSizes(kDownloadInputQueue, kDownloadOutputQueue);
    configuredSpeedIndex_ = SpeedIndexFor(settings);
    SetBasicLineSettings(kSpeeds[static_cast<std::size_t>(configuredSpeedIndex_)].bitsPerSecond);
    if (cradle && !SetUpCradle()) {
        prompts_.ShowMessage(link_text::kErrorCaption, link_text::kDownloadCradleFailed,
                             MessageIcon::Warning, MessageButtons::Ok);
        line_.Close();
        return false;
    }
    if (!line_.ApplySettings(lineSettings_)) {
        prompts_.ShowMessage(link_text::kErrorCaption, link_text::kDownloadSettingsRefused,
                             MessageIcon::Warning, MessageButtons::Ok);
        line_.Close();
        return false;
    }
    return true;
}

bool TerminalLink::OpenReceivePort(const ComSettings& settings, bool cradle) {
    if (!line_.Open(PortNameFor(settings))) {
        prompts_.ShowMessage(link_text::kErrorCaption, link_text::kReceivePortCannotOpen,
                             MessageIcon::None, MessageButtons::Ok);
        return false;
    }
    line_.SetQueueSizes(kReceiveInputQueue, kReceiveOutputQueue);
    configuredSpeedIndex_ = SpeedIndexFor(settings);
    if (cradle && !SetUpCradle()) {
        line_.Close();
        prompts_.ShowMessage(link_text::kErrorCaption, link_text::kReceiveCradleFailed,
                             MessageIcon::Warning, MessageButtons::Ok);
        return false;
    }
    SetBasicLineSettings(kSpeeds[static_cast<std::size_t>(configuredSpeedIndex_)].bitsPerSecond);
    if (!line_.ApplySettings(lineSettings_)) {
        line_.Close();  // the receive says nothing here
        return false;
    }
    line_.SetTimeouts(kTransferTimeouts);
    return true;
}

bool TerminalLink::SetUpCradle() {
    SetBasicLineSettings(kCradleStartSpeed);
    CommTimeouts timeouts = line_.GetTimeouts();
    timeouts.readInterval = CommTimeouts::kReturnAtOnce;
    line_.SetTimeouts(timeouts);

    lineSettings_.rtsOn = true;
    lineSettings_.dtrOn = true;  // and on it stays from here
    line_.ApplySettings(lineSettings_);
    CheckLine();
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
    lineSettings_.baudRate = found;

    // With RTS off the cradle listens to us rather than passing bytes on to the terminal.
    lineSettings_.rtsOn = false;
    line_.ApplySettings(lineSettings_);
    CheckLine();
    Pause();
    const Byte setSpeed[] = {kCradleSetSpeed};
    WriteBytes(setSpeed);
    Pause();
    // The code goes out at the speed found; the new speed takes effect with the next settings.
    const SpeedEntry& configured = kSpeeds[static_cast<std::size_t>(configuredSpeedIndex_)];
    lineSettings_.baudRate = configured.bitsPerSecond;
    const Byte code[] = {configured.cradleCode};
    WriteBytes(code);
    Pause();
    const Byte commit[] = {kCradleCommit};
    WriteBytes(commit);
    Pause();

    lineSettings_.rtsOn = true;
    line_.ApplySettings(lineSettings_);
    CheckLine();
    Pause();

    lineSettings_.parity = 0;
    lineSettings_.byteSize = 8;
    lineSettings_.ctsOutputFlow = false;
    lineSettings_.xonXoffOutput = false;
    return true;
}

bool TerminalLink::ProbeCradle(std::uint32_t bitsPerSecond) {
    lineSettings_.baudRate = bitsPerSecond;
    lineSettings_.rtsOn = false;
    line_.ApplySettings(lineSettings_);
    CheckLine();
    Pause();
    const Byte hello[] = {kCradleHello};
    WriteBytes(hello);
    Pause();

    // The first byte that comes decides; the input queue is not emptied before, so a byte left
    // from an earlier step counts as the answer.
    const std::optional<Byte> answer = ReadByteUntil(clock_.NowMs() + kCradleProbeWindowMs);
    const bool answered = answer.has_value() && *answer == kCradleHello;

    lineSettings_.rtsOn = true;
    line_.ApplySettings(lineSettings_);
    CheckLine();
    Pause();
    return answered;
}

}  // namespace agk36
