// The few file calls the standard library lacks; the only platform-specific code of the core's
// file handling.
#pragma once

#include <cstdio>
#include <string>

namespace agk36 {

// Makes sure the data written to f has reached the disk.
bool SyncFileToDisk(std::FILE* f);
// Makes a rename in the folder of path durable; best effort.
void SyncDirectoryOf(const std::string& path);
// The process id, used for unique temporary names.
long SyncProcessId();

}  // namespace agk36
