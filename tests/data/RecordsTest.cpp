// Received records split into fields, and written as CSV that reads back the same.
#include <gtest/gtest.h>

#include "DataFiles.h"
#include "data/CsvReader.h"
#include "data/ReceivedRecords.h"

namespace agk36::testing {
namespace {

using Fields = std::vector<std::string>;

TEST(ReceivedRecords, TheSeparatorIsOneOrTwoCharactersOrNone) {
    EXPECT_EQ(data::RecordSeparator({',', 0}), ",");
    EXPECT_EQ(data::RecordSeparator({',', ';'}), ",;");
    EXPECT_EQ(data::RecordSeparator({0, ';'}), "");  // the second only with the first
}

TEST(ReceivedRecords, SplitNeverCutsADoubleByteCharacter) {
    EXPECT_EQ(data::SplitRecord("0012|" + kPipeTrailGbk + "|5", "|"),
              (Fields{"0012", kPipeTrailGbk, "5"}));
    EXPECT_EQ(data::SplitRecord("a,;b,c,;", ",;"), (Fields{"a", "b,c", ""}));
    EXPECT_EQ(data::SplitRecord("a,b", ""), (Fields{"a,b"}));
    EXPECT_EQ(data::SplitRecord("", ","), (Fields{""}));
}

TEST(ReceivedRecords, ReadsTheFileAsATableOfUtf8Fields) {
    const TempDir dir;
    const std::string path = dir.File("DATA.TXT");
    WriteBytes(path, "00123,5\r\n" + kPipeTrailGbk + "," + kZhongWenGbk + ",x\r\n\r\n");
    data::RecordsTable table;
    ASSERT_FALSE(data::ReadRecordsTable(path, {',', 0}, table));
    EXPECT_EQ(table.columns, 3);
    EXPECT_EQ(table.lineNumbers, (std::vector<long long>{1, 2, 3}));
    EXPECT_EQ(table.fields,
              (std::vector<Fields>{{"00123", "5"}, {kPipeTrailUtf8, kZhongWenUtf8, "x"}, {""}}));
}

TEST(ReceivedRecords, CsvExportReadsBackToTheSameFields) {
    data::RecordsTable table;
    table.lineNumbers = {1, 2, 3};
    table.fields = {{"000123", "中文", "say \"hi\""}, {"a,b", "two\r\nlines", ""}, {"7"}};
    table.columns = 3;
    const std::vector<std::string> headers =
        data::RecordsHeaders(table, "行号", [](int c) { return "字段 " + std::to_string(c); });
    const std::string csv = data::RecordsCsv(table, headers);
    EXPECT_EQ(csv.substr(0, 3), "\xEF\xBB\xBF");

    const TempDir dir;
    const std::string path = dir.File("out.csv");
    WriteBytes(path, csv);
    data::InputFile file;
    ASSERT_FALSE(file.Open(path));
    data::TextFileShape shape;
    ASSERT_FALSE(data::LookAtTextFile(file, data::EncodingChoice::Auto, shape));
    EXPECT_EQ(shape.encoding, data::TextEncoding::Utf8);
    data::TextReader reader(file.get(), shape);
    data::CsvReader csvReader(reader, U',');
    std::vector<Fields> rows;
    data::CsvRow row;
    while (csvReader.NextRow(row)) {
        Fields cells;
        for (const data::CsvCell& c : row.cells) {
            cells.push_back(c.text);
        }
        rows.push_back(cells);
    }
    ASSERT_EQ(rows.size(), 4u);
    EXPECT_EQ(rows[0], (Fields{"行号", "字段 1", "字段 2", "字段 3"}));
    for (std::size_t r = 0; r < table.fields.size(); ++r) {
        Fields expected{std::to_string(table.lineNumbers[r])};
        expected.insert(expected.end(), table.fields[r].begin(), table.fields[r].end());
        EXPECT_EQ(rows[r + 1], expected);
    }
}

}  // namespace
}  // namespace agk36::testing
