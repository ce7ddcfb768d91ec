/*
 * Reads one sheet of an .xlsx or .ods workbook as rows of text cells, streaming the sheet's XML
 * out of the zip instead of loading it whole. Open settles the kind, the wanted sheet and, for
 * .xlsx, the tables its cells refer to; it must succeed before NextRow is called. NextRow then
 * feeds chunks to expat, whose handlers fill the one State passed to them as user data, and
 * finished rows queue in ready until they are handed out. The same State serves the handlers of
 * each part, so flags such as inText and inPhonetic carry meaning from one handler to the next.
 */
#include "Workbook.h"

#include <expat.h>
#include <zip.h>

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <deque>
#include <map>

#include "template/FilePath.h"

namespace agk36::data {

namespace {

constexpr std::size_t kChunk = 64 * 1024;
// A row or column repeated more often than this holds nothing a lookup file can use; only a
// damaged or hostile file repeats a cell with content so often.
constexpr long long kMostRepeats = 1 << 14;
// Also the last column a cell reference can reach in .xlsx: "XFD" is 24 * 676 + 6 * 26 + 4 =
// 16384.
constexpr long long kMostColumns = 16384;

// Only ASCII letters change, so the bytes of a multi-byte character in a path pass through
// untouched and the locale plays no part.
std::string Lower(std::string text) {
    for (char& c : text) {
        if (c >= 'A' && c <= 'Z') {
            c = static_cast<char>(c - 'A' + 'a');
        }
    }
    return text;
}

bool EndsWith(const std::string& text, const char* ending) {
    const std::size_t n = std::strlen(ending);
    return text.size() >= n && text.compare(text.size() - n, n, ending) == 0;
}

// The local part of an XML name with its namespace prefix: "x:row" and "row" both give "row".
std::string_view LocalName(const XML_Char* name) {
    std::string_view n(name);
    const std::size_t colon = n.rfind(':');
    return colon == std::string_view::npos ? n : n.substr(colon + 1);
}

// Walks expat's array of name, value, name, value, closed by a null pointer. The whole local name
// must match, so "id" finds "r:id" but not "sheetId". The result points into expat's memory and
// lasts only for the handler call; nullptr means the attribute is absent.
const XML_Char* Attribute(const XML_Char** attributes, std::string_view local) {
    for (int i = 0; attributes[i] != nullptr; i += 2) {
        if (LocalName(attributes[i]) == local) {
            return attributes[i + 1];
        }
    }
    return nullptr;
}

// "B12" gives column 2 (from 1) and row 12; 0 for a part that is missing or out of range.
void CellReference(const char* ref, long long& column, long long& row) {
    column = 0;
    row = 0;
    const char* p = ref;
    // Letters are base 26 digits without a zero: "AA" gives 1 * 26 + 1 = 27. The bound ends the
    // loop soon after the value passes kMostColumns, so a long run of letters cannot overflow it.
    while (*p >= 'A' && *p <= 'Z' && column <= kMostColumns) {
        column = column * 26 + (*p - 'A' + 1);
        ++p;
    }
    while (*p >= '0' && *p <= '9' && row < (1LL << 40)) {
        row = row * 10 + (*p - '0');
        ++p;
    }
}

// The text must be a decimal integer from its first character to its last: "12" gives 12, while
// "", "12a", "+12" and a value too large for long long give the fallback.
long long Number(const char* text, long long fallback) {
    if (text == nullptr) {
        return fallback;
    }
    long long value = 0;
    const char* end = text + std::strlen(text);
    const auto [p, ec] = std::from_chars(text, end, value);
    return ec == std::errc() && p == end ? value : fallback;
}

// Uses from_chars, so the decimal point is "." in any locale. Leading spaces and one plus sign are
// skipped by hand because from_chars accepts neither. False when anything follows the number or
// when it is not finite; value may have been written even then.
bool ToDouble(const std::string& text, double& value) {
    const char* begin = text.data();
    const char* end = begin + text.size();
    while (begin < end && *begin == ' ') {
        ++begin;
    }
    if (begin < end && *begin == '+') {
        ++begin;
    }
    const auto [p, ec] = std::from_chars(begin, end, value);
    return ec == std::errc() && p == end && std::isfinite(value);
}

// Whether a number format shows a date: the built-in date formats, or a format code with a
// day or year outside quotes and brackets.
bool IsDateFormatCode(const std::string& code) {
    bool quoted = false;
    bool bracket = false;
    for (std::size_t i = 0; i < code.size(); ++i) {
        const char c = code[i];
        // Quotes are handled first, since within them brackets and backslashes are plain text.
        if (c == '"') {
            quoted = !quoted;
        } else if (quoted) {
        } else if (c == '\\' || c == '_' || c == '*') {
            // The character after one of these is a literal, a width or a fill character and not a
            // date field, so it is skipped: the d in "0\d" does not make a date.
            ++i;
        } else if (c == '[') {
            // Brackets hold colours, conditions and locales. Without this the d of "[Red]0.00"
            // would turn a plain number into a date.
            bracket = true;
        } else if (c == ']') {
            bracket = false;
        } else if (!bracket && (c == 'd' || c == 'D' || c == 'y' || c == 'Y')) {
            return true;
        }
    }
    return false;
}

// These ids have a meaning without a numFmt element in the styles part. Open asks here only when
// the file does not define the id itself. A format with only a time, such as id 20, is not in the
// ranges, and its cells come out as plain numbers.
bool IsBuiltInDateFormat(long long id) {
    return (id >= 14 && id <= 17) || id == 22 || (id >= 27 && id <= 36) || (id >= 50 && id <= 58);
}

// An XML part of the zip, parsed in chunks by expat with the handlers of its user.
class XmlPart {
public:
    XmlPart() = default;
    ~XmlPart() { Close(); }
    XmlPart(const XmlPart&) = delete;
    XmlPart& operator=(const XmlPart&) = delete;

