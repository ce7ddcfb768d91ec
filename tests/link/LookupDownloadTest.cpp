/*
 * Runs whole lookup downloads through the scripted prompts and the virtual line, and checks them
 * at both ends: the bytes the PC wrote and the records the virtual terminal logged. A download
 * reads and checks the chosen file first, then opens the port, sends the handshake "TARVIN", one
 * frame per record and the marker "OVER". A refusal therefore shows as a line with no events at
 * all, while a failure on the line ends in the retry question. File names, answers and faults must
 * be set before the download call, which runs the command to its end in virtual time.
 */
#include <gtest/gtest.h>

#include <ostream>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <random>

#include "LinkRig.h"
#include "support/ExpectedFrames.h"
#include "support/SpecialFiles.h"
#include "support/TempDir.h"

namespace agk36::testing {
namespace {

// A lookup data file in the test's temporary folder.
class LookupFile {
public:
    // The random number in the name keeps tests that run at the same time from sharing a file. The
    // bytes go out as given, so a case controls its line ends and encoding exactly.
    explicit LookupFile(const std::string& bytes) {
        path_ = Utf8FromPath(std::filesystem::temp_directory_path() /
                             ("agk36_lookup_" + std::to_string(std::random_device{}()) + ".txt"));
        WriteBytes(path_, bytes);
    }
    // The file is gone once the object leaves scope, so it has to outlive each download that names
    // its path.
    ~LookupFile() { std::filesystem::remove(PathFromUtf8(path_)); }
    const std::string& path() const { return path_; }

private:
    std::string path_;
};

struct FileCase {
    const char* name;
    // Raw file contents; a std::string because the UTF-16 cases hold zero bytes.
    std::string file;
    std::vector<std::string> lines;  // the records that go out, in order
};

// A failing case is shown by its name rather than as the bytes of the struct.
void PrintTo(const FileCase& c, std::ostream* os) {
    *os << c.name;
}

class LookupDownloadFile : public ::testing::TestWithParam<FileCase> {};

TEST_P(LookupDownloadFile, SendsOneFramePerLineThenTheEndMarker) {
    const FileCase& c = GetParam();
    const LookupFile file(c.file);
    LinkRig rig;
    rig.prompts.fileNames = {file.path()};
    EXPECT_TRUE(rig.DownloadLookup().ok());

    std::vector<std::vector<Byte>> expected{Bytes("TARVIN\r")};
    std::vector<std::vector<Byte>> records;
    for (const std::string& line : c.lines) {
        // Only records go through the frame helper, which appends a two-byte sum and a CR. The
        // handshake and the end marker carry no sum.
        expected.push_back(ExpectedLookupFrame(line));
        records.push_back(Bytes(line));
    }
    // An empty file still gets the handshake and this marker, and the terminal then logs one
    // lookup file with no records.
    expected.push_back(Bytes("OVER\r"));
    EXPECT_EQ(rig.Writes(), expected);
    ASSERT_EQ(rig.terminal.log().lookupFiles.size(), 1u);
    EXPECT_EQ(rig.terminal.log().lookupFiles[0], records);
    EXPECT_EQ(rig.MessageTexts(), std::vector<std::string>{"下载完毕!!"});
}

// A CR LF pair is one line end, so "A\r\n\r\nB\r\n" gives exactly one empty record between A and
// B, and the line end that closes the file adds none. A byte order mark selects the encoding and
// is not sent as data. The UTF-16 strings pass their length (12 and 8 bytes) because a plain
// literal would stop at its first zero byte. The new length must be counted when such a case is
// edited.
INSTANTIATE_TEST_SUITE_P(
    Files, LookupDownloadFile,
    ::testing::Values(
        FileCase{"CrLfLines", "A001,Bolt\r\nA002,Nut\r\n", {"A001,Bolt", "A002,Nut"}},
        FileCase{"BlankLine", "A\r\n\r\nB\r\n", {"A", "", "B"}},
        FileCase{"LastLineWithoutCr", "A\r\nB", {"A", "B"}},
        FileCase{"LfOnly", "A\nB\nC\n", {"A", "B", "C"}},
        // Every line end ends a record, also mixed in one file: merging records was a fault.
        FileCase{"MixedLineEnds", "A\nB\r\nC\rD\r\n", {"A", "B", "C", "D"}},
        FileCase{"CrOnly", "A\rB\r", {"A", "B"}}, FileCase{"Empty", "", {}},
        // 0x06 + 0x07 = 0x0D: the low sum byte goes as 0x0E; a 0x0E in the data stays.
        FileCase{"SumByte0x0D", "\x06\x07\r\n\x0E\r\n", {"\x06\x07", "\x0E"}},
        FileCase{"LongestLine", std::string(253, 'x') + "\r\n", {std::string(253, 'x')}},
        FileCase{"TwoByteCharacters", "\xB2\xE2\xCA\xD4\r\n", {"\xB2\xE2\xCA\xD4"}},
        // UTF-8 and UTF-16 text arrives as the code page 936 bytes ("中文").
        FileCase{"Utf8Chinese", "\xE4\xB8\xAD\xE6\x96\x87,1\n", {"\xD6\xD0\xCE\xC4,1"}},
        FileCase{"Utf8WithBom", "\xEF\xBB\xBF\xE4\xB8\xAD\r\n", {"\xD6\xD0"}},
        FileCase{"Utf16Le",
                 std::string("\xFF\xFE\x2D\x4E\x87\x65\r\0\n\0A\0", 12),
                 {"\xD6\xD0\xCE\xC4", "A"}},
        FileCase{
            "Utf16Be", std::string("\xFE\xFF\x4E\x2D\0\n\x65\x87", 8), {"\xD6\xD0", "\xCE\xC4"}}),
    [](const auto& info) { return info.param.name; });

// Checks the helper itself against bytes written out by hand, since the other tests compare the
// PC's writes with what it returns. The frame is the data, the high sum byte 0x00, the low sum
// byte 0x0D sent as 0x0E, and the CR. Unchanged, the low byte would look like the CR that ends the
// frame.
TEST(LookupDownload, SumByteOf0x0DReallyGoesAs0x0E) {
    EXPECT_EQ(ExpectedLookupFrame("\x06\x07"), (std::vector<Byte>{0x06, 0x07, 0x00, 0x0E, 0x0D}));
}

TEST(LookupDownload, RefusesALineLongerThanAPacketBeforeOpeningThePort) {
    const LookupFile file("ok\r\n" + std::string(254, 'y') + "\r\nok\r\n");
    LinkRig rig;
    rig.prompts.fileNames = {file.path()};
    EXPECT_FALSE(rig.DownloadLookup().ok());
    EXPECT_TRUE(rig.line->events().empty());  // the port was never opened
    ASSERT_EQ(rig.prompts.messages.size(), 1u);
    EXPECT_EQ(rig.prompts.messages[0].caption, "错误");
    EXPECT_EQ(rig.prompts.messages[0].text,
              "索引文件第 2 行太长 (254 字节, 一行最多 253 字节), 文件没有下载!!");
}

TEST(LookupDownload, ACharacterWithoutACodePage936FormRefusesTheFileBeforeTheHandshake) {
    // "€" (E2 82 AC) in the third column of line 2.
    const LookupFile file("ok\nab\xE2\x82\xAC\n");
    LinkRig rig;
    rig.prompts.fileNames = {file.path()};
    // The good first line does not go out on its own: one character that cannot be converted
    // refuses the file as a whole.
    EXPECT_EQ(rig.DownloadLookup().outcome, TransferOutcome::NotText);
    EXPECT_TRUE(rig.line->events().empty());
    EXPECT_EQ(rig.MessageTexts(),
              std::vector<std::string>{
                  "索引文件第 2 行第 3 列的字符“€” (U+20AC) 没有 GB 码, 文件没有下载!!"});
}

// Lookup file 1 of the rig's template: fixed records of 8 bytes; lookup file 2: three fields of
// at most 4, 3 and 2 bytes separated by "|".
void DefineLayouts(Template& t) {
    t.blocks.lookups[0].recordLength = 8;
    t.blocks.lookups[0].fieldCount = 2;
    t.blocks.lookups[1].fieldCount = 3;
    t.blocks.lookups[1].fieldLength = {4, 3, 2, 0, 0, 0, 0, 0};
    t.blocks.extraSettings.lookupSeparator[1] = '|';
}

// The lookup number counts from 1, while the template's arrays count from 0: lookup 2 is
// lookups[1]. DefineLayouts has to run first, because the layout is taken from the template at
// this call.
LookupDownloadRequest CheckedAgainst(const Template& t, int lookup) {
    LookupDownloadRequest request;
    request.layout = data::LayoutOf(t, lookup);
    return request;
}

struct MisfitCase {
    const char* name;
    int lookup;
    std::string file;
    std::string question;
};

void PrintTo(const MisfitCase& c, std::ostream* os) {
    *os << c.name;
}

class LookupDownloadMisfits : public ::testing::TestWithParam<MisfitCase> {};

// The answer No ends the command with an outcome of its own. The port stays closed, so the
// terminal never sees a handshake for a file the user turned down.
TEST_P(LookupDownloadMisfits, AreListedByLineAndNoSendsNothing) {
    const MisfitCase& c = GetParam();
    const LookupFile file(c.file);
    LinkRig rig;
    DefineLayouts(rig.t);
    rig.prompts.fileNames = {file.path()};
    rig.prompts.answers = {Answer::No};
    EXPECT_EQ(rig.DownloadLookup(false, CheckedAgainst(rig.t, c.lookup)).outcome,
              TransferOutcome::RecordsDoNotFit);
    EXPECT_TRUE(rig.line->events().empty());
    ASSERT_EQ(rig.prompts.messages.size(), 1u);
    EXPECT_EQ(rig.prompts.messages[0].text, c.question);
    // Enter alone must not send records that do not fit.
    EXPECT_EQ(rig.prompts.messages[0].buttons, MessageButtons::YesNoSafeNo);
}

TEST_P(LookupDownloadMisfits, YesSendsThemAllTheSame) {
    const MisfitCase& c = GetParam();
    const LookupFile file(c.file);
    LinkRig rig;
    DefineLayouts(rig.t);
    rig.prompts.fileNames = {file.path()};
    rig.prompts.answers = {Answer::Yes};
    EXPECT_TRUE(rig.DownloadLookup(false, CheckedAgainst(rig.t, c.lookup)).ok());
    ASSERT_EQ(rig.terminal.log().lookupFiles.size(), 1u);
    // Both cases have three records, and the ones that do not fit are sent along with the rest. A
    // new case needs three lines as well, or this count must change.
    EXPECT_EQ(rig.terminal.log().lookupFiles[0].size(), 3u);
}

INSTANTIATE_TEST_SUITE_P(
    Layouts, LookupDownloadMisfits,
    ::testing::Values(MisfitCase{"Fixed", 1, "12345678\r\n123456789\r\nshort\r\n",
                                 "有 1 笔数据不符合第 1 索引文件的格式, 仍然下载吗??\n"
                                 "第 2 行: 长 9 字节, 每笔数据最多 8 字节"},
                      MisfitCase{"Separator", 2, "A|B|C|D\nA|B\nABCDE|B\n",
                                 "有 2 笔数据不符合第 2 索引文件的格式, 仍然下载吗??\n"
                                 "第 1 行: 4 个字段, 最多 3 个\n"
                                 "第 3 行: 字段 1 长 5 字节, 最多 4 字节"}),
    [](const auto& info) { return info.param.name; });

// Spreadsheet data (here a header row over codes) is never sent: the import is offered, and
// without an offer the refusal is told.
TEST(LookupDownload, SpreadsheetDataIsNeverSentAndTheImportIsOffered) {
    const LookupFile file("\xB1\xE0\xBA\xC5,\xC3\xFB\xB3\xC6\r\n000123,x\r\n");
    for (const Answer answer : {Answer::Yes, Answer::No}) {
        LinkRig rig;
        rig.prompts.fileNames = {file.path()};
        rig.prompts.answers = {answer};
        LookupDownloadRequest request;
        request.importCommand = "IMPORT";
        std::vector<std::string> offered;
        // Records the path instead of importing, so the test can tell that Yes hands over the
        // chosen file once and No does not call it.
        request.offerImport = [&](const std::string& path) { offered.push_back(path); };
        EXPECT_FALSE(rig.DownloadLookup(false, request).ok());
        EXPECT_TRUE(rig.line->events().empty());
        ASSERT_EQ(rig.prompts.messages.size(), 1u);
        EXPECT_EQ(rig.prompts.messages[0].text,
                  "这是表格数据, 请用 IMPORT 转换成索引文件, 文件没有下载。现在导入吗?");
        EXPECT_EQ(offered, answer == Answer::Yes ? std::vector<std::string>{file.path()}
                                                 : std::vector<std::string>{});
    }
    // With no import offered the same file ends in a plain refusal. Only the start of the message
    // is compared here.
    LinkRig rig;
    rig.prompts.fileNames = {file.path()};
    EXPECT_EQ(rig.DownloadLookup().outcome, TransferOutcome::NotText);
    EXPECT_TRUE(rig.line->events().empty());
    ASSERT_EQ(rig.prompts.messages.size(), 1u);
    EXPECT_NE(rig.prompts.messages[0].text.find("这是表格数据"), std::string::npos);
}

TEST(LookupDownload, TheFileIsSentAsItWasCheckedEvenWhenItChangesMeanwhile) {
    const LookupFile file("A\r\nB\r\n");
    // Packets count from 0 after the handshake, so packet 1 is the record "B". Four silent replies
    // use up its four sends and fail the first attempt; the fault is then spent and the retry gets
    // through.
    LinkRig rig(
        TerminalBehaviour{.downloadKind = DownloadKind::Lookup,
                          .packetFaults = {{.packet = 1, .kind = ReplyFault::Silent, .times = 4}}});
    rig.prompts.fileNames = {file.path()};
    rig.prompts.answers = {Answer::Yes};
    // Overwrites the file while the retry question is up, between the two attempts. A retry that
    // read the file again would find one line of 400 bytes, over the limit of 253, and could not
    // deliver A and B.
    rig.prompts.onMessage = [&](const RecordedMessage& m) {
        if (m.buttons == MessageButtons::YesNo) {
            std::ofstream(file.path(), std::ios::binary) << std::string(400, 'z');
        }
    };
    EXPECT_TRUE(rig.DownloadLookup().ok());
    ASSERT_EQ(rig.terminal.log().lookupFiles.size(), 1u);
    EXPECT_EQ(rig.terminal.log().lookupFiles[0],
              (std::vector<std::vector<Byte>>{Bytes("A"), Bytes("B")}));
}

TEST(LookupDownload, AFileThatCannotBeOpenedEndsTheCommand) {
    LinkRig rig;
    rig.prompts.fileNames = {"/nonexistent/folder/lookup.txt"};
    EXPECT_FALSE(rig.DownloadLookup().ok());
    ASSERT_EQ(rig.prompts.messages.size(), 1u);
    // The reason follows the message.
    EXPECT_EQ(rig.prompts.messages[0].text, "无法打开文件!! (文件不存在)");
    EXPECT_EQ(rig.prompts.messages[0].icon, MessageIcon::Warning);
    EXPECT_TRUE(rig.line->events().empty());
}

TEST(LookupDownload, APipeOrADeviceIsRefusedBeforeItIsOpened) {
    // Opening a named pipe for reading would wait for a writer for ever; /dev/zero never ends.
    const TempDir dir;
    const NamedPipe pipe(dir, "pipe.txt");
    ASSERT_TRUE(pipe.made());
    const std::vector<std::pair<std::string, std::string>> cases{
        {DevicePath(), "无法打开文件!! (这是一个设备, 不是文件)"},
        {dir.Folder(), "无法打开文件!! (这是一个文件夹)"},
        {pipe.path(), "无法打开文件!! (这是一个命名管道, 不是文件)"}};
    // All three share one outcome, and the message tells them apart. If the check came after the
    // opening, the pipe case would hang instead of failing.
    for (const auto& [path, message] : cases) {
        LinkRig rig;
        rig.prompts.fileNames = {path};
        EXPECT_EQ(rig.DownloadLookup().outcome, TransferOutcome::NotARegularFile) << path;
        EXPECT_EQ(rig.MessageTexts(), std::vector<std::string>{message});
        EXPECT_TRUE(rig.line->events().empty());
    }
}

TEST(LookupDownload, ACancelledDialogEndsQuietly) {
    LinkRig rig;
    // An empty optional stands for a dialog closed without a choice.
    rig.prompts.fileNames = {std::nullopt};
    EXPECT_FALSE(rig.DownloadLookup().ok());
    EXPECT_TRUE(rig.prompts.messages.empty());
    EXPECT_TRUE(rig.line->events().empty());
}

TEST(LookupDownload, TheDialogOffersThePreviousChoiceAndTheFilters) {
    const LookupFile file("A\r\n");
    LinkRig rig;
    // The second dialog is cancelled because only what it was offered matters. Both calls need the
    // same rig, or there would be no previous choice to offer.
    rig.prompts.fileNames = {file.path(), std::nullopt};
    rig.DownloadLookup().ok();
    rig.DownloadLookup().ok();
    ASSERT_EQ(rig.prompts.openDialogs.size(), 2u);
    const testing::RecordedFileDialog& first = rig.prompts.openDialogs[0];
    EXPECT_EQ(first.initialPath, "");
    ASSERT_EQ(first.filters.size(), 2u);
    EXPECT_EQ(first.filters[0].description, "索引数据文件 (*.TXT)");
    EXPECT_EQ(first.filters[0].pattern, "*.TXT");
    EXPECT_EQ(first.filters[1].pattern, "*.*");
    EXPECT_EQ(first.defaultExtension, "TXT");
    EXPECT_TRUE(first.fileMustExist);
    EXPECT_EQ(rig.prompts.openDialogs[1].initialPath, file.path());
}

TEST(LookupDownload, AFailureAtTheFiftiethRecordAndYesSendsTheFileFromItsFirstLine) {
    std::string lines;
    for (int i = 0; i < 60; ++i) {
        lines += "R" + std::to_string(i) + "\r\n";
    }
    const LookupFile file(lines);
    LinkRig rig(TerminalBehaviour{
        .downloadKind = DownloadKind::Lookup,
        .packetFaults = {{.packet = 49, .kind = ReplyFault::Silent, .times = 4}}});
    rig.prompts.fileNames = {file.path()};
    rig.prompts.answers = {Answer::Yes};
    EXPECT_TRUE(rig.DownloadLookup().ok());

    const std::vector<std::vector<Byte>> writes = rig.Writes();
    // Handshake, records 0 to 48, record 49 four times, handshake, record 0 again.
    ASSERT_GT(writes.size(), 55u);
    // Write 0 is the handshake, so record n of the first attempt is write n + 1. R49 takes writes
    // 50 to 53, and the second attempt starts at 54.
    EXPECT_EQ(writes[50], ExpectedLookupFrame("R49"));
    EXPECT_EQ(writes[53], ExpectedLookupFrame("R49"));
    EXPECT_EQ(writes[54], Bytes("TARVIN\r"));
    EXPECT_EQ(writes[55], ExpectedLookupFrame("R0"));
    EXPECT_EQ(rig.MessageTexts(),
              (std::vector<std::string>{"下载失败!!", "下载失败,再试一次吗??", "下载完毕!!"}));
    // The broken first attempt leaves no entry in the terminal's log; the one file there has all
    // 60 records, with none doubled.
    ASSERT_EQ(rig.terminal.log().lookupFiles.size(), 1u);
    EXPECT_EQ(rig.terminal.log().lookupFiles[0].size(), 60u);
}

TEST(LookupDownload, AnUnacknowledgedEndMarkerFailsTheAttempt) {
    const LookupFile file("A\r\n");
    // The only record is packet 0, which makes packet 1 the end marker. Its refusal fails the
    // attempt although the record itself was acknowledged.
    LinkRig rig(TerminalBehaviour{.packetFaults = {{.packet = 1, .kind = ReplyFault::Nak}}});
    rig.prompts.fileNames = {file.path()};
    EXPECT_FALSE(rig.DownloadLookup().ok());
    // Four sends, the same limit as for a record, and no second attempt.
    EXPECT_EQ(rig.WriteTimes("OVER\r").size(), 4u);
    EXPECT_EQ(rig.MessageTexts(),
              (std::vector<std::string>{"下载失败!!", "下载失败,再试一次吗??"}));
}

TEST(LookupDownload, MovesTheProgressAfterEvery128BytesSent) {
    // 30 records of 8 bytes, each with its CR: 270 bytes, in chunks that end at 128, 256, 270.
    std::string lines;
    for (int i = 0; i < 30; ++i) {
        lines += "12345678\r\n";
    }
    const LookupFile file(lines);
    LinkRig rig;
    rig.prompts.fileNames = {file.path()};
    EXPECT_TRUE(rig.DownloadLookup().ok());
    // Positions are percentages of the 270 bytes with the fraction dropped: 128 gives 47 and 256
    // gives 94 (from 94.8). Chunks do not follow records: 128 bytes are 14 records of 9 bytes and
    // 2 bytes of the next.
    EXPECT_EQ(rig.observer.events, (std::vector<std::string>{"show", "pos 0", "pos 47", "pos 94",
                                                             "pos 100", "pos 100", "hide"}));
}

}  // namespace
}  // namespace agk36::testing
