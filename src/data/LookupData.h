// A lookup data file made ready to send: read whole once before anything is sent, its lines
// converted to code page 936 records and checked (each must fit a packet, and the layout of the
// template's lookup file when one is given), the records kept in a temporary file of their own.
// What is sent is then exactly what was checked, however the user's file changes meanwhile,
// and memory stays the same for any size of file.
#pragma once

#include <cstdint>
#include <cstdio>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "LookupLayout.h"
#include "TemporaryFile.h"
#include "TextFile.h"
#include "seams/Message.h"

namespace agk36::data {

// How many records that do not fit are listed.
constexpr int kMisfitsListed = 20;

struct LookupDataOptions {
    EncodingChoice encoding = EncodingChoice::Auto;
    std::optional<LookupLayout> layout;  // nothing: no layout to check against
    std::size_t maxRecordBytes = 253;    // what a packet carries
    // How the user makes spreadsheet data into lookup records, for the refusal's words.
    std::string importCommand = "agk36 lookup-import";
};

struct LookupDataReport {
    enum Problem {
        kNone,
        kUnreadable,       // cannot be opened or read
        kNotARegularFile,  // a folder, a pipe or a device
        kLineTooLong,      // a line longer than a packet
        kNotText,          // bytes that are not text in the file's encoding
        kNoCp936Form,      // a character the terminal's code page cannot hold
        kNoTemporaryFile,  // the converted records have nowhere to go
        kSpreadsheetData,  // a spreadsheet's file or rows: to be imported, never sent raw
    };
    Problem problem = kNone;
    Message reason;  // for any problem
    TextEncoding encoding = TextEncoding::Cp936;
    long long records = 0;
    std::vector<Misfit> misfits;  // the first kMisfitsListed records that do not fit the layout
    long long misfitCount = 0;    // all of them

    bool ok() const { return problem == kNone; }
};

class PreparedLookupData {
public:
    // Reads and checks the file; on success (misfits or not) the records are ready to send.
    LookupDataReport Prepare(const std::string& path, const LookupDataOptions& options);

    // The records, each ended by CR, from the first; nothing before a successful Prepare.
    std::FILE* Records();
    // A reading handle of its own on the records, from the first, which the caller closes; for
    // several readers at once (one per terminal). Nothing before a successful Prepare.
    std::FILE* OpenRecords() const;
    std::uint64_t size() const { return size_; }

private:
    TemporaryFile spool_;
    std::uint64_t size_ = 0;
};

// Whether a file is spreadsheet data rather than the terminal's lookup records: named .csv,
// .xlsx, .ods or .xls, a workbook by its first bytes (a zip or the old binary format), or text
// whose first line is quoted or is a header row over rows of codes (a spreadsheet's CSV). Sent
// raw, its header and quotes would go as records that no key ever matches.
bool LooksLikeSpreadsheetData(const std::string& path);

// Whether text ends with ending, ASCII letters of text in either case (ending in small letters):
// the file name extensions the user types, ".XLSX" as well as ".xlsx".
bool EndsWithNoCase(const std::string& text, std::string_view ending);

// "第 5 行: 字段 2 长 12 字节, 最多 10 字节": one record that does not fit.
Message MisfitMessage(const Misfit& misfit);

// The records that do not fit, one message each, and "另有 N 笔" when more than are listed.
std::vector<Message> MisfitLines(const LookupDataReport& report);

}  // namespace agk36::data
