// Writing a whole file so that a failure never destroys what was there before.
#pragma once

#include <cstdio>
#include <functional>
#include <string>
#include <string_view>
#include <system_error>

#include "seams/Message.h"

namespace agk36 {

// The outcome of a write: done, or the reason it failed (folder missing, read-only, disk full:
// a reason of the catalogue, or the system's own text).
struct WriteResult {
    bool ok = true;
    Message reason;
    explicit operator bool() const { return ok; }
};

// The reason for a failed write, as the messages give it.
Message WriteErrorReason(const std::error_code& error);

// Writes bytes to a temporary file beside path, flushes it to the disk, and only then puts it
// in place of path. Refuses to replace a file that is read-only or not a regular file. On any
// failure path stays as it was and the result says why.
//
// The temporary file has the permissions the target will have from the moment it exists: an
// existing target's own, or 0600 for a new one (the files written here carry the terminal's
// security password). Its name stays within the 255-byte limit of a name. Temporary files that
// earlier saves of the same file left behind when they were killed are removed.
WriteResult ReplaceFileContents(const std::string& path, std::string_view bytes);

// The same with the contents written by write, given the open temporary file and its name (a
// writer that opens the file by its name itself may use that instead); a write that fails
// returns its error, and path stays as it was.
using FileWriter = std::function<std::error_code(std::FILE* file, const std::string& tempPath)>;
WriteResult ReplaceFileUsing(const std::string& path, const FileWriter& write);

// The hidden temporary name a save of target uses beside it: "." + the name + ".saving-PID-N",
// the name cut short (at a character boundary) when the whole would pass 255 bytes.
std::string TemporaryNameFor(const std::string& targetName, long processId, unsigned counter);
// The part every temporary name of target starts with.
std::string TemporaryNamePrefix(const std::string& targetName);

}  // namespace agk36
