// Code page 936 and the user's text files read as lines: line ends, encodings, the characters
// the terminal cannot take.
#include <gtest/gtest.h>

#include <ostream>

#include "DataFiles.h"
#include "template/Cp936.h"

namespace agk36::testing {
namespace {

using data::EncodingChoice;
using data::TextChar;
using data::TextEncoding;

TEST(Cp936, EncodesAndDecodesAgainstTheCodePage) {
    EXPECT_EQ(EncodeCp936(U'中'), 0xD6D0);
    EXPECT_EQ(EncodeCp936(U'A'), 0x41);
    EXPECT_EQ(EncodeCp936(U'\u4E85'), 0x817C);
    EXPECT_EQ(EncodeCp936(U'€'), std::nullopt);
    EXPECT_EQ(EncodeCp936(U'\U0001F600'), std::nullopt);
    EXPECT_EQ(DecodeCp936Pair(0xCE, 0xC4), U'文');
    EXPECT_EQ(DecodeCp936Pair(0xA1, 0x7F), std::nullopt);  // 0x7F is never a trail byte
    EXPECT_EQ(DecodeCp936Pair(0xAA, 0xA1), U'\uE000');     // the first user-defined code
}

TEST(Cp936, EveryDefinedCodeComesBackFromItsCharacter) {
    int defined = 0;
    for (int lead = 0x81; lead <= 0xFE; ++lead) {
        for (int trail = 0x40; trail <= 0xFE; ++trail) {
            const auto c = DecodeCp936Pair(static_cast<Byte>(lead), static_cast<Byte>(trail));
            if (!c) {
                continue;
            }
            ++defined;
            const auto code = EncodeCp936(*c);
            ASSERT_TRUE(code) << std::hex << lead << trail;
            // Where two codes give one character, the lower one is its form.
            EXPECT_LE(*code, lead << 8 | trail) << std::hex << lead << trail;
            EXPECT_EQ(
                DecodeCp936Pair(static_cast<Byte>(*code >> 8), static_cast<Byte>(*code & 0xFF)), c);
        }
    }
    EXPECT_GT(defined, 21000);
}

TEST(Cp936, ToUtf8KeepsATrailByteThatLooksLikeASignInItsCharacter) {
    EXPECT_EQ(Cp936ToUtf8("A|" + kPipeTrailGbk + "|" + kZhongWenGbk),
              "A|" + kPipeTrailUtf8 + "|" + kZhongWenUtf8);
    EXPECT_EQ(Cp936ToUtf8("\x80\xD6"), "\xEF\xBF\xBD\xEF\xBF\xBD");  // no text: U+FFFD
}

struct LinesCase {
    const char* name;
    std::string file;
    std::vector<std::string> lines;  // code page 936 bytes
    TextEncoding encoding = TextEncoding::Cp936;
    EncodingChoice choice = EncodingChoice::Auto;
};

void PrintTo(const LinesCase& c, std::ostream* os) {
    *os << c.name;
}

class TextLines : public ::testing::TestWithParam<LinesCase> {};

TEST_P(TextLines, GiveTheCodePageBytesOfEachLine) {
    const LinesCase& c = GetParam();
    const ReadLines read = LinesOf(c.file, c.choice);
    EXPECT_EQ(BytesOf(read), c.lines);
    EXPECT_EQ(read.shape.encoding, c.encoding);
    for (const data::TextLine& line : read.lines) {
        EXPECT_FALSE(line.problem) << line.number;
    }
}

INSTANTIATE_TEST_SUITE_P(
    Files, TextLines,
    ::testing::Values(
        LinesCase{"CrLf", "A1,Bolt\r\nA2,Nut\r\n", {"A1,Bolt", "A2,Nut"}},
        LinesCase{"LfOnly", "A1\nA2\n\nA4", {"A1", "A2", "", "A4"}},
        LinesCase{"CrOnly", "A\rB\r", {"A", "B"}},
        // Once a file has a CR, an LF is dropped wherever it stands, as always.
        LinesCase{"LfInsideACrLfFile", "A\nB\r\nC\r\n", {"AB", "C"}},
        LinesCase{"EndsWithoutLineEnd", "A\r\nB", {"A", "B"}}, LinesCase{"Empty", "", {}},
        LinesCase{"OnlyLineEnds", "\n\n", {"", ""}},
        LinesCase{"GbkAsItIs",
                  kZhongWenGbk + "\r\n" + kPipeTrailGbk + "\r\n",
                  {kZhongWenGbk, kPipeTrailGbk}},
        // Bytes of no character go as they are.
        LinesCase{"GbkOddBytes", "\x80\xFF\xD6\r\n", {"\x80\xFF\xD6"}},
        LinesCase{"Utf8", kZhongWenUtf8 + ",1\n", {kZhongWenGbk + ",1"}, TextEncoding::Utf8},
        LinesCase{"Utf8WithBom",
                  "\xEF\xBB\xBF" + kZhongWenUtf8 + "\r\nx\r\n",
                  {kZhongWenGbk, "x"},
                  TextEncoding::Utf8},
        LinesCase{
            "Utf16Le", Utf16(u"中文\r\nA\r\n", true), {kZhongWenGbk, "A"}, TextEncoding::Utf16Le},
        LinesCase{"Utf16BeLfOnly",
                  Utf16(u"中\n文", false),
                  {"\xD6\xD0", "\xCE\xC4"},
                  TextEncoding::Utf16Be},
        // Plain ASCII is the same either way.
        LinesCase{"AsciiIsGbk", "abc\n", {"abc"}},
        // The user's choice wins over a file that looks like UTF-8.
        LinesCase{"ForcedGbk",
                  kZhongWenUtf8 + "\n",
                  {kZhongWenUtf8},
                  TextEncoding::Cp936,
                  EncodingChoice::Cp936}),
    [](const auto& info) { return info.param.name; });

struct ProblemCase {
    const char* name;
    std::string file;
    EncodingChoice choice;
    long long line;
    long long column;
    TextChar::Kind kind;
};

void PrintTo(const ProblemCase& c, std::ostream* os) {
    *os << c.name;
}

class TextProblems : public ::testing::TestWithParam<ProblemCase> {};

TEST_P(TextProblems, AreFoundAtTheirLineAndColumn) {
    const ProblemCase& c = GetParam();
    const ReadLines read = LinesOf(c.file, c.choice);
    const data::TextLine* bad = nullptr;
    for (const data::TextLine& line : read.lines) {
        if (line.problem && bad == nullptr) {
            bad = &line;
        }
    }
    ASSERT_NE(bad, nullptr);
    EXPECT_EQ(bad->number, c.line);
    EXPECT_EQ(bad->problem->column, c.column);
    EXPECT_EQ(bad->problem->character.kind, c.kind);
}

INSTANTIATE_TEST_SUITE_P(
    Files, TextProblems,
    ::testing::Values(
        // "€" has no code page 936 form; the column counts characters, not bytes.
        ProblemCase{"EuroInUtf8", "ok\n" + kZhongWenUtf8 + "x\xE2\x82\xAC\n", EncodingChoice::Auto,
                    2, 4, TextChar::kNoCp936},
        ProblemCase{"EmojiInUtf16", Utf16(u"a\r\nb\U0001F600", true), EncodingChoice::Auto, 2, 2,
                    TextChar::kNoCp936},
        ProblemCase{"LoneSurrogate", Utf16(std::u16string{u'a', u'b', char16_t(0xD800)}, true),
                    EncodingChoice::Auto, 1, 3, TextChar::kBadUtf16},
        ProblemCase{"NotUtf8WhenUtf8IsForced", "A\r\nxy" + kZhongWenGbk + "\r\n",
                    EncodingChoice::Utf8, 2, 3, TextChar::kBadUtf8}),
    [](const auto& info) { return info.param.name; });

TEST(TextFile, InvalidUtf8AnywhereMakesTheFileGbk) {
    // Valid UTF-8 for its first 100 KB, then a code page 936 character.
    std::string file;
    while (file.size() < 100 * 1024) {
        file += kZhongWenUtf8 + "\n";
    }
    file += kZhongWenGbk + "\n";
    const ReadLines read = LinesOf(file);
    EXPECT_EQ(read.shape.encoding, TextEncoding::Cp936);
    ASSERT_FALSE(read.lines.empty());
    EXPECT_EQ(read.lines.back().bytes, kZhongWenGbk);
}

TEST(TextFile, ALongLineIsCountedWholeButKeptOnlyToTheLimit) {
    const ReadLines read =
        LinesOf(std::string(300, 'x') + kZhongWenUtf8 + "\nok\n", EncodingChoice::Auto, 253);
    ASSERT_EQ(read.lines.size(), 2u);
    EXPECT_EQ(read.lines[0].length, 304u);
    EXPECT_EQ(read.lines[0].bytes.size(), 253u);
    EXPECT_EQ(read.lines[1].bytes, "ok");
}

TEST(TextFile, UnknownEncodingNamesAreRefused) {
    EXPECT_EQ(data::ParseEncodingChoice("GBK"), EncodingChoice::Cp936);
    EXPECT_EQ(data::ParseEncodingChoice("utf8"), EncodingChoice::Utf8);
    EXPECT_EQ(data::ParseEncodingChoice("auto"), EncodingChoice::Auto);
    EXPECT_EQ(data::ParseEncodingChoice("latin1"), std::nullopt);
}

}  // namespace
}  // namespace agk36::testing
