// The few file calls the standard library lacks; with FilePath and FileCheck the only
// platform-specific code of the core's file handling. File names are UTF-8 (see FilePath.h).
#pragma once

#include <cstddef>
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

// The error of the last failed C library call.
std::error_code LastSystemError();

#ifdef _WIN32
// A Windows error code (GetLastError) as an error_code: its text is the system's own, and it
// compares equal to the std::errc it means (ERROR_ACCESS_DENIED to permission_denied,
// ERROR_SHARING_VIOLATION to device_or_resource_busy, ...).
std::error_code WindowsError(unsigned long code);
#endif

}  // namespace agk36
