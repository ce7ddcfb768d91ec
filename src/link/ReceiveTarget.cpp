#include "ReceiveTarget.h"

#include <chrono>
#include <filesystem>
#include <system_error>
#include <thread>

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
constexpr int kLockRetryMs = 100;
// What a receive needs at least beside its target: a day's records are far less.
constexpr std::uintmax_t kRoomForRecords = 256 * 1024;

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
        // Only to a file of this user's own: another's is not for this user to replace.
        const bool isLink = fs::is_symlink(fs::symlink_status(target, ec));
        if (fs::path canonical = fs::canonical(target, ec); !ec) {
            target = canonical;
        }
        if (isLink && !OwnedByUser(Utf8FromPath(target))) {
            return Failure(TransferOutcome::FileNotCreated,
                           Message(MessageId::CannotCreateFileBecause,
                                   Message(MessageId::ReasonLinkToOthersFile)));
        }
        resolved.permissions = static_cast<unsigned>(status.permissions()) & 0777u;
    }
    resolved.path = Utf8FromPath(target);
    resolved.partialPath = resolved.path + ".partial";
    return {};
}

TransferResult ReceiveLock::Take(const std::string& targetPath, const std::string& shownName,
                                 int waitMs) {
    Release();
    const fs::path target = PathFromUtf8(targetPath);
    const std::string lockPath = Utf8FromPath(
        target.parent_path() / PathFromUtf8(ReceiveLockName(Utf8FromPath(target.filename()))));
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::milliseconds(waitMs);
    for (;;) {
        const OwnFile opened = OpenOwnFile(lockPath, OwnFileAccess::Lock);
        if (opened.file == nullptr) {
            return Failure(TransferOutcome::FileNotCreated,
                           opened.problem == OwnFileProblem::System
                               ? WithSystemError(MessageId::CannotCreateFile,
                                                 MessageId::CannotCreateFileBecause, opened.error)
                               : OwnFileProblemMessage(lockPath, opened));
        }
        const std::error_code error = TryLockFile(opened.file);
        // The holder before us removes the lock file as it lets go: a lock on a file that is no
        // longer the one of that name locks nothing, and is taken again on the new one.
        if (!error && FileIdentity(opened.file) == FileIdentity(lockPath)) {
            file_ = opened.file;
            path_ = lockPath;
            return {};
        }
        std::fclose(opened.file);
        if (!error) {
            continue;
        }
        if (error != std::errc::resource_unavailable_try_again) {
            return Failure(TransferOutcome::FileNotCreated,
                           WithSystemError(MessageId::CannotCreateFile,
                                           MessageId::CannotCreateFileBecause, error));
        }
        if (std::chrono::steady_clock::now() >= deadline) {
            return Failure(TransferOutcome::FileNotCreated,
                           Message(MessageId::ReceiveLocked, shownName));
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(kLockRetryMs));
    }
}

void ReceiveLock::Release() {
    if (file_ == nullptr) {
        return;
    }
    UnlockAndRemoveLockFile(file_, path_);  // the lock goes with the open file
    file_ = nullptr;
    path_.clear();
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
    if (TransferResult locked = lock_.Take(target_.path, targetPath, lockWaitMs_); !locked.ok()) {
        return locked;
    }
    if (TransferResult checked = CheckBeforeReceiving(); !checked.ok()) {
        lock_.Release();
        return checked;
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
        file_ = createFile_(name, kPrivate, error);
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
        lock_.Release();
        return Failure(TransferOutcome::FileNotCreated,
                       WithSystemError(MessageId::CannotCreateFile,
                                       MessageId::CannotCreateFileBecause, error));
    }
    return {};
}

TransferResult ReceiveTarget::CheckBeforeReceiving() const {
    const auto refused = [](Message reason) {
        return Failure(TransferOutcome::FileNotCreated,
                       Message(MessageId::CannotCreateFileBecause, std::move(reason)));
    };
    std::error_code ec;
    const fs::path target = PathFromUtf8(target_.path);
    const bool exists = fs::exists(target, ec);
    // A read-only data file is not replaced or added to, as saves do not replace one.
    if (exists) {
        if ((target_.permissions & 0222u) == 0) {
            return refused(Message(MessageId::ReasonReadOnly));
        }
        if (const std::error_code error = CheckCanWrite(target_.path)) {
            return refused(WriteErrorReason(error));
        }
    }
    // The partial file must be able to take the records should the receive fail.
    if (fs::exists(fs::symlink_status(PathFromUtf8(target_.partialPath), ec))) {
        const OwnFile opened = OpenOwnFile(target_.partialPath, OwnFileAccess::Read);
        if (opened.file == nullptr) {
            return Failure(TransferOutcome::FileNotCreated,
                           opened.problem == OwnFileProblem::System
                               ? Message(MessageId::OwnFileRefused, target_.partialPath,
                                         WriteErrorReason(opened.error))
                               : OwnFileProblemMessage(target_.partialPath, opened));
        }
        std::fclose(opened.file);
    }
    // Room for the records, and for appending a second copy of the target while it is joined.
    std::uintmax_t needed = kRoomForRecords;
    if (append_ && exists) {
        needed += fs::file_size(target, ec);
    }
    if (SpaceAvailableBeside(target_.path) < needed) {
        return refused(Message(MessageId::ReasonDiskFull));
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
    if (failed.empty()) {
        ReachReceiveStep(ReceiveStep::RecordsClosed);
    }
    if (failed.empty() && append_ && PathExists(target_.path)) {
        // The old records (read now, under the lock, so no other receive's records are left
        // out), a line end when their last line has none, then the new ones.
        const WriteResult written = ReplaceFileUsing(
            target_.path,
            [this](std::FILE* out, const std::string&) {
                bool endsWithLineEnd = true;
                std::error_code error = AppendFileTo(target_.path, out, endsWithLineEnd);
                if (!error && !endsWithLineEnd && std::fwrite("\r\n", 1, 2, out) != 2) {
                    error = LastSystemError();
                }
                bool ignored = true;
                return error ? error : AppendFileTo(temporaryPath_, out, ignored);
            },
            [this](const std::string& joined) {
                ReachReceiveStep(ReceiveStep::JoinWritten);
                // The rename that follows is told to a later recovery first: killed after it,
                // the records are in the target, and the temporary file must add nothing.
                std::error_code sizeError;
                const std::uintmax_t size = fs::file_size(PathFromUtf8(joined), sizeError);
                if (sizeError) {
                    return sizeError;
                }
                const std::error_code error =
                    NoteJoined(temporaryPath_, FileIdentity(joined), size);
                if (!error) {
                    ReachReceiveStep(ReceiveStep::JoinNoted);
                }
                return error;
            });
        if (written) {
            ReachReceiveStep(ReceiveStep::JoinRenamed);
            Discard();
            return result;
        }
        failed = Message(MessageId::CannotWriteFileBecause, written.reason);
    } else if (failed.empty()) {
        // The permissions of the file it replaces, just before it does.
        std::error_code ec;
        if (target_.permissions != kPrivate) {
            fs::permissions(PathFromUtf8(temporaryPath_),
                            static_cast<fs::perms>(target_.permissions), ec);
        }
        // Replaces an older file of that name in one step (on Windows too).
        if (!ec) {
            ec = MoveIntoPlace(temporaryPath_, target_.path);
        }
        if (!ec) {
            Forget();
            return result;
        }
        // Private again, for the partial file or a later recovery to take its records.
        std::error_code ignored;
        fs::permissions(PathFromUtf8(temporaryPath_), static_cast<fs::perms>(kPrivate), ignored);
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
