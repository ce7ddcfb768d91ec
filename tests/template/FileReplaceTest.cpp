// Saving a whole file: the temporary copy beside the target, its permissions, its name, and the
// copies that killed saves left behind.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <string>
#include <vector>

#include "support/MessagePrinting.h"
#include "support/TempDir.h"
#include "template/FilePath.h"
#include "template/FileReplace.h"
#include "template/FileSync.h"

#ifdef _WIN32
#include <windows.h>
#else
#include <fcntl.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>
#endif

namespace agk36 {
namespace {

using testing::ReadBytes;
using testing::TempDir;
using testing::WriteBytes;

namespace fs = std::filesystem;

// A directory iterator gives entries in no fixed order; sorting lets a test compare the result
// with a written-out list.
std::vector<std::string> Names(const fs::path& folder) {
    std::vector<std::string> names;
    for (const auto& e : fs::directory_iterator(folder)) {
        names.push_back(Utf8FromPath(e.path().filename()));
    }
    std::sort(names.begin(), names.end());
    return names;
}

#ifndef _WIN32
// Only the nine permission bits are kept, so the result compares directly with values such as
// 0600. If stat fails, the test is marked failed and the zeroed struct gives 0.
unsigned ModeOf(const std::string& path) {
    struct stat info {};
    EXPECT_EQ(stat(path.c_str(), &info), 0) << path;
    return info.st_mode & 0777u;
}

// Sets the file mode mask for one test and puts the old one back.
class MaskGuard {
public:
    // umask sets the new mask and returns the old one, so one call does both. The mask belongs to
    // the whole process; guards in one scope are undone in reverse order, which brings back the
    // first mask last.
    explicit MaskGuard(mode_t mask) : old_(umask(mask)) {}
    ~MaskGuard() { umask(old_); }

private:
    mode_t old_;
};
#endif

TEST(FileReplace, TheTemporaryFileHasItsPermissionsFromTheStart) {
#ifdef _WIN32
    GTEST_SKIP() << "permission bits and the file mode mask are POSIX's; Windows keeps only "
                    "read-only, tested in TheReadOnlyAttributeIsSetFromTheStart";
#else
    TempDir dir;
    const MaskGuard openMask(0);  // a mask that would let anyone read a plain new file
    for (const unsigned mode : {0600u, 0640u, 0644u}) {
        SCOPED_TRACE(mode);
        std::error_code error;
        const std::string path = dir.File("created-" + std::to_string(mode));
        // With the mask at 0 nothing is taken away from the requested mode, so the exact match
        // below shows that CreateNewFile asked for the right bits itself, before any later change
        // of permissions.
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
    // A second mode beside 0600 shows that the save takes over the target's own permissions and
    // does not give every file the same ones.
    fs::permissions(shared, static_cast<fs::perms>(0644));
    ASSERT_TRUE(ReplaceFileContents(shared, "new"));
    EXPECT_EQ(ModeOf(shared), 0644u);
    // Under 022 a plain new file, asked for as 0666, would come out as 0644. Getting 0600
    // therefore shows that the mask does not decide the mode of a fresh file.
    const MaskGuard usualMask(022);
    ASSERT_TRUE(ReplaceFileContents(dir.File("fresh.ATC"), "x"));
    EXPECT_EQ(ModeOf(dir.File("fresh.ATC")), 0600u);
#endif
}

#ifdef _WIN32
// Of the permission bits only the lack of write permission shows here: 0444 must give a read-only
// file and 0644 an ordinary one. The attribute is checked while the file is still open and empty,
// and the handle that created it must still be able to write.
TEST(FileReplace, TheReadOnlyAttributeIsSetFromTheStart) {
    TempDir dir;
    for (const unsigned mode : {0444u, 0644u}) {
        SCOPED_TRACE(mode);
        const std::string path = dir.File("created-" + std::to_string(mode));
        std::error_code error;
        std::FILE* f = CreateNewFile(path, mode, error);
        ASSERT_NE(f, nullptr) << error.message();
        const DWORD attributes = GetFileAttributesW(WidePath(path).c_str());
        EXPECT_EQ((attributes & FILE_ATTRIBUTE_READONLY) != 0, mode == 0444u);
        EXPECT_EQ(std::fwrite("abc", 1, 3, f), 3u) << "the handle that made it may write";
        EXPECT_EQ(std::fclose(f), 0);
        EXPECT_EQ(testing::ReadBytes(path), "abc");
        std::error_code again;
        EXPECT_EQ(CreateNewFile(path, mode, again), nullptr) << "never an existing file";
        EXPECT_EQ(again, std::errc::file_exists);
        // Windows can refuse to delete a read-only file, and TempDir ignores errors when it cleans
        // up, so the attribute is taken off first.
        SetFileAttributesW(WidePath(path).c_str(), FILE_ATTRIBUTE_NORMAL);
    }
}
#endif

// Ids of a process that has ended and of one that still runs, for the leftovers of saves.
class OtherProcesses {
public:
    OtherProcesses() {
#ifdef _WIN32
        // Both are this test program started suspended: it runs nothing.
        ended_ = Start(true);
        running_ = Start(false);
#else
        const pid_t child = fork();
        if (child == 0) {
            // _exit skips the exit handlers and the flushing of stdio buffers that the child
            // copied from the test program; a plain exit could print buffered test output twice.
            _exit(0);
        }
        // Until it is waited for, an ended child remains as a zombie that still holds its id. Only
        // after waitpid does the id belong to no process. If fork or the wait fails, ended_ stays
        // 0 and the test stops at its first assertions.
        if (child > 0 && waitpid(child, nullptr, 0) == child) {
            ended_ = child;
        }
        // Process 1 exists as long as the system runs, so nothing has to be started or stopped for
        // it.
        running_ = 1;  // init
#endif
    }
#ifdef _WIN32
    // A suspended process never ends by itself, so it would outlive the tests. TerminateProcess
    // only starts the ending, hence the wait before the handle is closed.
    ~OtherProcesses() {
        if (runningHandle_ != nullptr) {
            TerminateProcess(runningHandle_, 0);
            WaitForSingleObject(runningHandle_, INFINITE);
            CloseHandle(runningHandle_);
        }
    }
#endif
    OtherProcesses(const OtherProcesses&) = delete;
    OtherProcesses& operator=(const OtherProcesses&) = delete;

    long ended() const {
        return ended_;
    }
    long running() const {
        return running_;
    }

private:
#ifdef _WIN32
    // Starts a suspended copy of this program and returns its id, or 0 if that fails. With end
    // set, the copy is ended and waited for before the id is returned; otherwise it stays
    // suspended until the destructor ends it.
    long Start(bool end) {
        wchar_t self[MAX_PATH];
        if (GetModuleFileNameW(nullptr, self, MAX_PATH) == 0) {
            return 0;
        }
        STARTUPINFOW startup{};
        startup.cb = sizeof startup;
        PROCESS_INFORMATION info{};
        if (!CreateProcessW(self, nullptr, nullptr, nullptr, FALSE, CREATE_SUSPENDED, nullptr,
                            nullptr, &startup, &info)) {
            return 0;
        }
        // Closing the thread's handle does not end the thread; it only gives up a handle that is
        // not needed here.
        CloseHandle(info.hThread);
        if (end) {
            TerminateProcess(info.hProcess, 0);
            WaitForSingleObject(info.hProcess, INFINITE);
            CloseHandle(info.hProcess);  // the id is free from here on
        } else {
            // The open handle is what the destructor ends the process with, and while it is open
            // Windows cannot give the id to another process.
            runningHandle_ = info.hProcess;
        }
        return static_cast<long>(info.dwProcessId);
    }

    HANDLE runningHandle_ = nullptr;
#endif
    long ended_ = 0;
    long running_ = 0;
};

// Puts three temporary copies in the folder and saves t.ATC once. Only the copy that belongs to
// t.ATC and to an ended process may go: one of the others belongs to a process still running, the
// other to a different file.
TEST(FileReplace, CopiesLeftByKilledSavesOfTheSameFileAreRemoved) {
    TempDir dir;
    const OtherProcesses processes;
    ASSERT_GT(processes.ended(), 0);
    ASSERT_GT(processes.running(), 0);
    // Checks the two ids first, so that a wrong answer about a process is not mistaken for a fault
    // in the removal.
    EXPECT_FALSE(ProcessIsRunning(processes.ended()));
    EXPECT_TRUE(ProcessIsRunning(processes.running()));
    // A process that has ended: its temporary copy is a leftover.
    const std::string dead = TemporaryNameFor("t.ATC", processes.ended(), 3);
    const std::string running = TemporaryNameFor("t.ATC", processes.running(), 0);  // under way
    const std::string otherFile = TemporaryNameFor("u.ATC", processes.ended(), 0);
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
    // Stops at 83 characters, 249 bytes, since one more would make 252; with the extension the
    // name has 253 bytes.
    while (wide.size() + 3 <= 251) {
        wide += "模";
    }
    wide += ".ATC";
    for (const std::string& name : {ascii, wide}) {
        SCOPED_TRACE(name.size());
        // Large numbers for the process and the copy make the limit hold for long temporary names
        // too, not just for those of a first save.
        const std::string temp = TemporaryNameFor(name, 4194304, 4000000000u);
        EXPECT_LE(temp.size(), 255u);
        EXPECT_EQ(temp.find(TemporaryNamePrefix(name)), 0u);
        const WriteResult written = ReplaceFileContents(dir.File(name), "saved");
        EXPECT_TRUE(written) << written.reason;
        EXPECT_EQ(ReadBytes(dir.File(name)), "saved");
    }
    // A cut never leaves half a character; "~" and a hash of the whole name follow it.
    const std::string prefix = TemporaryNamePrefix(wide);
    // Takes off the first byte and the last 25 of the prefix, which leaves the part kept from the
    // name. That part holds three-byte characters only, so a length divisible by 3 means none was
    // cut. The check for "~" right after it confirms that the offsets fit the layout.
    const std::string stem = prefix.substr(1, prefix.size() - 1 - 8 - 17);
    EXPECT_EQ(stem.size() % 3, 0u);
    EXPECT_EQ(prefix[1 + stem.size()], '~');
    // Two long names that differ only past the cut keep hidden names of their own.
    std::string port1 = std::string(240, 'n') + "-COM1.TXT";
    std::string port2 = std::string(240, 'n') + "-COM2.TXT";
    EXPECT_NE(TemporaryNamePrefix(port1), TemporaryNamePrefix(port2));
    // rfind from position 0 looks at the very start only: the prefix for COM1 must not begin with
    // the one for COM2, or a temporary copy of one file could be taken for a copy of the other.
    EXPECT_EQ(TemporaryNamePrefix(port1).rfind(TemporaryNamePrefix(port2), 0), std::string::npos);
    EXPECT_EQ(Names(dir.Path()).size(), 2u) << "no temporary file is left";
}

TEST(FileReplace, FailuresSayWhy) {
    EXPECT_EQ(WriteErrorReason(std::make_error_code(std::errc::no_space_on_device)),
              Message(MessageId::ReasonDiskFull));
    EXPECT_EQ(WriteErrorReason(std::make_error_code(std::errc::read_only_file_system)),
              Message(MessageId::ReasonReadOnly));
    EXPECT_EQ(WriteErrorReason(std::make_error_code(std::errc::no_such_file_or_directory)),
              Message(MessageId::ReasonFolderMissing));
    EXPECT_EQ(WriteErrorReason(std::make_error_code(std::errc::device_or_resource_busy)),
              Message(MessageId::ReasonInUse));
#ifdef _WIN32
    // Windows' own codes mean the same conditions, and keep the system's text.
    const std::pair<DWORD, Message> windowsCases[] = {
        {ERROR_PATH_NOT_FOUND, Message(MessageId::ReasonFolderMissing)},
        {ERROR_ACCESS_DENIED, Message(MessageId::ReasonNoPermissionToWrite)},
        {ERROR_SHARING_VIOLATION, Message(MessageId::ReasonInUse)},
        {ERROR_DISK_FULL, Message(MessageId::ReasonDiskFull)},
        {ERROR_WRITE_PROTECT, Message(MessageId::ReasonReadOnly)},
        {ERROR_FILENAME_EXCED_RANGE, Message(MessageId::ReasonNameTooLong)},
    };
    for (const auto& [code, reason] : windowsCases) {
        SCOPED_TRACE(code);
        EXPECT_EQ(WriteErrorReason(WindowsError(code)), reason);
        // The text must come from the system and not be the bare fallback with the number in it.
        EXPECT_NE(WindowsError(code).message(), "Windows error " + std::to_string(code));
    }
    // Comparing with std::errc goes through the code's portable condition, so callers can test for
    // an existing file in the same way on every system. A code without such a counterpart stays in
    // the "windows" category, as the next check shows.
    EXPECT_EQ(WindowsError(ERROR_FILE_EXISTS), std::errc::file_exists);
    EXPECT_EQ(WindowsError(ERROR_INVALID_FUNCTION).default_error_condition().category().name(),
              std::string("windows"));
#endif
    TempDir dir;
    // The temporary file goes beside the target, so a missing folder already fails the save before
    // any content is written.
    const WriteResult missing = ReplaceFileContents(dir.File("no/such/x.ATC"), "x");
    EXPECT_FALSE(missing);
    EXPECT_EQ(missing.reason, Message(MessageId::ReasonFolderMissing));
}

TEST(FileReplace, ALockedFolderSaysWhy) {
#ifdef _WIN32
    GTEST_SKIP() << "a folder without write permission needs an access list on Windows";
#else
    if (geteuid() == 0) {
        GTEST_SKIP() << "root writes into any folder, so no folder is locked for this test";
    }
    TempDir dir;
    fs::create_directory(dir.File("locked"));
    // Read and execute let the folder be listed and entered, but without write no file can be made
    // in it. The folder stays empty, and removing an empty folder needs write permission only in
    // its parent, so TempDir can still clean up.
    fs::permissions(dir.File("locked"), fs::perms::owner_read | fs::perms::owner_exec);
    EXPECT_EQ(ReplaceFileContents(dir.File("locked/x.ATC"), "x").reason,
              Message(MessageId::ReasonNoPermissionToWrite));
#endif
}

// The save's own write goes to /dev/full, a device that refuses every byte with "no space":
// the writer puts the device under the temporary file's descriptor, so the flush and the error
// mapping that follow are the real ones.
TEST(FileReplace, AFullDiskSaysWhyAndLeavesTheOldFile) {
#ifdef _WIN32
    GTEST_SKIP() << "Windows has no device that is always full like /dev/full";
#else
    if (!fs::exists("/dev/full")) {
        GTEST_SKIP() << "this system has no /dev/full";
    }
    TempDir dir;
    const std::string target = dir.File("x.ATC");
    WriteBytes(target, "old");
    // Records that fputs itself succeeded. The three bytes fit in the stdio buffer, so the device
    // refuses them only at the later flush; this shows that the reported error comes from there
    // and not from the writer.
    bool wrote = false;
    const WriteResult result = ReplaceFileUsing(target, [&](std::FILE* f, const std::string&) {
        const int full = ::open("/dev/full", O_WRONLY);
        // After dup2 the stream's descriptor refers to the device, while the temporary file keeps
        // its name in the folder and still has to be removed by the failed save.
        if (full < 0 || ::dup2(full, fileno(f)) < 0) {
            return LastSystemError();
        }
        ::close(full);
        wrote = std::fputs("new", f) != EOF;
        return std::error_code();
    });
    EXPECT_TRUE(wrote);
    EXPECT_FALSE(result);
    EXPECT_EQ(result.reason, Message(MessageId::ReasonDiskFull));
    EXPECT_EQ(ReadBytes(target), "old");
    // No temporary file is left beside it.
    EXPECT_EQ(std::distance(fs::directory_iterator(dir.Path()), fs::directory_iterator()), 1);
#endif
}

// Text written before and after the silenced scope must come through in order, and the line inside
// it must vanish. The inner braces end the silence before the last write.
TEST(FileSync, StandardErrorIsSilencedForAWhileAndThenBack) {
    ::testing::internal::CaptureStderr();
    std::fputs("before ", stderr);
    {
        const StandardErrorSilenced quiet;
        std::fputs("[ERROR] a library's own line", stderr);
    }
    std::fputs("after", stderr);
    // The capture sees only what has left the stdio buffer, so anything still held there is pushed
    // out before it is read.
    std::fflush(stderr);
    EXPECT_EQ(::testing::internal::GetCapturedStderr(), "before after");
}

}  // namespace
}  // namespace agk36
