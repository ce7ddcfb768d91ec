// The lookup data file of a lookup download: read whole and made ready before the port is
// opened (converted to the terminal's code page, each line checked against a packet and the
// template's lookup layout), then sent from what was made ready, a chunk at a time. Never held
// whole in memory.
#pragma once

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <optional>
#include <string>

#include "TransferResult.h"
#include "data/LookupData.h"
#include "template/Records.h"

namespace agk36 {

// What the user asked of a lookup download beyond the file.
struct LookupFileOptions {
    data::EncodingChoice encoding = data::EncodingChoice::Auto;
    // The template's lookup layout the records must fit; nothing: no layout check.
    std::optional<data::LookupLayout> layout;
    // Send records that do not fit the layout all the same.
    bool force = false;
    // How a refusal of spreadsheet data names the import.
    std::string importCommand = "agk36 lookup-import";
};

// Reads, converts and checks the file at path into prepared. Done when it can be sent; else
// FileUnreadable / NotARegularFile / LineTooLong / NotText with the message to show (the file's
// name and the system's error where one is known, the line and column of a character), or
// RecordsDoNotFit (unless options.force) with the records that do not fit as the message's
// details. After RecordsDoNotFit, prepared holds every record and may still be sent. A named
// pipe or a device is refused before it is opened, so the check never blocks on one.
TransferResult PrepareLookupFile(const std::string& path, const LookupFileOptions& options,
                                 data::PreparedLookupData& prepared);

// Reads the prepared records in chunks of 128 bytes (the progress moves after each).
class LookupFileReader {
public:
    // Reads through a handle of its own, so that readers on several threads never meet.
    explicit LookupFileReader(const data::PreparedLookupData& prepared);
    ~LookupFileReader();
    LookupFileReader(const LookupFileReader&) = delete;
    LookupFileReader& operator=(const LookupFileReader&) = delete;

    // The next chunk of at most 128 bytes; 0 at the end or after an error.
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
