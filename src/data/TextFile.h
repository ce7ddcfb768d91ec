// The user's own text files (lookup data from a text editor, a spreadsheet's CSV export) read as
// characters, whatever their encoding: code page 936, UTF-8 with or without a byte order mark,
// or UTF-16 with one. Read a chunk at a time, never held whole in memory.
#pragma once

#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "seams/Message.h"
#include "template/Cp936.h"

namespace agk36::data {

enum class TextEncoding { Cp936, Utf8, Utf16Le, Utf16Be };

// What the user asked for: find out, or take the file as code page 936 or UTF-8.
enum class EncodingChoice { Auto, Cp936, Utf8 };

// "auto", "gbk" (also "cp936", "gb2312"), "utf-8" (also "utf8"), in any letter case.
std::optional<EncodingChoice> ParseEncodingChoice(std::string_view name);

// "GBK", "UTF-8", "UTF-16LE", "UTF-16BE": how the user reads the encoding's name.
const char* EncodingName(TextEncoding encoding);

// One character of the file.
struct TextChar {
    enum Kind : std::uint8_t {
        kOk,        // cp936 holds its bytes
        kNoCp936,   // a character the code page has no form for
        kBadUtf8,   // a byte that is no part of a UTF-8 character
        kBadUtf16,  // a lone surrogate, or an odd byte at the end
        kBadCp936,  // bytes code page 936 does not define: 0x80, 0xFF, a lead byte without its
                    // trail, a pair in no table or in the user-defined areas
        kNul,       // U+0000: no line of lookup data may hold it
    };
    char32_t unicode = 0;     // for messages and for showing; U+FFFD for bytes that are no text
    std::uint16_t cp936 = 0;  // its code page bytes: below 0x100 one byte, else lead byte high
    Kind kind = kOk;

    bool ok() const { return kind == kOk; }
    // The bytes of cp936 appended to out.
    void AppendCp936(std::string& out) const {
        if (cp936 > 0xFF) {
            out += static_cast<char>(cp936 >> 8);
        }
        out += static_cast<char>(cp936 & 0xFF);
    }
    std::size_t cp936Length() const { return cp936 > 0xFF ? 2 : 1; }
};

// What a first look at the whole file found: its encoding and how long its byte order mark is.
struct TextFileShape {
    TextEncoding encoding = TextEncoding::Cp936;
    std::size_t bomLength = 0;
};

// An open file to read from; closes it when it goes.
class InputFile {
public:
    InputFile() = default;
    ~InputFile();
    InputFile(const InputFile&) = delete;
    InputFile& operator=(const InputFile&) = delete;

    // Opens path for reading once it is known to be a regular file (a pipe or a device would
    // block). The message to show when it cannot: "无法打开文件!! (reason)".
    std::optional<Message> Open(const std::string& path);
    std::FILE* get() const { return file_; }
    // After a failed Open: the path names something that is there but is not a regular file.
    bool notARegularFile() const { return notRegular_; }
    // Whether a read failed, and the message for that.
    std::optional<Message> ReadError() const;
    void Rewind();

private:
    std::FILE* file_ = nullptr;
    bool notRegular_ = false;
};

// Reads the whole file once: the byte order mark, or (Auto) whether it is UTF-16 without a mark
// (NUL bytes in every other place of its first chunk, the pattern of text that is mostly ASCII),
// UTF-8 (valid UTF-8 holding at least one byte above 0x7F) or code page 936. The file is left at
// its start. A read error gives its message.
std::optional<Message> LookAtTextFile(InputFile& file, EncodingChoice choice, TextFileShape& shape);

// The characters of a file, in the encoding LookAtTextFile found. Code page 936 is taken
// strictly, as iconv's CP936 reads it: a lead byte with its trail byte is one character when
// the code page defines the pair outside its user-defined areas; any other byte above 0x7F is
// one kBadCp936 character. 0x80 is refused on every path (the terminal's table has no
// character there, and UTF-8's euro sign has no form either). NUL comes as kNul.
class TextReader {
public:
    TextReader(std::FILE* file, const TextFileShape& shape);

