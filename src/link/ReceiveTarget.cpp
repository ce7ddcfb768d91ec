#include "ReceiveTarget.h"

#include <cstdio>
#include <filesystem>
#include <random>
#include <system_error>

#include "FileErrors.h"
#include "template/FileCheck.h"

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
        fs::remove(temporaryPath_, ec);
    }
}

TransferResult ReceiveTarget::Create(const std::string& targetPath) {
    fs::path target = targetPath;
    std::error_code ec;
    const fs::file_status status = fs::status(target, ec);
    if (fs::exists(status)) {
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
    targetPath_ = target.string();
    partialPath_ = targetPath_ + ".partial";
    for (int i = 0; i < kTemporaryNameTries && !file_; ++i) {
        const fs::path temporary = TemporaryPathBeside(target);
        if (fs::exists(temporary, ec)) {
            continue;
        }
        errno = 0;
        file_ = createFile_(temporary.string());
        if (file_) {
            temporaryPath_ = temporary.string();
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
    std::error_code ec;
    fs::rename(temporaryPath_, targetPath_, ec);
    if (ec) {
        result = Failure(
            TransferOutcome::WriteFailed,
            WithSystemError(MessageId::CannotWriteFile, MessageId::CannotWriteFileBecause, ec),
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
    std::error_code ec;
    if (result.count <= 0) {
        fs::remove(temporaryPath_, ec);
        temporaryPath_.clear();
        return;
    }
    fs::rename(temporaryPath_, partialPath_, ec);
    // When even that fails (a folder of that name), the records stay in the temporary file.
    result.keptPath = ec ? temporaryPath_ : partialPath_;
    temporaryPath_.clear();
}

}  // namespace agk36
