// A K36 terminal as the link sees it: it answers the download handshake, takes program blocks
// and lookup record frames, and serves its collected records to a receive. It runs behind the
// virtual line in tests and behind a pseudo-terminal for people, and can be told to misbehave
// so that every failure path of the PC side can be shown.
#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "LinePeer.h"
#include "link/Frames.h"

namespace agk36 {

// What a download carries. On a real terminal the user picks it on the terminal's own menu;
// Auto tells it from the first packet after the handshake (a first lookup frame with a wrong
// sum then gets no answer rather than NAK, which the PC treats alike).
enum class DownloadKind { Auto, Program, Lookup };

// How the terminal misanswers one packet of a download (or the handshake).
enum class ReplyFault {
    Silent,  // no answer; the packet is dropped
    Nak,     // "NAK\r"; the packet is dropped
    Late,    // the packet is taken, the "ACK\r" comes after lateMs
    Wrong,   // reply is sent in place of "ACK\r"; the packet is dropped
};

struct PacketFault {
    // kHandshakePacket, or the packet's place after the handshake counted from 0: the block
    // number of a program download; the record, then the end marker, of a lookup download.
    int packet = 0;
    ReplyFault kind = ReplyFault::Nak;
    int times = 0;  // how often it strikes; 0 every time
    std::uint32_t lateMs = 0;
    std::string reply{};
};
constexpr int kHandshakePacket = -1;

// How the terminal spoils one record of a receive.
enum class RecordFaultKind {
    BadSum,  // the frame goes out with a wrong sum byte
    Repeat,  // after its "ACK\r" the frame is sent once more, as if the ACK had been lost
};

struct RecordFault {
    int record = 0;  // from 0, in the order the records are served
    RecordFaultKind kind = RecordFaultKind::BadSum;
    int times = 1;  // BadSum: how many sends are spoiled; 0 every one
};

struct TerminalBehaviour {
    std::uint32_t replyDelayMs = 5;
    std::uint32_t lineSpeed = 0;  // the speed of the terminal's port; 0 takes any
    DownloadKind downloadKind = DownloadKind::Auto;
    bool silent = false;  // a terminal that is off: never answers
    std::vector<PacketFault> packetFaults{};
    // Stops answering for good (goes quiet), or pulls the line (hangs up), once this many
    // packets of downloads, or records of receives, have been taken; -1 never.
    int quietAfterPackets = -1;
    int hangUpAfterPackets = -1;

    std::vector<std::vector<Byte>> records{};  // what a receive gets
    int ignoreReads = 0;                       // the first N "READ\r" get no answer
    std::string readReply{kAckLine};           // the answer to "READ\r"
    std::vector<RecordFault> recordFaults{};
    int quietAfterRecords = -1;
    int hangUpAfterRecords = -1;
};

// What the terminal has seen and kept.
struct TerminalLog {
    int handshakes = 0;                // "TARVIN\r" seen
    int readRequests = 0;              // "READ\r" seen
    std::vector<int> blocksReceived;   // block numbers as they came, repeats too
    std::vector<ProgramImage> images;  // every complete program image
    std::vector<std::vector<std::vector<Byte>>> lookupFiles;  // every complete lookup file
    std::vector<std::vector<Byte>> lookupRecords;             // of the lookup download under way
    int recordsAcknowledged = 0;  // records of the last receive the PC took
    int receivesCompleted = 0;    // receives that ended with "OVER\r"
    int naksReceived = 0;         // "NAK\r" from the PC during receives
    int naksSent = 0;             // to downloads
    std::vector<Byte> fromPc;     // every byte that reached the terminal
};

// The exchanges the terminal completes.
enum class TerminalExchange { ProgramImage, LookupFile, Receive };

class VirtualTerminal final : public LinePeer {
public:
    explicit VirtualTerminal(TerminalBehaviour behaviour = {});

    void AttachOutput(PeerOutput& output) override { output_ = &output; }
    void OnBytes(std::span<const Byte> bytes, const PcLineState& line,
                 std::uint64_t nowMs) override;
    bool IsIdle() const override { return state_ == State::Idle; }

    const TerminalLog& log() const { return log_; }
    TerminalBehaviour& behaviour() { return behaviour_; }
    // Called with a line of text for every notable event (for the emulator's output). Never
    // given the contents of a program image, which carries the terminal's password.
    void SetReporter(std::function<void(const std::string&)> reporter) {
        reporter_ = std::move(reporter);
    }

    // Called whenever an exchange ends well: an image or a lookup file complete, a receive that
    // got to "OVER\r".
    void SetExchangeListener(std::function<void(TerminalExchange)> listener) {
        exchangeListener_ = std::move(listener);
    }

private:
    enum class State { Idle, Download, Sending, Quiet };

    void Feed(Byte b, std::uint64_t now);
    void Reply(std::string_view text, std::uint64_t now, std::uint32_t delayMs);
    void Report(const std::string& text);
    const PacketFault* TakePacketFault(int packet);
    bool RestartLine(std::uint64_t now);
    void StartDownload(std::uint64_t now);
    bool StopsBefore(int taken, int quietAfter, int hangUpAfter, std::uint64_t now);
    // Answers a packet as its faults say, else "ACK\r" after keeping it (when acceptable) or
    // "NAK\r".
    void AnswerPacket(int packet, bool acceptable, std::uint64_t now,
                      const std::function<void()>& keep);
    void JudgeBlock(std::uint64_t now);
    void JudgeLookupFrame(std::uint64_t now);
    void StartReceive(std::uint64_t now);
    void SendRecord(std::uint64_t now);
    void SendOver(std::uint64_t now);
    void OnReceiveAnswer(std::uint64_t now);
    void GoQuiet();
    void ExchangeDone(TerminalExchange exchange);
    void HangUp(std::uint64_t now);

    TerminalBehaviour behaviour_;
    PeerOutput* output_ = nullptr;
    std::function<void(const std::string&)> reporter_;
    std::function<void(TerminalExchange)> exchangeListener_;
    TerminalLog log_;
    std::vector<int> faultUses_;  // by index of behaviour_.packetFaults
    std::vector<int> recordFaultUses_;

    State state_ = State::Idle;
    std::vector<Byte> buffer_;  // the line or packet being received
    std::uint64_t lastByteMs_ = 0;
    // Download under way.
    DownloadKind kind_ = DownloadKind::Auto;
    int expectedBlock_ = 0;
    ProgramImage image_{};
    int packetsTakenThisDownload_ = 0;
    int packetsTaken_ = 0;  // over the terminal's life
    // Receive under way.
    int recordIndex_ = 0;
    bool repeatPending_ = false;
    int recordsTaken_ = 0;  // over the terminal's life
    int readsIgnored_ = 0;
};

}  // namespace agk36
