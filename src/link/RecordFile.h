// The received data file: one record per line, each ended by CR LF.
#pragma once

#include <functional>
#include <memory>
#include <span>
#include <string>

#include "template/Records.h"

namespace agk36 {

class RecordFile {
public:
    virtual ~RecordFile() = default;
    // Appends the record's bytes and CR LF and hands them to the system before returning, so
    // that a record is only acknowledged once it is written. False when the write failed.
    virtual bool AppendRecord(std::span<const Byte> data) = 0;
    // False when something could not be written.
    virtual bool Close() = 0;
};

// Creates the file, replacing one of the same name; nothing when it cannot be created.
std::unique_ptr<RecordFile> CreateRecordFile(const std::string& path);

using RecordFileCreator = std::function<std::unique_ptr<RecordFile>(const std::string& path)>;

// Deletes a received file that must not stay. Only a regular file is deleted: a device or a
// pipe named as the output is never removed.
void RemoveReceivedFile(const std::string& path);

}  // namespace agk36