    // False only when the zip entry cannot be opened; problem() stays unset then, so the caller
    // makes its own message. The handlers get user as their first argument, and user must outlive
    // the parsing. Nothing is parsed until Step is called.
    bool Open(zip_t* zip, const std::string& name, void* user, XML_StartElementHandler start,
              XML_EndElementHandler end, XML_CharacterDataHandler text) {
        Close();
        name_ = name;
        file_ = zip_fopen(zip, name.c_str(), 0);
        if (file_ == nullptr) {
            return false;
        }
        // The encoding given here takes precedence over the one in the XML declaration.
        parser_ = XML_ParserCreate("UTF-8");
        XML_SetUserData(parser_, user);
        XML_SetElementHandler(parser_, start, end);
        XML_SetCharacterDataHandler(parser_, text);
        buffer_.resize(kChunk);
        return true;
    }
    // Parses the next chunk; false at the end or on an error (then problem is set).
    bool Step() {
        if (file_ == nullptr || done_) {
            return false;
        }
        const zip_int64_t n = zip_fread(file_, buffer_.data(), buffer_.size());
        if (n < 0) {
            problem_ = Message(MessageId::WorkbookDamaged, name_);
            return false;
        }
        bytes_ += static_cast<unsigned long long>(n);
        // An empty read is the end of the part. It is still passed to expat as the final call, as
        // only then does expat report a document that breaks off with elements left open.
        const bool last = n == 0;
        if (XML_Parse(parser_, buffer_.data(), static_cast<int>(n), last ? 1 : 0) ==
            XML_STATUS_ERROR) {
            // A parser ended through Stop reports this code. That is a wanted end and not damage,
            // so no problem is set, though Step still returns false.
            if (XML_GetErrorCode(parser_) != XML_ERROR_ABORTED) {
                problem_ = Message(MessageId::WorkbookDamaged,
                                   name_ + ": " + XML_ErrorString(XML_GetErrorCode(parser_)));
            }
            done_ = true;
            return false;
        }
        done_ = last;
        return !last;
    }
    // Runs to the end of the part; true when no problem came up on the way.
    bool ParseAll() {
        while (Step()) {
        }
        return !problem_;
    }
    void Stop() {
        if (parser_ != nullptr) {
            XML_StopParser(parser_, XML_FALSE);
        }
    }
    // Can be called repeatedly: each handle is set to null once released. Open calls it first so
    // that an object used again does not leak the earlier parser and zip entry.
    void Close() {
        if (parser_ != nullptr) {
            XML_ParserFree(parser_);
            parser_ = nullptr;
        }
        if (file_ != nullptr) {
            zip_fclose(file_);
            file_ = nullptr;
        }
        done_ = false;
    }
    const std::optional<Message>& problem() const { return problem_; }
    unsigned long long bytes() const { return bytes_; }

private:
    std::string name_;
    zip_file_t* file_ = nullptr;
    XML_Parser parser_ = nullptr;
    std::vector<char> buffer_;
    bool done_ = false;
    unsigned long long bytes_ = 0;
    std::optional<Message> problem_;
};

}  // namespace

struct WorkbookReader::State {
    zip_t* zip = nullptr;
    WorkbookKind kind = WorkbookKind::kNone;
    std::optional<Message> problem;
    XmlPart sheet;
    // One chunk can finish many rows, or none. They wait here in sheet order until NextRow takes
    // them.
    std::deque<WorkbookRow> ready;

    // The workbook: its sheets in order (name, part).
    std::vector<std::pair<std::string, std::string>> sheets;
    std::vector<std::string> sheetNames;
    // Filled from the .rels part. An .xlsx names its sheets by relationship id, and this leads
    // from the id to the part that holds the cells.
    std::map<std::string, std::string> relations;  // id to target
    bool from1904 = false;
    std::vector<std::string> sharedStrings;
    // Worked out once in Open from styleFormats and the format tables, so that a cell needs only
    // an index lookup.
    std::vector<bool> dateStyles;                 // per cell style: shows a date
    std::map<long long, bool> customDateFormats;  // format id: a date
    std::vector<long long> styleFormats;          // per cell style: its format id
    bool inCellXfs = false;

