/*
 * Checks the byte layout and checksums of three kinds of message: program blocks cut from an
 * image, lookup frames and record frames. Each test builds a message from known data and compares
 * its bytes with sums worked out independently. Lookup frames put the high sum byte first and
 * record frames the low one. Both end in CR (0x0D), so a sum byte equal to 0x0D goes out as 0x0E,
 * while program blocks carry it as it is.
 */
#include <gtest/gtest.h>

#include <ostream>

#include "link/Frames.h"

namespace agk36 {
namespace {

TEST(ProgramBlock, CarriesHundredBytesTheSumHighThenLowAndTheNumber) {
    ProgramImage image{};
    for (int i = 0; i < kProgramImageSize; ++i) {
        image[static_cast<std::size_t>(i)] = static_cast<Byte>(i * 7);
    }
    // Block 104 covers image bytes 10400 to 10499, whose sum is 13274 = 0x33DA, so swapped sum
    // bytes would show up.
    const ProgramBlock block = MakeProgramBlock(image, 104);
    unsigned sum = 0;
    for (int i = 0; i < 100; ++i) {
        EXPECT_EQ(block[static_cast<std::size_t>(i)], image[static_cast<std::size_t>(10400 + i)]);
        sum += image[static_cast<std::size_t>(10400 + i)];
    }
    // No mask is needed: 100 bytes add up to at most 25500, which fits in 16 bits.
    EXPECT_EQ(block[100], sum >> 8);
    EXPECT_EQ(block[101], sum & 0xFF);
    EXPECT_EQ(block[102], 104);
}

TEST(ProgramBlock, SendsASumByteOf0x0DUnchanged) {
    ProgramImage image{};
    image[0] = 0x0D;  // sum 13: low byte 0x0D
    const ProgramBlock block = MakeProgramBlock(image, 0);
    EXPECT_EQ(block[100], 0x00);
    EXPECT_EQ(block[101], 0x0D);
    EXPECT_EQ(block[102], 0x00);
}

struct FrameCase {
    const char* name;
    std::vector<Byte> data;
    std::vector<Byte> lookupFrame;  // data, high, low, CR
};

// A failing case is shown by its name rather than as the bytes of the struct.
void PrintTo(const FrameCase& c, std::ostream* os) {
    *os << c.name;
}

class LookupFrameTest : public ::testing::TestWithParam<FrameCase> {};

TEST_P(LookupFrameTest, PutsTheHighSumByteFirstAndKeepsCrOutOfIt) {
    EXPECT_EQ(MakeLookupFrame(GetParam().data), GetParam().lookupFrame);
}

// The names become test name suffixes, so they must be unique and free of spaces or punctuation.
// In LowSum0x0D, 6 + 7 = 13 makes the low byte 0x0E.
INSTANTIATE_TEST_SUITE_P(
    Frames, LookupFrameTest,
    ::testing::Values(FrameCase{"Empty", {}, {0x00, 0x00, 0x0D}},
                      FrameCase{"Plain", {'A', 'B'}, {'A', 'B', 0x00, 0x83, 0x0D}},
                      FrameCase{"LowSum0x0D", {0x06, 0x07}, {0x06, 0x07, 0x00, 0x0E, 0x0D}},
                      FrameCase{"HighSum0x0D",
                                {0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF,
                                 0xFF, 0xFF, 0x10},
                                // 13 * 255 + 16 = 3331 = 0x0D03
                                {0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF,
                                 0xFF, 0xFF, 0x10, 0x0E, 0x03, 0x0D}},
                      FrameCase{"DataByte0x0EStays", {0x0E}, {0x0E, 0x00, 0x0E, 0x0D}}),
    [](const auto& info) { return info.param.name; });

TEST(RecordFrame, PutsTheLowSumByteFirstAndCoversTheSequenceNumber) {
    // 3 + 'x' (0x78) = 0x7B
    EXPECT_EQ(MakeRecordFrame(3, std::vector<Byte>{'x'}),
              (std::vector<Byte>{0x03, 'x', 0x7B, 0x00, 0x0D}));
    // 0 + 0x0D = 0x0D, sent as 0x0E
    EXPECT_EQ(MakeRecordFrame(0, std::vector<Byte>{0x0D - 0}).at(2), 0x0E);
}

TEST(RecordFrame, SumsMatchOnlyWhenBothBytesAreRight) {
    // 9 + 97 + 98 + 99 = 303 = 0x012F, so frame[4] is 0x2F and frame[5] is 0x01.
    std::vector<Byte> frame = MakeRecordFrame(9, std::vector<Byte>{'a', 'b', 'c'});
    EXPECT_TRUE(RecordFrameSumsMatch(frame));
    frame[4] ^= 1;  // low byte
    EXPECT_FALSE(RecordFrameSumsMatch(frame));
    // Flipping the same bit again restores the low byte, so the next check fails on the high byte
    // alone.
    frame[4] ^= 1;
    frame[5] ^= 1;  // high byte
    EXPECT_FALSE(RecordFrameSumsMatch(frame));
    // The sum 0x0D travels as 0x0E, so the check has to accept the replaced byte.
    EXPECT_TRUE(RecordFrameSumsMatch(MakeRecordFrame(0, std::vector<Byte>{0x0D})));
}

}  // namespace
}  // namespace agk36
