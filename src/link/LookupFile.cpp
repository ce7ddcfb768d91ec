#include "LookupFile.h"

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <filesystem>
#include <system_error>
#include <vector>

#include "FileErrors.h"
#include "Frames.h"
#include "template/FileCheck.h"
#include "template/FilePath.h"

namespace agk36 {

namespace {

constexpr std::size_t kReadChunk = 128;  // the progress moves after every chunk
constexpr std::size_t kCheckChunk = 64 * 1024;

Message LongLineMessage(long long number, std::size_t length, bool fileHasCr) {
    // Without any CR the whole file is one line: say how lines must end.
    return Message(fileHasCr ? MessageId::LookupLineTooLong : MessageId::LookupLineTooLongNoCr,
                   number, static_cast<unsigned long long>(length), kMaxLookupLineBytes);
}

// Opens a file for reading only once it is known to be a regular file, so that a named pipe or
// a device never blocks the open.
TransferResult OpenRegularFile(const std::string& path, std::FILE*& file) {
    file = nullptr;
    if (const std::optional<std::string> problem = ReadableFileProblem(path)) {
        return Failure(
            PathExists(path) ? TransferOutcome::NotARegularFile : TransferOutcome::FileUnreadable,
            Message(MessageId::CannotOpenFileBecause, *problem));
    }
    errno = 0;
    file = OpenFile(path, "rb");
    if (file == nullptr) {
        return Failure(TransferOutcome::FileUnreadable,
                       WithSystemError(MessageId::CannotOpenFile, MessageId::CannotOpenFileBecause,
                                       LastSystemError()));
    }
    return {};
}

}  // namespace

TransferResult CheckLookupFile(const std::string& path) {
    std::FILE* file = nullptr;
    TransferResult opened = OpenRegularFile(path, file);
    if (!opened.ok()) {
        return opened;
    }
    // A line longer than a packet can carry is refused before anything is sent, so the
    // terminal never gets half a file. The file is read once here and again while it is sent.
    long long number = 1;    // of the line being read, from 1
    std::size_t length = 0;  // of that line, LF not counted
    bool hasCr = false;
    bool tooLong = false;  // the line being read is too long: count it to its end
    bool lineEnded = false;
    std::vector<Byte> chunk(kCheckChunk);
    std::size_t n = 0;
    while (!lineEnded && (n = std::fread(chunk.data(), 1, chunk.size(), file)) > 0) {
        for (std::size_t i = 0; i < n; ++i) {
            const Byte b = chunk[i];
            if (b == kCr) {
                hasCr = true;
                if (tooLong) {
                    lineEnded = true;
                    break;
                }
                ++number;
                length = 0;
            } else if (b != kLf) {
                ++length;
                tooLong = tooLong || length > static_cast<std::size_t>(kMaxLookupLineBytes);
            }
        }
    }
    const bool readFailed = std::ferror(file) != 0;
    const std::error_code readError = LastSystemError();
    std::fclose(file);
    if (readFailed) {
        return Failure(TransferOutcome::FileUnreadable,
                       WithSystemError(MessageId::CannotOpenFile, MessageId::CannotOpenFileBecause,
                                       readError));
    }
    if (tooLong) {
        return Failure(TransferOutcome::LineTooLong, LongLineMessage(number, length, hasCr));
    }
    return {};
}

LookupFileReader::~LookupFileReader() {
    if (file_ != nullptr) {
        std::fclose(file_);
    }
}

TransferResult LookupFileReader::Open(const std::string& path) {
    TransferResult opened = OpenRegularFile(path, file_);
    if (!opened.ok()) {
        return opened;
    }
    std::error_code ec;
    size_ = std::filesystem::file_size(PathFromUtf8(path), ec);
    if (ec) {
        size_ = 0;
    }
    read_ = 0;
    return opened;
}

std::size_t LookupFileReader::ReadChunk(Byte* buffer) {
    if (file_ == nullptr || read_ >= size_) {
        return 0;
    }
    const std::size_t want =
        static_cast<std::size_t>(std::min<std::uint64_t>(kReadChunk, size_ - read_));
    const std::size_t n = std::fread(buffer, 1, want, file_);
    read_ += n;
    return n;
}

bool LookupFileReader::failed() const {
    return file_ == nullptr || std::ferror(file_) != 0;
}

}  // namespace agk36
