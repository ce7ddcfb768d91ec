// The received records as a spreadsheet workbook (XLSX), through libxlsxwriter in its constant
// memory mode, a record at a time from the file: a header row (frozen, with a filter), then one
// row per record. The line number and the fields of integer and real lines are number cells;
// every other field is a text cell, so codes keep their leading zeros and a field that starts
// with "=" stays text, never a formula. Column widths fit their content.
#pragma once

#include <string>

#include "data/RecordsExport.h"

namespace agk36::data {

// Writes the workbook to outPath, replacing any file there in one step; on failure outPath
// stays as it was and the result says why in the program's own words (a cell too long, with
// its row and column; too many columns or rows; the disk full).
ExportResult ExportRecordsXlsx(const std::string& inPath, std::string_view separator,
                               const ExportPlan& plan, const std::string& sheetName,
                               const std::string& outPath);

}  // namespace agk36::data
