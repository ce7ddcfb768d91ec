// Checks on a file before it is opened for reading: a named pipe or a device would block the
// open or the read for ever, and a folder cannot be read as a file.
#pragma once

#include <optional>
#include <string>

#include "seams/Message.h"

namespace agk36 {

// Why path cannot be read as a file (no such file, a folder, a named pipe, ...: a reason of the
// catalogue, or the system's own text), or nothing when it is a regular file (or a link to one).
// Looks at the file without reading it: on Windows it is opened with no access asked, which never
// waits.
std::optional<Message> ReadableFileProblem(const std::string& path);

// Whether anything answers to path: a file, a folder, a device or a pipe (std::filesystem sees
// no Windows device or pipe).
bool PathExists(const std::string& path);

}  // namespace agk36
