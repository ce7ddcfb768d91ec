// Comma-separated values as spreadsheets write them (RFC 4180): fields separated by a
// delimiter, rows ended by CR LF, LF or CR, a field in double quotes may hold the delimiter,
// line breaks and doubled quotes. Read from the characters of a text file, a row at a time.
//
// The reader is lenient where spreadsheets and people are: a quote inside an unquoted field and
// text after a closing quote are kept as they stand. Only a quote left open at the end of the
// file is an error.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "TextFile.h"

namespace agk36::data {

struct CsvCell {
    std::string bytes;                     // code page 936
    std::string text;                      // UTF-8, for showing (holds what the code page cannot)
    std::optional<TextChar> badCharacter;  // the first character the code page cannot hold
    bool hasLineBreak = false;
};

struct CsvRow {
    long long number = 0;  // from 1, counting every row of the file (so a spreadsheet's row)
    std::vector<CsvCell> cells;
    bool unclosedQuote = false;  // the file ended inside this row's last field
};

class CsvReader {
public:
    CsvReader(TextReader& reader, char32_t delimiter) : reader_(reader), delimiter_(delimiter) {}

    // The next row; false at the end of the file.
    bool NextRow(CsvRow& row);

private:
    bool Get(TextChar& c);
    void Unget(const TextChar& c) {
        pending_ = c;
        hasPending_ = true;
    }

    TextReader& reader_;
    char32_t delimiter_;
    TextChar pending_;
    bool hasPending_ = false;
    long long number_ = 0;
};

// The delimiter the file's first row uses most outside quotes: comma, semicolon or tab (a comma
// when it uses none, or as many of several). Reads at most the first 64 KB of characters.
char32_t SniffDelimiter(TextReader& reader);

// "," ";" "tab" (also "\t", "comma", "semicolon"); nothing for anything else.
std::optional<char32_t> ParseDelimiter(std::string_view name);

// A field as a CSV writer puts it: in quotes, with quotes doubled, when it holds the delimiter,
// a quote, CR or LF; else as it is.
std::string CsvField(std::string_view text, char delimiter);

}  // namespace agk36::data
