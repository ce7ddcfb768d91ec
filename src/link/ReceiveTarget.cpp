#include "ReceiveTarget.h"

#include <cerrno>
#include <cstdio>
#include <filesystem>
#include <random>
#include <system_error>

#include "FileErrors.h"
#include "template/FileCheck.h"
#include "template/FilePath.h"
#include "template/FileSync.h"

namespace agk36 {

namespace fs = std::filesystem;

namespace {

constexpr int kTemporaryNameTries = 16;

// A short hidden name in the target's folder, so that the final rename stays within one file
// system and the name stays short whatever the target's length.
fs::path TemporaryPathBeside(const fs::path& target) {
    static std::mt19937 random{std::random_device{}()};
    char name[32];
    std::snprintf(name, sizeof name, ".agk36-receive-%08x.tmp", static_cast<unsigned>(random()));
    return target.parent_path() / name;
}

}  // namespace

ReceiveTarget::~ReceiveTarget() {
    file_.reset();
    if (!temporaryPath_.empty()) {
        std::error_code ec;
        fs::remove(PathFromUtf8(temporaryPath_), ec);
    }
}

TransferResult ReceiveTarget::Create(const std::string& targetPath) {
    fs::path target = PathFromUtf8(targetPath);
    std::error_code ec;
    if (PathExists(targetPath)) {
        if (const std::optional<std::string> problem = ReadableFileProblem(targetPath)) {
            // A device or a pipe is never replaced by a file.
            return Failure(TransferOutcome::NotARegularFile,
                           Message(MessageId::CannotCreateFileBecause, *problem));
        }
        // A link is followed: the file it names is the one replaced.
        if (fs::path resolved = fs::canonical(target, ec); !ec) {
            target = resolved;
        }
    }
    targetPath_ = Utf8FromPath(target);
    partialPath_ = targetPath_ + ".partial";
    for (int i = 0; i < kTemporaryNameTries && !file_; ++i) {
        const fs::path temporary = TemporaryPathBeside(target);
        if (fs::exists(temporary, ec)) {
            continue;
        }
        errno = 0;
        file_ = createFile_(Utf8FromPath(temporary));
        if (file_) {
            temporaryPath_ = Utf8FromPath(temporary);
        } else if (errno != EEXIST) {
            break;
        }
    }
    if (!file_) {
        return Failure(TransferOutcome::FileNotCreated,
                       WithSystemError(MessageId::CannotCreateFile,
                                       MessageId::CannotCreateFileBecause, LastSystemError()));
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
    TransferResult result{TransferOutcome::Done, count, {}, {}};
    if (Message failed = Close(); !failed.empty()) {
        result = Failure(TransferOutcome::WriteFailed, failed, count);
        Abandon(result);
        return result;
    }
    // Replaces an older file of that name in one step (on Windows too).
    if (const std::error_code error = MoveIntoPlace(temporaryPath_, targetPath_)) {
        result = Failure(
            TransferOutcome::WriteFailed,
            WithSystemError(MessageId::CannotWriteFile, MessageId::CannotWriteFileBecause, error),
            count);
        Abandon(result);
        return result;
    }
    temporaryPath_.clear();
    return result;
}

void ReceiveTarget::Abandon(TransferResult& result) {
    Close();  // a failure here adds nothing: the receive has failed already
    if (temporaryPath_.empty()) {
        return;
    }
    if (result.count <= 0) {
        std::error_code ec;
        fs::remove(PathFromUtf8(temporaryPath_), ec);
        temporaryPath_.clear();
        return;
    }
    const std::error_code moved = MoveIntoPlace(temporaryPath_, partialPath_);
    // When even that fails (a folder of that name), the records stay in the temporary file.
    result.keptPath = moved ? temporaryPath_ : partialPath_;
    temporaryPath_.clear();
}

}  // namespace agk36
