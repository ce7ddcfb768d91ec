// Writing a whole file so that a failure never destroys what was there before.
#pragma once

#include <string>
#include <string_view>

namespace agk36 {

// Writes bytes to a temporary file beside path, flushes it to the disk, and only then puts it
// in place of path. Refuses to replace a file that is read-only or not a regular file. Returns
// false on any failure, leaving path as it was.
bool ReplaceFileContents(const std::string& path, std::string_view bytes);

}  // namespace agk36
