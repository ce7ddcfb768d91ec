// The few file calls the standard library lacks; with FilePath and FileCheck the only
// platform-specific code of the core's file handling. File names are UTF-8 (see FilePath.h).
#pragma once

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <string>
#include <system_error>

namespace agk36 {

// Makes sure the data written to f has reached the disk (fsync, FlushFileBuffers). On failure
// errno says why.
bool SyncFileToDisk(std::FILE* f);
// Makes a rename in the folder of path durable; best effort. (Windows: MoveIntoPlace is durable
// by itself.)
void SyncDirectoryOf(const std::string& path);
// The process id, used for unique temporary names.
long SyncProcessId();
// Whether a process with this id still runs (true when that cannot be told).
bool ProcessIsRunning(long pid);

// Reads at most limit bytes from the start of a regular file into bytes. The file is opened so
// that a named pipe or a device cannot block, and anything but a regular file is refused. On
// failure returns the error.
std::error_code ReadFileStart(const std::string& path, std::size_t limit, std::string& bytes);

// Creates a file that does not exist yet, for writing, with the given permission bits from the
// start (no other process can open it with wider rights in between). Nothing and the error when
// it cannot. Windows has one permission bit a file carries: without any write bit the file is
// created read-only.
std::FILE* CreateNewFile(const std::string& path, unsigned permissions, std::error_code& error);
// The permission bits a new file gets here: 0666 less the process's file mode mask.
unsigned NewFilePermissions();

// Whether this process may open the existing file at path for writing; the error when not. On
// Windows a file that another program holds open without letting others write reads as
// std::errc::device_or_resource_busy.
std::error_code CheckCanWrite(const std::string& path);

// Puts the complete file from in the place of to in one step: to is then the new file, and on
// failure it is still the old one, never a part or nothing. Durable once it returns. On Windows a
// target that another program holds open is tried again for half a second (virus scanners and
// indexers open files for a moment); when it stays held the error reads as
// std::errc::device_or_resource_busy.
std::error_code MoveIntoPlace(const std::string& from, const std::string& to);

// The files a receive keeps for itself beside a data file (its lock, the records it is
// receiving, the partial file) are opened without following a link, and only when they are
// regular files of this user that nobody else may read or write: a link or a file planted by
// someone else could otherwise send the records elsewhere or read another file into ours.
enum class OwnFileProblem {
    None,
    Link,          // a symbolic link (or another reparse point on Windows)
    NotRegular,    // a folder, a pipe, a device
    OtherOwner,    // owned by another user
    OpenToOthers,  // others may read or write it (anything beyond 0600)
    System,        // the open itself failed: error says why
};

enum class OwnFileAccess {
    Read,    // an existing file, to read
    Append,  // read and add at the end; created 0600 when missing (created says so)
    Lock,    // read and write, created 0600 when missing; for TryLockFile
};

struct OwnFile {
    std::FILE* file = nullptr;  // the caller closes it
    OwnFileProblem problem = OwnFileProblem::None;
    std::error_code error;  // with OwnFileProblem::System
    bool created = false;
};

// Opens path as above. Nothing (and the problem) when it is not such a file. On Windows the
// owner and permission bits are not looked at: the folder's access rules decide there.
OwnFile OpenOwnFile(const std::string& path, OwnFileAccess access);

// Takes an exclusive advisory lock on the whole of an open file without waiting (flock,
// LockFileEx); it lasts until the file is closed. std::errc::resource_unavailable_try_again when
// another open file holds it (in this process too), another error when locks cannot be taken.
std::error_code TryLockFile(std::FILE* f);

// Lets go of a lock taken with TryLockFile and removes its file, so that nobody locks the old
// file after us. POSIX removes the name while the lock is still held (a waiter then finds its
// lock on a file no longer of that name and tries again); Windows cannot remove an open file, so
// there the file is closed first and removed only when no waiter holds it open, since the lock
// files are opened without sharing deletion.
void UnlockAndRemoveLockFile(std::FILE* f, const std::string& path);

// Whether the file path names (after following links) belongs to this user. True when that
// cannot be told (Windows, where access rules stand in for it).
bool OwnedByUser(const std::string& path);

// The identity of the file path names (after following links) as "device-inode" (the volume and
// file index on Windows): a rename keeps it, a new file gets another. Empty when missing.
std::string FileIdentity(const std::string& path);
std::string FileIdentity(std::FILE* f);

// Cuts an open file back to size bytes (after flushing what f holds); false and errno when it
// cannot.
bool TruncateFile(std::FILE* f, std::uintmax_t size);

// Space left for this user in the folder of path; max when it cannot be told.
std::uintmax_t SpaceAvailableBeside(const std::string& path);

// While it lives, what the process writes to its standard error goes nowhere. For a library
// that reports its own failures there, naming our hidden temporary files, while the caller
// tells the user what went wrong in the program's words.
class StandardErrorSilenced {
public:
    StandardErrorSilenced();
    ~StandardErrorSilenced();
    StandardErrorSilenced(const StandardErrorSilenced&) = delete;
    StandardErrorSilenced& operator=(const StandardErrorSilenced&) = delete;

private:
    int saved_ = -1;  // the standard error as it was, put back at the end
};

// The error of the last failed C library call.
std::error_code LastSystemError();

#ifdef _WIN32
// A Windows error code (GetLastError) as an error_code: its text is the system's own, and it
// compares equal to the std::errc it means (ERROR_ACCESS_DENIED to permission_denied,
// ERROR_SHARING_VIOLATION to device_or_resource_busy, ...).
std::error_code WindowsError(unsigned long code);
#endif

}  // namespace agk36
