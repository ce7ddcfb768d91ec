/*
 * Copies one lookup's layout out of the template's raw blocks and measures finished records
 * against it. LayoutOf always gives a layout, so LayoutDefined is the question to ask first when
 * the number or the lookup itself may be missing. CheckRecord then needs just the layout, not the
 * template.
 */
#include "LookupLayout.h"

#include <algorithm>

#include "template/Cp936.h"

namespace agk36::data {

// A number out of range is clamped, not refused: 0 reads lookup 1, and lookupNumber holds the
// number really used.
LookupLayout LayoutOf(const Template& t, int lookupNumber) {
    const int index = std::clamp(lookupNumber, 1, kLookupCount) - 1;
    const LookupRecord& r = t.blocks.lookups[static_cast<std::size_t>(index)];
    LookupLayout layout;
    layout.lookupNumber = index + 1;
    layout.separator = t.blocks.extraSettings.lookupSeparator[static_cast<std::size_t>(index)];
    layout.separatorForm = layout.separator != 0;
    layout.recordLength = r.recordLength;
    // Keeps later loops over fieldCount inside the arrays of kLookupFieldCount entries.
    layout.fieldCount = std::min<int>(r.fieldCount, kLookupFieldCount);
    for (int k = 0; k < kLookupFieldCount; ++k) {
        layout.fieldStart[static_cast<std::size_t>(k)] = r.fieldStart[static_cast<std::size_t>(k)];
        layout.fieldLength[static_cast<std::size_t>(k)] =
            r.fieldLength[static_cast<std::size_t>(k)];
    }
    return layout;
}

// The range test comes first because it guards the array index.
bool LayoutDefined(const Template& t, int lookupNumber) {
    return lookupNumber >= 1 && lookupNumber <= kLookupCount &&
           t.blocks.lookups[static_cast<std::size_t>(lookupNumber - 1)].fieldCount > 0;
}

// The fixed form has just its total length to check. The separator form counts fields and measures
// each one.
std::optional<Misfit> CheckRecord(const LookupLayout& layout, std::string_view record,
                                  long long line) {
    if (!layout.separatorForm) {
        if (static_cast<int>(record.size()) > layout.recordLength) {
            return Misfit{Misfit::kRecordTooLong, line, 0, static_cast<int>(record.size()),
                          layout.recordLength};
        }
        return std::nullopt;
    }
    int field = 0;  // from 0
    int length = 0;
    // Held back until all fields are counted, because too many fields takes precedence over one
    // that is too long.
    std::optional<Misfit> tooLong;
    auto endField = [&] {
        // Fields past fieldCount have no maximum to compare with; they are merely counted.
        if (!tooLong && field < layout.fieldCount &&
            length > layout.fieldLength[static_cast<std::size_t>(field)]) {
            tooLong = Misfit{Misfit::kFieldTooLong, line, field + 1, length,
                             layout.fieldLength[static_cast<std::size_t>(field)]};
        }
        ++field;
        length = 0;
    };
    for (std::size_t i = 0; i < record.size();) {
        if (static_cast<Byte>(record[i]) == layout.separator) {
            endField();
            ++i;
            continue;
        }
        const std::size_t n = Cp936CharLength(record, i);
        length += static_cast<int>(n);
        i += n;
    }
    // The last field has no separator after it. So "A|B|" counts as three fields, the third empty,
    // and an empty record as one.
    endField();
    if (field > layout.fieldCount) {
        return Misfit{Misfit::kTooManyFields, line, 0, field, layout.fieldCount};
    }
    return tooLong;
}

}  // namespace agk36::data
