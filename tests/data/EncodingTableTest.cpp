// One table of encoding cases through both ways lookup data takes to the terminal: a data file
// made ready to download, and spreadsheet data imported for a layout. Each case is refused at
// its row and column, or gives its code page 936 bytes; iconv is asked the same question.
#include <gtest/gtest.h>

#include <cstdlib>
#include <ostream>

#include "DataFiles.h"
#include "data/LookupData.h"
#include "data/LookupImport.h"

namespace agk36::testing {
namespace {

struct EncodingCase {
    const char* name;
    const char* iconvName;             // the input's encoding as iconv names it
    std::string input;                 // two lines at most, each "field,field", CR LF or LF
    std::vector<std::string> records;  // the download's records; empty when refused
    long long row = 0;                 // refused: where
    long long lineColumn = 0;          // in characters of the line (download)
    int csvColumn = 0;                 // in columns of the spreadsheet (import)
    // Where the program refuses on purpose what iconv takes: 0x80, which iconv reads (and
    // writes for UTF-8's euro sign) as the euro sign, is no character of the terminal's table.
    bool iconvTakesIt = false;
};

void PrintTo(const EncodingCase& c, std::ostream* os) {
    *os << c.name;
}

// What iconv makes of the input: its code page 936 bytes, or nothing when it refuses.
std::optional<std::string> Iconv(const std::string& input, const char* from) {
    const TempDir dir;
    WriteBytes(dir.File("in"), input);
    const std::string command = std::string("iconv -f ") + from + " -t CP936 '" + dir.File("in") +
                                "' > '" + dir.File("out") + "' 2>/dev/null";
    if (std::system(command.c_str()) != 0) {
        return std::nullopt;
    }
    return ReadBytes(dir.File("out"));
}

std::vector<std::string> Lines(const std::string& bytes) {
    std::vector<std::string> lines(1);
    for (std::size_t i = 0; i < bytes.size(); ++i) {
        if (bytes[i] == '\r' || bytes[i] == '\n') {
            if (bytes[i] == '\r' && i + 1 < bytes.size() && bytes[i + 1] == '\n') {
                ++i;
            }
            lines.emplace_back();
        } else {
            lines.back() += bytes[i];
        }
    }
    if (lines.back().empty()) {
        lines.pop_back();
    }
    return lines;
}

class EncodingTable : public ::testing::TestWithParam<EncodingCase> {};

TEST_P(EncodingTable, EveryLookupPathGivesTheSameAnswer) {
    const EncodingCase& c = GetParam();
    const bool refused = c.records.empty();

    if (std::system("iconv --version > /dev/null 2>&1") == 0) {
        const std::optional<std::string> iconv = Iconv(c.input, c.iconvName);
        if (c.iconvTakesIt) {
            EXPECT_TRUE(iconv) << "iconv refuses it too: the note is wrong";
        } else if (refused) {
            EXPECT_FALSE(iconv) << "iconv takes what the program refuses";
        } else {
            ASSERT_TRUE(iconv);
            EXPECT_EQ(Lines(*iconv), c.records);
        }
    }

    // Download: the records as they go, each ended by CR.
    const TempDir dir;
    const std::string path = dir.File("items.txt");
    WriteBytes(path, c.input);
    data::PreparedLookupData prepared;
    const data::LookupDataReport report = prepared.Prepare(path, {});
    if (refused) {
        EXPECT_TRUE(report.problem == data::LookupDataReport::kNotText ||
                    report.problem == data::LookupDataReport::kNoCp936Form)
            << report.problem;
        ASSERT_GE(report.reason.args.size(), 2u);
        EXPECT_EQ(report.reason.args[0], std::to_string(c.row));
        EXPECT_EQ(report.reason.args[1], std::to_string(c.lineColumn));
    } else {
        ASSERT_TRUE(report.ok()) << report.problem;
        std::string expected;
        for (const std::string& r : c.records) {
            expected += r + "\r";
        }
        std::string spooled;
        std::FILE* f = prepared.Records();
        for (int ch = 0; f != nullptr && (ch = std::fgetc(f)) != EOF;) {
            spooled += static_cast<char>(ch);
        }
        EXPECT_EQ(spooled, expected);
    }

    // Import for a layout of two fields joined by "|": the same bytes, the comma become "|".
    data::LookupLayout layout;
    layout.separatorForm = true;
    layout.separator = '|';
    layout.fieldCount = 2;
    layout.fieldLength = {40, 40};
    data::ImportOptions options;
    options.header = false;
    options.delimiter = U',';
    std::vector<std::string> records;
    const data::ImportSummary summary =
        data::ReadLookupCsv(path, layout, options, [&](const data::ImportRow& row) {
            if (row.problems.empty()) {
                records.push_back(row.record);
            }
        });
    ASSERT_FALSE(summary.failure);
    if (refused) {
        ASSERT_EQ(summary.problemCount, 1);
        EXPECT_EQ(summary.problems[0].row, c.row);
        EXPECT_EQ(summary.problems[0].column, c.csvColumn);
    } else {
        EXPECT_EQ(summary.problemCount, 0);
        std::vector<std::string> joined;
        for (std::string r : c.records) {
            const std::size_t comma = r.find(',');
            if (comma != std::string::npos) {
                r[comma] = '|';
            }
            joined.push_back(r);
        }
        EXPECT_EQ(records, joined);
    }
}

INSTANTIATE_TEST_SUITE_P(
    Cases, EncodingTable,
    ::testing::Values(
        EncodingCase{"GbkText",
                     "CP936",
                     "A1," + kZhongWenGbk + "\r\nA2," + kPipeTrailGbk + "\r\n",
                     {"A1," + kZhongWenGbk, "A2," + kPipeTrailGbk}},
        EncodingCase{"Utf8Text",
                     "UTF-8",
                     "A1," + kZhongWenUtf8 + "\nA2,x\n",
                     {"A1," + kZhongWenGbk, "A2,x"}},
        // GB18030's four bytes for U+301C and for U+20000, which GBK has not.
        EncodingCase{
            "Gb18030WaveDash", "CP936", "A1,\xD5\xD0\r\nA2,\x81\x39\xA6\x36\r\n", {}, 2, 4, 2},
        EncodingCase{"Gb18030Plane2", "CP936", "A1,x\x95\x32\x82\x36\r\n", {}, 1, 5, 2},
        EncodingCase{"LoneLeadByteBeforeTheComma", "CP936", "A1\xA1,x\r\n", {}, 1, 3, 1},
        EncodingCase{"LoneLeadByteAtTheEndOfALine", "CP936", "A1,x\x81\r\nA2,y\r\n", {}, 1, 5, 2},
        EncodingCase{"Byte0xFF", "CP936", "A1,\xFF\r\n", {}, 1, 4, 2},
        EncodingCase{"Byte0x80", "CP936", "A1,\x80\r\n", {}, 1, 4, 2, true},
        EncodingCase{
            "EuroInUtf8", "UTF-8", "A1," + kZhongWenUtf8 + "\xE2\x82\xAC\n", {}, 1, 6, 2, true}),
    [](const auto& info) { return info.param.name; });

}  // namespace
}  // namespace agk36::testing
