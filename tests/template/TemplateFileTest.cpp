/*
 * Tests how template files are read and written: which tags are accepted, where the blocks lie in
 * the two editions' layouts, and what happens with short, long, missing, locked or special files.
 * Most tests write a patterned file in which a shifted block is visible, read it into a template
 * and compare the blocks with the matching part of the file. A read that is refused must leave the
 * template as it was, and a write that fails must leave the old file whole and no temporary file
 * behind. Reader classes, one for Windows and one for other systems, hold a file open during a
 * save.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <thread>
#include <vector>

#ifdef _WIN32
#include <windows.h>
#endif

#include "support/MessagePrinting.h"
#include "support/ScriptedPrompts.h"
#include "support/SpecialFiles.h"
#include "support/TempDir.h"
#include "template/TemplateFile.h"

namespace agk36 {
namespace {

using testing::DevicePath;
using testing::NamedPipe;
using testing::ReadBytes;
using testing::ScriptedPrompts;
using testing::TempDir;
using testing::WriteBytes;

constexpr std::size_t kOffsetH = 8604;
constexpr std::size_t kEnglishOffsetH = 10466;

// A file whose every byte tells its offset, with the tag in front and the '@' marker where
// block J starts in the given layout.
std::string PatternFile(std::size_t size, const std::string& tag, std::size_t offsetJ) {
    std::string s(size, '\0');
    for (std::size_t i = 0; i < size; ++i) {
        s[i] = static_cast<char>((i * 7 + 3) & 0xFF);
    }
    // For a size below 8 the tag is cut too, so the string keeps the requested length.
    s.replace(0, 8, tag.substr(0, std::min<std::size_t>(8, size)));
    // A file that ends before block J has no place for the marker.
    if (offsetJ < size) {
        s[offsetJ] = '@';
    }
    return s;
}

// Copies the block as it lies in memory, so the size given must not be larger than the block.
std::string BlockBytes(const void* block, std::size_t size) {
    return std::string(static_cast<const char*>(block), size);
}

// Starts behind the eight bytes of the tag, so the result is comparable with a file of either
// edition from offset 8 on.
std::string BlocksAToG(const TemplateBlocks& b) {
    return TemplateFileBytes(b).substr(8, kOffsetH - 8);
}

// Gathers the three blocks from memory, 20 + 10 + 14 = 44 bytes, because in an English edition
// file they lie at another offset than in TemplateFileBytes.
std::string BlocksHToJ(const TemplateBlocks& b) {
    return BlockBytes(&b.systemSettings, 20) + BlockBytes(&b.securityPassword, 10) +
           BlockBytes(&b.extraSettings, 14);
}

class TemplateFileTest : public ::testing::Test {
protected:
    TempDir dir;
    ScriptedPrompts prompts;
};

TEST_F(TemplateFileTest, WrittenFileReadsBackByteForByte) {
    Template t = ProgramStartTemplate();
    // Ends right after block J, at 8734 - 86 = 8648, so the tail of the file written later cannot
    // come from the input.
    const std::string pattern = PatternFile(kTemplateFileSize - 86, kTemplateTag, 8634);
    const std::string path = dir.File("a.ATC");
    WriteBytes(path, pattern);
    ASSERT_EQ(ReadTemplateFile(t, path).result, ReadResult::Loaded);

    const std::string out = dir.File("b.ATC");
    ASSERT_TRUE(WriteTemplateFile(t, out));
    const std::string written = ReadBytes(out);
    ASSERT_EQ(written.size(), 8734u);
    EXPECT_EQ(written.substr(0, 8648), pattern);
    // The writer fills the file up to its full size with zeros.
    EXPECT_EQ(written.substr(8648), std::string(86, '\0'));

    // Read into a second template, so that values left over in the first cannot hide a block that
    // was not loaded.
    Template again = ProgramStartTemplate();
    ASSERT_EQ(ReadTemplateFile(again, out).result, ReadResult::Loaded);
    EXPECT_EQ(TemplateFileBytes(again.blocks), written);
    EXPECT_TRUE(prompts.messages.empty());
}

TEST_F(TemplateFileTest, ChineseFileNamesSaveAndReadBackByteForByte) {
    Template t = ProgramStartTemplate();
    const std::string pattern = PatternFile(kTemplateFileSize - 86, kTemplateTag, 8634);
    WriteBytes(dir.File("a.ATC"), pattern);
    ASSERT_EQ(ReadTemplateFile(t, dir.File("a.ATC")).result, ReadResult::Loaded);

    const std::string name = "仓库盘点 模板.ATC";
    const std::string path = dir.File(name);
    for (int save = 1; save <= 2; ++save) {  // a new file, then over the old one
        SCOPED_TRACE(save);
        const WriteResult written = WriteTemplateFile(t, path);
        ASSERT_TRUE(written) << written.reason;
        // The folder holds the name as typed, not its bytes in some code page.
        std::vector<std::string> names;
        for (const auto& e : std::filesystem::directory_iterator(dir.Path())) {
            names.push_back(Utf8FromPath(e.path().filename()));
        }
        // Directory order is unspecified, so the names are sorted before they are compared.
        // Exactly two entries also shows that the save left no temporary file.
        std::sort(names.begin(), names.end());
        EXPECT_EQ(names, (std::vector<std::string>{"a.ATC", name}));
        EXPECT_EQ(ReadBytes(path), TemplateFileBytes(t.blocks));

        Template again = ProgramStartTemplate();
        ASSERT_EQ(ReadTemplateFile(again, path).result, ReadResult::Loaded);
        EXPECT_EQ(TemplateFileBytes(again.blocks), TemplateFileBytes(t.blocks));
        // Changes the template for the second round. Without it a save that failed to replace the
        // file would still find the expected bytes there.
        t.blocks.comSettings.portIndex = 3;
    }
}

TEST_F(TemplateFileTest, OlderTagLoadsAndIsSavedWithTheCurrentTag) {
    Template t = ProgramStartTemplate();
    const std::string path = dir.File("old.ATC");
    WriteBytes(path, PatternFile(8734, kOlderTemplateTag, 8634));
    ASSERT_EQ(ReadTemplateFile(t, path).result, ReadResult::Loaded);
    EXPECT_EQ(TemplateFileBytes(t.blocks).substr(0, 8), "K3x-4.00");
    // The blocks end at 8 + 8640 = 8648. The 86 bytes after them are left out, since the reader
    // does not keep them and the writer puts zeros there.
    EXPECT_EQ(TemplateFileBytes(t.blocks).substr(8, 8640), ReadBytes(path).substr(8, 8640));
}

TEST_F(TemplateFileTest, RefusedTagsShowTheFormatMessageAndChangeNothing) {
    // The long contents have the right size, 8 + 8726 = 8734, so the tag alone is the cause of the
    // refusal. It must match in case and in its last digit, and a file with fewer than eight bytes
    // has no complete tag.
    for (const std::string& content :
         {std::string("k3x-4.00") + std::string(8726, 'x'),
          std::string("K3X-3.10") + std::string(8726, 'x'), std::string("K3x-4.0"), std::string(),
          std::string("K3x-4.01") + std::string(8726, 'x')}) {
        SCOPED_TRACE(content.substr(0, 8));
        Template t = ProgramStartTemplate();
        const std::string before = TemplateFileBytes(t.blocks);
        const std::string path = dir.File("bad.ATC");
        WriteBytes(path, content);
        const TemplateRead read = ReadTemplateFile(t, path);
        EXPECT_EQ(read.result, ReadResult::BadTag);
        EXPECT_EQ(read.reason, Message(MessageId::FormatError));
        // The tag is judged before any block is taken over, so a refusal cannot leave a half
        // loaded template.
        EXPECT_EQ(TemplateFileBytes(t.blocks), before);
    }
}

TEST_F(TemplateFileTest, WhatCannotBeOpenedIsRefusedWithItsReasonAndWithoutBlocking) {
    Template t = ProgramStartTemplate();
    const std::string before = TemplateFileBytes(t.blocks);
    const NamedPipe pipe(dir, "pipe.ATC");
    ASSERT_TRUE(pipe.made());
    // Each kind has its own reason, so the message can tell the user more than that the open
    // failed.
    const std::pair<std::string, Message> cases[] = {
        {dir.File("none.ATC"), Message(MessageId::ReasonNoSuchFile)},
        {dir.Folder(), Message(MessageId::ReasonIsFolder)},
        {pipe.path(),
         Message(MessageId::ReasonNamedPipe)},  // no writer: an ordinary open would wait
        {DevicePath(), Message(MessageId::ReasonDevice)},
    };
    for (const auto& [path, reason] : cases) {
        SCOPED_TRACE(path);
        const TemplateRead read = ReadTemplateFile(t, path);
        EXPECT_EQ(read.result, ReadResult::CannotOpen);
        EXPECT_EQ(read.reason, reason);
    }
    EXPECT_EQ(TemplateFileBytes(t.blocks), before);
}

TEST_F(TemplateFileTest, EnglishEditionNameReadsBlocksHToJAfterTheExtraBytes) {
    // Block J starts 20 + 10 bytes after H, which puts the marker at 10496.
    const std::string bytes = PatternFile(10600, kTemplateTag, kEnglishOffsetH + 30);
    // What counts is the last three letters, in any mix of cases: "eatx" has no dot and still
    // qualifies, and an ATC earlier in the name does not matter.
    for (const char* name : {"e.atx", "e.ATX", "e.AtX", "eatx", "e.ATC.atx"}) {
        SCOPED_TRACE(name);
        Template t = ProgramStartTemplate();
        const std::string path = dir.File(name);
        WriteBytes(path, bytes);
        ASSERT_EQ(ReadTemplateFile(t, path).result, ReadResult::Loaded);
        EXPECT_EQ(BlocksAToG(t.blocks), bytes.substr(8, kOffsetH - 8));
        EXPECT_EQ(BlocksHToJ(t.blocks), bytes.substr(kEnglishOffsetH, 44));
    }
    // The same bytes under an ATC name: H to J straight after G, where there is no marker.
    Template t = ProgramStartTemplate();
    const std::string path = dir.File("e.ATC");
    WriteBytes(path, bytes);
    ASSERT_EQ(ReadTemplateFile(t, path).result, ReadResult::Loaded);
    // Blocks A to G lie at the same offsets in both editions, so they load correctly under either
    // name.
    EXPECT_EQ(BlocksAToG(t.blocks), bytes.substr(8, kOffsetH - 8));
    EXPECT_EQ(BlockBytes(&t.blocks.systemSettings, 20), bytes.substr(kOffsetH, 20));
    // Block J is not compared. At 8634 this file holds the pattern byte 0x19 instead of the
    // marker, so J does not come from the file.
    EXPECT_EQ(BlockBytes(&t.blocks.securityPassword, 10), bytes.substr(kOffsetH + 20, 10));
}

TEST_F(TemplateFileTest, ShortFilesLoadWhatTheyHoldAndKeepTheRest) {
    struct Case {
        std::string name;
        std::size_t size;
    };
    // The sizes are chosen at borders: 8 is the bare tag, 8603 lacks the last byte of G, and 10500
    // ends four bytes into J, which starts at 10496.
    for (const Case& c : {Case{"tag.ATC", 8}, Case{"inD.ATC", 1000}, Case{"inJ.atx", 10500},
                          Case{"inG.ATC", 8603}}) {
        SCOPED_TRACE(c.name);
        Template t = ProgramStartTemplate();
        // Values unlike the start values, so that keeping the old bytes can be told from setting
        // defaults.
        t.blocks.comSettings = {5, 3};
        const std::string before = TemplateFileBytes(t.blocks);
        const bool english = HasEnglishEditionName(c.name);
        const std::string file =
            PatternFile(c.size, kTemplateTag, (english ? kEnglishOffsetH : kOffsetH) + 30);
        const std::string path = dir.File(c.name);
        WriteBytes(path, file);
        ASSERT_EQ(ReadTemplateFile(t, path).result, ReadResult::Loaded);

        // Blocks A to G: the file's bytes as far as it goes, the old bytes after.
        const std::size_t endAToG = std::min(c.size, kOffsetH);
        const std::string now = TemplateFileBytes(t.blocks);
        EXPECT_EQ(now.substr(8, endAToG - 8), file.substr(8, endAToG - 8));
        EXPECT_EQ(now.substr(endAToG, kOffsetH - endAToG),
                  before.substr(endAToG, kOffsetH - endAToG));
        if (english) {
            // 10500 ends inside block J, after its marker: the last 10 bytes of J are kept.
            EXPECT_EQ(BlocksHToJ(t.blocks).substr(0, 34), file.substr(kEnglishOffsetH, 34));
            EXPECT_EQ(BlocksHToJ(t.blocks).substr(34), before.substr(kOffsetH + 34, 10));
        } else {
            // The ATC files here all end before H, so the 44 bytes stay as they were. The missing
            // marker does not bring in the defaults of J when the file has no J at all.
            EXPECT_EQ(BlocksHToJ(t.blocks), before.substr(kOffsetH, 44));
        }
    }
}

TEST_F(TemplateFileTest, BlockJWithoutMarkerTakesItsDefaults) {
    Template t = ProgramStartTemplate();
    std::string file = PatternFile(8734, kTemplateTag, 8634);
    // Removes the marker and nothing else; the other 13 bytes of J keep the pattern, which must
    // then be ignored.
    file[8634] = 0;
    const std::string path = dir.File("nomarker.ATC");
    WriteBytes(path, file);
    ASSERT_EQ(ReadTemplateFile(t, path).result, ReadResult::Loaded);
    EXPECT_EQ(BlockBytes(&t.blocks.extraSettings, 14),
              std::string("\x40\x01\0\0\0\x01\x01\x01\0\0\0\0\0\0", 14));
    EXPECT_EQ(BlocksAToG(t.blocks), file.substr(8, kOffsetH - 8));
    // The block just before J is still taken from the file, so the defaults replace J alone.
    EXPECT_EQ(BlockBytes(&t.blocks.securityPassword, 10), file.substr(8624, 10));
}

TEST_F(TemplateFileTest, TrailingBytesAreIgnored) {
    Template a = ProgramStartTemplate();
    Template b = ProgramStartTemplate();
    const std::string file = PatternFile(8734, kTemplateTag, 8634);
    WriteBytes(dir.File("a.ATC"), file);
    // The added bytes are not zero, so they would show if any of them reached a block.
    WriteBytes(dir.File("b.ATC"), file + std::string(5000, '\x7F'));
    ASSERT_EQ(ReadTemplateFile(a, dir.File("a.ATC")).result, ReadResult::Loaded);
    ASSERT_EQ(ReadTemplateFile(b, dir.File("b.ATC")).result, ReadResult::Loaded);
    EXPECT_EQ(TemplateFileBytes(a.blocks), TemplateFileBytes(b.blocks));
}

// Another program has the file open for reading while it is saved over. POSIX replaces the name
// and the reader keeps the old file whole. Windows never replaces a file that is open, whatever
// the reader lets others do meanwhile (its share mode): the save is refused with its reason and
// the old file stays as it was.
struct ReaderCase {
    const char* what;
    unsigned long share;  // Windows' share mode
    bool refused;         // what the save must do
};

#ifdef _WIN32
// Ordered from the strictest share mode to the most generous one, which the test with the
// short-lived reader takes from the end of the list.
const ReaderCase kReaderCases[] = {
    {"a reader that shares reading only", FILE_SHARE_READ, true},
    {"a reader that shares reading and writing, as fopen does", FILE_SHARE_READ | FILE_SHARE_WRITE,
     true},
    {"a reader that shares everything", FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE,
     true},
};

// Owns the handle from construction on. Copying is ruled out because two owners would close the
// same handle twice.
class OpenReader {
public:
    OpenReader(const std::string& path, unsigned long share)
        : h_(CreateFileW(WidePath(path).c_str(), GENERIC_READ, share, nullptr, OPEN_EXISTING,
                         FILE_ATTRIBUTE_NORMAL, nullptr)) {}
    ~OpenReader() { Close(); }
    OpenReader(const OpenReader&) = delete;
    OpenReader& operator=(const OpenReader&) = delete;

    bool open() const { return h_ != INVALID_HANDLE_VALUE; }
    std::string ReadAll() {
        std::string bytes;
        // Goes back to the start first, so the contents can be read again after a save.
        SetFilePointer(h_, 0, nullptr, FILE_BEGIN);
        char buffer[4096];
        DWORD n = 0;
        // At the end of the file ReadFile succeeds with zero bytes, so both the result and the
        // count have to be tested.
        while (ReadFile(h_, buffer, sizeof buffer, &n, nullptr) && n > 0) {
            bytes.append(buffer, n);
        }
        return bytes;
    }
    void Close() {
        if (open()) {
            CloseHandle(h_);
            // Marks the handle as closed, so that the destructor does nothing after an explicit
            // Close.
            h_ = INVALID_HANDLE_VALUE;
        }
    }

private:
    HANDLE h_;
};
#else
const ReaderCase kReaderCases[] = {{"a reader with the file open", 0, false}};

// Same interface as the Windows class, so the tests need no conditions of their own. The share
// mode has no counterpart here and is ignored.
class OpenReader {
public:
    OpenReader(const std::string& path, unsigned long) : in_(path, std::ios::binary) {}
    bool open() const { return in_.is_open(); }
    std::string ReadAll() {
        in_.seekg(0);
        return std::string(std::istreambuf_iterator<char>(in_), {});
    }
    void Close() { in_.close(); }

private:
    std::ifstream in_;
};
#endif

TEST_F(TemplateFileTest, SavingOverAFileThatIsOpenForReadingNeverDamagesIt) {
    const Template older = ProgramStartTemplate();
    Template newer = ProgramStartTemplate();
    newer.blocks.comSettings.portIndex = 4;
    newer.blocks.menus[0].title[0] = 'M';
    const std::string oldBytes = TemplateFileBytes(older.blocks);
    const std::string newBytes = TemplateFileBytes(newer.blocks);
    const std::string path = dir.File("open.ATC");
    for (const ReaderCase& c : kReaderCases) {
        SCOPED_TRACE(c.what);
        // Puts the old contents back in each round, since the previous round ended with the newer
        // ones.
        ASSERT_TRUE(WriteTemplateFile(older, path));
        OpenReader reader(path, c.share);
        ASSERT_TRUE(reader.open());

        const WriteResult saved = WriteTemplateFile(newer, path);
        std::printf("  %s: %s\n", c.what,
                    saved ? "saved" : ("refused, " + ChineseText(saved.reason)).c_str());
        EXPECT_EQ(!saved, c.refused);
        if (saved) {
            EXPECT_EQ(ReadBytes(path), newBytes);
            // The reader's stream stays bound to the file it opened, even though the path now
            // leads to another one.
            EXPECT_EQ(reader.ReadAll(), oldBytes) << "the reader keeps the file it opened, whole";
        } else {
            // The refusal has to name the cause, and both the path and the open reader must still
            // give the old bytes.
            EXPECT_EQ(saved.reason, Message(MessageId::ReasonInUse));
            EXPECT_EQ(ReadBytes(path), oldBytes);
            EXPECT_EQ(reader.ReadAll(), oldBytes);
        }
        // A save that goes through a temporary file must clean it up after a refusal as well as
        // after a success.
        int files = 0;
        for ([[maybe_unused]] const auto& e : std::filesystem::directory_iterator(dir.Path())) {
            ++files;
        }
        EXPECT_EQ(files, 1) << "no temporary file is left";

        // Lets go before the second attempt, which shows that the refusal was due to the open file
        // and has no lasting effect.
        reader.Close();
        ASSERT_TRUE(WriteTemplateFile(newer, path)) << "once the reader has closed it";
        EXPECT_EQ(ReadBytes(path), newBytes);
    }
}

TEST_F(TemplateFileTest, AReaderThatLetsGoWithinAMomentDoesNotStopTheSave) {
    // Virus scanners and indexers hold a file for a moment; the save waits for them a little.
    const Template t = ProgramStartTemplate();
    const std::string path = dir.File("scanned.ATC");
    WriteBytes(path, "old contents");
    OpenReader reader(path, kReaderCases[std::size(kReaderCases) - 1].share);
    // Checked before the thread starts: a failed ASSERT leaves the test at once, and destroying a
    // std::thread that has not been joined ends the program.
    ASSERT_TRUE(reader.open());
    std::thread scanner([&reader] {
        std::this_thread::sleep_for(std::chrono::milliseconds(150));
        reader.Close();
    });
    const WriteResult saved = WriteTemplateFile(t, path);
    // The thread uses the reader by reference, so it must have finished before the reader goes out
    // of scope. The checks come after the join for the same reason as above.
    scanner.join();
    EXPECT_TRUE(saved) << saved.reason;
    EXPECT_EQ(ReadBytes(path), TemplateFileBytes(t.blocks));
}

TEST_F(TemplateFileTest, FailedWritesReportFailureAndKeepTheOldFile) {
    namespace fs = std::filesystem;
    const Template t = ProgramStartTemplate();

    const std::string readOnly = dir.File("ro.ATC");
    WriteBytes(readOnly, "old contents");
    fs::permissions(readOnly, fs::perms::owner_read | fs::perms::group_read);
    // A file that may not be written is refused even though its folder would allow replacing it by
    // a new one.
    EXPECT_EQ(WriteTemplateFile(t, readOnly).reason, Message(MessageId::ReasonReadOnly));
    EXPECT_EQ(ReadBytes(readOnly), "old contents");

    const WriteResult noFolder = WriteTemplateFile(t, dir.File("no/such/folder/x.ATC"));
    // The missing folders are not created on the way, which the count at the end confirms.
    EXPECT_FALSE(noFolder);
    EXPECT_EQ(noFolder.reason, Message(MessageId::ReasonFolderMissing));
    fs::create_directory(dir.File("folder.ATC"));
    EXPECT_EQ(WriteTemplateFile(t, dir.File("folder.ATC")).reason,
              Message(MessageId::ReasonIsFolder));

    // Nothing is left behind by the failed attempts, and a good save replaces the old file.
    const std::string good = dir.File("good.ATC");
    WriteBytes(good, "old contents");
    EXPECT_TRUE(WriteTemplateFile(t, good));
    EXPECT_EQ(ReadBytes(good).size(), 8734u);
    int files = 0;
    for ([[maybe_unused]] const auto& e : fs::directory_iterator(dir.Path())) {
        ++files;
    }
    // A temporary file left by any of the attempts above would raise this number.
    EXPECT_EQ(files, 3);  // ro.ATC, folder.ATC, good.ATC
}

}  // namespace
}  // namespace agk36
