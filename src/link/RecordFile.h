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
    // that a record is only acknowledged once it is written. False when the write failed; the
    // file then ends with the last whole record again (nothing torn stays behind).
    virtual bool AppendRecord(std::span<const Byte> data) = 0;
    // Makes what was written durable and closes the file. False when something could not be
    // written.
    virtual bool Close() = 0;
    // Why the last append or the close failed, when the system said.
    virtual std::error_code LastError() const { return {}; }
};

// Creates a new file at path for the records, with the permission bits given from the moment
// it exists; nothing and the error when it cannot be created or a file of that name exists
// already.
std::unique_ptr<RecordFile> CreateRecordFile(const std::string& path, unsigned permissions,
                                             std::error_code& error);

using RecordFileCreator = std::function<std::unique_ptr<RecordFile>(
    const std::string& path, unsigned permissions, std::error_code& error)>;

}  // namespace agk36
