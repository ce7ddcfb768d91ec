// Lookup data from a workbook's sheet, or from any file the user picks: a workbook (.xlsx,
// .ods) is read as one, the old .xls is refused with the way out, anything else is CSV.
#pragma once

#include <string>

#include "data/LookupImport.h"

namespace agk36::data {

// ReadLookupCsv for a workbook's sheet (by name, by number from 1, or the first when empty).
ImportSummary ReadLookupWorkbook(const std::string& path, const std::string& sheet,
                                 const LookupLayout& layout, const ImportOptions& options,
                                 const std::function<void(const ImportRow&)>& onRow);

// The file as a workbook when it is one (by its contents; an .xls name or contents is
// refused), else as CSV.
ImportSummary ReadLookupData(const std::string& path, const std::string& sheet,
                             const LookupLayout& layout, const ImportOptions& options,
                             const std::function<void(const ImportRow&)>& onRow);

// The sheets of a workbook, in order; empty for a file that is no workbook or cannot be read.
std::vector<std::string> WorkbookSheets(const std::string& path);

// ReadLookupData, then the lookup file written at outPath when no row has a problem.
ImportSummary ImportLookupData(const std::string& inPath, const std::string& sheet,
                               const LookupLayout& layout, const ImportOptions& options,
                               const std::string& outPath);

}  // namespace agk36::data
