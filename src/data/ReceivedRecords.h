// The records a receive wrote (one per line, ended by CR LF), split into their fields at the
// template's data-field separator, for a table and for a spreadsheet.
//
// The template keeps the separator in two bytes: separator1, and separator2 that is used only
// together with the first. The fields of a collected record are therefore separated by
// separator1 alone, or, when both are set, by the two characters separator1 separator2 in that
// order; with no separator the record is one field.
#pragma once

#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "seams/Message.h"
#include "template/Template.h"

namespace agk36::data {

// The separator of the template's collected records: empty, one byte or two.
std::string RecordSeparator(const FieldSeparators& separators);

// A record's fields, in code page 936. A separator is found only where a character starts, so
// the trail byte of a double-byte character that equals the separator ("|") never splits it.
std::vector<std::string> SplitRecord(std::string_view record, std::string_view separator);

struct RecordsTable {
    std::vector<long long> lineNumbers;            // from 1
    std::vector<std::vector<std::string>> fields;  // UTF-8, one vector per record
    int columns = 0;                               // the most fields of any record
};

// Reads a received data file (CR ends a record and LF is dropped; a file without any CR has
// LF line ends) and splits each record; the fields come as UTF-8.
std::optional<Message> ReadRecordsTable(const std::string& path, const FieldSeparators& separators,
                                        RecordsTable& table);

// The table as CSV: UTF-8 with a byte order mark (so spreadsheet programs read the Chinese
// right), CR LF line ends, a header row (headers, then one column per field) and one row per
// record, its line number first. Every field is written as its text.
std::string RecordsCsv(const RecordsTable& table, const std::vector<std::string>& headers);

// The header row: the line number's, then fieldHeader(1) ... fieldHeader(columns).
std::vector<std::string> RecordsHeaders(const RecordsTable& table, const std::string& lineHeader,
                                        const std::function<std::string(int)>& fieldHeader);

}  // namespace agk36::data
