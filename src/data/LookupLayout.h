// The layout of one of the template's lookup files, as the terminal reads the file's records:
// fields at fixed positions in records of recordLength bytes, or fields that follow each other
// with a separator between them, each at most its maximum length. Lengths count code page 936
// bytes.
#pragma once

#include <array>
#include <optional>
#include <string_view>

#include "template/Template.h"

namespace agk36::data {

struct LookupLayout {
    int lookupNumber = 1;  // 1 to 3
    bool separatorForm = false;
    Byte separator = 0;                                // the separator form's
    int recordLength = 0;                              // the fixed form's
    int fieldCount = 0;                                // 0 to 8
    std::array<int, kLookupFieldCount> fieldStart{};   // from 1; the fixed form's
    std::array<int, kLookupFieldCount> fieldLength{};  // the separator form's maximum lengths
};

// Lookup file n (1 to 3) of the template. A field count above 8, which only a damaged file
// holds, reads as 8.
LookupLayout LayoutOf(const Template& t, int lookupNumber);

// Whether the template describes lookup file n: it has at least one field.
bool LayoutDefined(const Template& t, int lookupNumber);

// Whether a lookup separator can separate fields: not CR or LF (they end the record), and not
// a byte that starts a double-byte character (it would join the next byte to itself). NUL is
// no separator: it means the fixed form.
constexpr bool SeparatorCanSeparate(Byte separator) {
    return separator != 0x0D && separator != 0x0A && !(separator >= 0x81 && separator <= 0xFE);
}

// Why a record does not fit a layout.
struct Misfit {
    enum Kind { kRecordTooLong, kTooManyFields, kFieldTooLong };
    Kind kind = kRecordTooLong;
    long long line = 0;
    int field = 0;   // from 1: the field that is too long
    int length = 0;  // the record's or the field's bytes, or the number of fields
    int most = 0;    // what the layout allows
};

// Nothing when the record fits. In the fixed form a record fits when it is no longer than
// recordLength; in the separator form when it has at most fieldCount fields, each no longer than
// its maximum. A separator never splits a double-byte character: a trail byte that equals the
// separator stays part of its character.
std::optional<Misfit> CheckRecord(const LookupLayout& layout, std::string_view record,
                                  long long line);

}  // namespace agk36::data
