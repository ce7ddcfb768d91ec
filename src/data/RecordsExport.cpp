/*
 * Exports received records as CSV in two passes over the input. ScanRecords learns the field
 * counts and numeric columns, PlanExport turns that shape and the template into headers and column
 * kinds, and ExportRecordsCsv reads the file again through ExportRows and writes the rows. The
 * scan has to come first, because the headers stand above the first row while the widest record
 * may be the last.
 */
#include "RecordsExport.h"

#include <algorithm>

#include "CsvReader.h"
#include "template/FileSync.h"

namespace agk36::data {

// The shape is reset first and filled as the records go by, so after a read error it describes
// only those read until then. Records of 2, 4 and 3 fields give fieldCounts 2, 4, 3 and columns 4.
std::optional<Message> ScanRecords(const std::string& path, std::string_view separator,
                                   RecordsShape& shape) {
    shape = RecordsShape{};
    RecordsFile file;
    if (std::optional<Message> problem = file.Open(path)) {
        return problem;
    }
    ReceivedRecord record;
    while (file.Next(record)) {
        const std::vector<std::string> fields = SplitRecord(record.bytes, separator);
        const int n = static_cast<int>(fields.size());
        ++shape.records;
        if (std::find(shape.fieldCounts.begin(), shape.fieldCounts.end(), n) ==
            shape.fieldCounts.end()) {
            shape.fieldCounts.push_back(n);
        }
        // Keeps numeric as long as columns, so numeric[c] below is in range for every field of the
        // record.
        if (n > shape.columns) {
            // A column that first appears now is empty, so numeric, in every record before.
            shape.numeric.resize(static_cast<std::size_t>(n), true);
            shape.columns = n;
        }
        for (std::size_t c = 0; c < fields.size(); ++c) {
            if (shape.numeric[c] && !fields[c].empty() && !IsDecimalNumber(fields[c])) {
                shape.numeric[c] = false;
            }
        }
    }
    return file.ReadError();
}

ExportPlan PlanExport(const Template& t, std::optional<int> form, const RecordsShape& shape,
                      const ExportTexts& texts) {
    ExportPlan plan;
    // A given form wins without being compared with the shape. One outside 0 to 9 is dropped for
    // generic columns; MatchingForm is not tried then.
    plan.form = form ? form : MatchingForm(t, shape);
    std::vector<RecordColumn> columns;
    if (plan.form && *plan.form >= 0 && *plan.form < kFormCount) {
        columns = FormColumns(t.blocks.forms[static_cast<std::size_t>(*plan.form)]);
    } else {
        plan.form.reset();
    }
    plan.headers.push_back(texts.lineHeader);
    // With 5 form columns and records of up to 7 fields, fields 6 and 7 get generic text headers.
    // When the records have fewer fields, the form's headers all stay.
    const std::size_t count = std::max(columns.size(), static_cast<std::size_t>(shape.columns));
    for (std::size_t c = 0; c < count; ++c) {
        const int number = static_cast<int>(c) + 1;
        if (c >= columns.size()) {
            plan.headers.push_back(texts.fieldHeader(number));
            plan.kinds.push_back(RecordColumn::kText);
            continue;
        }
        const RecordColumn& column = columns[c];
        plan.kinds.push_back(column.kind);
        switch (column.kind) {
            case RecordColumn::kDate:
                plan.headers.push_back(texts.dateHeader);
                break;
            case RecordColumn::kTime:
                plan.headers.push_back(texts.timeHeader);
                break;
            default:
                plan.headers.push_back(column.prompt.empty() ? texts.fieldHeader(number)
                                                             : column.prompt);
        }
    }
    return plan;
}

std::optional<Message> ExportRows::Open(const std::string& path, std::string separator) {
    separator_ = std::move(separator);
    undisplayable_ = 0;
    return file_.Open(path);
}

bool ExportRows::Next(long long& line, std::vector<std::string>& cells) {
    ReceivedRecord record;
    if (!file_.Next(record)) {
        return false;
    }
    line = record.line;
    // Split while still in code page bytes, since the separator is given in them; only then is
    // each field made UTF-8.
    cells = SplitRecord(record.bytes, separator_);
    for (std::string& cell : cells) {
        cell = RecordFieldText(cell, undisplayable_);
    }
    return true;
}

ExportResult ExportRecordsCsv(const std::string& inPath, std::string_view separator,
                              const ExportPlan& plan, const std::string& outPath) {
    ExportResult result;
    std::optional<Message> readProblem;
    result.written = ReplaceFileUsing(outPath, [&](std::FILE* f, const std::string&) {
        ExportRows rows;
        // The callback can only return an error code, so the reason for a failed read is kept in
        // readProblem and put into the result after the call.
        if ((readProblem = rows.Open(inPath, std::string(separator)))) {
            return std::make_error_code(std::errc::operation_canceled);
        }
        std::string out = "\xEF\xBB\xBF";
        auto addRow = [&out](const std::vector<std::string>& cells, std::size_t first) {
            for (std::size_t i = first; i < cells.size(); ++i) {
                if (i > first) {
                    out += ',';
                }
                out += CsvField(cells[i], ',');
            }
        };
        addRow(plan.headers, 0);
        out += "\r\n";
        long long line = 0;
        std::vector<std::string> cells;
        while (rows.Next(line, cells)) {
            out += std::to_string(line);
            out += ',';
            // Rows are not padded: a record with two fields writes its line number and two cells,
            // however many headers there are.
            addRow(cells, 0);
            out += "\r\n";
            ++result.records;
            if (out.size() >= 64 * 1024) {
                if (std::fwrite(out.data(), 1, out.size(), f) != out.size()) {
                    return LastSystemError();
                }
                out.clear();
            }
        }
        // Checked before the last write, as a failed read also ends the loop and would pass for a
        // complete file.
        if ((readProblem = rows.ReadError())) {
            return std::make_error_code(std::errc::operation_canceled);
        }
        result.undisplayable = rows.undisplayable();
        if (std::fwrite(out.data(), 1, out.size(), f) != out.size()) {
            return LastSystemError();
        }
        return std::error_code();
    });
    if (readProblem) {
        result.written = WriteResult{false, *readProblem};
        result.readFailed = true;
    }
    return result;
}

}  // namespace agk36::data
