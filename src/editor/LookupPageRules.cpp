#include "LookupPageRules.h"

#include "data/LookupLayout.h"

#include <algorithm>

namespace agk36::editor {

namespace {
constexpr int kByteLimit = 255;
}  // namespace

int FieldCountOf(const LookupRecord& record) {
    return std::min<int>(record.fieldCount, kLookupFieldCount);
}

void ComputeSeparatorForm(LookupRecord& record) {
    const int n = FieldCountOf(record);
    if (n == 0) {
        record.recordLength = 0;
        return;
    }
    // The lengths are the user's (or the file's): they are never shortened here. The page marks
    // a length that makes the record too long; what it computes stays within its byte, so a
    // record that is too long reads as 255 rather than wrapping round to a short one.
    int total = n - 1;  // the separators between the fields
    for (int k = 0; k < n; ++k) {
        total += record.fieldLength[k];
    }
    record.recordLength = static_cast<Byte>(std::min(total, kByteLimit));
    int start = 1;
    for (int k = 0; k < n; ++k) {
        record.fieldStart[k] = static_cast<Byte>(std::min(start, kByteLimit));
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
        r.outOfRange = true;
        // A length that makes the record longer is not taken; one that shortens it is, so
        // that a record too long from the start (a damaged file, or the switch from the fixed
        // form) can be brought back within 250 bytes field by field.
        if (*r.value > record.fieldLength[static_cast<std::size_t>(field)]) {
            r.value.reset();
        }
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

NumberEditResult ReadSeparatorEdit(const std::string& text) {
    NumberEditResult r = ReadNumberEdit(text, kSeparatorRule);
    if (r.value && !data::SeparatorCanSeparate(*r.value)) {
        r.value.reset();
        r.outOfRange = true;
    }
    return r;
}

void LookupWorkingCopy::ChooseSeparatorForm(int file, const std::string& separatorText) {
    const NumberEditResult r = ReadSeparatorEdit(separatorText);
    extra.lookupSeparator[file] = r.value.value_or(0);
}

void LookupWorkingCopy::Apply(Template& t) const {
    t.blocks.lookups = lookups;
    for (int file = 0; file < kLookupCount; ++file) {
        if (SeparatorForm(file)) {
            ComputeSeparatorForm(t.blocks.lookups[static_cast<std::size_t>(file)]);
        }
    }
    ExtraSettings& target = t.blocks.extraSettings;
    target.lookupSeparator = extra.lookupSeparator;
    target.lookupUploadable = extra.lookupUploadable;
    target.lookupNotFound = extra.lookupNotFound;
}

}  // namespace agk36::editor
