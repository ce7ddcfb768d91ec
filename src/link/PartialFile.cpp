#include "PartialFile.h"

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <filesystem>
#include <memory>
#include <optional>
#include <system_error>
#include <vector>

#include "template/FileCheck.h"
#include "template/FilePath.h"
#include "template/FileSync.h"

namespace agk36 {

namespace fs = std::filesystem;

namespace {

constexpr std::size_t kChunkBytes = 64 * 1024;
constexpr std::size_t kBatchLineStartLength = sizeof(kBatchLineStart) - 1;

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

// Walks a file's lines ended by CR LF: how many there are that are not batch lines, and where
// the last one ends.
struct LineScan {
    int records = 0;
    std::uintmax_t wholeBytes = 0;  // up to and with the last CR LF
    bool endsWithLineEnd = true;    // an empty file counts as ended
    bool readFailed = false;
};

LineScan ScanLines(std::FILE* f) {
    LineScan scan;
    std::vector<char> buffer(kChunkBytes);
    std::string head;  // the first bytes of the current line, enough to tell a batch line
    bool afterCr = false;
    std::uintmax_t offset = 0;
    char last = '\n';
    for (;;) {
        const std::size_t n = std::fread(buffer.data(), 1, buffer.size(), f);
        for (std::size_t i = 0; i < n; ++i) {
            const char c = buffer[i];
            ++offset;
            if (afterCr && c == '\n') {
                if (head.compare(0, kBatchLineStartLength, kBatchLineStart) != 0) {
                    ++scan.records;
                }
                scan.wholeBytes = offset;
                head.clear();
                afterCr = false;
                continue;
            }
            if (head.size() < kBatchLineStartLength) {
                head.push_back(c);
            }
            afterCr = c == '\r';
        }
        if (n > 0) {
            last = buffer[n - 1];
        }
        if (n < buffer.size()) {
            scan.readFailed = std::ferror(f) != 0;
            break;
        }
    }
    scan.endsWithLineEnd = last == '\n';
    return scan;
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

// Copies the first bytes of source to out.
bool CopyBytes(std::FILE* source, std::FILE* out, std::uintmax_t bytes) {
    std::vector<char> buffer(kChunkBytes);
    while (bytes > 0) {
        const std::size_t want =
            static_cast<std::size_t>(std::min<std::uintmax_t>(bytes, buffer.size()));
        const std::size_t got = std::fread(buffer.data(), 1, want, source);
        if (got != want) {
            if (errno == 0) {
                errno = EIO;  // the source became shorter while we read it
            }
            return false;
        }
        if (std::fwrite(buffer.data(), 1, got, out) != got) {
            return false;
        }
        bytes -= got;
    }
    return true;
}

}  // namespace

std::string BatchLine(AsideReason reason, int records, const LocalTime& when) {
    char line[160];
    std::snprintf(line, sizeof line, "%s%04d-%02d-%02d %02d:%02d:%02d - %d record%s %s\r\n",
                  kBatchLineStart, when.year, when.month, when.day, when.hour, when.minute,
                  when.second, records, records == 1 ? "" : "s", ReasonText(reason));
    return line;
}

int CountPartialRecords(const std::string& partialPath) {
    FilePtr f(OpenFile(partialPath, "rb"));
    return f ? ScanLines(f.get()).records : 0;
}

AsideResult AddRecordsToPartial(const std::string& source, const std::string& partialPath,
                                AsideReason reason, const LocalTime& when) {
    AsideResult result;
    errno = 0;
    FilePtr in(OpenFile(source, "rb"));
    if (!in) {
        result.problem = ErrnoReason();
        return result;
    }
    const LineScan records = ScanLines(in.get());
    if (records.readFailed) {
        result.problem = ErrnoReason();
        return result;
    }
    if (records.records == 0) {
        result.inFile = CountPartialRecords(partialPath);
        return result;
    }

    // A new partial file is private from its first byte; an existing one is only added to.
    std::error_code ec;
    bool created = false;
    std::uintmax_t sizeBefore = 0;
    bool needsLineEnd = false;
    FilePtr out;
    if (!fs::exists(fs::symlink_status(PathFromUtf8(partialPath), ec))) {
        std::error_code createError;
        out.reset(CreateNewFile(partialPath, 0600, createError));
        created = out != nullptr;
        if (!out && createError != std::errc::file_exists) {
            result.problem = Message::Verbatim(createError.message());
            return result;
        }
    }
    if (!out) {
        // A folder, a pipe or a device of that name is never written to (a pipe would block).
        if (std::optional<Message> problem = ReadableFileProblem(partialPath)) {
            result.problem = *problem;
            return result;
        }
        errno = 0;
        out.reset(OpenFile(partialPath, "a+b"));
        if (!out) {
            result.problem = ErrnoReason();
            return result;
        }
        sizeBefore = fs::file_size(PathFromUtf8(partialPath), ec);
        if (ec) {
            result.problem = Message::Verbatim(ec.message());
            return result;
        }
        if (sizeBefore > 0 && std::fseek(out.get(), -1, SEEK_END) == 0) {
            needsLineEnd = std::fgetc(out.get()) != '\n';
        }
        std::fseek(out.get(), 0, SEEK_END);  // from reading to writing
    }

    errno = 0;
    const std::string line = BatchLine(reason, records.records, when);
    std::rewind(in.get());
    bool ok = (!needsLineEnd || std::fwrite("\r\n", 1, 2, out.get()) == 2) &&
              std::fwrite(line.data(), 1, line.size(), out.get()) == line.size() &&
              CopyBytes(in.get(), out.get(), records.wholeBytes) && std::fflush(out.get()) == 0 &&
              SyncFileToDisk(out.get());
    if (!ok) {
        result.problem = ErrnoReason();
    }
    errno = 0;
    if (std::fclose(out.release()) != 0 && ok) {
        ok = false;
        result.problem = ErrnoReason();
    }
    if (!ok) {
        // Back to what the file held before: no torn batch line or record stays.
        std::error_code undo;
        if (created) {
            fs::remove(PathFromUtf8(partialPath), undo);
        } else {
            fs::resize_file(PathFromUtf8(partialPath), sizeBefore, undo);
        }
        return result;
    }
    result.added = records.records;
    result.inFile = CountPartialRecords(partialPath);
    return result;
}

}  // namespace agk36
