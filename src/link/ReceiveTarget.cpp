#include "ReceiveTarget.h"

#include <filesystem>
#include <system_error>

#include "FileErrors.h"
#include "InterruptedReceives.h"
#include "template/FileCheck.h"
#include "template/FilePath.h"
#include "template/FileReplace.h"
#include "template/FileSync.h"

namespace agk36 {

namespace fs = std::filesystem;

namespace {

constexpr int kTemporaryNameTries = 16;
constexpr unsigned kPrivate = 0600;

// Copies what from holds to the end of out; the error of the first read or write that failed.
std::error_code AppendFileTo(const std::string& from, std::FILE* out, bool& endsWithLineEnd) {
    std::FILE* in = OpenFile(from, "rb");
    if (in == nullptr) {
        return LastSystemError();
    }
    char buffer[64 * 1024];
    std::error_code error;
    std::size_t n = 0;
    while ((n = std::fread(buffer, 1, sizeof buffer, in)) > 0) {
        endsWithLineEnd = buffer[n - 1] == '\n';
        if (std::fwrite(buffer, 1, n, out) != n) {
            error = LastSystemError();
            break;
        }
    }
    if (!error && std::ferror(in) != 0) {
        error = LastSystemError();
    }
    std::fclose(in);
    return error;
}

}  // namespace

TransferResult ResolveReceiveTarget(const std::string& path, ResolvedTarget& resolved) {
    fs::path target = PathFromUtf8(path);
    resolved.permissions = kPrivate;
    std::error_code ec;
    // PathExists also knows the names of Windows' devices (NUL, COM1), which are no files.
    if (PathExists(path)) {
        const fs::file_status status = fs::status(target, ec);
        if (const std::optional<Message> problem = ReadableFileProblem(path)) {
            // A device or a pipe is never replaced by a file.
            return Failure(TransferOutcome::NotARegularFile,
                           Message(MessageId::CannotCreateFileBecause, *problem));
        }
        // A link is followed: the file it names is the one replaced, and keeps its permissions.
        if (fs::path canonical = fs::canonical(target, ec); !ec) {
            target = canonical;
        }
        resolved.permissions = static_cast<unsigned>(status.permissions()) & 0777u;
    }
    resolved.path = Utf8FromPath(target);
    resolved.partialPath = resolved.path + ".partial";
    return {};
}

ReceiveTarget::~ReceiveTarget() {
    file_.reset();
    if (temporaryPath_.empty()) {
        return;
    }
    std::error_code ec;
    if (fs::file_size(PathFromUtf8(temporaryPath_), ec) == 0 && !ec) {
        fs::remove(PathFromUtf8(temporaryPath_), ec);
    }
    Forget();
}

void ReceiveTarget::Forget() {
    MarkReceivingFileInUse(temporaryPath_, false);
    temporaryPath_.clear();
}

TransferResult ReceiveTarget::Create(const std::string& targetPath, bool append) {
    append_ = append;
    if (TransferResult resolved = ResolveReceiveTarget(targetPath, target_); !resolved.ok()) {
        return resolved;
    }
    const fs::path target = PathFromUtf8(target_.path);
    std::error_code error;
    for (int i = 0; i < kTemporaryNameTries && !file_; ++i) {
        const fs::path temporary =
            target.parent_path() / PathFromUtf8(NextReceivingName(Utf8FromPath(target.filename())));
        // Marked first, so that a recovery running meanwhile never takes it.
        const std::string name = Utf8FromPath(temporary);
        MarkReceivingFileInUse(name, true);
        error.clear();
        file_ = createFile_(name, target_.permissions, error);
        if (file_) {
            temporaryPath_ = name;
            break;
        }
        MarkReceivingFileInUse(name, false);
        if (error != std::errc::file_exists) {
            break;
        }
    }
    if (!file_) {
        return Failure(TransferOutcome::FileNotCreated,
                       WithSystemError(MessageId::CannotCreateFile,
                                       MessageId::CannotCreateFileBecause, error));
    }
    return {};
}

Message ReceiveTarget::Close() {
    if (!file_) {
        return {};
    }
    const bool closed = file_->Close();
    const std::error_code error = file_->LastError();
    file_.reset();
    return closed ? Message()
                  : WithSystemError(MessageId::CannotWriteFile, MessageId::CannotWriteFileBecause,
                                    error);
}

TransferResult ReceiveTarget::Complete(int count) {
    TransferResult result = Success(count);
    result.partialPath = target_.partialPath;
    Message failed = Close();
    if (failed.empty() && append_ && PathExists(target_.path)) {
        // The old records, a line end when their last line has none, then the new ones.
        const WriteResult written =
            ReplaceFileUsing(target_.path, [this](std::FILE* out, const std::string&) {
                bool endsWithLineEnd = true;
                std::error_code error = AppendFileTo(target_.path, out, endsWithLineEnd);
                if (!error && !endsWithLineEnd && std::fwrite("\r\n", 1, 2, out) != 2) {
                    error = LastSystemError();
                }
                bool ignored = true;
                return error ? error : AppendFileTo(temporaryPath_, out, ignored);
            });
        if (written) {
            Discard();
            return result;
        }
        failed = Message(MessageId::CannotWriteFileBecause, written.reason);
    } else if (failed.empty()) {
        // Replaces an older file of that name in one step (on Windows too).
        const std::error_code ec = MoveIntoPlace(temporaryPath_, target_.path);
        if (!ec) {
            Forget();
            return result;
        }
        failed = WithSystemError(MessageId::CannotWriteFile, MessageId::CannotWriteFileBecause, ec);
    }
    result = Failure(TransferOutcome::WriteFailed, failed, count);
    result.partialPath = target_.partialPath;
    return result;
}

void ReceiveTarget::Hold() {
    Close();  // a failure here adds nothing: the receive has ended already
}

void ReceiveTarget::Discard() {
    Close();
    if (temporaryPath_.empty()) {
        return;
    }
    std::error_code ec;
    fs::remove(PathFromUtf8(temporaryPath_), ec);
    Forget();
}

void ReceiveTarget::KeepAside(TransferResult& result, AsideReason reason, const LocalTime& now) {
    Close();  // a failure here adds nothing: the receive has failed already
    result.partialPath = target_.partialPath;
    if (temporaryPath_.empty()) {
        return;
    }
    if (result.count <= 0) {
        Discard();
        return;
    }
    // Only what the temporary file holds in whole records goes: the terminal was told of those.
    const AsideResult added = AddRecordsToPartial(temporaryPath_, target_.partialPath, reason, now);
    if (!added.ok()) {
        // The records stay in the temporary file, where a later receive finds them.
        result.keptPath = temporaryPath_;
        result.keptProblem = added.problem;
        Forget();
        return;
    }
    result.keptPath = target_.partialPath;
    result.keptInFile = added.inFile;
    Discard();
}

}  // namespace agk36
