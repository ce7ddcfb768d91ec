#include "PartialFile.h"

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <mutex>
#include <optional>
#include <sstream>
#include <system_error>
#include <utility>
#include <vector>

#include "template/FilePath.h"
#include "template/FileReplace.h"

namespace agk36 {

namespace fs = std::filesystem;

namespace {

constexpr std::size_t kChunkBytes = 64 * 1024;
constexpr std::size_t kBatchLineStartLength = sizeof(kBatchLineStart) - 1;
// Note lines are short; a longer line that starts like one is kept only this far for reading.
constexpr std::size_t kNoteLimit = 200;
constexpr char kJoinedNote[] = "joined ";
constexpr char kKeptNote[] = "kept ";

Message ErrnoReason() {
    return Message::Verbatim(
        std::error_code(errno != 0 ? errno : EIO, std::generic_category()).message());
}

// Closes a stdio file at the end of a scope.
struct FileCloser {
    void operator()(std::FILE* f) const {
        if (f != nullptr) {
            std::fclose(f);
        }
    }
};
using FilePtr = std::unique_ptr<std::FILE, FileCloser>;

std::mutex hookMutex;
ReceiveStepHook& Hook() {
    static ReceiveStepHook hook;
    return hook;
}

bool IsNoteLine(const std::string& line) {
    return line.compare(0, kBatchLineStartLength, kBatchLineStart) == 0;
}

// Calls each for every line of f from where it stands that ends with CR LF (the CR LF
// included), and tells how far those lines reach; what follows the last one is a torn piece.
// each returns false to stop. False when a read failed.
struct LineWalk {
    std::uintmax_t wholeBytes = 0;  // up to and with the last CR LF
    std::uintmax_t totalBytes = 0;
    bool endsWithLineEnd = true;  // an empty file counts as ended
    bool readFailed = false;
    bool stopped = false;
};

template <typename Each>
LineWalk WalkLines(std::FILE* f, Each&& each) {
    LineWalk walk;
    std::vector<char> buffer(kChunkBytes);
    std::string line;
    char last = '\n';
    for (;;) {
        const std::size_t n = std::fread(buffer.data(), 1, buffer.size(), f);
        for (std::size_t i = 0; i < n; ++i) {
            line.push_back(buffer[i]);
            ++walk.totalBytes;
            if (buffer[i] == '\n' && line.size() >= 2 && line[line.size() - 2] == '\r') {
                walk.wholeBytes = walk.totalBytes;
                if (!each(line)) {
                    walk.stopped = true;
                    return walk;
                }
                line.clear();
            }
        }
        if (n > 0) {
            last = buffer[n - 1];
        }
        if (n < buffer.size()) {
            walk.readFailed = std::ferror(f) != 0;
            break;
        }
    }
    walk.endsWithLineEnd = last == '\n';
    return walk;
}

// The records of a file and the last notes it holds.
struct RecordScan {
    int records = 0;
    std::uintmax_t recordBytes = 0;  // of the record lines with their CR LF
    LineWalk walk;
    std::string lastJoined;  // the words after "# agk36 joined "
    std::string lastKept;    // the words after "# agk36 kept "
};

RecordScan ScanRecords(std::FILE* f) {
    RecordScan scan;
    scan.walk = WalkLines(f, [&scan](const std::string& line) {
        if (!IsNoteLine(line)) {
            ++scan.records;
            scan.recordBytes += line.size();
            return true;
        }
        const std::string rest = line.substr(
            kBatchLineStartLength, std::min(line.size(), kNoteLimit) - kBatchLineStartLength);
        if (rest.rfind(kJoinedNote, 0) == 0) {
            scan.lastJoined = rest.substr(sizeof kJoinedNote - 1);
        } else if (rest.rfind(kKeptNote, 0) == 0) {
            scan.lastKept = rest.substr(sizeof kKeptNote - 1);
        }
        return true;
    });
    return scan;
}

// "ID SIZE" or "ID BEFORE AFTER" of a note; nothing when the words do not read so.
struct NoteWords {
    std::string identity;
    std::uintmax_t first = 0;
    std::uintmax_t second = 0;
};

std::optional<NoteWords> ReadNote(const std::string& words, bool twoNumbers) {
    std::istringstream in(words);
    NoteWords note;
    if (!(in >> note.identity >> note.first) || (twoNumbers && !(in >> note.second))) {
        return std::nullopt;
    }
    return note;
}

// Adds a note line at the end of f and puts it on the disk.
bool WriteNote(std::FILE* f, const std::string& words) {
    const std::string line = std::string(kBatchLineStart) + words + "\r\n";
    return std::fseek(f, 0, SEEK_END) == 0 &&
           std::fwrite(line.data(), 1, line.size(), f) == line.size() && std::fflush(f) == 0 &&
           SyncFileToDisk(f);
}

const char* ReasonText(AsideReason reason) {
    switch (reason) {
        case AsideReason::Failed:
            return "kept from a failed receive";
        case AsideReason::Cancelled:
            return "kept from a cancelled receive";
        case AsideReason::Recovered:
            return "recovered from an interrupted receive";
    }
    return "kept";
}

// Copies the record lines of source up to wholeBytes to out, leaving note lines out.
bool CopyRecordLines(std::FILE* source, std::FILE* out, std::uintmax_t wholeBytes) {
    std::uintmax_t seen = 0;
    bool writeFailed = false;
    const LineWalk walk = WalkLines(source, [&](const std::string& line) {
        seen += line.size();
        if (seen > wholeBytes) {
            return false;  // the file grew after it was scanned: not ours to copy
        }
        if (!IsNoteLine(line) && std::fwrite(line.data(), 1, line.size(), out) != line.size()) {
            writeFailed = true;
            return false;
        }
        return true;
    });
    if (walk.readFailed && errno == 0) {
        errno = EIO;
    }
    return !writeFailed && !walk.readFailed;
}

// Whether out holds the record lines of source (as records counted them) right before byte end.
bool HoldsRecordsEndingAt(std::FILE* out, std::FILE* source, const RecordScan& records,
                          std::uintmax_t end) {
    if (end < records.recordBytes ||
        std::fseek(out, static_cast<long>(end - records.recordBytes), SEEK_SET) != 0) {
        return false;
    }
    std::rewind(source);
    std::uintmax_t seen = 0;
    bool same = true;
    std::string theirs;
    WalkLines(source, [&](const std::string& line) {
        seen += line.size();
        if (seen > records.walk.wholeBytes) {
            return false;
        }
        if (IsNoteLine(line)) {
            return true;
        }
        theirs.resize(line.size());
        same = std::fread(theirs.data(), 1, theirs.size(), out) == theirs.size() && theirs == line;
        return same;
    });
    return same;
}

std::uintmax_t SizeOf(const std::string& path) {
    std::error_code ec;
    const std::uintmax_t size = fs::file_size(PathFromUtf8(path), ec);
    return ec ? 0 : size;
}

}  // namespace

void SetReceiveStepHook(ReceiveStepHook hook) {
    const std::lock_guard lock(hookMutex);
    Hook() = std::move(hook);
}

void ReachReceiveStep(ReceiveStep step) {
    ReceiveStepHook hook;
    {
        const std::lock_guard lock(hookMutex);
        hook = Hook();
    }
    if (hook) {
        hook(step);
    }
}

Message OwnFileProblemMessage(const std::string& path, const OwnFile& opened) {
    switch (opened.problem) {
        case OwnFileProblem::None:
            return {};
        case OwnFileProblem::Link:
            return Message(MessageId::OwnFileRefused, path, Message(MessageId::ReasonIsLink));
        case OwnFileProblem::NotRegular:
            return Message(MessageId::OwnFileRefused, path,
                           Message(MessageId::ReasonNotRegularFile));
        case OwnFileProblem::OtherOwner:
            return Message(MessageId::OwnFileRefused, path, Message(MessageId::ReasonOtherOwner));
        case OwnFileProblem::OpenToOthers:
            return Message(MessageId::OwnFileRefused, path, Message(MessageId::ReasonOpenToOthers));
        case OwnFileProblem::System:
            break;
    }
    return WriteErrorReason(opened.error ? opened.error
                                         : std::make_error_code(std::errc::io_error));
}

std::string BatchLine(AsideReason reason, int records, const LocalTime& when) {
    char line[160];
    std::snprintf(line, sizeof line, "%s%04d-%02d-%02d %02d:%02d:%02d - %d record%s %s\r\n",
                  kBatchLineStart, when.year, when.month, when.day, when.hour, when.minute,
                  when.second, records, records == 1 ? "" : "s", ReasonText(reason));
    return line;
}

int CountPartialRecords(const std::string& partialPath) {
    const OwnFile opened = OpenOwnFile(partialPath, OwnFileAccess::Read);
    FilePtr f(opened.file);
    return f ? ScanRecords(f.get()).records : 0;
}

std::error_code NoteJoined(const std::string& source, const std::string& identity,
                           std::uintmax_t size) {
    const OwnFile opened = OpenOwnFile(source, OwnFileAccess::Append);
    if (opened.file == nullptr) {
        return opened.error ? opened.error : std::make_error_code(std::errc::permission_denied);
    }
    FilePtr f(opened.file);
    errno = 0;
    if (!WriteNote(f.get(), kJoinedNote + identity + " " + std::to_string(size))) {
        return LastSystemError();
    }
    if (std::fclose(f.release()) != 0) {
        return LastSystemError();
    }
    return {};
}

bool RecordsJoinedInto(const std::string& source, const std::string& target) {
    const OwnFile opened = OpenOwnFile(source, OwnFileAccess::Read);
    FilePtr f(opened.file);
    if (!f) {
        return false;
    }
    const RecordScan scan = ScanRecords(f.get());
    const std::optional<NoteWords> note = ReadNote(scan.lastJoined, false);
    if (!note || scan.walk.readFailed) {
        return false;
    }
    const std::string identity = FileIdentity(target);
    return !identity.empty() && identity == note->identity && SizeOf(target) >= note->first;
}

AsideResult AddRecordsToPartial(const std::string& source, const std::string& partialPath,
                                AsideReason reason, const LocalTime& when) {
    AsideResult result;
    errno = 0;
    const OwnFile openedSource = OpenOwnFile(source, OwnFileAccess::Append);
    if (openedSource.file == nullptr) {
        result.problem = OwnFileProblemMessage(source, openedSource);
        return result;
    }
    FilePtr in(openedSource.file);
    const RecordScan records = ScanRecords(in.get());
    if (records.walk.readFailed) {
        result.problem = ErrnoReason();
        return result;
    }
    if (records.records == 0) {
        result.inFile = CountPartialRecords(partialPath);
        return result;
    }
    // A piece after the last whole record was never acknowledged; the note must start a line.
    if (records.walk.wholeBytes < records.walk.totalBytes &&
        !TruncateFile(in.get(), records.walk.wholeBytes)) {
        result.problem = ErrnoReason();
        return result;
    }

    // A new partial file is private from its first byte; an existing one is only added to,
    // and only when it is this user's own regular file that nobody else may read.
    const OwnFile openedPartial = OpenOwnFile(partialPath, OwnFileAccess::Append);
    if (openedPartial.file == nullptr) {
        result.problem = OwnFileProblemMessage(partialPath, openedPartial);
        return result;
    }
    FilePtr out(openedPartial.file);
    const bool created = openedPartial.created;
    const std::string identity = FileIdentity(out.get());
    std::uintmax_t sizeBefore = created ? 0 : SizeOf(partialPath);

    // An earlier move of these records into this partial file that a kill cut short: when it
    // got all of them there, nothing is added again; when it got part of them, that part goes
    // (nobody else adds to the file while the target's lock is held).
    if (const std::optional<NoteWords> kept = ReadNote(records.lastKept, true);
        kept && !identity.empty() && kept->identity == identity && sizeBefore >= kept->first) {
        if (sizeBefore >= kept->second) {
            // Only when they are there, at the end of that batch: a batch another receive
            // added meanwhile does not count as this one.
            if (HoldsRecordsEndingAt(out.get(), in.get(), records, kept->second)) {
                result.inFile = CountPartialRecords(partialPath);
                return result;
            }
        } else {
            if (!TruncateFile(out.get(), kept->first)) {
                result.problem = ErrnoReason();
                return result;
            }
            sizeBefore = kept->first;
        }
    }

    bool needsLineEnd = false;
    if (sizeBefore > 0 && std::fseek(out.get(), -1, SEEK_END) == 0) {
        needsLineEnd = std::fgetc(out.get()) != '\n';
    }
    std::fseek(out.get(), 0, SEEK_END);  // from reading to writing

    errno = 0;
    const std::string line = BatchLine(reason, records.records, when);
    const std::uintmax_t sizeAfter =
        sizeBefore + (needsLineEnd ? 2 : 0) + line.size() + records.recordBytes;
    // Where the records go, on the disk before they go there.
    if (!WriteNote(in.get(), kKeptNote + identity + " " + std::to_string(sizeBefore) + " " +
                                 std::to_string(sizeAfter))) {
        result.problem = ErrnoReason();
        if (created) {
            out.reset();
            std::error_code undo;
            fs::remove(PathFromUtf8(partialPath), undo);
        }
        return result;
    }
    ReachReceiveStep(ReceiveStep::KeptNoted);

    std::rewind(in.get());
    bool ok = (!needsLineEnd || std::fwrite("\r\n", 1, 2, out.get()) == 2) &&
              std::fwrite(line.data(), 1, line.size(), out.get()) == line.size() &&
              CopyRecordLines(in.get(), out.get(), records.walk.wholeBytes) &&
              std::fflush(out.get()) == 0 && SyncFileToDisk(out.get());
    if (!ok) {
        result.problem = ErrnoReason();
        // Back to what the file held before: no torn batch line or record stays.
        TruncateFile(out.get(), sizeBefore);
    }
    errno = 0;
    if (std::fclose(out.release()) != 0 && ok) {
        ok = false;
        result.problem = ErrnoReason();
    }
    if (!ok) {
        std::error_code undo;
        if (created) {
            fs::remove(PathFromUtf8(partialPath), undo);
        } else if (SizeOf(partialPath) > sizeBefore) {
            fs::resize_file(PathFromUtf8(partialPath), sizeBefore, undo);
        }
        return result;
    }
    ReachReceiveStep(ReceiveStep::KeptWritten);
    result.added = records.records;
    result.inFile = CountPartialRecords(partialPath);
    return result;
}

}  // namespace agk36
