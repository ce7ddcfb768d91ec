/*
 * Turns rows of spreadsheet cells into lookup records in code page 936 and writes them out as one
 * file. Control runs outwards in: WriteLookupFile opens the output and passes a row callback to
 * its reader, ReadLookupCsv sets up the CSV source, ReadLookupRows settles the header, and
 * ImportCsvRow judges and builds each row. Results flow back two ways: rows go to the callback one
 * at a time, while counts, problems and failures gather in a shared ImportSummary. That summary
 * decides at the end whether the written file may replace the target. ImportLayoutProblem has to
 * pass before rows are built, since the record building relies on its bounds.
 */
#include "LookupImport.h"

#include <algorithm>
#include <deque>

#include "template/FileReplace.h"
#include "template/FileSync.h"

namespace agk36::data {

namespace {

// The possible header comes on top of these, so up to 21 rows that are not blank are held.
constexpr int kHeaderSampleRows = 20;  // rows after the first that the header guess looks at

// Looks for ASCII digits only; a full-width digit in the UTF-8 text does not count.
bool HasDigit(const CsvCell& cell) {
    return cell.text.find_first_of("0123456789") != std::string::npos;
}

// A row without cells is blank too. A cell with a bad character is not, even when its text is
// empty, so that its problem is still reported.
bool IsBlank(const CsvRow& row) {
    return std::all_of(row.cells.begin(), row.cells.end(),
                       [](const CsvCell& c) { return c.text.empty() && !c.badCharacter; });
}

// Steps by whole characters, because the second byte of a double-byte character can equal the
// separator: 0x7C is '|' on its own but also a valid trail byte. A plain byte search would refuse
// such text wrongly.
bool HoldsSeparator(std::string_view bytes, Byte separator) {
    for (std::size_t i = 0; i < bytes.size(); i += Cp936CharLength(bytes, i)) {
        if (static_cast<Byte>(bytes[i]) == separator) {
            return true;
        }
    }
    return false;
}

// The list stops growing at kImportProblemsListed while problemCount goes on, so ok() must rest on
// the count. One row can add several problems, but at most one record.
void AddToSummary(ImportSummary& summary, const ImportRow& row) {
    for (const ImportProblem& p : row.problems) {
        if (summary.problems.size() < static_cast<std::size_t>(kImportProblemsListed)) {
            summary.problems.push_back(p);
        }
        ++summary.problemCount;
    }
    if (row.problems.empty()) {
        ++summary.records;
    }
}

}  // namespace

// The fixed form's checks are what let ImportCsvRow place fields by position without checking
// bounds again.
std::optional<Message> ImportLayoutProblem(const LookupLayout& layout) {
    if (layout.fieldCount <= 0) {
        return Message(MessageId::LookupNotDefined, layout.lookupNumber);
    }
    if (layout.separatorForm) {
        if (!SeparatorCanSeparate(layout.separator)) {
            return Message(MessageId::LookupSeparatorCannotSeparate, layout.lookupNumber,
                           static_cast<int>(layout.separator));
        }
        // Positions and record length play no part in the separator form, so they are not checked.
        return std::nullopt;
    }
    for (int k = 0; k < layout.fieldCount; ++k) {
        const int start = layout.fieldStart[static_cast<std::size_t>(k)];
        const int length = layout.fieldLength[static_cast<std::size_t>(k)];
        // start counts from 1, so the last byte is start + length - 1. With recordLength 20, a
        // field of 10 bytes at 11 ends at 20 and fits; at 12 it would end at 21 and is refused.
        if (start < 1 || start + length - 1 > layout.recordLength) {
            return Message(MessageId::ImportFieldOutsideRecord, layout.lookupNumber, k + 1, start,
                           length, layout.recordLength);
        }
        for (int j = 0; j < k; ++j) {
            const int otherStart = layout.fieldStart[static_cast<std::size_t>(j)];
            const int otherLength = layout.fieldLength[static_cast<std::size_t>(j)];
            // Each field covers start up to, but not including, start + length. Fields of 5 bytes
            // at 1 and at 6 only touch: 6 < 1 + 5 is false. A field of length 0 covers nothing and
            // cannot overlap.
            if (length > 0 && otherLength > 0 && start < otherStart + otherLength &&
                otherStart < start + length) {
                return Message(MessageId::ImportFieldsOverlap, layout.lookupNumber, j + 1, k + 1);
            }
        }
    }
    return std::nullopt;
}

// Gathers the problems of all columns before giving up, so the user can mend a row in one go; each
// cell gives at most its first problem. The record stays empty when there is a problem. In the
// fixed form the layout must have passed ImportLayoutProblem, or the positions used below could
// lie outside the record.
ImportRow ImportCsvRow(const LookupLayout& layout, CsvRow csv, std::size_t maxRecordBytes) {
    ImportRow row;
    row.number = csv.number;
    row.cells = std::move(csv.cells);
    auto problem = [&](ImportProblem::Kind kind, int column, int length = 0, int most = 0,
                       char32_t character = 0) {
        row.problems.push_back(ImportProblem{kind, row.number, column, length, most, character});
    };
    const int columns = static_cast<int>(row.cells.size());
    if (csv.unclosedQuote) {
        // The rest of the file went into the last field: nothing else of the row can be judged.
        problem(ImportProblem::kUnclosedQuote, columns);
        return row;
    }
    // Columns past the last field may be empty (a spreadsheet writes them for a wider row
    // elsewhere); one that holds anything has nowhere to go.
    for (int c = layout.fieldCount; c < columns; ++c) {
        const CsvCell& cell = row.cells[static_cast<std::size_t>(c)];
        if (!cell.text.empty() || cell.badCharacter) {
            // Reported once for the row, at the first extra column that holds something; length
            // and most carry column counts here, not bytes.
            problem(ImportProblem::kTooManyColumns, c + 1, columns, layout.fieldCount);
            break;
        }
    }
    // A row may have fewer columns than the layout has fields; the missing ones become empty
    // fields.
    const int used = std::min(columns, layout.fieldCount);
    for (int c = 0; c < used; ++c) {
        const CsvCell& cell = row.cells[static_cast<std::size_t>(c)];
        const int most = layout.fieldLength[static_cast<std::size_t>(c)];
        // Comes before the length and separator checks because the bytes of such a cell leave out
        // what could not be encoded, so their size would mislead.
        if (cell.badCharacter) {
            problem(cell.badCharacter->kind == TextChar::kNoCp936 ? ImportProblem::kNoCp936Form
                                                                  : ImportProblem::kNotText,
                    c + 1, 0, 0, cell.badCharacter->unicode);
        } else if (cell.hasLineBreak) {
            problem(ImportProblem::kFieldHasLineBreak, c + 1);
        } else if (static_cast<int>(cell.bytes.size()) > most) {
            // Sizes are code page 936 bytes, not characters: three Chinese characters in a field
            // of 4 bytes are reported as 6 against 4.
            problem(ImportProblem::kFieldTooLong, c + 1, static_cast<int>(cell.bytes.size()), most);
        } else if (layout.separatorForm && HoldsSeparator(cell.bytes, layout.separator)) {
            problem(ImportProblem::kFieldHasSeparator, c + 1);
        }
    }
    if (!row.problems.empty()) {
        return row;
    }
    std::string record;
    if (layout.separatorForm) {
        for (int c = 0; c < layout.fieldCount; ++c) {
            if (c > 0) {
                record += static_cast<char>(layout.separator);
            }
            // Separators are written for missing columns too, so each record has fieldCount
            // fields: "A" and "B" in a layout of three fields with '|' give "A|B|".
            if (c < used) {
                record += row.cells[static_cast<std::size_t>(c)].bytes;
            }
        }
    } else {
        // Starts as all spaces, and each field then overwrites as many bytes as it has, so the
        // length never changes and the padding is already there. With recordLength 10 and fields
        // at 1 and 6, "AB" and "C" give "AB", three spaces, "C", four spaces.
        record.assign(static_cast<std::size_t>(std::max(layout.recordLength, 0)), ' ');
        for (int c = 0; c < used; ++c) {
            const std::string& bytes = row.cells[static_cast<std::size_t>(c)].bytes;
            record.replace(
                static_cast<std::size_t>(layout.fieldStart[static_cast<std::size_t>(c)] - 1),
                bytes.size(), bytes);
        }
    }
    // Fields that each fit can still add up to more than a packet holds. Column 0 marks a problem
    // of the whole row.
    if (record.size() > maxRecordBytes) {
        problem(ImportProblem::kRecordTooLong, 0, static_cast<int>(record.size()),
                static_cast<int>(maxRecordBytes));
        return row;
    }
    row.record = std::move(record);
    return row;
}

// One column is enough to decide: "Code,Name" over "1001,Tea" is a header because of its first
// column. A column that some later row lacks does not count, and a single row is never taken for a
// header, as nothing below it can confirm it.
bool LooksLikeHeader(const std::vector<CsvRow>& rows) {
    if (rows.size() < 2) {
        return false;
    }
    const CsvRow& first = rows[0];
    for (std::size_t c = 0; c < first.cells.size(); ++c) {
        if (first.cells[c].text.empty() || HasDigit(first.cells[c])) {
            continue;
        }
        bool digitsBelow = true;
        for (std::size_t r = 1; r < rows.size() && digitsBelow; ++r) {
            digitsBelow = c < rows[r].cells.size() && HasDigit(rows[r].cells[c]);
        }
        if (digitsBelow) {
            return true;
        }
    }
    return false;
}

// A layout or file that cannot be used ends the call before onRow is called. A read error is found
// after the rows, so the rows given to onRow are not final until the returned summary is ok().
ImportSummary ReadLookupCsv(const std::string& path, const LookupLayout& layout,
                            const ImportOptions& options,
                            const std::function<void(const ImportRow&)>& onRow) {
    ImportSummary summary;
    if (std::optional<Message> problem = ImportLayoutProblem(layout)) {
        summary.failure = std::move(problem);
        return summary;
    }
    InputFile file;
    if (std::optional<Message> problem = file.Open(path)) {
        summary.failure = std::move(problem);
        return summary;
    }
    TextFileShape shape;
    if (std::optional<Message> problem = LookAtTextFile(file, options.encoding, shape)) {
        summary.failure = std::move(problem);
        return summary;
    }
    summary.encoding = shape.encoding;
    if (options.delimiter) {
        summary.delimiter = *options.delimiter;
    } else {
        TextReader sniffer(file.get(), shape);
        summary.delimiter = SniffDelimiter(sniffer);
        // The sniffer has consumed the start of the file; without going back, the real reader
        // would miss those rows.
        file.Rewind();
    }
    TextReader reader(file.get(), shape);
    CsvReader csv(reader, summary.delimiter);
    ReadLookupRows(
        layout, options, [&csv](CsvRow& row) { return csv.NextRow(row); }, onRow, summary);
    // A row source can only answer false, which does not tell a read error from the end, so the
    // file is asked afterwards. Without this a file cut short would count as a complete import.
    if (std::optional<Message> problem = file.ReadError()) {
        summary.failure = std::move(problem);
    }
    return summary;
}

void ReadLookupRows(const LookupLayout& layout, const ImportOptions& options,
                    const RowSource& nextRow, const std::function<void(const ImportRow&)>& onRow,
                    ImportSummary& summary) {
    // The first rows wait until it is known whether the first of them is a header.
    std::vector<CsvRow> firstRows;
    CsvRow row;
    // The size is tested before nextRow is called; the other way round, a row would be read and
    // lost once the sample is full.
    while (static_cast<int>(firstRows.size()) <= kHeaderSampleRows && nextRow(row)) {
        if (!IsBlank(row)) {
            firstRows.push_back(row);
        }
    }
    // A choice in the options wins over the guess.
    summary.header = options.header.value_or(LooksLikeHeader(firstRows));
    auto take = [&](CsvRow r) {
        // The imported row lives for this one call; onRow must copy what it wants to keep.
        const ImportRow imported = ImportCsvRow(layout, std::move(r), options.maxRecordBytes);
        AddToSummary(summary, imported);
        onRow(imported);
    };
    for (std::size_t i = 0; i < firstRows.size(); ++i) {
        if (i == 0 && summary.header) {
            summary.headerCells = firstRows[0].cells;
            continue;
        }
        take(std::move(firstRows[i]));
    }
    // Also runs when the first loop ended at the end of the data, so a source must keep answering
    // false once it has done so.
    while (nextRow(row)) {
        if (!IsBlank(row)) {
            take(row);
        }
    }
}

// Expects well-formed UTF-8, as continuation bytes are not verified. The bytes are complete only
// when badCharacter is empty, because characters without a code are left out of them.
CsvCell CellFromUtf8(std::string_view text) {
    CsvCell cell;
    cell.text = std::string(text);
    for (std::size_t i = 0; i < text.size();) {
        const auto b = static_cast<Byte>(text[i]);
        std::size_t n = b < 0x80 ? 1 : b < 0xE0 ? 2 : b < 0xF0 ? 3 : 4;
        // A sequence cut off at the end of the text must not be read past it.
        n = std::min(n, text.size() - i);
        // The mask keeps the lead byte's payload: 0x1F, 0x0F or 0x07 for 2, 3 or 4 bytes. E4 B8 AD
        // gives 4, then 0x138, then 0x4E2D.
        char32_t u = n == 1 ? b : (b & (0x7F >> n));
        for (std::size_t k = 1; k < n; ++k) {
            u = (u << 6) | (static_cast<Byte>(text[i + k]) & 0x3F);
        }
        i += n;
        cell.hasLineBreak = cell.hasLineBreak || u == U'\r' || u == U'\n';
        const std::optional<std::uint16_t> code =
            u == 0 || IsPrivateUse(u) ? std::nullopt : EncodeCp936(u);
        if (!code) {
            if (!cell.badCharacter) {
                cell.badCharacter = TextChar{u, 0, u == 0 ? TextChar::kNul : TextChar::kNoCp936};
            }
            // Goes on after a bad character so that a line break further on is still noticed; the
            // first bad character is the one kept.
            continue;
        }
        TextChar{u, *code, TextChar::kOk}.AppendCp936(cell.bytes);
    }
    return cell;
}

// read must call its argument during its own run, while the output is open, and return the summary
// of all rows.
ImportSummary WriteLookupFile(
    const std::string& outPath,
    const std::function<ImportSummary(const std::function<void(const ImportRow&)>&)>& read) {
    ImportSummary summary;
    const WriteResult written = ReplaceFileUsing(outPath, [&](std::FILE* f, const std::string&) {
        std::error_code error;
        summary = read([&](const ImportRow& row) {
            // After a failed write nothing more is written, but reading goes on so that the
            // summary still covers the whole input.
            if (!row.problems.empty() || error) {
                return;
            }
            const std::string line = row.record + "\r\n";
            if (std::fwrite(line.data(), 1, line.size(), f) != line.size()) {
                error = LastSystemError();
            }
        });
        // Good rows may already have been written before or after a bad one; returning an error is
        // what discards them.
        if (!summary.ok() && !error) {
            // Not written: nothing replaces the target.
            return std::make_error_code(std::errc::operation_canceled);
        }
        return error;
    });
    // When the summary is not ok, its own problems are the answer and the cancelled write is not
    // reported over them. If the output could not even be opened, the summary is still the default
    // one, which is ok(), so that failure is reported here.
    if (summary.ok() && !written) {
        summary.failure = Message(MessageId::CannotWriteOutput, outPath, written.reason);
    }
    return summary;
}

ImportSummary ImportLookupCsv(const std::string& inPath, const LookupLayout& layout,
                              const ImportOptions& options, const std::string& outPath) {
    return WriteLookupFile(outPath, [&](const std::function<void(const ImportRow&)>& onRow) {
        return ReadLookupCsv(inPath, layout, options, onRow);
    });
}

// A row with problems has an empty record and would add a bare line end, so the rows should be
// free of problems.
std::string LookupFileBytes(const std::vector<ImportRow>& rows) {
    std::string out;
    for (const ImportRow& row : rows) {
        out += row.record;
        out += "\r\n";
    }
    return out;
}

// The meaning of length and most depends on the kind, bytes for fields and records but columns for
// kTooManyColumns. A new kind needs its own case here, or it falls to the message after the
// switch.
Message ImportProblemMessage(const ImportProblem& p, const LookupLayout& layout) {
    switch (p.kind) {
        case ImportProblem::kFieldTooLong:
            return Message(MessageId::ImportFieldTooLong, p.row, p.column, p.length, p.most);
        case ImportProblem::kFieldHasSeparator:
            return Message(MessageId::ImportFieldHasSeparator, p.row, p.column,
                           std::string(1, static_cast<char>(layout.separator)));
        case ImportProblem::kFieldHasLineBreak:
            return Message(MessageId::ImportFieldHasLineBreak, p.row, p.column);
        case ImportProblem::kNoCp936Form:
            return Message(MessageId::ImportNoCp936Form, p.row, p.column,
                           CharacterForMessage(p.character), CodePointName(p.character));
        case ImportProblem::kNotText:
            return Message(MessageId::ImportNotText, p.row, p.column);
        case ImportProblem::kTooManyColumns:
            return Message(MessageId::ImportTooManyColumns, p.row, p.length, p.most);
        case ImportProblem::kRecordTooLong:
            return Message(MessageId::ImportRecordTooLong, p.row, p.length, p.most);
        case ImportProblem::kUnclosedQuote:
            return Message(MessageId::ImportUnclosedQuote, p.row, p.column);
    }
    return Message(MessageId::ImportNotText, p.row, p.column);
}

}  // namespace agk36::data
