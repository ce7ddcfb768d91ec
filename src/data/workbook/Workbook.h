// Spreadsheet workbooks read directly: .xlsx (Office Open XML) and .ods (OpenDocument), one
// sheet a row at a time, each cell as the text the spreadsheet shows for its value. A text cell
// keeps its leading zeros; a number becomes its shortest exact decimal form, never with an
// exponent; a date becomes yyyy-mm-dd; a Boolean TRUE or FALSE. Only the parts of the formats
// that give these are read: the zip through libzip, the XML through expat, the sheet streamed
// (never held whole), the shared strings of an .xlsx kept.
#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "seams/Message.h"

namespace agk36::data {

enum class WorkbookKind { kNone, kXlsx, kOds, kOldXls };

// What a file is by its first bytes and, for a zip, its parts: a workbook of either kind, the
// old binary .xls (which is not read), or nothing of these.
WorkbookKind WorkbookKindOf(const std::string& path);

// Whether the name ends in .xlsx, .ods or .xls, in any letter case.
bool HasWorkbookName(const std::string& path);

struct WorkbookRow {
    long long number = 0;            // the sheet's row, from 1
    std::vector<std::string> cells;  // UTF-8, from column A; an empty cell is ""
};

// The shortest decimal form of a number that reads back to the same double, without exponent.
std::string ShortestDecimal(double value);
// A date serial number of a spreadsheet (days since 1899-12-30, or 1904-01-01) as yyyy-mm-dd.
std::string DateFromSerial(double serial, bool from1904);

class WorkbookReader {
public:
    WorkbookReader();
    ~WorkbookReader();
    WorkbookReader(const WorkbookReader&) = delete;
    WorkbookReader& operator=(const WorkbookReader&) = delete;

    // Opens the workbook and the sheet: by name, or by its number from 1 when sheet is all
    // digits, or the first when sheet is empty. The message says why it cannot be read.
    std::optional<Message> Open(const std::string& path, const std::string& sheet);
    // The next row that holds anything; false at the end or on a problem (then Problem says).
    bool NextRow(WorkbookRow& row);
    const std::optional<Message>& Problem() const;
    // The names of the workbook's sheets, in order, once Open has read them.
    const std::vector<std::string>& sheetNames() const;
    // Bytes of the sheet's XML read so far.
    unsigned long long xmlBytes() const;

    struct State;

private:
    std::unique_ptr<State> state_;
};

}  // namespace agk36::data
