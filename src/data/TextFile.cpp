/*
 * Finds out how a text file is encoded and reads it as lines of code page 936 bytes. InputFile
 * opens the file, LookAtTextFile settles the encoding and the length of the byte order mark,
 * TextReader decodes characters from a buffer, and LineReader gathers them into lines. The look
 * and the reader use the same stream, so the look must be finished before a reader is made. Bad
 * characters do not stop the reading: they come out as a TextChar whose kind tells what is wrong.
 */
#include "TextFile.h"

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <system_error>

#include "template/FileCheck.h"
#include "template/FilePath.h"

namespace agk36::data {

namespace {

constexpr std::size_t kChunk = 64 * 1024;

std::string Lower(std::string_view text) {
    std::string out(text);
    for (char& ch : out) {
        if (ch >= 'A' && ch <= 'Z') {
            ch = static_cast<char>(ch - 'A' + 'a');
        }
    }
    return out;
}

Message CannotRead(int error) {
    if (error == 0) {
        return Message(MessageId::CannotOpenFile);
    }
    return Message(MessageId::CannotOpenFileBecause,
                   std::error_code(error, std::generic_category()).message());
}

// Checks UTF-8 a byte at a time, across chunks.
class Utf8Check {
public:
    // False once a byte breaks the rules.
    bool Take(Byte b) {
        // need_ is the number of continuation bytes still due. E4 BD A0 takes it from 0 to 2, 1
        // and 0; E0 80 fails, since low_ is A0 after E0. After a false the state is not reset, so
        // the caller must stop there.
        if (need_ == 0) {
            if (b < 0x80) {
                return true;
            }
            nonAscii_ = true;
            low_ = 0x80;
            high_ = 0xBF;
            if (b >= 0xC2 && b <= 0xDF) {
                need_ = 1;
            } else if (b >= 0xE0 && b <= 0xEF) {
                need_ = 2;
                if (b == 0xE0) {
                    low_ = 0xA0;  // no overlong forms
                } else if (b == 0xED) {
                    high_ = 0x9F;  // no surrogates
                }
            } else if (b >= 0xF0 && b <= 0xF4) {
                need_ = 3;
                if (b == 0xF0) {
                    low_ = 0x90;
                } else if (b == 0xF4) {
                    high_ = 0x8F;  // nothing above U+10FFFF
                }
            } else {
                return false;
            }
            return true;
        }
        if (b < low_ || b > high_) {
            return false;
        }
        low_ = 0x80;
        high_ = 0xBF;
        --need_;
        return true;
    }
    bool complete() const { return need_ == 0; }
    bool nonAscii() const { return nonAscii_; }

private:
    int need_ = 0;
    Byte low_ = 0x80;
    Byte high_ = 0xBF;
    bool nonAscii_ = false;
};

}  // namespace

std::optional<EncodingChoice> ParseEncodingChoice(std::string_view name) {
    const std::string n = Lower(name);
    if (n == "auto") {
        return EncodingChoice::Auto;
    }
    if (n == "gbk" || n == "cp936" || n == "gb2312") {
        return EncodingChoice::Cp936;
    }
    if (n == "utf-8" || n == "utf8") {
        return EncodingChoice::Utf8;
    }
    return std::nullopt;
}

const char* EncodingName(TextEncoding encoding) {
    switch (encoding) {
        case TextEncoding::Cp936:
            return "GBK";
        case TextEncoding::Utf8:
            return "UTF-8";
        case TextEncoding::Utf16Le:
            return "UTF-16LE";
        case TextEncoding::Utf16Be:
            return "UTF-16BE";
    }
    return "GBK";
}

InputFile::~InputFile() {
    if (file_ != nullptr) {
        std::fclose(file_);
    }
}

std::optional<Message> InputFile::Open(const std::string& path) {
    if (const std::optional<Message> problem = ReadableFileProblem(path)) {
        // True when something is at the path but was refused, false when nothing is there.
        notRegular_ = PathExists(path);
        return Message(MessageId::CannotOpenFileBecause, *problem);
    }
    // Cleared so that a failure that sets no errno is not explained by an older one.
    errno = 0;
    file_ = OpenFile(path, "rb");
    if (file_ == nullptr) {
        return CannotRead(errno);
    }
    return std::nullopt;
}

std::optional<Message> InputFile::ReadError() const {
    if (file_ == nullptr || std::ferror(file_) == 0) {
        return std::nullopt;
    }
    return CannotRead(errno);
}

void InputFile::Rewind() {
    if (file_ != nullptr) {
        // rewind also clears the stream's error flag, so ReadError has to be asked before it.
        std::rewind(file_);
    }
}

namespace {

// UTF-16 without a byte order mark, told by its NUL bytes: text that is mostly ASCII has a NUL
// in every other byte, and every line end brings one. At least two and a quarter of the units
// of the first chunk must show it, with no NUL at all in the other half; else the file is taken
// as a byte encoding, where any NUL is refused.
std::optional<TextEncoding> Utf16ByNuls(const Byte* bytes, std::size_t n) {
    if (n < 4 || n % 2 != 0) {
        return std::nullopt;
    }
    std::size_t even = 0;
    std::size_t odd = 0;
    for (std::size_t i = 0; i + 1 < n; i += 2) {
        even += bytes[i] == 0 ? 1 : 0;
        odd += bytes[i + 1] == 0 ? 1 : 0;
    }
    // Of 100 units, 25 must have a NUL in the same half; a text of 2 units needs both, because of
    // the minimum of two.
    const std::size_t units = n / 2;
    if (even == 0 && odd >= 2 && odd * 4 >= units) {
        return TextEncoding::Utf16Le;
    }
    if (odd == 0 && even >= 2 && even * 4 >= units) {
        return TextEncoding::Utf16Be;
    }
    return std::nullopt;
}

}  // namespace

// The choice Cp936 wins over any byte order mark. A UTF-8 mark comes next, while a UTF-16 mark or
// the NUL pattern counts only for Auto. What is still open is settled by the whole file: UTF-8
// when it is valid throughout and has a non-ASCII character, else Cp936.
std::optional<Message> LookAtTextFile(InputFile& file, EncodingChoice choice,
                                      TextFileShape& shape) {
    shape = TextFileShape{};
    std::FILE* f = file.get();
    std::vector<Byte> chunk(kChunk);
    Utf8Check utf8;
    bool utf8Valid = true;
    bool first = true;
    bool decided = false;
    std::size_t n = 0;
    while ((n = std::fread(chunk.data(), 1, chunk.size(), f)) > 0) {
        if (first) {
            first = false;
            const bool utf8Bom = n >= 3 && chunk[0] == 0xEF && chunk[1] == 0xBB && chunk[2] == 0xBF;
            const bool le = n >= 2 && chunk[0] == 0xFF && chunk[1] == 0xFE;
            const bool be = n >= 2 && chunk[0] == 0xFE && chunk[1] == 0xFF;
            decided = true;
            if (choice == EncodingChoice::Cp936) {
                shape.encoding = TextEncoding::Cp936;
            } else if (utf8Bom) {
                shape.encoding = TextEncoding::Utf8;
                shape.bomLength = 3;
            } else if (choice == EncodingChoice::Auto && (le || be)) {
                shape.encoding = le ? TextEncoding::Utf16Le : TextEncoding::Utf16Be;
                shape.bomLength = 2;
            } else if (choice == EncodingChoice::Utf8) {
                shape.encoding = TextEncoding::Utf8;
            } else if (const std::optional<TextEncoding> utf16 = Utf16ByNuls(chunk.data(), n)) {
                shape.encoding = *utf16;
            } else {
                decided = false;
            }
        }
        if (decided) {
            continue;  // nothing more to learn; read on only to find a read error
        }
        for (std::size_t i = 0; i < n && utf8Valid; ++i) {
            utf8Valid = utf8.Take(chunk[i]);
        }
    }
    if (std::ferror(f) != 0) {
        return CannotRead(errno);
    }
    if (!decided) {
        // complete() turns down a file that ends inside a character. Plain ASCII goes to Cp936,
        // where its bytes mean the same.
        shape.encoding = utf8Valid && utf8.complete() && utf8.nonAscii() ? TextEncoding::Utf8
                                                                         : TextEncoding::Cp936;
    }
    // Leaves the stream at byte 0, where TextReader expects the byte order mark.
    std::rewind(f);
    return std::nullopt;
}

TextReader::TextReader(std::FILE* file, const TextFileShape& shape)
    : file_(file), encoding_(shape.encoding), buffer_(kChunk) {
    // Past the byte order mark.
    Fill();
    pos_ = std::min(shape.bomLength, end_);
}

// Moves the unread bytes to the front and reads behind them, so pointers taken into the buffer
// earlier no longer hold. It needs room after the move: with a full buffer fread would be asked
// for 0 bytes, and the 0 it returns would be taken for the end of the file. NextSlow and SkipLf
// call it with fewer than four bytes left.
bool TextReader::Fill() {
    if (eof_) {
        return false;
    }
    if (pos_ > 0) {
        std::memmove(buffer_.data(), buffer_.data() + pos_, end_ - pos_);
        consumed_ += pos_;
        end_ -= pos_;
        pos_ = 0;
    }
    const std::size_t n = std::fread(buffer_.data() + end_, 1, buffer_.size() - end_, file_);
    end_ += n;
    if (n == 0) {
        eof_ = true;
    }
    return n > 0;
}

bool TextReader::SkipLf() {
    const std::size_t unit =
        encoding_ == TextEncoding::Utf16Le || encoding_ == TextEncoding::Utf16Be ? 2 : 1;
    if (end_ - pos_ < unit) {
        Fill();
    }
    // A single byte left at the end of a UTF-16 file is no line feed and stays unread here.
    if (end_ - pos_ < unit) {
        return false;
    }
    const Byte* p = buffer_.data() + pos_;
    const bool lf = unit == 1                            ? p[0] == 0x0A
                    : encoding_ == TextEncoding::Utf16Le ? (p[0] == 0x0A && p[1] == 0)
                                                         : (p[0] == 0 && p[1] == 0x0A);
    if (lf) {
        pos_ += unit;
    }
    return lf;
}

void TextReader::FromUnicode(char32_t u, TextChar& c) {
    c.unicode = u;
    if (u == 0) {
        c.cp936 = 0;
        c.kind = TextChar::kNul;
        return;
    }
    // Private use characters count as having no code, whatever EncodeCp936 would give.
    const std::optional<std::uint16_t> code = IsPrivateUse(u) ? std::nullopt : EncodeCp936(u);
    if (code) {
        c.cp936 = *code;
        c.kind = TextChar::kOk;
    } else {
        c.cp936 = 0;
        c.kind = TextChar::kNoCp936;
    }
}

// Reads one character of UTF-8 or UTF-16. It must not be called for Cp936, which would be decoded
// as UTF-16, nor with an ASCII byte next in UTF-8, which would come out as bad.
bool TextReader::NextSlow(TextChar& c) {
    // Four bytes are the longest character in both encodings; fewer remain only at the end of the
    // file.
    while (end_ - pos_ < 4 && Fill()) {
    }
    const std::size_t left = end_ - pos_;
    const Byte* p = buffer_.data() + pos_;
    if (encoding_ == TextEncoding::Utf8) {
        const Byte b = p[0];
        int need = 0;
        char32_t u = 0;
        Byte low = 0x80;
        Byte high = 0xBF;
        if (b >= 0xC2 && b <= 0xDF) {
            need = 1;
            u = b & 0x1F;
        } else if (b >= 0xE0 && b <= 0xEF) {
            need = 2;
            u = b & 0x0F;
            low = b == 0xE0 ? 0xA0 : 0x80;
            high = b == 0xED ? 0x9F : 0xBF;
        } else if (b >= 0xF0 && b <= 0xF4) {
            need = 3;
            u = b & 0x07;
            low = b == 0xF0 ? 0x90 : 0x80;
            high = b == 0xF4 ? 0x8F : 0xBF;
        }
        bool good = need > 0 && left > static_cast<std::size_t>(need);
        // E4 BD A0 gives 4, then 13D, then 4F60 (hex). Only the first continuation byte has the
        // narrowed range.
        for (int k = 1; good && k <= need; ++k) {
            const Byte t = p[k];
            if (t < (k == 1 ? low : 0x80) || t > (k == 1 ? high : 0xBF)) {
                good = false;
            } else {
                u = (u << 6) | (t & 0x3F);
            }
        }
        // Only one byte is passed over, so reading picks up again at the next: E4 41 gives one bad
        // character and then the letter A.
        if (!good) {
            c = TextChar{U'\uFFFD', 0, TextChar::kBadUtf8};
            ++pos_;
            return true;
        }
        pos_ += static_cast<std::size_t>(need) + 1;
        FromUnicode(u, c);
        return true;
    }
    // UTF-16.
    const bool le = encoding_ == TextEncoding::Utf16Le;
    auto unitAt = [&](std::size_t k) {
        return static_cast<char32_t>(le ? (p[k] | p[k + 1] << 8) : (p[k] << 8 | p[k + 1]));
    };
    if (left < 2) {
        c = TextChar{U'\uFFFD', 0, TextChar::kBadUtf16};
        pos_ += left;
        return true;
    }
    const char32_t unit = unitAt(0);
    if (unit >= 0xD800 && unit <= 0xDBFF) {
        if (left >= 4) {
            const char32_t next = unitAt(2);
            if (next >= 0xDC00 && next <= 0xDFFF) {
                pos_ += 4;
                // D83D DE00 gives 10000 + F400 + 200 = 1F600 (hex).
                FromUnicode(0x10000 + ((unit - 0xD800) << 10) + (next - 0xDC00), c);
                return true;
            }
        }
        // Only the lone high half is skipped, as the unit after it may be a good character.
        c = TextChar{U'\uFFFD', 0, TextChar::kBadUtf16};
        pos_ += 2;
        return true;
    }
    if (unit >= 0xDC00 && unit <= 0xDFFF) {
        c = TextChar{U'\uFFFD', 0, TextChar::kBadUtf16};
        pos_ += 2;
        return true;
    }
    pos_ += 2;
    FromUnicode(unit, c);
    return true;
}

bool LineReader::NextLine(TextLine& line) {
    if (atEnd_) {
        return false;
    }
    line.number = ++number_;
    line.bytes.clear();
    line.length = 0;
    line.problem.reset();
    long long column = 0;
    TextChar c;
    for (;;) {
        // Once bytes has reached keep_ the room is 0, but the line is still read on to its end, so
        // that the next call starts at the next line.
        const std::size_t room = line.bytes.size() < keep_ ? keep_ - line.bytes.size() : 0;
        const std::size_t ascii = reader_.TakeAscii(line.bytes, room);
        column += static_cast<long long>(ascii);
        line.length += ascii;
        if (!reader_.Next(c)) {
            break;
        }
        if (c.kind == TextChar::kOk && (c.cp936 == 0x0D || c.cp936 == 0x0A)) {
            if (c.cp936 == 0x0D) {
                reader_.SkipLf();  // CR LF is one line end
            }
            return true;
        }
        ++column;
        // A bad character takes a column but adds nothing to length or bytes. Only the first is
        // kept, with its column from 1: after five good characters it is column 6.
        if (!c.ok()) {
            if (!line.problem) {
                line.problem = LineProblem{column, c};
            }
            continue;
        }
        const std::size_t n = c.cp936Length();
        line.length += n;
        // A double-byte character that does not fit whole is left out: with keep_ 10 and 9 bytes
        // held it is dropped, yet length grows by 2.
        if (line.bytes.size() + n <= keep_) {
            c.AppendCp936(line.bytes);
        }
    }
    // A last line without a line end still counts if it has a character, while a file that ends
    // with a line end gives no empty line after it: A LF B and A LF B LF both give two lines.
    atEnd_ = true;
    return column > 0;
}

std::string CodePointName(char32_t c) {
    // Room for "U+", at most eight hex digits and the closing NUL. Short values are padded to four
    // digits: 9 gives U+0009.
    char text[16];
    std::snprintf(text, sizeof text, "U+%04X", static_cast<unsigned>(c));
    return text;
}

// Empty for control characters and U+FFFD, so that they are not put into a message as they are.
std::string CharacterForMessage(char32_t c) {
    std::string out;
    if (c < 0x20 || c == 0x7F || c == 0xFFFD || (c >= 0x80 && c < 0xA0)) {
        return out;
    }
    AppendUtf8(out, c);
    return out;
}

}  // namespace agk36::data
