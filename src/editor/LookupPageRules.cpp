#include "LookupPageRules.h"

#include <algorithm>

namespace agk36::editor {

int FieldCountOf(const LookupRecord& record) {
    return std::min<int>(record.fieldCount, kLookupFieldCount);
}

void ComputeSeparatorForm(LookupRecord& record) {
    const int n = FieldCountOf(record);
    if (n == 0) {
        record.recordLength = 0;
        return;
    }
    int total = n - 1;  // the separators between the fields
    for (int k = 0; k < n; ++k) {
        total += record.fieldLength[k];
    }
    for (int k = n - 1; k >= 0 && total > kLookupLengthLimit; --k) {
        const int cut = std::min<int>(record.fieldLength[k], total - kLookupLengthLimit);
        record.fieldLength[k] = static_cast<Byte>(record.fieldLength[k] - cut);
        total -= cut;
    }
    // Only zero-length fields and their separators remain beyond the limit: n - 1 <= 7 bytes.
    record.recordLength = static_cast<Byte>(std::min(total, kLookupLengthLimit));
    int start = 1;
    for (int k = 0; k < n; ++k) {
        record.fieldStart[k] = static_cast<Byte>(std::min(start, kLookupLengthLimit));
        start += record.fieldLength[k] + 1;
    }
}

bool SeparatorLengthFits(const LookupRecord& record, int field, int length) {
    const int n = FieldCountOf(record);
    int total = (n > 0 ? n - 1 : 0) + length;
    for (int k = 0; k < n; ++k) {
        if (k != field) {
            total += record.fieldLength[k];
        }
    }
    return total <= kLookupLengthLimit;
}

NumberEditResult ReadFieldLength(const std::string& text, const LookupRecord& record, int field,
                                 bool separatorForm) {
    NumberEditResult r = ReadNumberEdit(text, kLookupNumberRule);
    if (r.value && separatorForm && field < FieldCountOf(record) &&
        !SeparatorLengthFits(record, field, *r.value)) {
        r.value.reset();
        r.outOfRange = true;
    }
    return r;
}

FieldRowEnabling FieldRowEnablingFor(const LookupRecord& record, int field, bool separatorForm) {
    const bool exists = field >= 0 && field < FieldCountOf(record);
    return {.start = exists && !separatorForm, .length = exists, .index = exists};
}

LookupWorkingCopy LookupWorkingCopy::From(const Template& t) {
    LookupWorkingCopy copy;
    copy.lookups = t.blocks.lookups;
    copy.extra = t.blocks.extraSettings;
    return copy;
}

void LookupWorkingCopy::ChooseSeparatorForm(int file, const std::string& separatorText) {
    const NumberEditResult r = ReadNumberEdit(separatorText, kSeparatorRule);
    extra.lookupSeparator[file] = r.value.value_or(0);
}

void LookupWorkingCopy::Apply(Template& t) {
    for (int file = 0; file < kLookupCount; ++file) {
        if (SeparatorForm(file)) {
            ComputeSeparatorForm(lookups[file]);
        }
    }
    t.blocks.lookups = lookups;
    ExtraSettings& target = t.blocks.extraSettings;
    target.lookupSeparator = extra.lookupSeparator;
    target.lookupUploadable = extra.lookupUploadable;
    target.lookupNotFound = extra.lookupNotFound;
}

}  // namespace agk36::editor
