/*
 * Passes a workbook's sheet through ReadLookupRows by handing it each sheet row as a CsvRow, so
 * one set of layout and option rules serves both kinds of source. ReadLookupData picks the
 * workbook or the CSV path, and ImportLookupData runs that choice inside WriteLookupFile. Failures
 * travel in the summary.
 */
#include "WorkbookImport.h"

#include "Workbook.h"

namespace agk36::data {

ImportSummary ReadLookupWorkbook(const std::string& path, const std::string& sheet,
                                 const LookupLayout& layout, const ImportOptions& options,
                                 const std::function<void(const ImportRow&)>& onRow) {
    ImportSummary summary;
    summary.encoding = TextEncoding::Utf8;
    if (std::optional<Message> problem = ImportLayoutProblem(layout)) {
        summary.failure = std::move(problem);
        return summary;
    }
    WorkbookReader reader;
    if (std::optional<Message> problem = reader.Open(path, sheet)) {
        summary.failure = std::move(problem);
        return summary;
    }
    WorkbookRow row;
    // The lambda plays the part of a CSV parser: it fills the caller's row and returns false when
    // no row is left.
    ReadLookupRows(
        layout, options,
        [&](CsvRow& csv) {
            if (!reader.NextRow(row)) {
                return false;
            }
            csv.number = row.number;
            csv.unclosedQuote = false;
            csv.cells.clear();
            for (const std::string& cell : row.cells) {
                csv.cells.push_back(CellFromUtf8(cell));
            }
            return true;
        },
        onRow, summary);
    // NextRow returns false at the end and on a problem alike; without this check a sheet that
    // breaks off halfway would pass as complete.
    if (reader.Problem()) {
        summary.failure = reader.Problem();
    }
    return summary;
}

ImportSummary ReadLookupData(const std::string& path, const std::string& sheet,
                             const LookupLayout& layout, const ImportOptions& options,
                             const std::function<void(const ImportRow&)>& onRow) {
    const WorkbookKind kind = WorkbookKindOf(path);
    // The name counts too: a file named .xlsx with other contents goes to the workbook reader, not
    // to the CSV parser.
    if (kind != WorkbookKind::kNone || HasWorkbookName(path)) {
        return ReadLookupWorkbook(path, sheet, layout, options, onRow);
    }
    return ReadLookupCsv(path, layout, options, onRow);
}

std::vector<std::string> WorkbookSheets(const std::string& path) {
    if (WorkbookKindOf(path) == WorkbookKind::kNone && !HasWorkbookName(path)) {
        return {};
    }
    WorkbookReader reader;
    // Open returns a message on failure, so a true value here means the workbook could not be
    // read.
    if (reader.Open(path, std::string())) {
        return {};
    }
    return reader.sheetNames();
}

ImportSummary ImportLookupData(const std::string& inPath, const std::string& sheet,
                               const LookupLayout& layout, const ImportOptions& options,
                               const std::string& outPath) {
    return WriteLookupFile(outPath, [&](const std::function<void(const ImportRow&)>& onRow) {
        return ReadLookupData(inPath, sheet, layout, options, onRow);
    });
}

}  // namespace agk36::data
