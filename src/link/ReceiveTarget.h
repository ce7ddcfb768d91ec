// Where a receive writes its records: a temporary file beside the target, which takes the
// target's place only when the terminal has sent everything. A failed receive never touches the
// target; the records already acknowledged (which a terminal set to delete after upload may have
// erased) are added to TARGET.partial.
//
// The temporary file is private from its first byte (0600); just before it takes the target's
// place it gets the permissions of the file it replaces (0600 for a new one).
//
// One receive at a time writes a target: each holds an advisory lock on a lock file beside it
// (".NAME.lock") from before it talks to the terminal until it has finished with the target and
// its partial file. Everything that could refuse the target is checked before the terminal is
// asked for anything, since the terminal may delete each record it has handed over.
#pragma once

#include <cstdio>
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
// device, a pipe, a folder), which a receive never replaces; FileNotCreated when it is a link
// to another user's file (a link to one's own file is followed, as saves follow it).
TransferResult ResolveReceiveTarget(const std::string& path, ResolvedTarget& resolved);

// How long a receive waits for another one into the same file to end before it refuses.
inline constexpr int kReceiveLockWaitMs = 3000;

// The lock of a target, held from Take until Release or the end of the object.
class ReceiveLock {
public:
    ReceiveLock() = default;
    ~ReceiveLock() { Release(); }
    ReceiveLock(const ReceiveLock&) = delete;
    ReceiveLock& operator=(const ReceiveLock&) = delete;

    // Takes the lock of the resolved target path, waiting up to waitMs while another receive
    // holds it. Done; FileNotCreated with ReceiveLocked (naming shownName) when it stays held,
    // or with why the lock file cannot be used (a link, another's file, ...).
    TransferResult Take(const std::string& targetPath, const std::string& shownName, int waitMs);
    void Release();

private:
    std::FILE* file_ = nullptr;
    std::string path_;
};

class ReceiveTarget {
public:
    explicit ReceiveTarget(RecordFileCreator createFile, int lockWaitMs = kReceiveLockWaitMs)
        : createFile_(std::move(createFile)), lockWaitMs_(lockWaitMs) {}
    // A temporary file that is still there and holds records stays for a later receive to
    // recover; an empty one is removed.
    ~ReceiveTarget();
    ReceiveTarget(const ReceiveTarget&) = delete;
    ReceiveTarget& operator=(const ReceiveTarget&) = delete;

    // Resolves the target, takes its lock, checks that the target, its partial file and the
    // room beside it allow the receive, and creates the temporary file. Done, NotARegularFile or
    // FileNotCreated with the reason (another receive writes the target, the target is
    // read-only, the partial file is a link or another's, the disk is full, ...). With append,
    // Complete adds the records at the end of a target that is there already instead of
    // replacing it.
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
    // What refuses the resolved target before the terminal is asked for anything.
    TransferResult CheckBeforeReceiving() const;
    void Forget();  // the temporary file is no longer this object's

    ReceiveLock lock_;  // released last, once the temporary file is dealt with
    RecordFileCreator createFile_;
    int lockWaitMs_;
    std::unique_ptr<RecordFile> file_;
    ResolvedTarget target_;
    std::string temporaryPath_;
    bool append_ = false;
};

}  // namespace agk36
