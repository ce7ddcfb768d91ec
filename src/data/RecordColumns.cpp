/*
 * Turns a form of the template into the columns its records have, and works back from a scanned
 * file to the form that made it. FormColumns picks the stored lines with IsStoredLine and sets the
 * date and time stamps around them. MatchingForm builds these columns for forms that store records
 * and compares them with the RecordsShape of the file. Nothing is kept between calls.
 */
#include "RecordColumns.h"

#include "template/Cp936.h"
#include "template/FieldText.h"

namespace agk36::data {

namespace {

// Date stamps 1 to 6 ("+yyyy/mm/dd") follow the lines, 7 to 12 ("yyyy/mm/dd+") lead them;
// time stamps 1 to 4 follow, 5 to 8 lead.
enum class StampPlace { kNone, kBefore, kAfter };

// Code 0 and codes above 12 give kNone, which neither call of stamps in FormColumns asks for, so
// they add no column.
StampPlace DatePlace(Byte code) {
    if (code >= 1 && code <= 6) {
        return StampPlace::kAfter;
    }
    return code >= 7 && code <= 12 ? StampPlace::kBefore : StampPlace::kNone;
}

StampPlace TimePlace(Byte code) {
    if (code >= 1 && code <= 4) {
        return StampPlace::kAfter;
    }
    return code >= 5 && code <= 8 ? StampPlace::kBefore : StampPlace::kNone;
}

// Data actions that put the record into the data file: "存入数据文件" and "存入并更新".
bool StoresRecords(const FormRecord& form) {
    return form.dataAction == 0 || form.dataAction == 2;
}

}  // namespace

bool IsStoredLine(Byte dataType) {
    switch (dataType) {
        case kTypeString:
        case kTypeInteger:
        case kTypeReal:
        case kTypeLetters:
        case kTypeFixedData:
        case kTypeLookupReference:
        case kTypeBoolean:
        case kTypeCounter:
            return true;
        default:
            return false;
    }
}

std::vector<RecordColumn> FormColumns(const FormRecord& form) {
    std::vector<RecordColumn> lines;
    for (int k = 0; k < kFormLineCount; ++k) {
        const Byte type = form.dataType[static_cast<std::size_t>(k)];
        if (!IsStoredLine(type)) {
            continue;
        }
        RecordColumn column;
        column.kind =
            type == kTypeInteger || type == kTypeReal ? RecordColumn::kNumber : RecordColumn::kText;
        column.prompt = Cp936ToUtf8(FieldText(form.prompt[static_cast<std::size_t>(k)]));
        lines.push_back(std::move(column));
    }
    // Must come before the stamps are added: a form with a date stamp but no stored line would
    // otherwise get one column.
    if (lines.empty()) {
        return lines;
    }
    std::vector<RecordColumn> columns;
    // Called once for each side of the lines, it puts the date before the time there. With
    // dateStamp 8, timeStamp 2 and three stored lines the result is date, three lines, time: five
    // columns.
    auto stamps = [&](StampPlace place) {
        if (DatePlace(form.dateStamp) == place) {
            columns.push_back(RecordColumn{RecordColumn::kDate, {}});
        }
        if (TimePlace(form.timeStamp) == place) {
            columns.push_back(RecordColumn{RecordColumn::kTime, {}});
        }
    };
    stamps(StampPlace::kBefore);
    columns.insert(columns.end(), lines.begin(), lines.end());
    stamps(StampPlace::kAfter);
    return columns;
}

std::optional<int> MatchingForm(const Template& t, const RecordsShape& shape) {
    // Two different field counts cannot both equal one form's column count, and a file without
    // records has no count at all.
    if (shape.fieldCounts.size() != 1) {
        return std::nullopt;
    }
    std::optional<int> found;
    for (int f = 0; f < kFormCount; ++f) {
        const FormRecord& form = t.blocks.forms[static_cast<std::size_t>(f)];
        if (!StoresRecords(form)) {
            continue;
        }
        const std::vector<RecordColumn> columns = FormColumns(form);
        if (columns.empty() || static_cast<int>(columns.size()) != shape.fieldCounts[0]) {
            continue;
        }
        bool numbersFit = true;
        for (std::size_t c = 0; c < columns.size() && numbersFit; ++c) {
            // Text and stamp columns take anything. ScanRecords leaves numeric true for empty
            // fields, so an integer line left blank does not rule its form out.
            numbersFit = columns[c].kind != RecordColumn::kNumber ||
                         (c < shape.numeric.size() && shape.numeric[c]);
        }
        if (!numbersFit) {
            continue;
        }
        if (found) {
            return std::nullopt;  // two forms fit: which made the records cannot be told
        }
        found = f;
    }
    return found;
}

// "-12.5", "5." and ".5" pass; an empty text, "+", "1.2.3" and "1e5" do not.
bool IsDecimalNumber(std::string_view text) {
    std::size_t i = 0;
    if (i < text.size() && (text[i] == '-' || text[i] == '+')) {
        ++i;
    }
    bool digits = false;
    bool point = false;
    for (; i < text.size(); ++i) {
        const char ch = text[i];
        if (ch >= '0' && ch <= '9') {
            digits = true;
        } else if (ch == '.' && !point) {
            point = true;
        } else {
            return false;
        }
    }
    return digits;
}

}  // namespace agk36::data