    // The next character; false at the end of the file (or after a read error).
    bool Next(TextChar& c) {
        if (end_ - pos_ < 4 && !Fill()) {
            if (pos_ == end_) {
                return false;
            }
        }
        const Byte b = buffer_[pos_];
        if (encoding_ == TextEncoding::Cp936) {
            return NextCp936(b, c);
        }
        if (encoding_ == TextEncoding::Utf8 && b < 0x80) {
            c = TextChar{b, b, b == 0 ? TextChar::kNul : TextChar::kOk};
            ++pos_;
            return true;
        }
        return NextSlow(c);
    }

    std::uint64_t bytesRead() const { return consumed_ + pos_; }

    // Takes an LF when it comes next; whether it did.
    bool SkipLf();

    // The plain ASCII characters but CR, LF and NUL that come next, taken straight from the buffer
    // (the common case, without a character at a time): at most room of them are appended to
    // out; returns how many were taken.
    std::size_t TakeAscii(std::string& out, std::size_t room) {
        if (encoding_ != TextEncoding::Cp936 && encoding_ != TextEncoding::Utf8) {
            return 0;
        }
        std::size_t i = pos_;
        while (i < end_) {
            const Byte b = buffer_[i];
            if (b >= 0x80 || b == 0x0D || b == 0x0A || b == 0) {
                break;
            }
            ++i;
        }
        const std::size_t n = i - pos_;
        out.append(reinterpret_cast<const char*>(buffer_.data() + pos_), std::min(n, room));
        pos_ = i;
        return n;
    }

private:
    bool NextCp936(Byte b, TextChar& c) {
        if (b < 0x80) {
            c = TextChar{b, b, b == 0 ? TextChar::kNul : TextChar::kOk};
            ++pos_;
            return true;
        }
        if (pos_ + 1 < end_) {
            const Byte t = buffer_[pos_ + 1];
            if (const std::optional<char32_t> u = DecodeCp936PairStrict(b, t)) {
                c.cp936 = static_cast<std::uint16_t>(b << 8 | t);
                c.unicode = *u;
                c.kind = TextChar::kOk;
                pos_ += 2;
                return true;
            }
        }
        // One byte that starts no character: it is refused alone, so a separator or a line end
        // after it is still read as what it is.
        c = TextChar{U'\uFFFD', b, TextChar::kBadCp936};
        ++pos_;
        return true;
    }
    bool NextSlow(TextChar& c);
    // Keeps the unread bytes and reads more after them; false when nothing more came.
    bool Fill();
    void FromUnicode(char32_t u, TextChar& c);

    std::FILE* file_;
    TextEncoding encoding_;
    std::vector<Byte> buffer_;
    std::size_t pos_ = 0;
    std::size_t end_ = 0;
    std::uint64_t consumed_ = 0;  // bytes before buffer_[0]
    bool eof_ = false;
};

// Where a line holds a character that is not text in its encoding or has no code page 936 form.
struct LineProblem {
    long long column = 0;  // from 1, in characters
    TextChar character;
};

// One line of a text file in code page 936.
struct TextLine {
    long long number = 0;    // from 1
    std::string bytes;       // its code page 936 bytes, at most the reader's keep of them
    std::size_t length = 0;  // how many bytes the whole line has
    std::optional<LineProblem> problem;  // the first character that could not be taken
};

// The lines of a text: every line end ends a line, CR LF, LF or CR, also mixed in one file;
// only an LF right after a CR belongs to it. A last line without its end is a line when it
// holds anything.
class LineReader {
public:
    // keep: the most bytes of a line that are kept; the rest are only counted.
    LineReader(TextReader& reader, std::size_t keep) : reader_(reader), keep_(keep) {}

    // The next line; false when there is none.
    bool NextLine(TextLine& line);

private:
    TextReader& reader_;
    std::size_t keep_;
    long long number_ = 0;
    bool atEnd_ = false;
};

// "U+4E2D" for a character.
std::string CodePointName(char32_t c);
// The character as UTF-8 for a message; a control character or U+FFFD shows as nothing.
std::string CharacterForMessage(char32_t c);

}  // namespace agk36::data
