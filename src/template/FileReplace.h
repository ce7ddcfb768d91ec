// Writing a whole file so that a failure never destroys what was there before.
#pragma once

#include <cstddef>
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
// The same, with beforeMove called once the complete temporary file is on the disk and just
// before it takes path's place: an error it returns stops the replace (path stays as it was).
// A caller notes there what the rename is about to do, for a recovery after a kill.
using BeforeMove = std::function<std::error_code(const std::string& tempPath)>;
WriteResult ReplaceFileUsing(const std::string& path, const FileWriter& write,
                             const BeforeMove& beforeMove);

// A file name shortened to at most limit bytes for a hidden name built on it. A name that fits
// stays as it is; a longer one is cut (never inside a UTF-8 character) and ends with "~" and a
// hash of the whole name, so that two long names that start alike ("...-COM1.TXT",
// "...-COM2.TXT") never share their hidden names.
std::string ShortenedName(const std::string& name, std::size_t limit);

// The hidden temporary name a save of target uses beside it: "." + the name + ".saving-PID-N",
// the name cut short (at a character boundary) when the whole would pass 255 bytes.
std::string TemporaryNameFor(const std::string& targetName, long processId, unsigned counter);
// The part every temporary name of target starts with.
std::string TemporaryNamePrefix(const std::string& targetName);

}  // namespace agk36
