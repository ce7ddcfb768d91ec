/*
 * Turns a stream of decoded characters into rows of cells with a four-state machine, and adds
 * helpers that guess a delimiter, parse its name and quote a field for output. NextRow pulls its
 * characters through Get, which hands out a character put back by Unget before it reads on, so
 * there is exactly one character of lookahead. SniffDelimiter uses up the reader it is given, so
 * the rows must then be read from the start through another reader.
 */
#include "CsvReader.h"

#include <array>

namespace agk36::data {

namespace {

// The text takes every character, but the bytes take only those that are ok. Once badCharacter is
// set, bytes has a gap and must not be used as the cell's value.
void Append(CsvCell& cell, const TextChar& c) {
    AppendUtf8(cell.text, c.unicode);
    if (c.ok()) {
        c.AppendCp936(cell.bytes);
    } else if (!cell.badCharacter) {
        cell.badCharacter = c;
    }
}

bool IsCharacter(const TextChar& c, char32_t u) {
    return c.kind == TextChar::kOk && c.unicode == u;
}

}  // namespace

bool CsvReader::Get(TextChar& c) {
    if (hasPending_) {
        hasPending_ = false;
        c = pending_;
        return true;
    }
    return reader_.Next(c);
}

bool CsvReader::NextRow(CsvRow& row) {
    row.cells.clear();
    row.unclosedQuote = false;
    TextChar c;
    // Nothing left means no row and no number used, so a line break at the end of the file adds no
    // empty row. An empty line in the middle does give a row, with one empty cell.
    if (!Get(c)) {
        return false;
    }
    row.number = ++number_;
    row.cells.emplace_back();
    enum State { kFieldStart, kUnquoted, kQuoted, kAfterQuote } state = kFieldStart;
    for (;;) {
        // Taken afresh for each character, because emplace_back may move the cells.
        CsvCell& cell = row.cells.back();
        if (state == kQuoted) {
            if (IsCharacter(c, U'"')) {
                TextChar next;
                if (Get(next)) {
                    if (IsCharacter(next, U'"')) {
                        Append(cell, next);  // a doubled quote
                    } else {
                        // The character after the closing quote goes round the loop again, where
                        // it may be a delimiter, a line end or plain text.
                        Unget(next);
                        state = kAfterQuote;
                    }
                } else {
                    state = kAfterQuote;
                }
            } else {
                if (IsCharacter(c, U'\r') || IsCharacter(c, U'\n')) {
                    cell.hasLineBreak = true;
                }
                Append(cell, c);
            }
        } else if (IsCharacter(c, delimiter_)) {
            // The new cell exists before any character of it is seen, so "a," gives two cells, the
            // second empty.
            row.cells.emplace_back();
            state = kFieldStart;
        } else if (IsCharacter(c, U'\r') || IsCharacter(c, U'\n')) {
            if (IsCharacter(c, U'\r')) {
                TextChar next;
                if (Get(next) && !IsCharacter(next, U'\n')) {
                    Unget(next);
                }
            }
            return true;
        } else if (state == kFieldStart && IsCharacter(c, U'"')) {
            // A quote opens a field only as its first character. After a closing quote the state
            // stays kAfterQuote, so "ab"c"d" in the file reads as abc"d".
            state = kQuoted;
        } else {
            Append(cell, c);
            if (state == kFieldStart) {
                state = kUnquoted;
            }
        }
        if (!Get(c)) {
            row.unclosedQuote = state == kQuoted;
            return true;
        }
    }
}

char32_t SniffDelimiter(TextReader& reader) {
    constexpr std::array<char32_t, 3> kCandidates{U',', U';', U'\t'};
    std::array<long, 3> counts{};
    bool quoted = false;
    TextChar c;
    for (long n = 0; n < 64 * 1024 && reader.Next(c); ++n) {
        if (c.kind != TextChar::kOk) {
            continue;
        }
        if (c.unicode == U'"') {
            quoted = !quoted;  // a doubled quote flips twice
        } else if (!quoted && (c.unicode == U'\r' || c.unicode == U'\n')) {
            break;
        } else if (!quoted) {
            for (std::size_t k = 0; k < kCandidates.size(); ++k) {
                counts[k] += c.unicode == kCandidates[k] ? 1 : 0;
            }
        }
    }
    std::size_t best = 0;
    for (std::size_t k = 1; k < kCandidates.size(); ++k) {
        // Strictly greater, so on a tie the earlier candidate stays: counts of 2, 2 and 0 give the
        // comma.
        if (counts[k] > counts[best]) {
            best = k;
        }
    }
    return kCandidates[best];
}

std::optional<char32_t> ParseDelimiter(std::string_view name) {
    if (name == "," || name == "comma") {
        return U',';
    }
    if (name == ";" || name == "semicolon") {
        return U';';
    }
    if (name == "tab" || name == "\t" || name == "\\t") {
        return U'\t';
    }
    return std::nullopt;
}

// For example a"b becomes "a""b", while an empty text stays empty, without quotes.
std::string CsvField(std::string_view text, char delimiter) {
    if (text.find_first_of(std::string{delimiter, '"', '\r', '\n'}) == std::string_view::npos) {
        return std::string(text);
    }
    std::string out = "\"";
    for (const char ch : text) {
        if (ch == '"') {
            out += '"';
        }
        out += ch;
    }
    out += '"';
    return out;
}

}  // namespace agk36::data
