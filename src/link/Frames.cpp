/*
 * Builds the three kinds of frame and checks received records. Program blocks carry their sum
 * unchanged; lookup and record frames share SumOfFrameBytes but put its two bytes in opposite
 * order. RecordFrameSumsMatch repeats the sum of MakeRecordFrame, so the two must change together.
 */
#include "Frames.h"

#include <algorithm>

namespace agk36 {

ProgramBlock MakeProgramBlock(const ProgramImage& image, int blockNumber) {
    ProgramBlock block{};
    // blockNumber must be 0 to 104; block 104 starts at byte 10400, and a higher one would read
    // past the image.
    const auto start = image.begin() + blockNumber * kProgramBlockDataSize;
    std::copy(start, start + kProgramBlockDataSize, block.begin());
    const std::uint16_t sum =
        ProgramBlockSum(std::span<const Byte>(block.data(), kProgramBlockDataSize));
    block[100] = static_cast<Byte>(sum >> 8);
    block[101] = static_cast<Byte>(sum & 0xFF);
    block[102] = static_cast<Byte>(blockNumber);
    return block;
}

std::uint16_t ProgramBlockSum(std::span<const Byte> data) {
    unsigned sum = 0;
    for (Byte b : data) {
        sum += b;
    }
    return static_cast<std::uint16_t>(sum);
}

FrameSum SumOfFrameBytes(std::span<const Byte> bytes) {
    std::uint16_t sum = 0;  // wraps at 16 bits, as the terminal's sum does
    for (Byte b : bytes) {
        sum = static_cast<std::uint16_t>(sum + b);
    }
    // A sum of 0x0D12 gives low 0x12 and high 0x0E.
    return {AvoidCr(static_cast<Byte>(sum & 0xFF)), AvoidCr(static_cast<Byte>(sum >> 8))};
}

std::vector<Byte> MakeLookupFrame(std::span<const Byte> line) {
    std::vector<Byte> frame(line.begin(), line.end());
    const FrameSum sum = SumOfFrameBytes(line);
    frame.push_back(sum.high);
    frame.push_back(sum.low);
    frame.push_back(kCr);
    return frame;
}

std::vector<Byte> MakeRecordFrame(int sequenceNumber, std::span<const Byte> data) {
    std::vector<Byte> frame;
    frame.reserve(data.size() + 4);
    frame.push_back(static_cast<Byte>(sequenceNumber));
    frame.insert(frame.end(), data.begin(), data.end());
    // Taken before the sum bytes are added, so it covers just the sequence number and data.
    const FrameSum sum = SumOfFrameBytes(frame);
    frame.push_back(sum.low);
    frame.push_back(sum.high);
    frame.push_back(kCr);
    return frame;
}

bool RecordFrameSumsMatch(std::span<const Byte> frame) {
    // Without this, size() - 3 would wrap around for a shorter frame.
    if (frame.size() < static_cast<std::size_t>(kMinRecordFrame)) {
        return false;
    }
    const std::size_t covered = frame.size() - 3;  // sequence number and data
    const FrameSum sum = SumOfFrameBytes(frame.first(covered));
    // Both sides have been through AvoidCr, so a replaced 0x0E still matches.
    return frame[covered] == sum.low && frame[covered + 1] == sum.high;
}

}  // namespace agk36
