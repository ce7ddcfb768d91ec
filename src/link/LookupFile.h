// The lookup data file of a lookup download: checked whole before the port is opened, then read
// again, a chunk at a time, as it is sent. Never held whole in memory.
#pragma once

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <string>

#include "TransferResult.h"
#include "template/Records.h"

namespace agk36 {

// Checks that path names a regular file that can be read and whose every line (CR-separated,
// LF not counted) fits a packet. Done, or FileUnreadable / NotARegularFile / LineTooLong with
// the message to show (the file's name and the system's error where one is known). A named
// pipe or a device is refused before it is opened, so the check never blocks on one.
TransferResult CheckLookupFile(const std::string& path);

// Reads a lookup data file in chunks of 128 bytes (the progress moves after each).
class LookupFileReader {
public:
    LookupFileReader() = default;
    ~LookupFileReader();
    LookupFileReader(const LookupFileReader&) = delete;
    LookupFileReader& operator=(const LookupFileReader&) = delete;

    // Opens the file and takes its size; a result other than Done when it cannot.
    TransferResult Open(const std::string& path);
    // The next chunk of at most 128 bytes; 0 at the end of the file or after an error.
    std::size_t ReadChunk(Byte* buffer);
    bool failed() const;
    std::uint64_t size() const { return size_; }
    std::uint64_t bytesRead() const { return read_; }

private:
    std::FILE* file_ = nullptr;
    std::uint64_t size_ = 0;
    std::uint64_t read_ = 0;
};

}  // namespace agk36
