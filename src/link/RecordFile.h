// The received data file: one record per line, each ended by CR LF.
#pragma once

#include <functional>
#include <memory>
#include <span>
#include <string>
#include <system_error>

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
    // Why the last append or the close failed, when the system said.
    virtual std::error_code LastError() const { return {}; }
};

// Creates a new file at path for the records; nothing when it cannot be created or a file of
// that name exists already.
std::unique_ptr<RecordFile> CreateRecordFile(const std::string& path);

using RecordFileCreator = std::function<std::unique_ptr<RecordFile>(const std::string& path)>;

}  // namespace agk36
