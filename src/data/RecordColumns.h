// The columns of exported records, taken from the form that made them: a stored line of the
// form is one field of its record, and the date and time stamps the form adds are fields
// before or after them. Headers come from the lines' prompts; integer and real lines are
// numbers, everything else stays text so that codes keep their leading zeros.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "template/Template.h"

namespace agk36::data {

struct RecordColumn {
    enum Kind { kText, kNumber, kDate, kTime };
    Kind kind = kText;
    std::string prompt;  // UTF-8; empty for a stamp or a line without a prompt
};

// Whether a line of data type t gives a field of the record: the lines that take input
// (string, integer, real, letters, Boolean) and those that give a value of their own (fixed
// data, a lookup reference, the counter). A prompt line shows text only, and a continuation
// line carries on the field of the line before it.
bool IsStoredLine(Byte dataType);

// The fields of the records form f (0 to 9) stores, in their order: the stamps put before the
// lines ("yyyy/mm/dd+", date first), the stored lines, the stamps put after them ("+hh:mm").
// Empty when the form stores no line. A stamp code beyond the lists, which only a damaged file
// holds, adds no column.
std::vector<RecordColumn> FormColumns(const FormRecord& form);

// How many records of each field count a file holds, for finding the form that made them.
struct RecordsShape {
    long long records = 0;
    int columns = 0;               // the most fields of any record
    std::vector<int> fieldCounts;  // the field counts seen, each once, in their order
    std::vector<bool> numeric;     // per column: every record's field there is a number or empty
};

// The one form (0 to 9) that stores into the data file and whose columns match every record:
// as many fields as it stores, and a number in every field of its integer and real lines.
// Nothing when no form or several match.
std::optional<int> MatchingForm(const Template& t, const RecordsShape& shape);

// Whether a field is a number as an integer or real line gives it: an optional sign, digits, at
// most one decimal point.
bool IsDecimalNumber(std::string_view text);

}  // namespace agk36::data
