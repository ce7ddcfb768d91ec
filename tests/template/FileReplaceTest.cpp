// Saving a whole file: the temporary copy beside the target, its permissions, its name, and the
// copies that killed saves left behind.
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <filesystem>
#include <string>
#include <vector>

#include "support/TempDir.h"
#include "template/FileReplace.h"
#include "template/FileSync.h"

namespace agk36 {
namespace {

using testing::ReadBytes;
using testing::TempDir;
using testing::WriteBytes;

namespace fs = std::filesystem;

unsigned ModeOf(const std::string& path) {
    struct stat info {};
    EXPECT_EQ(stat(path.c_str(), &info), 0) << path;
    return info.st_mode & 0777u;
}

std::vector<std::string> Names(const fs::path& folder) {
    std::vector<std::string> names;
    for (const auto& e : fs::directory_iterator(folder)) {
        names.push_back(e.path().filename().string());
    }
    std::sort(names.begin(), names.end());
    return names;
}

// Sets the file mode mask for one test and puts the old one back.
class MaskGuard {
public:
    explicit MaskGuard(mode_t mask) : old_(umask(mask)) {}
    ~MaskGuard() { umask(old_); }

private:
    mode_t old_;
};

TEST(FileReplace, TheTemporaryFileHasItsPermissionsFromTheStart) {
    TempDir dir;
    const MaskGuard openMask(0);  // a mask that would let anyone read a plain new file
    for (const unsigned mode : {0600u, 0640u, 0644u}) {
        SCOPED_TRACE(mode);
        std::error_code error;
        const std::string path = dir.File("created-" + std::to_string(mode));
        std::FILE* f = CreateNewFile(path, mode, error);
        ASSERT_NE(f, nullptr) << error.message();
        EXPECT_EQ(ModeOf(path), mode) << "before anything is written";
        std::fclose(f);
        std::error_code again;
        EXPECT_EQ(CreateNewFile(path, mode, again), nullptr) << "never an existing file";
        EXPECT_EQ(again, std::errc::file_exists);
    }
    // A saved file keeps its own permissions; a new one, which carries the password, is
    // private whatever the mask.
    const std::string secret = dir.File("secret.ATC");
    WriteBytes(secret, "old");
    fs::permissions(secret, fs::perms::owner_read | fs::perms::owner_write);
    ASSERT_TRUE(ReplaceFileContents(secret, "new"));
    EXPECT_EQ(ModeOf(secret), 0600u);
    EXPECT_EQ(ReadBytes(secret), "new");
    const std::string shared = dir.File("shared.ATC");
    WriteBytes(shared, "old");
    fs::permissions(shared, static_cast<fs::perms>(0644));
    ASSERT_TRUE(ReplaceFileContents(shared, "new"));
    EXPECT_EQ(ModeOf(shared), 0644u);
    const MaskGuard usualMask(022);
    ASSERT_TRUE(ReplaceFileContents(dir.File("fresh.ATC"), "x"));
    EXPECT_EQ(ModeOf(dir.File("fresh.ATC")), 0600u);
}

TEST(FileReplace, CopiesLeftByKilledSavesOfTheSameFileAreRemoved) {
    TempDir dir;
    // A process that has ended: its temporary copy is a leftover.
    const pid_t child = fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
        _exit(0);
    }
    ASSERT_EQ(waitpid(child, nullptr, 0), child);
    const std::string dead = TemporaryNameFor("t.ATC", child, 3);
    const std::string running = TemporaryNameFor("t.ATC", 1, 0);  // a save still under way
    const std::string otherFile = TemporaryNameFor("u.ATC", child, 0);
    for (const std::string& name : {dead, running, otherFile}) {
        WriteBytes(dir.File(name), "password inside");
    }
    ASSERT_TRUE(ReplaceFileContents(dir.File("t.ATC"), "saved"));
    EXPECT_EQ(Names(dir.Path()), (std::vector<std::string>{running, otherFile, "t.ATC"}));
}

TEST(FileReplace, LongNamesUpToTheLimitCanBeSaved) {
    TempDir dir;
    // 255 bytes, the longest name a folder holds; one with three-byte characters cut anywhere.
    const std::string ascii = std::string(251, 'n') + ".ATC";
    std::string wide;
    while (wide.size() + 3 <= 251) {
        wide += "模";
    }
    wide += ".ATC";
    for (const std::string& name : {ascii, wide}) {
        SCOPED_TRACE(name.size());
        const std::string temp = TemporaryNameFor(name, 4194304, 4000000000u);
        EXPECT_LE(temp.size(), 255u);
        EXPECT_EQ(temp.find(TemporaryNamePrefix(name)), 0u);
        const WriteResult written = ReplaceFileContents(dir.File(name), "saved");
        EXPECT_TRUE(written) << written.reason;
        EXPECT_EQ(ReadBytes(dir.File(name)), "saved");
    }
    // A cut never leaves half a character.
    const std::string prefix = TemporaryNamePrefix(wide);
    const std::string stem = prefix.substr(1, prefix.size() - 1 - 8);
    EXPECT_EQ(stem.size() % 3, 0u);
    EXPECT_EQ(Names(dir.Path()).size(), 2u) << "no temporary file is left";
}

TEST(FileReplace, FailuresSayWhy) {
    EXPECT_EQ(WriteErrorReason(std::make_error_code(std::errc::no_space_on_device)), "disk full");
    EXPECT_EQ(WriteErrorReason(std::make_error_code(std::errc::read_only_file_system)),
              "read-only");
    EXPECT_EQ(WriteErrorReason(std::make_error_code(std::errc::no_such_file_or_directory)),
              "folder missing");
    TempDir dir;
    const WriteResult missing = ReplaceFileContents(dir.File("no/such/x.ATC"), "x");
    EXPECT_FALSE(missing);
    EXPECT_EQ(missing.reason, "folder missing");
    if (geteuid() != 0) {  // root writes anywhere
        fs::create_directory(dir.File("locked"));
        fs::permissions(dir.File("locked"), fs::perms::owner_read | fs::perms::owner_exec);
        EXPECT_EQ(ReplaceFileContents(dir.File("locked/x.ATC"), "x").reason,
                  "no permission to write there");
    }
    if (fs::exists("/dev/full")) {  // a device that is always full
        std::error_code error;
        std::FILE* f = std::fopen("/dev/full", "wb");
        ASSERT_NE(f, nullptr);
        const bool flushed = std::fputc('x', f) != EOF && std::fflush(f) == 0;
        if (!flushed) {
            error = LastSystemError();
        }
        std::fclose(f);
        EXPECT_EQ(WriteErrorReason(error), "disk full");
    }
}

}  // namespace
}  // namespace agk36
