// The terminal link: opening the port (directly or through the infrared cradle), the program
// download, the lookup file download and the data receive. Every transfer runs to its end
// before it returns; what it asks or tells the user goes through the prompts, what it shows
// while it runs through the observer.
//
// One link lives as long as the program: it keeps the line settings record (so a direct
// transfer after a cradle transfer keeps DTR and RTS on) and the last lookup file chosen.
#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <span>
#include <stdexcept>
#include <string>
#include <vector>

#include "Frames.h"
#include "RecordFile.h"
#include "SerialLine.h"
#include "TransferObserver.h"
#include "seams/Clock.h"
#include "seams/Prompts.h"
#include "template/Template.h"

namespace agk36 {

// What the command line may put in place of the template's communication settings.
struct LinkOverrides {
    std::string portName;           // a device path or "COMn"; empty: the template's port
    std::optional<int> speedIndex;  // an index into kSpeeds; nothing: the template's speed
};

// Thrown from inside a transfer when the port goes away; the command that started the transfer
// catches it, shows kPortLost and ends cleanly.
class PortLost : public std::runtime_error {
public:
    PortLost() : std::runtime_error("the serial port went away") {}
};

// Results of ReceiveData and ReceiveRecords.
constexpr int kReceiveNothing = 0;
constexpr int kReceiveTimedOut = -1;
constexpr int kReceiveFileNotCreated = -2;
constexpr int kReceivePortNotOpened = -3;
constexpr int kReceivePortLost = -4;
constexpr int kReceiveWriteFailed = -5;

class TerminalLink {
public:
    TerminalLink(SerialLine& line, Clock& clock, Prompts& prompts, TransferObserver& observer);

    void SetOverrides(const LinkOverrides& overrides) { overrides_ = overrides; }
    // How the received data file is created; tests put a file here that fails to write.
    void SetRecordFileCreator(RecordFileCreator creator) { createRecordFile_ = std::move(creator); }

    // --- The commands ---

    // A program download (lookup false) or a lookup file download (lookup true), directly or
    // through the cradle. A failed attempt asks whether to try again. True when the last
    // attempt ended with "下载完毕!!".
    bool DownloadToTerminal(Template& t, bool cradle, bool lookup);

    // The data receive. The record count (1 or more), 0 when nothing was received or the file
    // dialog was cancelled, or one of the negative kReceive... results.
    int ReceiveData(const Template& t, bool cradle);

    // --- The steps, each usable on its own ---

    // Opens the port for a download and applies the line settings, with the cradle set-up
    // first when asked. Shows its own message and leaves the port closed on failure.
    bool OpenDownloadPort(const ComSettings& settings, bool cradle);
    // The same for a receive, with the receive's messages and queue sizes.
    bool OpenReceivePort(const ComSettings& settings, bool cradle);

    // Finds the speed at which the cradle listens and sets it to the configured speed. The port
    // must be open. False when no cradle answered at any speed.
    bool SetUpCradle();
    // Whether the cradle answers 0x0F at the given speed.
    bool ProbeCradle(std::uint32_t bitsPerSecond);
    // Waits 100 ms.
    void Pause();

    // Writes the bytes and collects the reply line: at most 3 s, until a CR ends it or 10 bytes
    // came. The reply without its closing CR; possibly empty.
    std::string SendAndGetReply(std::span<const Byte> bytes);

    // One download attempt: time-outs, handshake, progress, data phase, the closing message.
    bool RunTransfer(Template& t);
    // "TARVIN\r" up to three times until the terminal answers "ACK".
    bool Handshake();
    // Sends the first length bytes of the packet buffer, up to four times until "ACK" comes.
    bool SendPacket(std::size_t length);
    std::array<Byte, kPacketBufferSize>& packetBuffer() { return packet_; }
    // The data phase of a program download: the image, built now, as 105 blocks.
    bool SendProgramImage(Template& t);

    // The open-file dialog for the lookup data file; offers the previous choice again.
    bool ChooseLookupFile();
    // Reads the chosen lookup data file and checks that every line fits a packet; shows the
    // message and returns false when it cannot be read or a line is too long.
    bool LoadLookupFile();
    // The data phase of a lookup download: one frame per line, then "OVER\r".
    bool SendLookupFile();
    const std::string& lookupFileName() const { return lookupFileName_; }

    // The save-file dialog for the received data; nothing when cancelled.
    std::optional<std::string> ChooseDataFile();
    // The receive exchange on the open port: the record count, 0 after a failed request, or
    // kReceiveTimedOut / kReceiveWriteFailed.
    int ReceiveRecords(RecordFile& file);

    const LineSettings& lineSettings() const { return lineSettings_; }

private:
    std::string PortNameFor(const ComSettings& settings) const;
    int SpeedIndexFor(const ComSettings& settings) const;
    void SetBasicLineSettings(std::uint32_t bitsPerSecond);

    // Waiting, writing and reading; each throws PortLost once the line is gone.
    void CheckLine();
    void WriteBytes(std::span<const Byte> bytes);
    // Reads what has come, waiting until deadlineMs at most; 0 once the deadline has passed.
    std::size_t ReadUntil(Byte* buffer, std::size_t max, std::uint64_t deadlineMs);
    std::optional<Byte> ReadByteUntil(std::uint64_t deadlineMs);
    void WaitMs(std::uint32_t ms);

    bool SendLookupRecord(std::size_t length);
    int RequestRecords();
    int ReceiveRecordLines(RecordFile& file);
    int ReceiveDataOnFile(const Template& t, bool cradle, const std::string& path);

    SerialLine& line_;
    Clock& clock_;
    Prompts& prompts_;
    TransferObserver& observer_;
    LinkOverrides overrides_;
    RecordFileCreator createRecordFile_;

    LineSettings lineSettings_;     // lives as long as the link
    int configuredSpeedIndex_ = 0;  // of the command that runs
    bool lookupFlag_ = false;       // of the command that runs
    std::array<Byte, kPacketBufferSize> packet_{};
    std::string lookupFileName_;    // the last choice, offered again
    std::vector<Byte> lookupData_;  // the file of the command that runs
};

}  // namespace agk36
