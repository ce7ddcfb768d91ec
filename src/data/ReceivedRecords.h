// The records a receive wrote (one per line), split into their fields at the template's
// data-field separator, for a table and for a spreadsheet. The file's bytes are never changed:
// what cannot be shown is marked and counted when the fields are turned into text.
//
// The template keeps the separator in two bytes: separator1, and separator2 that is used only
// together with the first. The fields of a collected record are therefore separated by
// separator1 alone, or, when both are set, by the two characters separator1 separator2 in that
// order; with no separator the record is one field.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "TextFile.h"
#include "seams/Message.h"
#include "template/Template.h"

namespace agk36::data {

// The separator of the template's collected records: empty, one byte or two.
std::string RecordSeparator(const FieldSeparators& separators);

// A record's fields, in code page 936. A separator is found only where a character starts, so
// the trail byte of a double-byte character that equals the separator ("|") never splits it.
std::vector<std::string> SplitRecord(std::string_view record, std::string_view separator);

// Code page 936 bytes as UTF-8 for showing. Bytes the code page does not define become U+FFFD
// and are added to undisplayable; so are control characters (a received GS 0x1D, say), which
// become the picture of their character (U+241D) so that the cell shows that something is
// there. A tab stays a tab.
std::string RecordFieldText(std::string_view bytes, long long& undisplayable);

// One record of a received data file.
struct ReceivedRecord {
    long long line = 0;  // its line in the file, from 1 (note lines counted)
    std::string bytes;   // without its line end
};

// A received data file read a record at a time. Every line end ends a record: CR LF, LF or CR,
// also mixed in one file (a file added to by a receive may hold older LF lines); only an LF
// right after a CR belongs to it. The program's note lines are skipped. Memory stays the same
// for any size of file.
class RecordsFile {
public:
    std::optional<Message> Open(const std::string& path);
    // The next record; false at the end (or after a read error).
    bool Next(ReceivedRecord& record);
    std::optional<Message> ReadError() const { return file_.ReadError(); }
    void Rewind();

private:
    bool Fill();

    InputFile file_;
    std::vector<char> buffer_;
    std::size_t pos_ = 0;
    std::size_t end_ = 0;
    long long line_ = 0;
    bool afterCr_ = false;
    bool eof_ = false;
};

struct RecordsTable {
    std::vector<long long> lineNumbers;            // the records' lines in the file, from 1
    std::vector<std::vector<std::string>> fields;  // UTF-8, one vector per record
    int columns = 0;                               // the most fields of any record
    long long undisplayable = 0;                   // characters shown as a mark
};

// Reads a received data file whole (for a table on screen) and splits each record.
std::optional<Message> ReadRecordsTable(const std::string& path, const FieldSeparators& separators,
                                        RecordsTable& table);

}  // namespace agk36::data
