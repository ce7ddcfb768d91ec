// Where a receive writes its records: a temporary file beside the target, which takes the
// target's place only when the terminal has sent everything. A failed receive never touches the
// target; the records already acknowledged (which a terminal set to delete after upload may have
// erased) are added to TARGET.partial.
//
// The temporary file is private from its first byte: it has the permissions of the file it will
// replace, or 0600 when there is none yet, and so has the target afterwards.
#pragma once

#include <memory>
#include <string>

#include "PartialFile.h"
#include "RecordFile.h"
#include "TransferResult.h"

namespace agk36 {

// The file a receive into path writes: an existing target's link followed to the file it names.
struct ResolvedTarget {
    std::string path;         // the file to replace (or create)
    std::string partialPath;  // path + ".partial"
    unsigned permissions = 0600;
};

// Resolves path; NotARegularFile with the reason when it exists and is not a regular file (a
// device, a pipe, a folder), which a receive never replaces.
TransferResult ResolveReceiveTarget(const std::string& path, ResolvedTarget& resolved);

class ReceiveTarget {
public:
    explicit ReceiveTarget(RecordFileCreator createFile) : createFile_(std::move(createFile)) {}
    // A temporary file that is still there and holds records stays for a later receive to
    // recover; an empty one is removed.
    ~ReceiveTarget();
    ReceiveTarget(const ReceiveTarget&) = delete;
    ReceiveTarget& operator=(const ReceiveTarget&) = delete;

    // Resolves the target and creates the temporary file. Done, NotARegularFile or
    // FileNotCreated with the system's reason. With append, Complete adds the records at the end
    // of a target that is there already instead of replacing it.
    TransferResult Create(const std::string& targetPath, bool append = false);
    // The temporary file; only after Create succeeded.
    RecordFile& file() { return *file_; }

    // The terminal ended with "OVER" after count records: the temporary file becomes the
    // target, or (appending to a target that is there) the target's bytes followed by the records
    // replace the target in one step, so that it is never seen half written. Done; or
    // WriteFailed, the target as it was, and the records are kept as after a failure.
    TransferResult Complete(int count);
    // The receive did not end well after result.count acknowledged records: with one or more
    // they are added to TARGET.partial after a batch line that says why (result.keptPath and
    // keptInFile say where and how many it holds now; when they cannot be added, keptProblem
    // says why and keptPath names the temporary file that keeps them); with none the temporary
    // file is removed.
    void KeepAside(TransferResult& result, AsideReason reason, const LocalTime& now);
    // Closes the temporary file and leaves it, until KeepAside or Discard.
    void Hold();
    // Removes the temporary file and its records.
    void Discard();

    const std::string& targetPath() const { return target_.path; }
    const std::string& partialPath() const { return target_.partialPath; }

private:
    Message Close();  // the reason when the close failed; empty when it did not
    void Forget();    // the temporary file is no longer this object's

    RecordFileCreator createFile_;
    std::unique_ptr<RecordFile> file_;
    ResolvedTarget target_;
    std::string temporaryPath_;
    bool append_ = false;
};

}  // namespace agk36
