// Where a receive writes its records: a temporary file beside the target, which takes the
// target's place only when the terminal has sent everything. A failed receive never touches the
// target; the records already acknowledged (which a terminal set to delete after upload may have
// erased) are kept as TARGET.partial.
#pragma once

#include <memory>
#include <string>

#include "RecordFile.h"
#include "TransferResult.h"

namespace agk36 {

class ReceiveTarget {
public:
    explicit ReceiveTarget(RecordFileCreator createFile) : createFile_(std::move(createFile)) {}
    // Removes the temporary file if it is still there.
    ~ReceiveTarget();
    ReceiveTarget(const ReceiveTarget&) = delete;
    ReceiveTarget& operator=(const ReceiveTarget&) = delete;

    // Checks the target (an existing one must be a regular file) and creates the temporary
    // file. Done, NotARegularFile or FileNotCreated with the system's reason.
    TransferResult Create(const std::string& targetPath);
    // The temporary file; only after Create succeeded.
    RecordFile& file() { return *file_; }

    // The terminal ended with "OVER" after count records: the temporary file becomes the
    // target. Done; or WriteFailed, and the records are kept as after a failure.
    TransferResult Complete(int count);
    // The receive failed after result.count acknowledged records: with one or more the
    // temporary file becomes TARGET.partial (replacing an older one) and result.keptPath says
    // so; with none it is removed.
    void Abandon(TransferResult& result);

    const std::string& partialPath() const { return partialPath_; }

private:
    Message Close();  // the reason when the close failed; empty when it did not

    RecordFileCreator createFile_;
    std::unique_ptr<RecordFile> file_;
    std::string targetPath_;
    std::string partialPath_;
    std::string temporaryPath_;
};

}  // namespace agk36
