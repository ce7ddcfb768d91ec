// Received records split into fields, and written as CSV that reads back the same.
#include <gtest/gtest.h>

#include "DataFiles.h"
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
    EXPECT_EQ(table.undisplayable, 0);
}

// Every line end ends a record, also mixed in one file (a receive that added CR LF records to a
// file of LF lines); only an LF right after a CR belongs to it. The program's note lines are
// skipped, and only they.
TEST(ReceivedRecords, EveryLineEndEndsARecordAndNoteLinesAreSkipped) {
    struct Case {
        std::string bytes;
        std::vector<Fields> records;
        std::vector<long long> lines;
    };
    const std::vector<Case> cases = {
        {"CODE1,apple\nCODE2,pear\nCODE3,plum\r\n",
         {{"CODE1", "apple"}, {"CODE2", "pear"}, {"CODE3", "plum"}},
         {1, 2, 3}},
        {"a\rb\r\nc\n\rd", {{"a"}, {"b"}, {"c"}, {""}, {"d"}}, {1, 2, 3, 4, 5}},
        {"# agk36 2026-12-15 08:30:00 - 2 records kept from a failed receive\r\nA,1\r\n"
         "# agk36x\r\n#agk36 note\r\n # agk36 \r\nB,2\r\n",
         {{"A", "1"}, {"# agk36x"}, {"#agk36 note"}, {" # agk36 "}, {"B", "2"}},
         {2, 3, 4, 5, 6}},
    };
    const TempDir dir;
    for (const Case& c : cases) {
        const std::string path = dir.File("DATA.TXT");
        WriteBytes(path, c.bytes);
        data::RecordsTable table;
        ASSERT_FALSE(data::ReadRecordsTable(path, {',', 0}, table));
        EXPECT_EQ(table.fields, c.records) << c.bytes;
        EXPECT_EQ(table.lineNumbers, c.lines) << c.bytes;
    }
}

// Received bytes are shown, never changed in the file: a byte the code page does not define
// becomes U+FFFD, a control character its picture, and both are counted.
TEST(ReceivedRecords, WhatCannotBeShownIsMarkedAndCounted) {
    const TempDir dir;
    const std::string path = dir.File("DATA.TXT");
    const std::string bytes = "(01)123\x1D(10)A,\xFF\x80\r\n\xD6\xD0\tx\r\n";
    WriteBytes(path, bytes);
    data::RecordsTable table;
    ASSERT_FALSE(data::ReadRecordsTable(path, {',', 0}, table));
    EXPECT_EQ(table.fields,
              (std::vector<Fields>{{"(01)123\u241D(10)A", "\uFFFD\uFFFD"}, {"\u4E2D\tx"}}));
    EXPECT_EQ(table.undisplayable, 3);
    EXPECT_EQ(ReadBytes(path), bytes);
}

}  // namespace
}  // namespace agk36::testing
