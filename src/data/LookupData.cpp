/*
 * Checks a text file and copies its lines to a temporary file, the spool, as records that each end
 * in a CR. Prepare does the work in order: it opens the file, finds its encoding, turns away
 * spreadsheet data, creates the spool, then checks and writes line by line. A refusal once the
 * spool exists removes it, so a half-written set of records is not left behind. Records that do
 * not fit the layout are different: they are written all the same, and only counted and listed in
 * the report. Afterwards OpenRecords and Records give access to the spool.
 */
#include "LookupData.h"

#include <cstring>

#include "CsvReader.h"
#include "LookupImport.h"
#include "template/FilePath.h"
#include "template/FileSync.h"

namespace agk36::data {

namespace {

LookupDataReport Refused(LookupDataReport::Problem problem, Message reason) {
    LookupDataReport report;
    report.problem = problem;
    report.reason = std::move(reason);
    return report;
}

// The line must have its problem set, as it is dereferenced unchecked. Only for kNoCp936 is the
// character itself named; otherwise the message names the encoding the file was read in.
Message CharacterProblem(const TextLine& line, TextEncoding encoding) {
    const LineProblem& p = *line.problem;
    if (p.character.kind == TextChar::kNoCp936) {
        return Message(MessageId::LookupNoCp936Form, line.number, p.column,
                       CharacterForMessage(p.character.unicode),
                       CodePointName(p.character.unicode));
    }
    return Message(MessageId::LookupNotText, line.number, p.column, EncodingName(encoding));
}

}  // namespace

// Only the text is folded to lower case, so the ending must be given in lower case: "A.CSV"
// matches ".csv" but not ".CSV". Only A to Z are folded, whatever the locale.
bool EndsWithNoCase(const std::string& text, std::string_view ending) {
    if (text.size() < ending.size()) {
        return false;
    }
    for (std::size_t i = 0; i < ending.size(); ++i) {
        char c = text[text.size() - ending.size() + i];
        if (c >= 'A' && c <= 'Z') {
            c = static_cast<char>(c - 'A' + 'a');
        }
        if (c != ending[i]) {
            return false;
        }
    }
    return true;
}

// The tests run from cheap to dear: the name, the first bytes, the first character, then the rows.
// It opens the path itself, so a caller's own open file keeps its position.
bool LooksLikeSpreadsheetData(const std::string& path) {
    for (const std::string_view ending : {".csv", ".xlsx", ".ods", ".xls"}) {
        if (EndsWithNoCase(path, ending)) {
            return true;
        }
    }
    InputFile file;
    if (file.Open(path)) {
        return false;  // Prepare says why it cannot be read
    }
    unsigned char head[8] = {};
    const std::size_t n = std::fread(head, 1, sizeof head, file.get());
    static const unsigned char kOle[8] = {0xD0, 0xCF, 0x11, 0xE0, 0xA1, 0xB1, 0x1A, 0xE1};
    // The count read is tested before each comparison, so a file shorter than the signature cannot
    // match on the zeros left in head.
    if ((n >= 4 && std::memcmp(head, "PK\x03\x04", 4) == 0) ||
        (n == 8 && std::memcmp(head, kOle, 8) == 0)) {
        return true;
    }
    file.Rewind();
    TextFileShape shape;
    if (LookAtTextFile(file, EncodingChoice::Auto, shape)) {
        return false;
    }
    TextReader sniffer(file.get(), shape);
    const char32_t delimiter = SniffDelimiter(sniffer);
    file.Rewind();
    // Sniffing has consumed characters, so each further look rewinds the file and starts a new
    // reader on it.
    TextReader reader(file.get(), shape);
    TextChar first;
    if (reader.Next(first) && first.ok() && first.unicode == U'"') {
        return true;
    }
    file.Rewind();
    TextReader rowsReader(file.get(), shape);
    CsvReader csv(rowsReader, delimiter);
    std::vector<CsvRow> rows;
    CsvRow row;
    // The size is tested first, so that no row is read beyond the 21 kept, however long the file
    // is.
    while (rows.size() < 21 && csv.NextRow(row)) {
        // Bytes that are no text say nothing of the row (GB18030's four-byte characters hold
        // ASCII digits): such a cell counts as empty here, and the reading proper refuses it.
        for (CsvCell& cell : row.cells) {
            if (cell.badCharacter) {
                cell.text.clear();
            }
        }
        rows.push_back(row);
    }
    // A header row names columns: it takes more than one cell.
    return !rows.empty() && rows[0].cells.size() > 1 && LooksLikeHeader(rows);
}

LookupDataReport PreparedLookupData::Prepare(const std::string& path,
                                             const LookupDataOptions& options) {
    // The earlier result goes first, so that after a refusal the records of a former file cannot
    // be taken for this one's.
    spool_.Remove();
    size_ = 0;
    InputFile file;
    if (const std::optional<Message> problem = file.Open(path)) {
        return Refused(file.notARegularFile() ? LookupDataReport::kNotARegularFile
                                              : LookupDataReport::kUnreadable,
                       *problem);
    }
    TextFileShape shape;
    if (const std::optional<Message> problem = LookAtTextFile(file, options.encoding, shape)) {
        return Refused(LookupDataReport::kUnreadable, *problem);
    }
    // Asked before the spool is created, so this refusal has nothing to clean up.
    if (LooksLikeSpreadsheetData(path)) {
        return Refused(LookupDataReport::kSpreadsheetData,
                       Message(MessageId::LookupIsSpreadsheet, options.importCommand));
    }
    if (const std::error_code ec = spool_.Create("lookup")) {
        return Refused(LookupDataReport::kNoTemporaryFile,
                       Message(MessageId::CannotCreateFileBecause, ec.message()));
    }

    LookupDataReport report;
    report.encoding = shape.encoding;
    TextReader reader(file.get(), shape);
    LineReader lines(reader, options.maxRecordBytes);
    TextLine line;
    std::FILE* out = spool_.get();
    while (lines.NextLine(line)) {
        // Tested before the length and the layout: one line with a bad character refuses the whole
        // file.
        if (line.problem) {
            spool_.Remove();
            return Refused(line.problem->character.kind == TextChar::kNoCp936
                               ? LookupDataReport::kNoCp936Form
                               : LookupDataReport::kNotText,
                           CharacterProblem(line, shape.encoding));
        }
        // The CR is added only after this test and does not count: with a limit of 100, a line of
        // length 100 passes and one of 101 is refused.
        if (line.length > options.maxRecordBytes) {
            spool_.Remove();
            return Refused(LookupDataReport::kLineTooLong,
                           Message(MessageId::LookupLineTooLong, line.number,
                                   static_cast<unsigned long long>(line.length),
                                   static_cast<unsigned long long>(options.maxRecordBytes)));
        }
        if (options.layout) {
            if (const std::optional<Misfit> misfit =
                    CheckRecord(*options.layout, line.bytes, line.number)) {
                // The list stops growing at kMisfitsListed while the count goes on, so a file full
                // of misfits cannot swell the report.
                if (report.misfits.size() < static_cast<std::size_t>(kMisfitsListed)) {
                    report.misfits.push_back(*misfit);
                }
                ++report.misfitCount;
            }
        }
        line.bytes += '\r';
        if (std::fwrite(line.bytes.data(), 1, line.bytes.size(), out) != line.bytes.size()) {
            // The error is fetched before Remove, whose own system calls could overwrite it.
            const std::error_code ec = LastSystemError();
            spool_.Remove();
            return Refused(LookupDataReport::kNoTemporaryFile,
                           Message(MessageId::CannotCreateFileBecause, ec.message()));
        }
        // The CR is included here: a line of 10 bytes adds 11.
        size_ += line.bytes.size();
        ++report.records;
    }
    // The loop also ends when reading fails, so the file is asked here; otherwise a file cut short
    // by a read error would pass as complete.
    if (const std::optional<Message> problem = file.ReadError()) {
        spool_.Remove();
        return Refused(LookupDataReport::kUnreadable, *problem);
    }
    // Written data may still sit in the stream's buffer, so a full disk may show only at this
    // flush.
    if (std::fflush(out) != 0) {
        const std::error_code ec = LastSystemError();
        spool_.Remove();
        return Refused(LookupDataReport::kNoTemporaryFile,
                       Message(MessageId::CannotCreateFileBecause, ec.message()));
    }
    return report;
}

// Flushes first so that the new handle, which reads the file by its path, sees every record. It
// has its own position, and nothing here keeps it, so closing it falls to the caller. Null when
// there is no spool, or the flush fails.
std::FILE* PreparedLookupData::OpenRecords() const {
    std::FILE* f = spool_.get();
    if (f == nullptr || std::fflush(f) != 0) {
        return nullptr;
    }
    return OpenFile(spool_.path(), "rb");
}

// Hands out the spool's own handle, set back to the start. All callers share its one position, and
// it still belongs to the spool, so they must not close it. Null when there is no spool.
std::FILE* PreparedLookupData::Records() {
    std::FILE* f = spool_.get();
    if (f != nullptr) {
        std::rewind(f);
    }
    return f;
}

Message MisfitMessage(const Misfit& m) {
    switch (m.kind) {
        case Misfit::kRecordTooLong:
            return Message(MessageId::MisfitRecordTooLong, m.line, m.length, m.most);
        case Misfit::kTooManyFields:
            return Message(MessageId::MisfitTooManyFields, m.line, m.length, m.most);
        case Misfit::kFieldTooLong:
            return Message(MessageId::MisfitFieldTooLong, m.line, m.field, m.length, m.most);
    }
    // Reached only for a kind outside the three cases; it keeps the function returning a message
    // whatever the value.
    return Message(MessageId::MisfitRecordTooLong, m.line, m.length, m.most);
}

std::vector<Message> MisfitLines(const LookupDataReport& report) {
    std::vector<Message> lines;
    for (const Misfit& m : report.misfits) {
        lines.push_back(MisfitMessage(m));
    }
    // What was counted but not listed: 25 misfits with 20 listed give 20 lines and a last one for
    // the other 5. The size is cast so that the subtraction is signed.
    const long long more = report.misfitCount - static_cast<long long>(report.misfits.size());
    if (more > 0) {
        lines.push_back(Message(MessageId::MisfitsMore, more));
    }
    return lines;
}

}  // namespace agk36::data
