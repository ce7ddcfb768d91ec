// Spreadsheet data (CSV) read and made into lookup files.
#include <gtest/gtest.h>

#include <ostream>

#include "DataFiles.h"
#include "data/LookupImport.h"

namespace agk36::testing {
namespace {

using data::ImportProblem;
using data::LookupLayout;

// Runs the bytes through the same chain an import needs: an opened file, its shape from
// LookAtTextFile, a TextReader over both, then the CsvReader. Each step depends on the one before,
// so the order is fixed. When no row is read, unclosed is left untouched, so the caller has to
// initialise it.
std::vector<std::vector<std::string>> CsvRows(const std::string& bytes, char32_t delimiter,
                                              bool* unclosed = nullptr) {
    const TempDir dir;
    const std::string path = dir.File("in.csv");
    WriteBytes(path, bytes);
    data::InputFile file;
    data::TextFileShape shape;
    // Open and LookAtTextFile return something that tests true on failure, hence EXPECT_FALSE for
    // success. ASSERT_FALSE would not compile here, because it needs a function returning void.
    EXPECT_FALSE(file.Open(path));
    EXPECT_FALSE(data::LookAtTextFile(file, data::EncodingChoice::Auto, shape));
    data::TextReader reader(file.get(), shape);
    data::CsvReader csv(reader, delimiter);
    std::vector<std::vector<std::string>> rows;
    data::CsvRow row;
    while (csv.NextRow(row)) {
        std::vector<std::string> cells;
        for (const data::CsvCell& c : row.cells) {
            cells.push_back(c.text);
        }
        rows.push_back(cells);
        // Overwritten for each row, so the caller ends up with the flag of the last row read.
        if (unclosed != nullptr) {
            *unclosed = row.unclosedQuote;
        }
    }
    return rows;
}

using Rows = std::vector<std::vector<std::string>>;

TEST(CsvReader, ReadsQuotesDoubledQuotesAndLineBreaksInQuotes) {
    // Inside quotes a doubled quote stands for one, and the comma and the CR LF are plain text, so
    // the second row's first cell spans two lines of the file and keeps both line end bytes.
    EXPECT_EQ(CsvRows("a,\"b,c\",\"say \"\"hi\"\"\"\r\n\"two\r\nlines\",x\n", U','),
              (Rows{{"a", "b,c", "say \"hi\""}, {"two\r\nlines", "x"}}));
}

TEST(CsvReader, EndsRowsAtCrLfLfOrCr) {
    EXPECT_EQ(CsvRows("a\r\nb\nc\rd", U','), (Rows{{"a"}, {"b"}, {"c"}, {"d"}}));
    // The comma before the LF opens a second, empty cell. The blank line is a row with one empty
    // cell, but nothing follows the last LF, so no third row appears.
    EXPECT_EQ(CsvRows("a,\n\n", U','), (Rows{{"a", ""}, {""}}));
}

TEST(CsvReader, KeepsStrayQuotesAndFindsAQuoteLeftOpen) {
    bool unclosed = false;
    // The quote after 5 does not stand at the start of its cell and stays as text. After the
    // closing quote of "a", the stray b is appended to the same cell, giving ab.
    EXPECT_EQ(CsvRows("5\" pipe,\"a\"b\n", U',', &unclosed), (Rows{{"5\" pipe", "ab"}}));
    EXPECT_FALSE(unclosed);
    // With no closing quote the cell runs to the end of the file and takes the LF with it.
    EXPECT_EQ(CsvRows("x,\"open\n", U',', &unclosed), (Rows{{"x", "open\n"}}));
    EXPECT_TRUE(unclosed);
}

TEST(CsvReader, SniffsTheDelimiterOfTheFirstRowOutsideQuotes) {
    struct Case {
        std::string file;
        char32_t delimiter;
    };
    // The comma in 1,5 stands in the second row and must not count against the semicolons of the
    // first. In the third file the semicolons are quoted, which leaves the comma. A row with no
    // delimiter at all falls back to the comma.
    for (const Case& c : std::vector<Case>{{"a;b;c\n1,5;2;3\n", U';'},
                                           {"a\tb\n", U'\t'},
                                           {"\"x;y;z\",b\n", U','},
                                           {"single\n", U','}}) {
        const TempDir dir;
        const std::string path = dir.File("in.csv");
        WriteBytes(path, c.file);
        data::InputFile file;
        ASSERT_FALSE(file.Open(path));
        data::TextFileShape shape;
        ASSERT_FALSE(data::LookAtTextFile(file, data::EncodingChoice::Auto, shape));
        data::TextReader reader(file.get(), shape);
        EXPECT_EQ(data::SniffDelimiter(reader), c.delimiter) << c.file;
    }
}

// Lookup file 1: code (field 1, 6 bytes at 1), name (field 2, 8 bytes at 8), count (field 3,
// 3 bytes at 17), in records of 20 bytes.
LookupLayout Fixed() {
    LookupLayout layout;
    layout.recordLength = 20;
    layout.fieldCount = 3;
    // Starts count from 1, so the fields end at bytes 6, 15 and 19. Bytes 7, 16 and 20 belong to
    // no field and are written as spaces. Entries past fieldCount are fillers.
    layout.fieldStart = {1, 8, 17, 1, 1, 1, 1, 1};
    layout.fieldLength = {6, 8, 3, 0, 0, 0, 0, 0};
    return layout;
}

// In separator form the lengths are upper limits, not widths: fields are written without padding,
// so no starts and no record length are set.
LookupLayout Separated() {
    LookupLayout layout;
    layout.lookupNumber = 2;
    layout.separatorForm = true;
    layout.separator = '|';
    layout.fieldCount = 3;
    layout.fieldLength = {6, 8, 3, 0, 0, 0, 0, 0};
    return layout;
}

// Setting header either way replaces the importer's guess; tests that want the guess pass default
// options instead.
data::ImportOptions WithHeader(bool header) {
    data::ImportOptions options;
    options.header = header;
    return options;
}

struct Imported {
    data::ImportSummary summary;
    std::vector<data::ImportRow> rows;
    std::string written;  // the output file's bytes; "(none)" when there is none
};

// Reads the same CSV twice: ReadLookupCsv collects the rows and its own summary is dropped, then
// ImportLookupCsv gives the summary and writes the output. A non-empty oldOutput is put in place
// first, so a test can see whether a refused import touched an existing file.
Imported Import(const std::string& csv, const LookupLayout& layout,
                data::ImportOptions options = {}, const std::string& oldOutput = "") {
    const TempDir dir;
    const std::string in = dir.File("in.csv");
    const std::string out = dir.File("OUT.TXT");
    WriteBytes(in, csv);
    if (!oldOutput.empty()) {
        WriteBytes(out, oldOutput);
    }
    Imported result;
    data::ReadLookupCsv(in, layout, options,
                        [&](const data::ImportRow& row) { result.rows.push_back(row); });
    result.summary = data::ImportLookupCsv(in, layout, options, out);
    result.written = std::filesystem::exists(out) ? ReadBytes(out) : "(none)";
    return result;
}

TEST(LookupImport, FixedFormPlacesEachFieldAtItsStartPaddedWithSpaces) {
    // In the second record 7 is padded to byte 6 and followed by the gap at 7. The name takes 4 of
    // its 8 bytes, so 4 spaces of padding, the gap at 16, the empty 3-byte count and byte 20 make
    // the 9 spaces at the end.
    const Imported r = Import("Code,Name,Qty\n000123,螺丝,5\n7,中文,\n", Fixed());
    EXPECT_TRUE(r.summary.ok());
    EXPECT_TRUE(r.summary.header);
    EXPECT_EQ(r.summary.records, 2);
    //              1234567 8       16 17   20
    EXPECT_EQ(r.written,
              "000123 \xC2\xDD\xCB\xBF"
              "     5   \r\n"
              "7      " +
                  kZhongWenGbk + "         \r\n");
}

TEST(LookupImport, SeparatorFormJoinsTheFieldsWithTheSeparator) {
    // The second row has two columns for three fields; the missing one is written empty, so its
    // separator still appears at the end of the record.
    const Imported r = Import("0001;Bolt;12\r\n0002;" + kZhongWenUtf8 + "\r\n", Separated(), {});
    EXPECT_TRUE(r.summary.ok());
    EXPECT_FALSE(r.summary.header);
    EXPECT_EQ(r.summary.delimiter, U';');
    EXPECT_EQ(r.written, "0001|Bolt|12\r\n0002|" + kZhongWenGbk + "|\r\n");
}

TEST(LookupImport, TheHeaderGuessCanBeOverruled) {
    EXPECT_EQ(Import("a,b\n1,2\n", Separated(), WithHeader(false)).written, "a|b|\r\n1|2|\r\n");
    // A1 holds a digit, which speaks against a header, so this row is dropped on the strength of
    // the option alone.
    EXPECT_EQ(Import("A1,B\nA2,C\n", Separated(), WithHeader(true)).written, "A2|C|\r\n");
}

TEST(LookupImport, GuessesAHeaderOnlyOverColumnsOfCodes) {
    using data::CsvRow;
    auto rows = [](std::vector<std::vector<std::string>> texts) {
        std::vector<CsvRow> out;
        for (auto& t : texts) {
            CsvRow row;
            for (auto& cell : t) {
                row.cells.push_back(data::CsvCell{cell, cell, std::nullopt, false});
            }
            out.push_back(row);
        }
        return out;
    };
    // The first column decides here: a word without a digit stands over A001 and A002, which both
    // have digits. The next cases each break one half of that, first with a digit in the top row,
    // then with no digits below it.
    EXPECT_TRUE(
        data::LooksLikeHeader(rows({{"编号", "名称"}, {"A001", "螺丝"}, {"A002", "螺母"}})));
    EXPECT_FALSE(data::LooksLikeHeader(rows({{"A000", "名称"}, {"A001", "螺丝"}})));
    EXPECT_FALSE(data::LooksLikeHeader(rows({{"Bolt", "x"}, {"Nut", "y"}})));
    EXPECT_FALSE(data::LooksLikeHeader(rows({{"Code", "Name"}})));  // nothing to compare with
    // One row without a digit under the header word: not a column of codes.
    EXPECT_FALSE(data::LooksLikeHeader(rows({{"Code"}, {"A1"}, {"none"}})));
}

// Row and column count from 1, and message is the whole text shown to the user, so a change of
// wording in the program has to be repeated here.
struct ProblemCase {
    const char* name;
    std::string csv;
    LookupLayout layout;
    ImportProblem::Kind kind;
    long long row;
    int column;
    std::string message;
};

// Without this, GoogleTest would print a failing parameter as raw bytes of the struct.
void PrintTo(const ProblemCase& c, std::ostream* os) {
    *os << c.name;
}

class ImportProblems : public ::testing::TestWithParam<ProblemCase> {};

TEST_P(ImportProblems, AreReportedByRowAndColumnAndNothingIsWritten) {
    const ProblemCase& c = GetParam();
    const Imported r = Import(c.csv, c.layout, WithHeader(false), "old contents\r\n");
    EXPECT_FALSE(r.summary.ok());
    // ASSERT, not EXPECT: the next line indexes the first problem and must not run when there is
    // none.
    ASSERT_EQ(r.summary.problemCount, 1);
    const ImportProblem& p = r.summary.problems[0];
    EXPECT_EQ(p.kind, c.kind);
    EXPECT_EQ(p.row, c.row);
    EXPECT_EQ(p.column, c.column);
    EXPECT_EQ(ChineseText(data::ImportProblemMessage(p, c.layout)), c.message);
    EXPECT_EQ(r.written, "old contents\r\n");  // the old file stays as it was
}

// GoogleTest builds test names from the name member, so each must be unique and hold only letters
// and digits. In QuoteLeftOpen the cell has also swallowed the LF, yet one problem is expected,
// not a line break as well.
INSTANTIATE_TEST_SUITE_P(
    Rows, ImportProblems,
    ::testing::Values(
        ProblemCase{"FieldTooLong", "A1,ok\nA2,much too long\n", Fixed(),
                    ImportProblem::kFieldTooLong, 2, 2, "第 2 行第 2 列: 长 13 字节, 最多 8 字节"},
        // Bytes are counted: five Chinese characters are ten bytes.
        ProblemCase{"ChineseTooLong", "A1,中文中文中\n", Fixed(), ImportProblem::kFieldTooLong, 1,
                    2, "第 1 行第 2 列: 长 10 字节, 最多 8 字节"},
        ProblemCase{"FieldHoldsTheSeparator", "A1,x|y\n", Separated(),
                    ImportProblem::kFieldHasSeparator, 1, 2, "第 1 行第 2 列: 含有分隔符“|”"},
        ProblemCase{"TooManyColumns", "A1,b,c,d\n", Fixed(), ImportProblem::kTooManyColumns, 1, 4,
                    "第 1 行: 4 列, 索引文件只有 3 个字段"},
        ProblemCase{"NoCp936Form", "A1,x\nA2,\xE2\x82\xAC\n", Fixed(), ImportProblem::kNoCp936Form,
                    2, 2, "第 2 行第 2 列: 字符“€” (U+20AC) 没有 GB 码"},
        ProblemCase{"LineBreakInAField", "A1,\"two\nlines\"\n", Separated(),
                    ImportProblem::kFieldHasLineBreak, 1, 2, "第 1 行第 2 列: 含有换行"},
        ProblemCase{"QuoteLeftOpen", "A1,\"open\n", Fixed(), ImportProblem::kUnclosedQuote, 1, 2,
                    "第 1 行第 2 列: 引号没有结束"}),
    [](const auto& info) { return info.param.name; });

TEST(LookupImport, EmptyColumnsPastTheFieldsAndBlankRowsAreNoProblem) {
    // The fourth and fifth columns are empty and therefore tolerated, unlike the d in
    // TooManyColumns. The blank line and the row of bare commas give no record, which leaves two.
    const Imported r = Import("A1,b,c,,\n\n,,\nA2,d,e\n", Fixed(), WithHeader(false));
    EXPECT_TRUE(r.summary.ok());
    EXPECT_EQ(r.summary.records, 2);
}

TEST(LookupImport, TheRowNumberCountsTheHeaderAndLineBreaksInsideQuotesDoNot) {
    const Imported r =
        Import("Code,Name\n\"A\nB\",x\nA2,much too long\n", Fixed(), WithHeader(true));
    ASSERT_EQ(r.summary.problemCount, 2);  // the line break, and the long name
    EXPECT_EQ(r.summary.problems[0].row, 2);
    EXPECT_EQ(r.summary.problems[1].row, 3);
}

TEST(LookupImport, RefusesAFixedLayoutWhoseFieldsDoNotFitItsRecord) {
    LookupLayout overlap = Fixed();
    overlap.fieldStart[1] = 5;  // field 2 from 5 to 12 runs into field 1 (1 to 6)
    LookupLayout overrun = Fixed();
    overrun.recordLength = 18;
    LookupLayout none = Fixed();
    none.fieldCount = 0;
    // These are failures of the layout as a whole, reported in summary.failure instead of the
    // problem list. In overrun, field 3 ends at 17 + 3 - 1 = 19, one byte past the record length
    // of 18.
    const std::vector<std::pair<LookupLayout, std::string>> cases{
        {overlap, "第 1 索引文件的字段 1 和字段 2 重叠"},
        {overrun, "第 1 索引文件的字段 3 (起始位置 17, 长度 3) 超出每笔数据长度 18"},
        {none, "模板中没有定义第 1 索引文件"}};
    for (const auto& [layout, message] : cases) {
        const Imported r = Import("A1,b\n", layout, {}, "old\r\n");
        ASSERT_TRUE(r.summary.failure);
        EXPECT_EQ(ChineseText(*r.summary.failure), message);
        EXPECT_EQ(r.written, "old\r\n");
    }
}

TEST(LookupImport, ReadsCodePage936AndUtf16Input) {
    EXPECT_EQ(Import("A1," + kZhongWenGbk + "\r\n", Separated()).written,
              "A1|" + kZhongWenGbk + "|\r\n");
    EXPECT_EQ(Import(Utf16(u"A1\t中文\r\n", true), Separated()).written,
              "A1|" + kZhongWenGbk + "|\r\n");
}

// A separator that cannot separate is refused before any row is read: CR and LF end the record,
// a double-byte lead byte joins the next byte to itself.
TEST(CsvImport, ASeparatorThatCannotSeparateIsRefused) {
    data::LookupLayout layout;
    layout.lookupNumber = 2;
    layout.separatorForm = true;
    layout.fieldCount = 2;
    layout.fieldLength = {6, 8};
    // 0x81 and 0xFE are the two ends of the lead byte range; the accepted 0x80 and 0xFF below lie
    // just outside it.
    for (const Byte separator : {Byte{0x0D}, Byte{0x0A}, Byte{0x81}, Byte{0xFE}}) {
        layout.separator = separator;
        const std::optional<Message> problem = data::ImportLayoutProblem(layout);
        ASSERT_TRUE(problem) << int(separator);
        EXPECT_EQ(problem->id, MessageId::LookupSeparatorCannotSeparate);
        // The message carries the separator as a decimal number, so 0x0D appears as "13".
        EXPECT_EQ(problem->args[1], std::to_string(separator));
    }
    for (const Byte separator : {Byte{'|'}, Byte{0x80}, Byte{0xFF}, Byte{0x09}}) {
        layout.separator = separator;
        EXPECT_FALSE(data::ImportLayoutProblem(layout)) << int(separator);
    }
}

}  // namespace
}  // namespace agk36::testing
