// Spreadsheet data (CSV) made into the terminal's lookup file for one of the template's lookup
// layouts: the CSV's columns are the layout's fields in order; each row becomes one record in
// code page 936, its fields at their start positions padded with spaces to their lengths (fixed
// form) or joined with the separator (separator form). Every cell that cannot go into the
// record is a problem, named by its CSV row and column; no file is written while there is one.
#pragma once

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "CsvReader.h"
#include "LookupLayout.h"
#include "TextFile.h"
#include "seams/Message.h"

namespace agk36::data {

struct ImportOptions {
    EncodingChoice encoding = EncodingChoice::Auto;
    std::optional<char32_t> delimiter;  // nothing: found from the first row
    std::optional<bool> header;         // nothing: found from the first rows
    std::size_t maxRecordBytes = 253;   // what a packet carries
};

struct ImportProblem {
    enum Kind {
        kFieldTooLong,
        kFieldHasSeparator,
        kFieldHasLineBreak,
        kNoCp936Form,
        kNotText,
        kTooManyColumns,
        kRecordTooLong,
        kUnclosedQuote,
    };
    Kind kind = kFieldTooLong;
    long long row = 0;
    int column = 0;          // from 1; the first extra column for kTooManyColumns; 0 for the row
    int length = 0;          // bytes of the field or record, or the row's columns
    int most = 0;            // what the layout allows
    char32_t character = 0;  // kNoCp936Form
};

// One row of data (not the header row) with what became of it.
struct ImportRow {
    long long number = 0;  // the CSV row
    std::vector<CsvCell> cells;
    std::vector<ImportProblem> problems;
    std::string record;  // the lookup record (code page 936, without line end) when no problem
};

// How many problems are kept for listing; all are counted.
constexpr int kImportProblemsListed = 100;

struct ImportSummary {
    std::optional<Message> failure;  // the file or the layout cannot be used at all
    TextEncoding encoding = TextEncoding::Cp936;
    char32_t delimiter = U',';
    bool header = false;
    std::vector<CsvCell> headerCells;
    long long records = 0;  // rows that gave a record (blank rows give none)
    long long problemCount = 0;
    std::vector<ImportProblem> problems;  // the first kImportProblemsListed

    bool ok() const { return !failure && problemCount == 0; }
};

// Why a layout cannot take imported data: no fields, or in the fixed form a field that starts
// before position 1, runs past the record length or overlaps another.
std::optional<Message> ImportLayoutProblem(const LookupLayout& layout);

// What one CSV row gives: its record, or its problems.
ImportRow ImportCsvRow(const LookupLayout& layout, CsvRow row, std::size_t maxRecordBytes);

// Whether the first row is a header: some column holds a digit in every row after the first
// (codes, numbers) but none in the first, which is not empty there.
bool LooksLikeHeader(const std::vector<CsvRow>& firstRows);

// The next row of spreadsheet data; false at the end.
using RowSource = std::function<bool(CsvRow&)>;

// The rows of any source (a CSV file, a workbook's sheet): blank rows skipped, the header row
// found (or as options say), every data row given to onRow, in order.
void ReadLookupRows(const LookupLayout& layout, const ImportOptions& options,
                    const RowSource& nextRow, const std::function<void(const ImportRow&)>& onRow,
                    ImportSummary& summary);

// A cell's UTF-8 text as the lookup file holds it: its code page 936 bytes, or the first
// character the code page has no form for (also NUL) as its problem.
CsvCell CellFromUtf8(std::string_view text);

// Writes the lookup file at outPath (replacing it in one step) from the rows read gives to its
// argument, when no row has a problem; otherwise nothing is written.
ImportSummary WriteLookupFile(
    const std::string& outPath,
    const std::function<ImportSummary(const std::function<void(const ImportRow&)>&)>& read);

// Reads the whole CSV file and gives every data row to onRow, in order (blank rows are
// skipped). Memory stays the same for any size of file.
ImportSummary ReadLookupCsv(const std::string& path, const LookupLayout& layout,
                            const ImportOptions& options,
                            const std::function<void(const ImportRow&)>& onRow);

// Imports and writes the lookup file at outPath (replacing it in one step) when no row has a
// problem; otherwise nothing is written.
ImportSummary ImportLookupCsv(const std::string& inPath, const LookupLayout& layout,
                              const ImportOptions& options, const std::string& outPath);

// The records of rows as the lookup file holds them: each followed by CR LF.
std::string LookupFileBytes(const std::vector<ImportRow>& rows);

// "第 3 行第 2 列: 长 12 字节, 字段 2 最多 10 字节": one problem.
Message ImportProblemMessage(const ImportProblem& problem, const LookupLayout& layout);

}  // namespace agk36::data
