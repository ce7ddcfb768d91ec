// Received records exported for a spreadsheet, a record at a time from the file (never held
// whole): the columns of the form that made them, the line number first. The CSV stays plain
// data, UTF-8 with a byte order mark; the XLSX writer (data/xlsx) takes the same rows.
#pragma once

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "ReceivedRecords.h"
#include "RecordColumns.h"
#include "seams/Message.h"
#include "template/FileReplace.h"
#include "template/Template.h"

namespace agk36::data {

// Reads the whole file once: how many records, how many fields, which columns hold numbers.
std::optional<Message> ScanRecords(const std::string& path, std::string_view separator,
                                   RecordsShape& shape);

// The words of the headers that do not come from a form, in the user's language.
struct ExportTexts {
    std::string lineHeader;                       // "行号"
    std::string dateHeader;                       // "日期"
    std::string timeHeader;                       // "时间"
    std::function<std::string(int)> fieldHeader;  // "字段 3", for a field from 1
};

struct ExportPlan {
    std::optional<int> form;                // 0 to 9: the form whose columns are used
    std::vector<std::string> headers;       // the line number's, then one per field column
    std::vector<RecordColumn::Kind> kinds;  // one per field column
};

// The columns for the records: those of form (0 to 9) when given, else of the one form that
// matches them, else generic ones ("字段 n", all text). A record with more fields than the form
// has columns gets generic columns for the rest; a number column whose field is not a number
// writes that field as text.
ExportPlan PlanExport(const Template& t, std::optional<int> form, const RecordsShape& shape,
                      const ExportTexts& texts);

// The records of a file as rows of UTF-8 cells, the line number first.
class ExportRows {
public:
    std::optional<Message> Open(const std::string& path, std::string separator);
    bool Next(long long& line, std::vector<std::string>& cells);
    std::optional<Message> ReadError() const { return file_.ReadError(); }
    long long undisplayable() const { return undisplayable_; }

private:
    RecordsFile file_;
    std::string separator_;
    long long undisplayable_ = 0;
};

struct ExportResult {
    WriteResult written;
    bool readFailed = false;  // the reason is the input's, not the output's
    long long records = 0;
    long long undisplayable = 0;  // characters the spreadsheet shows as a mark
};

// Writes the CSV: a header row, then one row per record, CR LF line ends; replaces outPath in
// one step.
ExportResult ExportRecordsCsv(const std::string& inPath, std::string_view separator,
                              const ExportPlan& plan, const std::string& outPath);

}  // namespace agk36::data
