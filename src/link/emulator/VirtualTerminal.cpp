/*
 * Plays the terminal's side of the link protocol and misbehaves where its behaviour settings ask
 * for it. OnBytes filters what the PC sends and hands it byte by byte to Feed, which gathers it in
 * buffer_ and lets state_ decide whether it ends a command line, a download packet or an answer
 * during a receive. Download packets are judged and then answered through AnswerPacket, which
 * applies the faults and keeps the data only on acceptance. A receive is driven by the PC's
 * answers, each of which brings the next send. Quiet is final: no later bytes are acted on.
 */
#include "VirtualTerminal.h"

#include <algorithm>
#include <cstdio>

namespace agk36 {

namespace {

// A pause this long in the middle of a packet drops what had come of it: the PC only pauses
// between packets, so the next bytes start a packet afresh.
constexpr std::uint64_t kPacketGapMs = 1000;
// Bounds a line or frame whose CR never comes: the 4097th byte empties the buffer and is itself
// dropped.
constexpr std::size_t kMaxBuffer = 4096;

bool EndsWith(const std::vector<Byte>& bytes, std::string_view text) {
    // The size test must come first, or the iterator would point before the start of a short
    // buffer.
    return bytes.size() >= text.size() &&
           std::equal(text.begin(), text.end(), bytes.end() - static_cast<long>(text.size()),
                      [](char c, Byte b) { return static_cast<Byte>(c) == b; });
}

bool Equals(const std::vector<Byte>& bytes, std::string_view text) {
    return bytes.size() == text.size() && EndsWith(bytes, text);
}

// The program block checks of the terminal: the sum of the 100 data bytes, high byte first.
bool BlockSumMatches(const std::vector<Byte>& block) {
    // A sum of 0x1234 must stand as 0x12 in byte 100 and 0x34 in byte 101. The size is not tested
    // here, so callers must first make sure they hold a whole block.
    const std::uint16_t sum =
        ProgramBlockSum(std::span<const Byte>(block.data(), kProgramBlockDataSize));
    return block[100] == static_cast<Byte>(sum >> 8) && block[101] == static_cast<Byte>(sum);
}

bool LookupFrameSumMatches(const std::vector<Byte>& frame) {
    // The last three bytes are the sum's high byte, its low byte and the CR. A frame of 10 bytes
    // is summed over bytes 0 to 6 and compared with bytes 7 and 8; a shorter one than three would
    // make n wrap around.
    if (frame.size() < 3) {
        return false;
    }
    const std::size_t n = frame.size() - 3;
    const FrameSum sum = SumOfFrameBytes(std::span<const Byte>(frame.data(), n));
    return frame[n] == sum.high && frame[n + 1] == sum.low;
}

// The common reflected CRC-32, worked out bit by bit without a table; the text "123456789" gives
// cbf43926.
std::uint32_t Crc32(std::span<const Byte> bytes) {
    std::uint32_t crc = 0xFFFFFFFFu;
    for (Byte b : bytes) {
        crc ^= b;
        for (int k = 0; k < 8; ++k) {
            // The subtraction makes a mask of all ones when the lowest bit is set and zero
            // otherwise, so the polynomial is applied without a branch.
            crc = (crc >> 1) ^ (0xEDB88320u & (0u - (crc & 1u)));
        }
    }
    return ~crc;
}

std::string Format(const char* format, auto... values) {
    // Longer text is cut to 199 characters. The values go straight to snprintf, so they must match
    // the format, and a std::string cannot be passed.
    char text[200];
    std::snprintf(text, sizeof text, format, values...);
    return text;
}

}  // namespace

VirtualTerminal::VirtualTerminal(TerminalBehaviour behaviour)
    : behaviour_(std::move(behaviour)),
      faultUses_(behaviour_.packetFaults.size(), 0),
      recordFaultUses_(behaviour_.recordFaults.size(), 0) {}

void VirtualTerminal::Report(const std::string& text) {
    if (reporter_) {
        reporter_(text);
    }
}

void VirtualTerminal::Reply(std::string_view text, std::uint64_t now, std::uint32_t delayMs) {
    if (output_ != nullptr) {
        // The delay is not waited out here; it only moves the time handed to the output.
        output_->Send(now + delayMs, AsBytes(text));
    }
}

const PacketFault* VirtualTerminal::TakePacketFault(int packet) {
    // behaviour() lets a caller add faults after construction, so the counters are brought to the
    // list's length before use.
    faultUses_.resize(behaviour_.packetFaults.size(), 0);
    for (std::size_t i = 0; i < behaviour_.packetFaults.size(); ++i) {
        const PacketFault& f = behaviour_.packetFaults[i];
        // The first fault in the list that still has uses left wins. Two faults for packet 3 with
        // times 1 each therefore strike its first and second arrival, and the third is treated
        // normally.
        if (f.packet == packet && (f.times == 0 || faultUses_[i] < f.times)) {
            ++faultUses_[i];
            return &f;
        }
    }
    return nullptr;
}

void VirtualTerminal::OnBytes(std::span<const Byte> bytes, const PcLineState& line,
                              std::uint64_t nowMs) {
    // Logged before any filter, so the log also holds bytes that are then ignored.
    log_.fromPc.insert(log_.fromPc.end(), bytes.begin(), bytes.end());
    if (behaviour_.silent || state_ == State::Quiet) {
        return;
    }
    // At another speed than its own the terminal only sees noise.
    if (behaviour_.lineSpeed != 0 && line.baudRate != 0 && line.baudRate != behaviour_.lineSpeed) {
        return;
    }
    // The gap is measured between accepted chunks: with the last one at 4000, bytes at 5000 start
    // afresh and bytes at 4999 continue the packet. The subtraction is unsigned, so nowMs must not
    // run backwards.
    if (!buffer_.empty() && nowMs - lastByteMs_ >= kPacketGapMs) {
        buffer_.clear();
    }
    lastByteMs_ = nowMs;
    for (Byte b : bytes) {
        Feed(b, nowMs);
        // A packet in this chunk may have reached a quiet or hang-up limit; the bytes behind it
        // are then dropped.
        if (state_ == State::Quiet) {
            return;
        }
    }
}

void VirtualTerminal::Feed(Byte b, std::uint64_t now) {
    buffer_.push_back(b);
    if (buffer_.size() > kMaxBuffer) {
        buffer_.clear();
        return;
    }
    if (state_ != State::Download) {
        if (b != kCr) {
            return;
        }
        // Only the end of the line is compared, so stray bytes ahead of the command do not hide
        // it.
        if (EndsWith(buffer_, kHandshakeLine)) {
            buffer_.clear();
            StartDownload(now);
        } else if (EndsWith(buffer_, kReadLine)) {
            buffer_.clear();
            StartReceive(now);
        } else {
            // An acknowledgement means something only during a receive; in Idle any other line is
            // simply dropped.
            if (state_ == State::Sending) {
                OnReceiveAnswer(now);
            }
            buffer_.clear();
        }
        return;
    }

    // A new handshake or a read request starts over, whatever was under way.
    if (RestartLine(now)) {
        return;
    }
    switch (kind_) {
        case DownloadKind::Program:
            // Blocks are cut by length alone, since their binary data may contain a CR.
            if (buffer_.size() == static_cast<std::size_t>(kProgramBlockSize)) {
                JudgeBlock(now);
            }
            break;
        case DownloadKind::Lookup:
            if (b == kCr) {
                JudgeLookupFrame(now);
            }
            break;
        case DownloadKind::Auto:
            // The first packet tells: a frame ending in CR with a right sum (or the end marker)
            // is a lookup download; 103 bytes making a right block 0 are a program download.
            if (b == kCr && (Equals(buffer_, kOverLine) || LookupFrameSumMatches(buffer_))) {
                kind_ = DownloadKind::Lookup;
                JudgeLookupFrame(now);
            } else if (buffer_.size() == static_cast<std::size_t>(kProgramBlockSize) &&
                       BlockSumMatches(buffer_) && buffer_[102] == 0) {
                kind_ = DownloadKind::Program;
                JudgeBlock(now);
            } else if (b == kCr && buffer_.size() > static_cast<std::size_t>(kProgramBlockSize)) {
                buffer_.clear();  // a long lookup frame with a wrong sum
                ++log_.naksSent;
                Reply(kNakLine, now, behaviour_.replyDelayMs);
            }
            break;
    }
}

bool VirtualTerminal::RestartLine(std::uint64_t now) {
    // The whole buffer must match, unlike outside a download, because packet data could happen to
    // end with the same bytes. A restart is thus seen only at a packet boundary or after the gap
    // has emptied the buffer.
    if (Equals(buffer_, kHandshakeLine)) {
        buffer_.clear();
        StartDownload(now);
        return true;
    }
    if (Equals(buffer_, kReadLine)) {
        buffer_.clear();
        StartReceive(now);
        return true;
    }
    return false;
}

void VirtualTerminal::StartDownload(std::uint64_t now) {
    ++log_.handshakes;
    // Idle comes first so that a handshake left unanswered or refused by a fault also ends the
    // earlier exchange. Only an accepted one enters Download, and the reset happens at once even
    // if the reply is late.
    state_ = State::Idle;
    AnswerPacket(kHandshakePacket, true, now, [this] {
        state_ = State::Download;
        kind_ = behaviour_.downloadKind;
        expectedBlock_ = 0;
        image_.fill(0);
        packetsTakenThisDownload_ = 0;
        log_.lookupRecords.clear();
        Report("download: handshake answered");
    });
}

// Whether the packet that just came is to be dropped because the terminal goes quiet or away
// here.
bool VirtualTerminal::StopsBefore(int taken, int quietAfter, int hangUpAfter, std::uint64_t now) {
    // Tested before the packet is judged: a limit of 3 lets three be taken and drops what comes
    // next, and 0 stops at the first. Hanging up wins when both limits are reached.
    if (hangUpAfter >= 0 && taken >= hangUpAfter) {
        HangUp(now);
        return true;
    }
    if (quietAfter >= 0 && taken >= quietAfter) {
        GoQuiet();
        return true;
    }
    return false;
}

void VirtualTerminal::AnswerPacket(int packet, bool acceptable, std::uint64_t now,
                                   const std::function<void()>& keep) {
    std::uint32_t delay = behaviour_.replyDelayMs;
    // The fault is looked up before acceptable is considered, so a bad packet uses one up too.
    // Silent, Nak and Wrong return without calling keep, which leaves the state as it was for the
    // PC's next try.
    if (const PacketFault* fault = TakePacketFault(packet)) {
        const std::string what =
            packet == kHandshakePacket ? std::string("handshake") : Format("packet %d", packet);
        switch (fault->kind) {
            case ReplyFault::Silent:
                Report(what + ": not answered (fault)");
                return;
            case ReplyFault::Nak:
                Report(what + ": answered NAK (fault)");
                ++log_.naksSent;
                Reply(kNakLine, now, delay);
                return;
            case ReplyFault::Wrong:
                Report(what + ": answered wrongly (fault)");
                Reply(fault->reply, now, delay);
                return;
            case ReplyFault::Late:
                Report(what + Format(": answered %u ms late (fault)", fault->lateMs));
                // Replaces the normal delay rather than adding to it. The packet then goes on to
                // the usual test, so a bad one gets its NAK this late.
                delay = fault->lateMs;
                break;
        }
    }
    if (!acceptable) {
        ++log_.naksSent;
        Reply(kNakLine, now, delay);
        return;
    }
    // Keep before answering: the end of a download makes the terminal idle again.
    if (keep) {
        keep();
    }
    Reply(kAckLine, now, delay);
}

void VirtualTerminal::JudgeBlock(std::uint64_t now) {
    std::vector<Byte> block;
    // Takes the bytes and leaves buffer_ empty, so the next packet starts clean whichever way this
    // method returns.
    block.swap(buffer_);
    if (StopsBefore(packetsTaken_, behaviour_.quietAfterPackets, behaviour_.hangUpAfterPackets,
                    now)) {
        return;
    }
    const int number = block[102];
    log_.blocksReceived.push_back(number);
    const bool valid = BlockSumMatches(block) && number < kProgramBlockCount;
    // The number in a damaged block cannot be relied on, so its faults are looked up under the
    // block being waited for.
    const int packet = valid ? number : expectedBlock_;
    // While block 5 is expected, block 4 is acknowledged again but neither copied nor counted;
    // block 3 or 6 gets NAK.
    if (valid && number + 1 == expectedBlock_) {
        AnswerPacket(packet, true, now, nullptr);  // a repeat: our "ACK\r" went astray
        return;
    }
    AnswerPacket(packet, valid && number == expectedBlock_, now, [&] {
        // Block 2 fills bytes 200 to 299 of the image.
        std::copy(block.begin(), block.begin() + kProgramBlockDataSize,
                  image_.begin() + number * kProgramBlockDataSize);
        ++expectedBlock_;
        ++packetsTaken_;
        ++packetsTakenThisDownload_;
        if (expectedBlock_ == kProgramBlockCount) {
            log_.images.push_back(image_);
            state_ = State::Idle;
            // The image holds the terminal's password: report its size and checksum only.
            Report(Format("program image received: %d blocks, %d bytes, CRC-32 %08x",
                          kProgramBlockCount, kProgramImageSize,
                          static_cast<unsigned>(Crc32(image_))));
            // The listener runs inside keep, before the last ACK is handed to the output.
            ExchangeDone(TerminalExchange::ProgramImage);
        }
    });
}

void VirtualTerminal::JudgeLookupFrame(std::uint64_t now) {
    std::vector<Byte> frame;
    frame.swap(buffer_);
    if (StopsBefore(packetsTaken_, behaviour_.quietAfterPackets, behaviour_.hangUpAfterPackets,
                    now)) {
        return;
    }
    // Lookup frames carry no number that is read here, so their place is counted: after three
    // records the end marker is packet 3.
    const int packet = packetsTakenThisDownload_;
    if (Equals(frame, kOverLine)) {
        AnswerPacket(packet, true, now, [&] {
            ++packetsTaken_;
            std::size_t bytes = 0;
            for (const auto& r : log_.lookupRecords) {
                bytes += r.size();
            }
            // A copy is kept, as the next handshake clears lookupRecords.
            log_.lookupFiles.push_back(log_.lookupRecords);
            state_ = State::Idle;
            Report(Format("lookup file received: %zu records, %zu bytes", log_.lookupRecords.size(),
                          bytes));
            ExchangeDone(TerminalExchange::LookupFile);
        });
        return;
    }
    AnswerPacket(packet, LookupFrameSumMatches(frame), now, [&] {
        // Drops the two sum bytes and the CR; the sum check has already refused frames shorter
        // than three bytes.
        log_.lookupRecords.emplace_back(frame.begin(), frame.end() - 3);
        ++packetsTaken_;
        ++packetsTakenThisDownload_;
    });
}

void VirtualTerminal::StartReceive(std::uint64_t now) {
    ++log_.readRequests;
    // A READ that is ignored or wrongly answered leaves the terminal idle, with any earlier
    // exchange abandoned.
    state_ = State::Idle;
    if (readsIgnored_ < behaviour_.ignoreReads) {
        ++readsIgnored_;
        Report("receive: READ not answered (fault)");
        return;
    }
    Reply(behaviour_.readReply, now, behaviour_.replyDelayMs);
    if (behaviour_.readReply != kAckLine) {
        Report("receive: READ answered wrongly (fault)");
        return;
    }
    Report(Format("receive: READ answered, %zu records to send", behaviour_.records.size()));
    state_ = State::Sending;
    recordIndex_ = 0;
    repeatPending_ = false;
    log_.recordsAcknowledged = 0;
    if (behaviour_.records.empty()) {
        // With no records the end marker follows the READ answer directly, without waiting for the
        // PC.
        SendOver(now);
    } else {
        SendRecord(now);
    }
}

void VirtualTerminal::SendRecord(std::uint64_t now) {
    // Only acknowledged records count, so resending after a NAK does not bring the limit nearer.
    if (StopsBefore(recordsTaken_, behaviour_.quietAfterRecords, behaviour_.hangUpAfterRecords,
                    now)) {
        return;
    }
    const std::vector<Byte>& data = behaviour_.records[static_cast<std::size_t>(recordIndex_)];
    // Built anew for each send, so spoiling it leaves the stored record intact: with times 1, the
    // resend after the PC's NAK goes out right. The sequence number starts over after
    // kSequenceCount records.
    std::vector<Byte> frame = MakeRecordFrame(recordIndex_ % kSequenceCount, data);
    recordFaultUses_.resize(behaviour_.recordFaults.size(), 0);
    for (std::size_t i = 0; i < behaviour_.recordFaults.size(); ++i) {
        const RecordFault& f = behaviour_.recordFaults[i];
        if (f.kind == RecordFaultKind::BadSum && f.record == recordIndex_ &&
            (f.times == 0 || recordFaultUses_[i] < f.times)) {
            ++recordFaultUses_[i];
            Byte& low = frame[frame.size() - 3];
            low = AvoidCr(static_cast<Byte>(low + 1));
            Report(Format("record %d: sent with a wrong sum (fault)", recordIndex_));
            break;
        }
    }
    if (output_ != nullptr) {
        output_->Send(now + behaviour_.replyDelayMs, frame);
    }
}

void VirtualTerminal::SendOver(std::uint64_t now) {
    Reply(kOverLine, now, behaviour_.replyDelayMs);
    // The receive counts as complete once the end marker is handed over; no answer to it is
    // awaited.
    ++log_.receivesCompleted;
    state_ = State::Idle;
    Report(Format("receive finished: %d records taken by the PC", log_.recordsAcknowledged));
    ExchangeDone(TerminalExchange::Receive);
}

void VirtualTerminal::OnReceiveAnswer(std::uint64_t now) {
    // A NAK changes neither recordIndex_ nor repeatPending_, so a refused repeat is sent again as
    // a repeat. A line that is neither NAK nor ACK is ignored and the terminal goes on waiting.
    if (EndsWith(buffer_, kNakLine)) {
        ++log_.naksReceived;
        SendRecord(now);  // the same frame again
        return;
    }
    if (!EndsWith(buffer_, kAckLine)) {
        return;
    }
    // If record 2 is to be repeated, its first ACK counts it and sends it again; the second ACK
    // only moves on to record 3, so it is counted once.
    if (repeatPending_) {
        repeatPending_ = false;  // the PC took the repeat; on to the next record
    } else {
        ++recordsTaken_;
        ++log_.recordsAcknowledged;
        recordFaultUses_.resize(behaviour_.recordFaults.size(), 0);
        for (std::size_t i = 0; i < behaviour_.recordFaults.size(); ++i) {
            const RecordFault& f = behaviour_.recordFaults[i];
            // A repeat strikes once in the terminal's life whatever times says, as the use counts
            // are not reset by a new receive.
            if (f.kind == RecordFaultKind::Repeat && f.record == recordIndex_ &&
                recordFaultUses_[i] == 0) {
                ++recordFaultUses_[i];
                repeatPending_ = true;
                Report(
                    Format("record %d: sent again as if the ACK was lost (fault)", recordIndex_));
                SendRecord(now);
                return;
            }
        }
    }
    ++recordIndex_;
    if (recordIndex_ >= static_cast<int>(behaviour_.records.size())) {
        SendOver(now);
    } else {
        SendRecord(now);
    }
}

void VirtualTerminal::ExchangeDone(TerminalExchange exchange) {
    if (exchangeListener_) {
        exchangeListener_(exchange);
    }
}

void VirtualTerminal::GoQuiet() {
    state_ = State::Quiet;
    Report("the terminal goes quiet");
}

void VirtualTerminal::HangUp(std::uint64_t now) {
    // Unlike going quiet, this also tells the output that the line is gone.
    state_ = State::Quiet;
    Report("the line goes dead");
    if (output_ != nullptr) {
        output_->HangUp(now);
    }
}

}  // namespace agk36
