// What the PC and the terminal say to each other: the control lines and the three kinds of
// frame. Both the link and the virtual terminal build their frames here.
#pragma once

#include <array>
#include <cstdint>
#include <span>
#include <string_view>
#include <vector>

#include "template/ProgramImage.h"
#include "template/Records.h"

namespace agk36 {

constexpr std::string_view kHandshakeLine = "TARVIN\r";
constexpr std::string_view kAckReply = "ACK";  // a download reply, its CR removed
constexpr std::string_view kAckLine = "ACK\r";
constexpr std::string_view kNakLine = "NAK\r";
constexpr std::string_view kReadLine = "READ\r";
constexpr std::string_view kOverLine = "OVER\r";

constexpr Byte kCr = 0x0D;
constexpr Byte kLf = 0x0A;

// Program blocks: 100 image bytes, the sum's high byte, its low byte, the block number. Sent
// as they are, a 0x0D included: the block has a fixed length.
constexpr int kProgramBlockDataSize = 100;
constexpr int kProgramBlockCount = kProgramImageSize / kProgramBlockDataSize;  // 105
constexpr int kProgramBlockSize = kProgramBlockDataSize + 3;                   // 103
using ProgramBlock = std::array<Byte, kProgramBlockSize>;
ProgramBlock MakeProgramBlock(const ProgramImage& image, int blockNumber);
// The sum of a block's 100 data bytes (at most 25500), as the block carries it and the terminal
// checks it.
std::uint16_t ProgramBlockSum(std::span<const Byte> data);

// The infrared cradle's set-up bytes, for the link and for the virtual cradle.
constexpr Byte kCradleHello = 0x0F;     // answered with 0x0F at the speed the cradle listens at
constexpr Byte kCradleSetSpeed = 0x07;  // followed by a speed code
constexpr Byte kCradleCommit = 0x51;    // "Q": listen at the new speed from now on

// The packet buffer of the downloads holds 256 bytes, so a lookup line carries at most 253.
constexpr int kPacketBufferSize = 256;
constexpr int kMaxLookupLineBytes = kPacketBufferSize - 3;

// A sum byte that would read as the frame's closing CR travels as 0x0E instead.
constexpr Byte AvoidCr(Byte b) {
    return b == kCr ? Byte{0x0E} : b;
}

// The two sum bytes of a lookup or record frame: the 16-bit sum of the bytes, each byte of it
// kept clear of CR.
struct FrameSum {
    Byte low;
    Byte high;
};
FrameSum SumOfFrameBytes(std::span<const Byte> bytes);

// A lookup record frame, PC to terminal: the line, the sum's high byte, its low byte, CR.
std::vector<Byte> MakeLookupFrame(std::span<const Byte> line);

// Records, terminal to PC: sequence number 0 to 9 (a plain number), the data, the sum's low
// byte, its high byte, CR. The sum covers the sequence number and the data. A frame is 4 to
// 255 bytes long.
constexpr int kMinRecordFrame = 4;
constexpr int kMaxRecordFrame = 255;
constexpr int kMaxRecordData = kMaxRecordFrame - 4;  // 251
constexpr int kSequenceCount = 10;
std::vector<Byte> MakeRecordFrame(int sequenceNumber, std::span<const Byte> data);

// Whether both sum bytes of a whole record frame (CR included) match its sequence number and
// data. The frame must be at least 4 bytes long.
bool RecordFrameSumsMatch(std::span<const Byte> frame);

inline std::span<const Byte> AsBytes(std::string_view text) {
    return {reinterpret_cast<const Byte*>(text.data()), text.size()};
}

}  // namespace agk36
