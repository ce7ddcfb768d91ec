// Code page 936 and the user's text files read as lines: line ends, encodings, the characters
// the terminal cannot take.
#include <gtest/gtest.h>

#include <cstdlib>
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

// The strict reading gives, for every two-byte pair, the answer of iconv's CP936: the same
// character, or a refusal. (0x80 alone is the one byte where the two differ on purpose: iconv
// reads the euro sign there, the terminal's table has no character.)
TEST(Cp936, TheStrictReadingAgreesWithIconvOnEveryPair) {
    if (std::system("iconv --version > /dev/null 2>&1") != 0) {
        GTEST_SKIP() << "iconv is not on this machine";
    }
    const TempDir dir;
    std::string pairs;
    std::vector<std::pair<Byte, Byte>> order;
    for (int lead = 0x81; lead <= 0xFE; ++lead) {
        for (int trail = 0x40; trail <= 0xFE; ++trail) {
            if (trail == 0x7F) {
                continue;
            }
            pairs += static_cast<char>(lead);
            pairs += static_cast<char>(trail);
            pairs += '\n';
            order.emplace_back(static_cast<Byte>(lead), static_cast<Byte>(trail));
        }
    }
    WriteBytes(dir.File("pairs"), pairs);
    const std::string command = "iconv -c -f CP936 -t UTF-32LE '" + dir.File("pairs") + "' > '" +
                                dir.File("out") + "' 2>/dev/null";
    (void)std::system(command.c_str());  // -c: exits 1 for the pairs it drops
    const std::string out = ReadBytes(dir.File("out"));
    // One line per pair: one character where iconv read one, nothing (or only ASCII) where not.
    std::vector<std::vector<char32_t>> lines(1);
    for (std::size_t i = 0; i + 3 < out.size(); i += 4) {
        const char32_t c = static_cast<Byte>(out[i]) | static_cast<Byte>(out[i + 1]) << 8 |
                           static_cast<Byte>(out[i + 2]) << 16 |
                           static_cast<char32_t>(static_cast<Byte>(out[i + 3])) << 24;
        if (c == U'\n') {
            lines.emplace_back();
        } else {
            lines.back().push_back(c);
        }
    }
    ASSERT_GE(lines.size(), order.size());
    int agreed = 0;
    for (std::size_t k = 0; k < order.size(); ++k) {
        const auto [lead, trail] = order[k];
        const std::optional<char32_t> iconv =
            lines[k].size() == 1 && lines[k][0] >= 0x80 ? std::optional(lines[k][0]) : std::nullopt;
        ASSERT_EQ(DecodeCp936PairStrict(lead, trail), iconv)
            << std::hex << int(lead) << " " << int(trail);
        ++agreed;
    }
    EXPECT_EQ(agreed, 23940);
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
        // Every line end ends a line, also mixed; only an LF right after a CR belongs to it.
        LinesCase{"MixedLineEnds", "A\nB\r\nC\rD\n\rE", {"A", "B", "C", "D", "", "E"}},
        LinesCase{"EndsWithoutLineEnd", "A\r\nB", {"A", "B"}}, LinesCase{"Empty", "", {}},
        LinesCase{"OnlyLineEnds", "\n\n", {"", ""}},
        LinesCase{"GbkAsItIs",
                  kZhongWenGbk + "\r\n" + kPipeTrailGbk + "\r\n",
                  {kZhongWenGbk, kPipeTrailGbk}},
        // A pair whose trail byte looks like the separator is one character, as iconv reads it.
        LinesCase{"LeadByteBeforeAPipe", "AB\x81|CD|E\n", {"AB\x81|CD|E"}},
        // UTF-16 without a byte order mark, told by its NUL bytes.
        LinesCase{"Utf16LeWithoutMark",
                  Utf16(u"A1,中\r\nB2\r\n", true).substr(2),
                  {"A1,\xD6\xD0", "B2"},
                  TextEncoding::Utf16Le},
        LinesCase{"Utf16BeWithoutMark",
                  Utf16(u"A1\nB2\n", false).substr(2),
                  {"A1", "B2"},
                  TextEncoding::Utf16Be},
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
                  "\xC3\xA9\xC3\xA9\n",  // "éé" in UTF-8, two characters in GBK
                  {"\xC3\xA9\xC3\xA9"},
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
                    EncodingChoice::Utf8, 2, 3, TextChar::kBadUtf8},
        // Code page 936 taken strictly: what it does not define is refused where it stands.
        ProblemCase{"Gbk0x80", "ok\r\nA\x80\r\n", EncodingChoice::Auto, 2, 2, TextChar::kBadCp936},
        ProblemCase{"Gbk0xFF", "\xD6\xD0\xFF\n", EncodingChoice::Auto, 1, 2, TextChar::kBadCp936},
        ProblemCase{"LoneLeadByteAtTheEndOfALine", "AB\x81\r\nC\n", EncodingChoice::Auto, 1, 3,
                    TextChar::kBadCp936},
        ProblemCase{"LeadByteBeforeTheComma", "\xD6\xD0\xA1,x\n", EncodingChoice::Auto, 1, 2,
                    TextChar::kBadCp936},
        ProblemCase{"UserDefinedArea", "x\xAA\xA1\n", EncodingChoice::Auto, 1, 2,
                    TextChar::kBadCp936},
        // GB18030's four-byte form of a character outside GBK (U+301C).
        ProblemCase{"Gb18030FourBytes", "A\x81\x39\xA6\x36\n", EncodingChoice::Auto, 1, 2,
                    TextChar::kBadCp936},
        ProblemCase{"NulInGbk", "A\r\nB" + std::string(1, '\0') + "C\r\n", EncodingChoice::Auto, 2,
                    2, TextChar::kNul},
        ProblemCase{"NulInUtf8", "\xE4\xB8\xAD" + std::string(1, '\0') + "\n", EncodingChoice::Auto,
                    1, 2, TextChar::kNul},
        ProblemCase{"PrivateUseFromUtf8", "\xEE\x80\x80\n", EncodingChoice::Auto, 1, 1,
                    TextChar::kNoCp936}),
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
