// Checks on a file before it is opened for reading: a named pipe or a device would block the
// open or the read for ever, and a folder cannot be read as a file.
#pragma once

#include <optional>
#include <string>

namespace agk36 {

// Why path cannot be read as a file ("no such file", "is a folder", "is a named pipe, not a
// file", ...), or nothing when it is a regular file (or a link to one). Looks at the file
// without opening it.
std::optional<std::string> ReadableFileProblem(const std::string& path);

}  // namespace agk36
