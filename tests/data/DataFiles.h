// Test files for the data module: bytes written to a fresh folder, and the texts the tests
// write in code page 936 and in UTF-8.
#pragma once

#include <string>
#include <vector>

#include "data/TextFile.h"
#include "support/TempDir.h"

namespace agk36::testing {

// "中文" in code page 936 and in UTF-8; "亅", whose code page 936 trail byte is "|" (0x81 0x7C).
inline const std::string kZhongWenGbk = "\xD6\xD0\xCE\xC4";
inline const std::string kZhongWenUtf8 = "\xE4\xB8\xAD\xE6\x96\x87";
inline const std::string kPipeTrailGbk = "\x81\x7C";
inline const std::string kPipeTrailUtf8 = "\xE4\xBA\x85";

// The lines a file's bytes give, read as a lookup download reads them.
struct ReadLines {
    data::TextFileShape shape;
    std::vector<data::TextLine> lines;
};

inline ReadLines LinesOf(const std::string& bytes,
                         data::EncodingChoice choice = data::EncodingChoice::Auto,
                         std::size_t keep = 253) {
    const TempDir dir;
    const std::string path = dir.File("lines.txt");
    WriteBytes(path, bytes);
    data::InputFile file;
    ReadLines result;
    if (file.Open(path) || data::LookAtTextFile(file, choice, result.shape)) {
        return result;
    }
    data::TextReader reader(file.get(), result.shape);
    data::LineReader lines(reader, keep);
    data::TextLine line;
    while (lines.NextLine(line)) {
        result.lines.push_back(line);
    }
    return result;
}

inline std::vector<std::string> BytesOf(const ReadLines& read) {
    std::vector<std::string> out;
    for (const data::TextLine& l : read.lines) {
        out.push_back(l.bytes);
    }
    return out;
}

// UTF-16 with its byte order mark, from UTF-16 code units.
inline std::string Utf16(const std::u16string& units, bool littleEndian) {
    std::string out = littleEndian ? std::string("\xFF\xFE") : std::string("\xFE\xFF");
    for (const char16_t u : units) {
        const char lo = static_cast<char>(u & 0xFF);
        const char hi = static_cast<char>(u >> 8);
        out += littleEndian ? std::string{lo, hi} : std::string{hi, lo};
    }
    return out;
}

}  // namespace agk36::testing
