/*
 * Replaces a file by writing a temporary one in the same folder, forcing it to the disk and
 * renaming it over the target. ReplaceFileUsing does the work in a fixed order: check the target,
 * clear old leftovers, create, write, flush, sync, close, call the hook, move. A failure after the
 * temporary file is created leads to its removal, with the target not yet touched. Names of
 * temporary files carry the process id, which is how a later save recognises those whose process
 * has ended.
 */
#include "FileReplace.h"

#include <atomic>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <optional>
#include <system_error>

#include "FilePath.h"
#include "FileStamp.h"
#include "FileSync.h"

namespace agk36 {

namespace fs = std::filesystem;

namespace {

constexpr std::size_t kNameLimit = 255;
constexpr char kSavingTag[] = ".saving-";
// Room for the tag, a process id and a counter after the name.
constexpr std::size_t kSuffixRoom = sizeof(kSavingTag) - 1 + 20 + 1 + 10;

// Read-only means that no write bit is set for anybody. A file that only some may write passes
// here and is left to CheckCanWrite.
bool IsReadOnly(fs::perms p) {
    return (p & (fs::perms::owner_write | fs::perms::group_write | fs::perms::others_write)) ==
           fs::perms::none;
}

// A name inside a folder, from UTF-8 (a whole path goes through PathFromUtf8).
fs::path EntryName(const std::string& name) {
    return fs::path(std::u8string(name.begin(), name.end()));
}

WriteResult Failed(Message reason) {
    return {false, std::move(reason)};
}

// Temporary files of earlier saves of the same file whose process is gone: a save that was
// killed left them. Those of a save still running elsewhere stay.
void RemoveLeftovers(const fs::path& target) {
    const fs::path folder = target.parent_path().empty() ? fs::path(".") : target.parent_path();
    const std::string prefix = TemporaryNamePrefix(Utf8FromPath(target.filename()));
    std::error_code ec;
    // Clearing up is optional: an error while listing the folder just ends the loop, and the save
    // goes on.
    for (fs::directory_iterator it(folder, ec), end; !ec && it != end; it.increment(ec)) {
        const std::string name = Utf8FromPath(it->path().filename());
        if (name.size() <= prefix.size() || name.compare(0, prefix.size(), prefix) != 0) {
            continue;
        }
        // ".saving-PID-N": the process id up to the next '-'.
        const std::string rest = name.substr(prefix.size());
        const std::size_t dash = rest.find('-');
        // This decides what gets deleted, so the rest must be digits, a dash and then nothing but
        // digits. For "1234-7" dash is 4 and the first non-digit is also at 4; "1234-7.bak" is
        // left alone.
        if (dash == std::string::npos || dash == 0 ||
            rest.find_first_not_of("0123456789") != dash ||
            rest.find_first_not_of("0123456789", dash + 1) != std::string::npos) {
            continue;
        }
        const long pid = std::strtol(rest.substr(0, dash).c_str(), nullptr, 10);
        // A file with this process's own id counts as left behind, so saves of the same target
        // within one process must follow one another.
        if (pid == SyncProcessId() || !ProcessIsRunning(pid)) {
            std::error_code removeError;
            fs::remove(it->path(), removeError);
        }
    }
}

}  // namespace

Message WriteErrorReason(const std::error_code& error) {
    // Comparing with std::errc works for errno values and for Windows codes alike, since the
    // Windows category translates its codes for such comparisons.
    if (error == std::errc::no_such_file_or_directory || error == std::errc::not_a_directory) {
        return Message(MessageId::ReasonFolderMissing);
    }
    if (error == std::errc::permission_denied || error == std::errc::operation_not_permitted) {
        return Message(MessageId::ReasonNoPermissionToWrite);
    }
    if (error == std::errc::read_only_file_system) {
        return Message(MessageId::ReasonReadOnly);
    }
    if (error == std::errc::device_or_resource_busy) {
        return Message(MessageId::ReasonInUse);
    }
    if (error == std::errc::no_space_on_device) {
        return Message(MessageId::ReasonDiskFull);
    }
#ifdef EDQUOT
    // std::errc has no name for this error, so the raw number is compared. The category is checked
    // as well, because the same number means something else in another one.
    if (error.value() == EDQUOT && error.category() == std::generic_category()) {
        return Message(MessageId::ReasonDiskQuota);
    }
#endif
    if (error == std::errc::filename_too_long) {
        return Message(MessageId::ReasonNameTooLong);
    }
    return Message::Verbatim(error.message());
}

std::string ShortenedName(const std::string& name, std::size_t limit) {
    if (name.size() <= limit) {
        return name;
    }
    // One "~", sixteen hex digits and the terminator.
    char tail[18];
    std::snprintf(tail, sizeof tail, "~%016llx", static_cast<unsigned long long>(HashBytes(name)));
    const std::size_t tailSize = sizeof tail - 1;
    // For a limit of 215 and a name of 300 bytes, 198 bytes are kept and the tail adds 17.
    // name[keep] stays in range because the name is longer than the limit.
    std::size_t keep = limit > tailSize ? limit - tailSize : 0;
    // Never cut a UTF-8 character in half.
    while (keep > 0 && (static_cast<unsigned char>(name[keep]) & 0xC0) == 0x80) {
        // Bytes of the form 10xxxxxx continue a character. If byte 198 is the last of three, keep
        // goes back to 196 and the whole character is dropped.
        --keep;
    }
    return name.substr(0, keep) + tail;
}

std::string TemporaryNamePrefix(const std::string& targetName) {
    // The suffix room is 8 + 20 + 1 + 10 = 39 bytes and the leading dot takes one, which leaves
    // 215 for the name.
    return "." + ShortenedName(targetName, kNameLimit - kSuffixRoom - 1) + kSavingTag;
}

std::string TemporaryNameFor(const std::string& targetName, long processId, unsigned counter) {
    // RemoveLeftovers parses this form, so a change here needs the same change there.
    return TemporaryNamePrefix(targetName) + std::to_string(processId) + "-" +
           std::to_string(counter);
}

WriteResult ReplaceFileContents(const std::string& path, std::string_view bytes) {
    return ReplaceFileUsing(path, [bytes](std::FILE* f, const std::string&) {
        // Empty contents are valid: zero bytes asked and zero written is a success.
        if (std::fwrite(bytes.data(), 1, bytes.size(), f) != bytes.size()) {
            return LastSystemError();
        }
        return std::error_code();
    });
}

WriteResult ReplaceFileUsing(const std::string& pathText, const FileWriter& write) {
    return ReplaceFileUsing(pathText, write, nullptr);
}

WriteResult ReplaceFileUsing(const std::string& pathText, const FileWriter& write,
                             const BeforeMove& beforeMove) {
    std::error_code ec;
    fs::path target = PathFromUtf8(pathText);
    // An empty path, or one that ends in a separator, has no file name.
    if (target.filename().empty()) {
        return Failed(Message(MessageId::ReasonIsFolder));
    }
    const fs::file_status status = fs::status(target, ec);
    const bool exists = !ec && fs::exists(status);
    // A file's own permissions are kept; a new one is private.
    unsigned finalPerms = 0;
    unsigned tempPerms = 0600;
    if (exists) {
        if (fs::is_directory(status)) {
            return Failed(Message(MessageId::ReasonIsFolder));
        }
        if (!fs::is_regular_file(status)) {
            return Failed(Message(MessageId::ReasonNotRegularFile));
        }
        if (IsReadOnly(status.permissions())) {
            return Failed(Message(MessageId::ReasonReadOnly));
        }
        // Root may write anything, so the write bits are checked first.
        if (const std::error_code error = CheckCanWrite(pathText)) {
            return Failed(WriteErrorReason(error));
        }
        // Replace the file a link points at, not the link.
        target = fs::canonical(target, ec);
        if (ec) {
            return Failed(WriteErrorReason(ec));
        }
        // Only the ordinary permission bits are carried over, not set-user-id and the like.
        finalPerms = static_cast<unsigned>(status.permissions()) & 0777u;
        tempPerms = finalPerms;
    } else {
        // Every file written here carries the terminal's security password (a template file,
        // the program image): a new one is the user's alone.
        finalPerms = 0600;
    }

    // This has to follow the resolving of a link, since temporary files lie beside the real file.
    RemoveLeftovers(target);
    // The process id separates processes, and the atomic counter separates saves within one.
    static std::atomic<unsigned> counter{0};
    const fs::path temp =
        target.parent_path() /
        EntryName(TemporaryNameFor(Utf8FromPath(target.filename()), SyncProcessId(), counter++));
    std::error_code error;
    // Creation is exclusive, so an existing file of that name is never overwritten. From here on a
    // failure must reach the removal at the end.
    std::FILE* f = CreateNewFile(Utf8FromPath(temp), tempPerms, error);
    if (f == nullptr) {
        return Failed(WriteErrorReason(error));
    }
    error = write(f, temp.string());
    bool ok = !error;
    // The order matters: fflush hands the library's buffer to the system, and only then can a sync
    // bring everything to the disk.
    ok = ok && std::fflush(f) == 0;
    ok = ok && SyncFileToDisk(f);
    // A failed flush or sync reports only through errno, which is read before fclose can change
    // it. An error from the writer is kept.
    if (!ok && !error) {
        error = LastSystemError();
    }
    // The stream is closed even after a failure, and closing may itself reveal a late write error.
    // Windows also needs it closed before the file can be renamed or removed.
    if (std::fclose(f) != 0 && ok) {
        ok = false;
        error = LastSystemError();
    }
    if (ok && finalPerms != tempPerms) {
        fs::permissions(temp, static_cast<fs::perms>(finalPerms), ec);
        ok = !ec;
        error = ec;
    }
    // An empty function tests false, which is how the overload without a hook skips this step.
    if (ok && beforeMove) {
        error = beforeMove(Utf8FromPath(temp));
        ok = !error;
    }
    if (ok) {
        // Source and target share a folder, so this is a rename and never a copy between file
        // systems.
        error = MoveIntoPlace(Utf8FromPath(temp), Utf8FromPath(target));
        ok = !error;
    }
    if (!ok) {
        // The removal uses ec, so that the error that caused the failure is still there to report.
        fs::remove(temp, ec);
        // A call may fail without setting errno; the result should still be an error.
        if (!error) {
            error = std::make_error_code(std::errc::io_error);
        }
        return Failed(WriteErrorReason(error));
    }
    return {};
}

}  // namespace agk36
