#include "ReceivedRecords.h"

#include <algorithm>

#include "CsvReader.h"
#include "TextFile.h"
#include "template/Cp936.h"

namespace agk36::data {

std::string RecordSeparator(const FieldSeparators& separators) {
    std::string separator;
    if (separators.separator1 != 0) {
        separator += static_cast<char>(separators.separator1);
        if (separators.separator2 != 0) {
            separator += static_cast<char>(separators.separator2);
        }
    }
    return separator;
}

std::vector<std::string> SplitRecord(std::string_view record, std::string_view separator) {
    std::vector<std::string> fields(1);
    for (std::size_t i = 0; i < record.size();) {
        if (!separator.empty() && record.substr(i, separator.size()) == separator) {
            fields.emplace_back();
            i += separator.size();
            continue;
        }
        const std::size_t n = Cp936CharLength(record, i);
        fields.back().append(record.substr(i, n));
        i += n;
    }
    return fields;
}

std::optional<Message> ReadRecordsTable(const std::string& path, const FieldSeparators& separators,
                                        RecordsTable& table) {
    table = RecordsTable{};
    InputFile file;
    if (std::optional<Message> problem = file.Open(path)) {
        return problem;
    }
    TextFileShape shape;
    // The terminal's records are code page 936 bytes, whatever they look like.
    if (std::optional<Message> problem = LookAtTextFile(file, EncodingChoice::Cp936, shape)) {
        return problem;
    }
    TextReader reader(file.get(), shape);
    LineReader lines(reader, shape.hasCr, std::string::npos);
    const std::string separator = RecordSeparator(separators);
    TextLine line;
    while (lines.NextLine(line)) {
        std::vector<std::string> fields = SplitRecord(line.bytes, separator);
        for (std::string& f : fields) {
            f = Cp936ToUtf8(f);
        }
        table.columns = std::max(table.columns, static_cast<int>(fields.size()));
        table.lineNumbers.push_back(line.number);
        table.fields.push_back(std::move(fields));
    }
    return file.ReadError();
}

std::vector<std::string> RecordsHeaders(const RecordsTable& table, const std::string& lineHeader,
                                        const std::function<std::string(int)>& fieldHeader) {
    std::vector<std::string> headers{lineHeader};
    for (int c = 1; c <= table.columns; ++c) {
        headers.push_back(fieldHeader(c));
    }
    return headers;
}

std::string RecordsCsv(const RecordsTable& table, const std::vector<std::string>& headers) {
    std::string out = "\xEF\xBB\xBF";
    auto addRow = [&out](const std::vector<std::string>& cells) {
        for (std::size_t i = 0; i < cells.size(); ++i) {
            if (i > 0) {
                out += ',';
            }
            out += CsvField(cells[i], ',');
        }
        out += "\r\n";
    };
    addRow(headers);
    for (std::size_t r = 0; r < table.fields.size(); ++r) {
        std::vector<std::string> cells{std::to_string(table.lineNumbers[r])};
        cells.insert(cells.end(), table.fields[r].begin(), table.fields[r].end());
        addRow(cells);
    }
    return out;
}

}  // namespace agk36::data
