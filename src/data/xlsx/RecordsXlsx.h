// The received records as a spreadsheet workbook (XLSX), through libxlsxwriter: a header row,
// then one row per record. Every cell is a text cell, so codes keep their leading zeros.
#pragma once

#include <string>
#include <vector>

#include "data/ReceivedRecords.h"
#include "template/FileReplace.h"

namespace agk36::data {

// Writes the workbook to path, replacing any file there in one step; on failure path stays as
// it was and the result says why.
WriteResult WriteRecordsXlsx(const std::string& path, const RecordsTable& table,
                             const std::vector<std::string>& headers, const std::string& sheetName);

}  // namespace agk36::data