    // Reading text.
    std::string text;
    bool inText = false;
    int textDepth = 0;  // inside <si>, or a cell's <is>, or an .ods paragraph
    // Means "skip this text": set inside the reading aids of an .xlsx and, for .ods, inside a
    // cell's annotation.
    bool inPhonetic = false;

    // The row being read.
    WorkbookRow row;
    bool inRow = false;
    long long nextRow = 1;
    long long column = 0;  // the cell's column, from 1
    // An .xlsx cell.
    std::string cellType;
    long long cellStyle = 0;
    std::string cellValue;
    bool inValue = false;
    // An .ods sheet.
    int tableIndex = 0;   // tables seen so far
    int wantedTable = 0;  // from 1
    bool inWantedTable = false;
    long long rowRepeat = 1;
    long long cellRepeat = 1;
    std::string odsValue;  // the cell's value when it is not text
    bool odsCellHasText = false;
    int paragraphs = 0;
    // Set when the wanted sheet's data ends, so NextRow stops without parsing what remains of the
    // part.
    bool finished = false;

    // Columns count from 1, and one outside 1 to kMostColumns is dropped. The row grows only as
    // far as its last set cell: setting column 4 of an empty row makes four cells, the first three
    // empty.
    void SetCell(long long col, std::string value) {
        if (col < 1 || col > kMostColumns) {
            return;
        }
        if (row.cells.size() < static_cast<std::size_t>(col)) {
            row.cells.resize(static_cast<std::size_t>(col));
        }
        row.cells[static_cast<std::size_t>(col - 1)] = std::move(value);
    }
    // Queues the row once per repeat, with rising numbers: row 5 repeated 3 times gives rows 5, 6
    // and 7. A row whose cells are all empty is not queued, so the numbers a caller sees can have
    // gaps; this also makes the huge run of empty rows at the end of an .ods sheet cost nothing.
    // The copies stop at kMostRepeats.
    void EndRow(long long repeat) {
        bool any = false;
        for (const std::string& c : row.cells) {
            any = any || !c.empty();
        }
        if (any) {
            for (long long k = 0; k < std::min(repeat, kMostRepeats); ++k) {
                WorkbookRow copy = row;
                copy.number = row.number + k;
                ready.push_back(std::move(copy));
            }
        }
        // The same row object serves the next row, so cells left here would show up in it.
        row.cells.clear();
    }
    // A style index that is negative or past the table, as when the styles part is absent, counts
    // as no date.
    bool IsDateStyle(long long style) const {
        return style >= 0 && static_cast<std::size_t>(style) < dateStyles.size() &&
               dateStyles[static_cast<std::size_t>(style)];
    }
};

namespace {

using State = WorkbookReader::State;

// Appends and never assigns, since expat may deliver the text of one element in several calls.
// Text outside a wanted element, such as the white space between tags, matches neither branch and
// is dropped.
void XMLCALL CollectText(void* user, const XML_Char* s, int len) {
    auto* st = static_cast<State*>(user);
    if (st->inText && !st->inPhonetic) {
        st->text.append(s, static_cast<std::size_t>(len));
    } else if (st->inValue) {
        st->cellValue.append(s, static_cast<std::size_t>(len));
    }
}

// xl/workbook.xml: the sheets and the date system.
void XMLCALL WorkbookStart(void* user, const XML_Char* name, const XML_Char** attributes) {
    auto* st = static_cast<State*>(user);
    const std::string_view local = LocalName(name);
    if (local == "sheet") {
        const char* sheetName = Attribute(attributes, "name");
        const char* id = Attribute(attributes, "id");
        // The second value is the relationship id, not yet a part name; Open resolves it through
        // relations. A sheet without a name still gets its entry, so that sheet numbers stay
        // right.
        st->sheets.emplace_back(sheetName ? sheetName : "", id ? id : "");
    } else if (local == "workbookPr") {
        const char* d = Attribute(attributes, "date1904");
        // XML Schema lets a boolean be written as "1" or "true", so both are accepted.
        st->from1904 = d != nullptr && (std::strcmp(d, "1") == 0 || std::strcmp(d, "true") == 0);
    }
}

void XMLCALL RelationsStart(void* user, const XML_Char* name, const XML_Char** attributes) {
    auto* st = static_cast<State*>(user);
    if (LocalName(name) == "Relationship") {
        const char* id = Attribute(attributes, "Id");
        const char* target = Attribute(attributes, "Target");
        if (id != nullptr && target != nullptr) {
            st->relations[id] = target;
        }
    }
}

void XMLCALL StylesStart(void* user, const XML_Char* name, const XML_Char** attributes) {
    auto* st = static_cast<State*>(user);
    const std::string_view local = LocalName(name);
    if (local == "numFmt") {
        // The result is stored for codes that show no date as well, so a file's own definition of
        // an id overrides the built-in meaning in Open.
        const char* code = Attribute(attributes, "formatCode");
        st->customDateFormats[Number(Attribute(attributes, "numFmtId"), -1)] =
            code != nullptr && IsDateFormatCode(code);
    } else if (local == "cellXfs") {
        // xf elements also stand in cellStyleXfs, but a cell's "s" attribute counts only those in
        // cellXfs. Taking both would shift every index.
        st->inCellXfs = true;
    } else if (local == "xf" && st->inCellXfs) {
        st->styleFormats.push_back(Number(Attribute(attributes, "numFmtId"), 0));
    }
}

void XMLCALL StylesEnd(void* user, const XML_Char* name) {
    auto* st = static_cast<State*>(user);
    if (LocalName(name) == "cellXfs") {
        st->inCellXfs = false;
    }
}

void XMLCALL SharedStart(void* user, const XML_Char* name, const XML_Char**) {
    auto* st = static_cast<State*>(user);
    const std::string_view local = LocalName(name);
    if (local == "si") {
        // Cleared per <si> and not per <t>: rich text splits one string over several <t> elements,
        // and their pieces must join into one.
        st->text.clear();
        st->textDepth = 1;
    } else if (local == "t" && st->textDepth > 0) {
        st->inText = true;
    } else if (local == "rPh") {
        st->inPhonetic = true;  // the reading aid above the text is not the cell's text
    }
}

void XMLCALL SharedEnd(void* user, const XML_Char* name) {
    auto* st = static_cast<State*>(user);
    const std::string_view local = LocalName(name);
    if (local == "si") {
        // Cells refer to strings by position, so an empty <si> is pushed too; leaving it out would
        // shift all strings after it.
        st->sharedStrings.push_back(std::move(st->text));
        // A moved-from string has no guaranteed content, hence the clear after the move.
        st->text.clear();
        st->textDepth = 0;
    } else if (local == "t") {
        st->inText = false;
    } else if (local == "rPh") {
        st->inPhonetic = false;
    }
}

void XMLCALL SheetStart(void* user, const XML_Char* name, const XML_Char** attributes) {
    auto* st = static_cast<State*>(user);
    const std::string_view local = LocalName(name);
    if (local == "row") {
        st->inRow = true;
        // The row number is optional in the file; a row without one follows the row before it.
        // nextRow is kept by SheetEnd.
        st->row.number = Number(Attribute(attributes, "r"), st->nextRow);
        st->column = 0;
    } else if (local == "c" && st->inRow) {
        long long column = 0;
        long long row = 0;
        const char* ref = Attribute(attributes, "r");
        if (ref != nullptr) {
            CellReference(ref, column, row);
        }
        // Cells may leave out their reference, and empty cells may be left out altogether. After a
        // cell "B3", one without a reference is column 3, while one marked "F3" jumps to column 6.
        st->column = column > 0 ? column : st->column + 1;
        const char* type = Attribute(attributes, "t");
        // A cell without a type is a number, which SheetEnd handles in its last branch.
        st->cellType = type ? type : "n";
        st->cellStyle = Number(Attribute(attributes, "s"), 0);
        // Both buffers are emptied per cell, so a cell without a value cannot show the one before
        // it.
        st->cellValue.clear();
        st->text.clear();
    } else if (local == "v") {
        st->inValue = true;
    } else if (local == "is") {
        st->textDepth = 1;
    } else if (local == "t" && st->textDepth > 0) {
        st->inText = true;
    } else if (local == "rPh") {
        st->inPhonetic = true;
    }
}

void XMLCALL SheetEnd(void* user, const XML_Char* name) {
    auto* st = static_cast<State*>(user);
    const std::string_view local = LocalName(name);
    if (local == "v") {
        st->inValue = false;
    } else if (local == "t") {
        st->inText = false;
    } else if (local == "is") {
        st->textDepth = 0;
    } else if (local == "rPh") {
        st->inPhonetic = false;
    } else if (local == "c" && st->inRow) {
        // The cell's text can be settled only here, when its value, inline string and type are all
        // known.
        std::string shown;
        const std::string& type = st->cellType;
        if (type == "s") {
            // The value of an "s" cell is an index from 0 into sharedStrings, which is why Open
            // parses that part before the sheet. An index that is no number or is past the end
            // marks the workbook as damaged; only the first such problem is kept.
            const long long index = Number(st->cellValue.c_str(), -1);
            if (index >= 0 && static_cast<std::size_t>(index) < st->sharedStrings.size()) {
                shown = st->sharedStrings[static_cast<std::size_t>(index)];
            } else if (!st->problem) {
                st->problem = Message(MessageId::WorkbookDamaged, "xl/sharedStrings.xml");
            }
        } else if (type == "inlineStr") {
            shown = st->text;
        } else if (type == "str" || type == "e") {
            shown = st->cellValue;
        } else if (type == "b") {
            shown = st->cellValue == "1" ? "TRUE" : "FALSE";
        } else if (!st->cellValue.empty()) {
            double value = 0;
            if (!ToDouble(st->cellValue, value)) {
                shown = st->cellValue;
            } else if (st->IsDateStyle(st->cellStyle)) {
                shown = DateFromSerial(value, st->from1904);
            } else {
                // Going through double tidies the stored digits: 0.10000000000000001 comes out as
                // 0.1.
                shown = ShortestDecimal(value);
            }
        }
        st->SetCell(st->column, std::move(shown));
    } else if (local == "row") {
        st->inRow = false;
        st->nextRow = st->row.number + 1;
        st->EndRow(1);
    } else if (local == "sheetData") {
        // Rows stand only inside sheetData, so what follows it in the part need not be read.
        st->finished = true;
    }
}

// content.xml of an .ods: the tables, their rows and cells.
void XMLCALL OdsStart(void* user, const XML_Char* name, const XML_Char** attributes) {
    auto* st = static_cast<State*>(user);
    const std::string_view local = LocalName(name);
    if (local == "table" && std::string_view(name).substr(0, 6) == "table:") {
        // Counts the tables in document order, as the first pass in Open does; wantedTable is a
        // position in that same count.
        ++st->tableIndex;
        st->inWantedTable = st->tableIndex == st->wantedTable;
        st->nextRow = 1;
        return;
    }
    if (!st->inWantedTable) {
        return;
    }
    if (local == "table-row") {
        st->inRow = true;
        st->row.number = st->nextRow;
        // One element can stand for many equal rows. Zero or a negative count is raised to 1.
        st->rowRepeat = std::max(1LL, Number(Attribute(attributes, "number-rows-repeated"), 1));
        st->column = 0;
    } else if ((local == "table-cell" || local == "covered-table-cell") && st->inRow) {
        st->cellRepeat = std::max(1LL, Number(Attribute(attributes, "number-columns-repeated"), 1));
        st->text.clear();
        st->odsValue.clear();
        st->odsCellHasText = false;
        st->paragraphs = 0;
        const char* type = Attribute(attributes, "value-type");
        const std::string t = type ? type : "";
        // The value attribute is taken and not the displayed paragraph, which is rounded and
        // formatted: a cell showing 25% gives "0.25".
        if (t == "float" || t == "percentage" || t == "currency") {
            double value = 0;
            const char* v = Attribute(attributes, "value");
            if (v != nullptr && ToDouble(v, value)) {
                st->odsValue = ShortestDecimal(value);
            }
        } else if (t == "date") {
            const char* v = Attribute(attributes, "date-value");
            // Keeps the date and drops a time: "2024-03-05T10:30:00" becomes "2024-03-05".
            st->odsValue = v ? std::string(v).substr(0, 10) : "";
        } else if (t == "boolean") {
            const char* v = Attribute(attributes, "boolean-value");
            st->odsValue = v != nullptr && std::strcmp(v, "true") == 0 ? "TRUE" : "FALSE";
        } else {
            // Text cells, cells without a type and types not named above, such as time, show the
            // text of their paragraphs.
            st->odsCellHasText = true;
        }
    } else if (local == "p" && st->inRow && !st->inPhonetic) {
        // Paragraphs are joined by a line feed, with none before the first: "a" and "b" give
        // "a\nb".
        if (st->paragraphs++ > 0) {
            st->text += '\n';
        }
        st->inText = true;
    } else if (local == "s" && st->inText) {
        // Runs of spaces are written in ODF as an element with a count, since white space in the
        // XML is collapsed. The count is held between 1 and 1000 so that a false one cannot blow
        // up the text.
        st->text.append(static_cast<std::size_t>(
                            std::clamp(Number(Attribute(attributes, "c"), 1), 1LL, 1000LL)),
                        ' ');
    } else if (local == "tab" && st->inText) {
        st->text += '\t';
    } else if (local == "line-break" && st->inText) {
        st->text += '\n';
    } else if (local == "annotation") {
        st->inPhonetic = true;  // a comment on the cell is not its text
    }
}

void XMLCALL OdsEnd(void* user, const XML_Char* name) {
    auto* st = static_cast<State*>(user);
    const std::string_view local = LocalName(name);
    if (local == "table" && std::string_view(name).substr(0, 6) == "table:") {
        if (st->inWantedTable) {
            st->finished = true;
        }
        st->inWantedTable = false;
        return;
    }
    if (!st->inWantedTable) {
        return;
    }
    // A paragraph inside an annotation never set inText, so its end must not clear it either.
    if (local == "p" && !st->inPhonetic) {
        st->inText = false;
    } else if (local == "annotation") {
        st->inPhonetic = false;
    } else if ((local == "table-cell" || local == "covered-table-cell") && st->inRow) {
        std::string shown = st->odsCellHasText ? st->text : st->odsValue;
        const long long first = st->column + 1;
        // Example: with column at 2 and a repeat of 3, first is 3 and column becomes 5, so columns
        // 3, 4 and 5 are filled. An empty cell only moves the position on. The repeat is capped
        // just above the column limit, enough to carry the following cells out of range, where
        // SetCell drops them.
        st->column += std::min(st->cellRepeat, kMostColumns + 1);
        if (!shown.empty()) {
            for (long long c = first; c <= std::min(st->column, first + kMostRepeats); ++c) {
                st->SetCell(c, shown);
            }
        }
    } else if (local == "table-row") {
        st->inRow = false;
        // Uses the full repeat and not the capped one, so later rows keep their true numbers even
        // when EndRow queued fewer copies.
        st->nextRow = st->row.number + st->rowRepeat;
        st->EndRow(st->rowRepeat);
    }
}

bool HasPart(zip_t* zip, const char* name) {
    return zip_name_locate(zip, name, 0) >= 0;
}

// A part named relative to xl/ (or from the root when it starts with "/").
std::string XlsxPart(const std::string& target) {
    if (!target.empty() && target[0] == '/') {
        return target.substr(1);
    }
    return "xl/" + target;
}

}  // namespace

std::string ShortestDecimal(double value) {
    if (value == 0) {
        return "0";  // also -0
    }
    // Roomy enough for any finite double in fixed notation: the largest have 309 digits, and the
    // smallest need over 320 places after the point.
    char buffer[400];
    const auto [end, ec] =
        std::to_chars(buffer, buffer + sizeof buffer, value, std::chars_format::fixed);
    if (ec != std::errc()) {
        return "0";
    }
    return std::string(buffer, end);
}

std::string DateFromSerial(double serial, bool from1904) {
    // The fraction is the time of day and is dropped. Floor also takes a negative serial down to
    // its own day, where a plain cast would go towards zero.
    long long days = static_cast<long long>(std::floor(serial));
    // Days from 1970-01-01. The 1900 system counts a 29 February 1900 that never was: serials
    // from 61 on are one day ahead of the plain count from 1899-12-30.
    if (from1904) {
        days += -24107;  // 1904-01-01
    } else {
        // Serial 59 gives -25509, 1900-02-28, and 61 gives -25508, 1900-03-01. Serial 60, the day
        // that never was, shares 1900-03-01.
        days += days < 61 ? -25568 : -25569;
    }
    // Civil date from days (proleptic Gregorian).
    days += 719468;
    // An era is 400 years, 146097 days. Integer division rounds towards zero, so negative days are
    // shifted first to round down. Years are counted from 1 March here, which puts the leap day
    // last.
    const long long era = (days >= 0 ? days : days - 146096) / 146097;
    const long long doe = days - era * 146097;
    // Traced for serial 45292: days is 19723, then 739191 after the shift; era 5, doe 8706, yoe
    // 23, so y is 2023. doy is 306, mp 10, d 1 and m 1.
    const long long yoe = (doe - doe / 1460 + doe / 36524 - doe / 146096) / 365;
    long long y = yoe + era * 400;
    const long long doy = doe - (365 * yoe + yoe / 4 - yoe / 100);
    const long long mp = (5 * doy + 2) / 153;
    const long long d = doy - (153 * mp + 2) / 5 + 1;
    const long long m = mp < 10 ? mp + 3 : mp - 9;
    // January and February belong to the March-based year before, so the year goes up by one: the
    // traced 2023 becomes 2024-01-01.
    y += m <= 2 ? 1 : 0;
    char text[80];
    std::snprintf(text, sizeof text, "%04lld-%02lld-%02lld", y, m, d);
    return text;
}

// Judges by the name alone, in any letter case, and opens nothing; WorkbookKindOf looks at the
// content.
bool HasWorkbookName(const std::string& path) {
    const std::string lower = Lower(path);
    return EndsWith(lower, ".xlsx") || EndsWith(lower, ".ods") || EndsWith(lower, ".xls");
}

// Goes by content first: a workbook under another name is still recognised, and a text file named
// .xlsx gives kNone. A file that cannot be opened also gives kNone.
WorkbookKind WorkbookKindOf(const std::string& path) {
    std::FILE* f = OpenFile(path, "rb");
    if (f == nullptr) {
        return WorkbookKind::kNone;
    }
    unsigned char head[8] = {};
    const std::size_t n = std::fread(head, 1, sizeof head, f);
    std::fclose(f);
    static const unsigned char kOle[8] = {0xD0, 0xCF, 0x11, 0xE0, 0xA1, 0xB1, 0x1A, 0xE1};
    // The length is checked as well, because a short file leaves the rest of head at zero. Any
    // file with this signature counts as kOldXls; its inside is not looked at.
    if (n == 8 && std::memcmp(head, kOle, 8) == 0) {
        return WorkbookKind::kOldXls;
    }
    if (n < 4 || std::memcmp(head, "PK\x03\x04", 4) != 0) {
        return WorkbookKind::kNone;
    }
    int error = 0;
    zip_t* zip = zip_open(path.c_str(), ZIP_RDONLY, &error);
    if (zip == nullptr) {
        // A zip that cannot be opened: still a workbook by its name, refused as damaged.
        const std::string lower = Lower(path);
        return EndsWith(lower, ".ods")    ? WorkbookKind::kOds
               : EndsWith(lower, ".xlsx") ? WorkbookKind::kXlsx
                                          : WorkbookKind::kNone;
    }
    WorkbookKind kind = WorkbookKind::kNone;
    // An ordinary zip has neither part and stays kNone.
    if (HasPart(zip, "xl/workbook.xml")) {
        kind = WorkbookKind::kXlsx;
    } else if (HasPart(zip, "content.xml")) {
        kind = WorkbookKind::kOds;
    }
    zip_discard(zip);
    return kind;
}

WorkbookReader::WorkbookReader() : state_(std::make_unique<State>()) {}

WorkbookReader::~WorkbookReader() {
    // The sheet's zip entry belongs to the archive, so it is closed before the archive is
    // discarded. Close leaves null handles, so the later destructor of sheet finds nothing to
    // release.
    state_->sheet.Close();
    if (state_->zip != nullptr) {
        zip_discard(state_->zip);
    }
}

const std::optional<Message>& WorkbookReader::Problem() const {
    return state_->problem;
}

const std::vector<std::string>& WorkbookReader::sheetNames() const {
    return state_->sheetNames;
}

// Counts unpacked bytes of the sheet's part only, and grows as NextRow reads on.
unsigned long long WorkbookReader::xmlBytes() const {
    return state_->sheet.bytes();
}

// Picks the sheet by number from 1, by exact name, or the first when sheet is empty. On success
// the sheet's part is open but not parsed, so damage inside it appears only later, through
// Problem().
std::optional<Message> WorkbookReader::Open(const std::string& path, const std::string& sheet) {
    State& st = *state_;
    st.kind = WorkbookKindOf(path);
    if (st.kind == WorkbookKind::kOldXls) {
        return Message(MessageId::WorkbookOldXls);
    }
    // libzip takes the name as the system has it; on Windows a name in UTF-8 would need its
    // own source, so the file is opened through the program's own call and handed over.
    std::FILE* f = OpenFile(path, "rb");
    if (f == nullptr) {
        return Message(MessageId::CannotOpenFile);
    }
    zip_error_t error;
    zip_error_init(&error);
    zip_source_t* source = zip_source_filep_create(f, 0, -1, &error);
    // Without a source the file still belongs to this function and must be closed here. Once the
    // source exists it owns the file.
    if (source == nullptr) {
        std::fclose(f);
        zip_error_fini(&error);
        return Message(MessageId::WorkbookDamaged, "zip");
    }
    st.zip = zip_open_from_source(source, ZIP_RDONLY, &error);
    if (st.zip == nullptr) {
        // The text belongs to error, so it is copied before zip_error_fini frees it. The archive
        // takes over the source only on success; on failure it is freed here, which also closes
        // the file.
        const std::string why = zip_error_strerror(&error);
        zip_source_free(source);
        zip_error_fini(&error);
        return Message(MessageId::WorkbookDamaged, why);
    }
    zip_error_fini(&error);
    if (HasPart(st.zip, "xl/workbook.xml")) {
        st.kind = WorkbookKind::kXlsx;
    } else if (HasPart(st.zip, "content.xml")) {
        st.kind = WorkbookKind::kOds;
    } else {
        return Message(MessageId::WorkbookNotAWorkbook);
    }
    // A text of digits only is a position, never a name: "2" is the second sheet, and a sheet
    // called "2024" cannot be asked for by that name. A number too large to hold becomes 0, which
    // matches no sheet.
    const bool byNumber =
        !sheet.empty() && sheet.find_first_not_of("0123456789") == std::string::npos;
    const long long number = byNumber ? Number(sheet.c_str(), 0) : 0;

    if (st.kind == WorkbookKind::kOds) {
        // The sheets' names are read by a first pass over content.xml's table elements.
        std::vector<std::string> names;
        {
            XmlPart part;
            struct Names {
                std::vector<std::string>* names;
            } collect{&names};
            if (!part.Open(
                    st.zip, "content.xml", &collect,
                    [](void* user, const XML_Char* name, const XML_Char** attributes) {
                        if (std::strcmp(name, "table:table") == 0) {
                            const char* n = Attribute(attributes, "name");
                            // A table without a name still takes its place in the list, so index +
                            // 1 stays equal to the count OdsStart keeps.
                            static_cast<Names*>(user)->names->push_back(n ? n : "");
                        }
                    },
                    nullptr, nullptr)) {
                return Message(MessageId::WorkbookDamaged, "content.xml");
            }
            if (!part.ParseAll()) {
                return *part.problem();
            }
        }
        st.sheetNames = names;
        int wanted = 0;
        for (std::size_t i = 0; i < names.size(); ++i) {
            if ((sheet.empty() && i == 0) ||
                (byNumber && number == static_cast<long long>(i + 1)) ||
                (!byNumber && !sheet.empty() && names[i] == sheet)) {
                // 0 stays for "not found", so positions count from 1. With equal names the first
                // table wins.
                wanted = static_cast<int>(i) + 1;
                break;
            }
        }
        if (wanted == 0) {
            return Message(MessageId::WorkbookNoSuchSheet, sheet.empty() ? "1" : sheet);
        }
        st.wantedTable = wanted;
        if (!st.sheet.Open(st.zip, "content.xml", &st, OdsStart, OdsEnd, CollectText)) {
            return Message(MessageId::WorkbookDamaged, "content.xml");
        }
        return std::nullopt;
    }

    // Parses one supporting part to its end with st as the handlers' user data. A missing part is
    // an error only when required; one that is there but malformed is an error in both cases.
    auto parseWhole = [&](const std::string& name, XML_StartElementHandler start,
                          XML_EndElementHandler end, XML_CharacterDataHandler text,
                          bool required) -> std::optional<Message> {
        XmlPart part;
        if (!part.Open(st.zip, name, &st, start, end, text)) {
            if (required) {
                return Message(MessageId::WorkbookDamaged, name);
            }
            return std::nullopt;
        }
        if (!part.ParseAll()) {
            return *part.problem();
        }
        return std::nullopt;
    };
    // These parts come before the sheet because SheetEnd needs the date system, the styles and the
    // shared strings as each cell ends. Styles and shared strings may be absent: cells then have
    // no date styles, and no string can be looked up.
    if (auto p = parseWhole("xl/workbook.xml", WorkbookStart, nullptr, nullptr, true)) {
        return p;
    }
    if (auto p = parseWhole("xl/_rels/workbook.xml.rels", RelationsStart, nullptr, nullptr, true)) {
        return p;
    }
    if (auto p = parseWhole("xl/styles.xml", StylesStart, StylesEnd, nullptr, false)) {
        return p;
    }
    // Done after the whole styles part is read, so the order of its elements does not matter.
    // Position i here is the cell style number i that cells name in "s".
    for (const long long format : st.styleFormats) {
        const auto custom = st.customDateFormats.find(format);
        st.dateStyles.push_back(custom != st.customDateFormats.end() ? custom->second
                                                                     : IsBuiltInDateFormat(format));
    }
    if (auto p = parseWhole("xl/sharedStrings.xml", SharedStart, SharedEnd, CollectText, false)) {
        return p;
    }
    for (const auto& [name, id] : st.sheets) {
        st.sheetNames.push_back(name);
    }
    std::string part;
    for (std::size_t i = 0; i < st.sheets.size(); ++i) {
        if ((sheet.empty() && i == 0) || (byNumber && number == static_cast<long long>(i + 1)) ||
            (!byNumber && !sheet.empty() && st.sheets[i].first == sheet)) {
            const auto target = st.relations.find(st.sheets[i].second);
            if (target == st.relations.end()) {
                return Message(MessageId::WorkbookDamaged, "xl/_rels/workbook.xml.rels");
            }
            part = XlsxPart(target->second);
            break;
        }
    }
    if (part.empty()) {
        return Message(MessageId::WorkbookNoSuchSheet, sheet.empty() ? "1" : sheet);
    }
    // The shared string handlers used these same flags; the sheet must start with them off.
    st.inText = false;
    st.textDepth = 0;
    if (!st.sheet.Open(st.zip, part, &st, SheetStart, SheetEnd, CollectText)) {
        return Message(MessageId::WorkbookDamaged, part);
    }
    return std::nullopt;
}

// Gives the next row that holds anything. False means the end of the sheet or a failure, and only
// Problem() tells them apart, so the caller checks it afterwards.
bool WorkbookReader::NextRow(WorkbookRow& row) {
    State& st = *state_;
    while (st.ready.empty() && !st.problem && !st.finished) {
        if (!st.sheet.Step()) {
            if (st.sheet.problem()) {
                st.problem = st.sheet.problem();
            }
            // Leaves the loop and not the function: rows queued before the end or the error are
            // still handed out first.
            break;
        }
    }
    if (st.ready.empty()) {
        return false;
    }
    row = std::move(st.ready.front());
    st.ready.pop_front();
    return true;
}

}  // namespace agk36::data
