// Lookup data checked against the template's lookup layouts, and made ready to send.
#include <gtest/gtest.h>

#include <ostream>

#include "DataFiles.h"
#include "data/LookupData.h"

namespace agk36::testing {
namespace {

using data::LookupLayout;
using data::Misfit;

// Fixed records are checked here by their total length alone, so the field starts and lengths keep
// their defaults.
LookupLayout FixedLayout(int recordLength) {
    LookupLayout layout;
    layout.recordLength = recordLength;
    layout.fieldCount = 2;
    return layout;
}

// Three fields of at most 4, 6 and 2 bytes separated by the separator.
LookupLayout SeparatorLayout(Byte separator = ',') {
    LookupLayout layout;
    layout.separatorForm = true;
    layout.separator = separator;
    layout.fieldCount = 3;
    layout.fieldLength = {4, 6, 2, 0, 0, 0, 0, 0};
    return layout;
}

struct FitCase {
    const char* name;
    LookupLayout layout;
    std::string record;
    std::optional<Misfit> misfit;  // line 7
};

void PrintTo(const FitCase& c, std::ostream* os) {
    *os << c.name;
}

// Defined for this test alone. GoogleTest's own templates would look for it in the namespace of
// Misfit and not here, so the comparison below is written out inside EXPECT_TRUE instead of using
// EXPECT_EQ.
bool operator==(const Misfit& a, const Misfit& b) {
    return a.kind == b.kind && a.line == b.line && a.field == b.field && a.length == b.length &&
           a.most == b.most;
}

class RecordFit : public ::testing::TestWithParam<FitCase> {};

TEST_P(RecordFit, FollowsTheLayout) {
    const FitCase& c = GetParam();
    const std::optional<Misfit> misfit = data::CheckRecord(c.layout, c.record, 7);
    // Stops the test when just one side has a misfit; otherwise the comparison below would
    // dereference an empty optional.
    ASSERT_EQ(misfit.has_value(), c.misfit.has_value());
    if (misfit) {
        EXPECT_TRUE(*misfit == *c.misfit)
            << misfit->kind << " " << misfit->field << " " << misfit->length << " " << misfit->most;
    }
}

// The numbers in a Misfit are line, field, length and most. Field is 0 when the record as a whole
// is at fault: A,B,C,D gives 4 fields where 3 are allowed. Bolts!! is field 2 with 7 bytes against
// 6, and four double-byte characters make 8.
INSTANTIATE_TEST_SUITE_P(
    Records, RecordFit,
    ::testing::Values(
        FitCase{"FixedExactly", FixedLayout(6), "ABCDEF", std::nullopt},
        FitCase{"FixedShorter", FixedLayout(6), "AB", std::nullopt},
        FitCase{"FixedTooLong", FixedLayout(6), "ABCDEFG",
                Misfit{Misfit::kRecordTooLong, 7, 0, 7, 6}},
        // Lengths count code page 936 bytes: two characters are four bytes.
        FitCase{"FixedCountsBytes", FixedLayout(3), kZhongWenGbk,
                Misfit{Misfit::kRecordTooLong, 7, 0, 4, 3}},
        FitCase{"SeparatorFits", SeparatorLayout(), "A001,Bolt,5", std::nullopt},
        FitCase{"SeparatorFewerFields", SeparatorLayout(), "A001", std::nullopt},
        FitCase{"SeparatorTooManyFields", SeparatorLayout(), "A,B,C,D",
                Misfit{Misfit::kTooManyFields, 7, 0, 4, 3}},
        FitCase{"SeparatorFieldTooLong", SeparatorLayout(), "A001,Bolts!!,5",
                Misfit{Misfit::kFieldTooLong, 7, 2, 7, 6}},
        // "亅" ends in the byte "|": it is one character of the field, not a separator.
        FitCase{"TrailByteIsNoSeparator", SeparatorLayout('|'), "A|" + kPipeTrailGbk + "|1",
                std::nullopt},
        FitCase{"TrailByteCountsInTheField", SeparatorLayout('|'),
                "A|" + kPipeTrailGbk + kPipeTrailGbk + kPipeTrailGbk + kPipeTrailGbk + "|1",
                Misfit{Misfit::kFieldTooLong, 7, 2, 8, 6}}),
    [](const auto& info) { return info.param.name; });

TEST(LookupLayoutOf, ReadsTheTemplatesRecordAndSeparator) {
    Template t = ProgramStartTemplate();
    EXPECT_FALSE(data::LayoutDefined(t, 2));
    // Lookup files are numbered from 1 but stored from index 0, so lookup 2 is entry 1 here and in
    // lookupSeparator.
    LookupRecord& r = t.blocks.lookups[1];
    r.recordLength = 20;
    r.fieldCount = 12;  // only a damaged file holds more than 8
    t.blocks.extraSettings.lookupSeparator[1] = ';';
    EXPECT_TRUE(data::LayoutDefined(t, 2));
    const LookupLayout layout = data::LayoutOf(t, 2);
    EXPECT_EQ(layout.lookupNumber, 2);
    // The stored 12 is cut to 8, the number of entries the layouts have for starts and lengths.
    EXPECT_EQ(layout.fieldCount, 8);
    EXPECT_TRUE(layout.separatorForm);
    EXPECT_EQ(layout.separator, ';');
    EXPECT_EQ(layout.recordLength, 20);
    EXPECT_FALSE(data::LayoutDefined(t, 4));
}

// The test below calls this twice in a row and expects the full content both times, so Records()
// has to hand out the stream from its beginning. A null stream gives an empty string.
std::string Spooled(data::PreparedLookupData& prepared) {
    std::string bytes;
    std::FILE* f = prepared.Records();
    // An int, because in a char the byte 0xFF could not be told from EOF.
    int c = 0;
    while (f != nullptr && (c = std::fgetc(f)) != EOF) {
        bytes += static_cast<char>(c);
    }
    return bytes;
}

// The caller owns prepared, since the records are read after this returns. The source path is
// local to this call, so prepared has to hold the converted records itself.
data::LookupDataReport Prepare(const std::string& bytes, data::LookupDataOptions options,
                               data::PreparedLookupData& prepared) {
    const TempDir dir;
    const std::string path = dir.File("items.txt");
    WriteBytes(path, bytes);
    return prepared.Prepare(path, options);
}

TEST(PreparedLookupData, HoldsTheConvertedRecordsEachEndedByCr) {
    data::PreparedLookupData prepared;
    // The byte order mark is dropped, the empty line counts as a record and becomes a bare CR, and
    // the last line gets its CR although the file ends without a line end.
    const data::LookupDataReport report =
        Prepare("\xEF\xBB\xBF" + kZhongWenUtf8 + ",1\nA\n\nB", {}, prepared);
    ASSERT_TRUE(report.ok());
    EXPECT_EQ(report.records, 4);
    EXPECT_EQ(Spooled(prepared), kZhongWenGbk + ",1\rA\r\rB\r");
    EXPECT_EQ(prepared.size(), Spooled(prepared).size());
}

TEST(PreparedLookupData, ListsTheFirstTwentyMisfitsAndCountsThemAll) {
    std::string file;
    for (int i = 1; i <= 30; ++i) {
        file += (i % 2 == 0 ? "too long record" : "ok") + std::string("\r\n");
    }
    data::LookupDataOptions options;
    options.layout = FixedLayout(10);
    data::PreparedLookupData prepared;
    const data::LookupDataReport report = Prepare(file, options, prepared);
    ASSERT_TRUE(report.ok());  // they can still be sent, when the user wants that
    EXPECT_EQ(report.misfitCount, 15);
    ASSERT_EQ(report.misfits.size(), 15u);
    EXPECT_EQ(report.misfits[0].line, 2);
    EXPECT_EQ(report.misfits[14].line, 30);

    file.clear();
    for (int i = 1; i <= 25; ++i) {
        file += "too long record\r\n";
    }
    // The same object is prepared again, so counts and list must start afresh: 25 misfits, not 40.
    const data::LookupDataReport many = Prepare(file, options, prepared);
    EXPECT_EQ(many.misfitCount, 25);
    ASSERT_EQ(many.misfits.size(), 20u);
    const std::vector<Message> lines = data::MisfitLines(many);
    // One line for each of the 20 listed misfits, and a last one for the remaining 25 - 20 = 5.
    ASSERT_EQ(lines.size(), 21u);
    EXPECT_EQ(ChineseText(lines[0]), "第 1 行: 长 15 字节, 每笔数据最多 10 字节");
    EXPECT_EQ(ChineseText(lines[20]), "另有 5 笔数据不符合");
}

TEST(PreparedLookupData, RefusesTheFileAtItsFirstHardProblem) {
    struct Case {
        std::string file;
        data::LookupDataReport::Problem problem;
        std::string message;
    };
    // The column counts characters: the euro sign follows two Chinese ones and stands at 3,
    // although six bytes precede it. The second file's long line is one byte over the limit of
    // 253.
    const std::vector<Case> cases{
        {"a\n" + kZhongWenUtf8 + "\xE2\x82\xAC\n", data::LookupDataReport::kNoCp936Form,
         "索引文件第 2 行第 3 列的字符“€” (U+20AC) 没有 GB 码, 文件没有下载!!"},
        {"ok\r\n" + std::string(254, 'y') + "\r\n", data::LookupDataReport::kLineTooLong,
         "索引文件第 2 行太长 (254 字节, 一行最多 253 字节), 文件没有下载!!"},
    };
    for (const Case& c : cases) {
        data::PreparedLookupData prepared;
        // No layout is given, so these refusals do not depend on one. Unlike misfits they leave
        // nothing to send, and Records() is null.
        const data::LookupDataReport report = Prepare(c.file, {}, prepared);
        EXPECT_EQ(report.problem, c.problem);
        EXPECT_EQ(ChineseText(report.reason), c.message);
        EXPECT_EQ(prepared.Records(), nullptr);
    }
}

}  // namespace
}  // namespace agk36::testing
