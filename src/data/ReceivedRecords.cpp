/*
 * Reads a received data file record by record and turns it into a table of displayable text.
 * RecordsFile refills a fixed buffer and cuts it into lines, keeping its position, line count and
 * a pending CR between calls. ReadRecordsTable drives it: each record is split on its raw code
 * page 936 bytes, and the fields are converted to UTF-8 afterwards.
 */
#include "ReceivedRecords.h"

#include <algorithm>
#include <cstring>

#include "NoteLine.h"
#include "template/Cp936.h"

namespace agk36::data {

namespace {

constexpr std::size_t kChunk = 64 * 1024;

}  // namespace

// The second separator counts only when there is a first. An empty result means that records are
// not split.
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

// Starts with one empty field, so n separators give n + 1 fields and an empty record gives one.
// The separator is compared at character starts only, so a trail byte equal to it stays in its
// character.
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

// Adds to undisplayable without resetting it, so one counter can run over many fields.
std::string RecordFieldText(std::string_view bytes, long long& undisplayable) {
    std::string out;
    // A two-byte character usually takes three bytes in UTF-8, hence half as much again.
    out.reserve(bytes.size() + bytes.size() / 2);
    for (std::size_t i = 0; i < bytes.size();) {
        const auto b = static_cast<Byte>(bytes[i]);
        if (b < 0x80) {
            if ((b < 0x20 && b != '\t') || b == 0x7F) {
                // The Control Pictures block: a visible stand-in for the control character.
                AppendUtf8(out, b == 0x7F ? U'\u2421' : static_cast<char32_t>(0x2400 + b));
                ++undisplayable;
            } else {
                out += static_cast<char>(b);
            }
            ++i;
            continue;
        }
        if (i + 1 < bytes.size()) {
            if (const std::optional<char32_t> c =
                    DecodeCp936Pair(b, static_cast<Byte>(bytes[i + 1]))) {
                AppendUtf8(out, *c);
                i += 2;
                continue;
            }
        }
        AppendUtf8(out, U'\uFFFD');
        ++undisplayable;
        // Just one byte is given up, so the next is tried afresh: 0x81 followed by '1' gives the
        // replacement character and then "1".
        ++i;
    }
    return out;
}

std::optional<Message> RecordsFile::Open(const std::string& path) {
    buffer_.resize(kChunk);
    return file_.Open(path);
}

// The buffered bytes and the pending CR belong to the old position; if kept, the next record would
// start with stale data.
void RecordsFile::Rewind() {
    file_.Rewind();
    pos_ = end_ = 0;
    line_ = 0;
    afterCr_ = false;
    eof_ = false;
}

// To be called only when the buffer is used up, as it overwrites what is there. A read error also
// ends the data here, which is why ReadError has to be asked afterwards.
bool RecordsFile::Fill() {
    if (eof_ || file_.get() == nullptr) {
        return false;
    }
    end_ = std::fread(buffer_.data(), 1, buffer_.size(), file_.get());
    pos_ = 0;
    if (end_ == 0) {
        eof_ = true;
    }
    return end_ > 0;
}

// Ends a line at CR, LF or CR LF. A last line without an end is still a record, and the bytes of
// record are replaced on each call.
bool RecordsFile::Next(ReceivedRecord& record) {
    for (;;) {
        record.bytes.clear();
        // Tells an empty line, which is a record, from the end of the file, which is not.
        bool any = false;
        bool ended = false;
        while (!ended) {
            if (pos_ == end_ && !Fill()) {
                break;
            }
            // The LF of a CR LF is skipped when the next line is read, not when the CR is found,
            // because the pair may be split between two buffers. "A\r\n" at the end of a file thus
            // gives one record, not an extra empty one.
            if (afterCr_) {
                afterCr_ = false;
                if (buffer_[pos_] == '\n') {
                    ++pos_;
                    continue;
                }
            }
            any = true;
            const char* start = buffer_.data() + pos_;
            const std::size_t left = end_ - pos_;
            const auto* cr = static_cast<const char*>(std::memchr(start, '\r', left));
            const auto* lf = static_cast<const char*>(std::memchr(start, '\n', left));
            const char* stop = cr == nullptr ? lf : (lf == nullptr ? cr : std::min(cr, lf));
            if (stop == nullptr) {
                // No line end in the rest of the buffer: keep this part and go on with the next
                // chunk.
                record.bytes.append(start, left);
                pos_ = end_;
                continue;
            }
            record.bytes.append(start, static_cast<std::size_t>(stop - start));
            afterCr_ = *stop == '\r';
            pos_ += static_cast<std::size_t>(stop - start) + 1;
            ended = true;
        }
        if (!any) {
            return false;
        }
        // Note lines are counted before they are skipped, so the numbers match the lines of the
        // file.
        record.line = ++line_;
        if (!IsNoteLine(record.bytes)) {
            return true;
        }
    }
}

// On a read error the table keeps the rows read up to then, so the returned message must be
// checked before it is taken as complete.
std::optional<Message> ReadRecordsTable(const std::string& path, const FieldSeparators& separators,
                                        RecordsTable& table) {
    table = RecordsTable{};
    RecordsFile file;
    if (std::optional<Message> problem = file.Open(path)) {
        return problem;
    }
    const std::string separator = RecordSeparator(separators);
    ReceivedRecord record;
    while (file.Next(record)) {
        // Splitting comes before conversion because the separators are raw bytes; a control
        // character used as one would already have become a picture.
        std::vector<std::string> fields = SplitRecord(record.bytes, separator);
        for (std::string& f : fields) {
            f = RecordFieldText(f, table.undisplayable);
        }
        // The widest record sets the column count; shorter rows are not filled up, so a row's own
        // size must be checked before indexing by column.
        table.columns = std::max(table.columns, static_cast<int>(fields.size()));
        table.lineNumbers.push_back(record.line);
        table.fields.push_back(std::move(fields));
    }
    return file.ReadError();
}

}  // namespace agk36::data
