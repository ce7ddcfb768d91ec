// The few file calls the standard library lacks; the only platform-specific code of the core's
// file handling.
#pragma once

#include <cstddef>
#include <cstdio>
#include <string>
#include <system_error>

namespace agk36 {

// Makes sure the data written to f has reached the disk.
bool SyncFileToDisk(std::FILE* f);
// Makes a rename in the folder of path durable; best effort.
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
// it cannot.
std::FILE* CreateNewFile(const std::string& path, unsigned permissions, std::error_code& error);
// The permission bits a new file gets here: 0666 less the process's file mode mask.
unsigned NewFilePermissions();

// The error of the last failed C library call.
std::error_code LastSystemError();

}  // namespace agk36
