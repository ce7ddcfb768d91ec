#include "FormRules.h"

#include "FieldText.h"

namespace agk36 {

namespace {

bool TakesNoPrompt(Byte type) {
    return type == kTypeNone || type == kTypeContinuation;
}

bool TakesNoLookupField(Byte type) {
    return TakesNoPrompt(type) || type == kTypeFixedData || type == kTypePrompt ||
           type == kTypeCounter;
}

}  // namespace

bool IsDataEntryType(Byte type) {
    return (type >= kTypeString && type <= kTypeLetters) || type == kTypeBoolean;
}

Byte LastInputLine(const FormRecord& form) {
    Byte last = 0;
    for (int k = 0; k < kFormLineCount; ++k) {
        if (IsDataEntryType(form.dataType[k]) || form.dataType[k] == kTypeCounter) {
            last = static_cast<Byte>(k + 1);
        }
    }
    return last;
}

void NormalizeForms(Template& t) {
    for (FormRecord& f : t.blocks.forms) {
        if (f.compactLayout != 0) {
            for (int k = 4; k < kFormLineCount; ++k) {
                f.dataType[k] = kTypeNone;
            }
        }
        for (int k = 0; k < kFormLineCount; ++k) {
            if (f.maxLength[k] > kMaxFieldLength) {
                f.maxLength[k] = kMaxFieldLength;
            }
            if (f.minLength[k] > f.maxLength[k]) {
                f.minLength[k] = f.maxLength[k];
            }
            if (TakesNoPrompt(f.dataType[k])) {
                f.prompt[k][0] = 0;
            }
            if (TakesNoLookupField(f.dataType[k])) {
                f.indexField[k] = 0;
            }
        }
    }
}

int DeriveContinuations(Template& t) {
    const LookupRecord& first = t.blocks.lookups[0];
    const int systemMenuCount = (first.recordLength != 0 && first.fieldCount != 0) ? 8 : 7;

    for (FormRecord& f : t.blocks.forms) {
        for (int k = 0; k <= 3; ++k) {
            if (IsDataEntryType(f.dataType[k]) && f.dataType[k + 1] == kTypeContinuation) {
                // A continuation line carries what its data line's prompt and field leave
                // beyond the first 15 bytes; each further line 15 bytes less. The terminal
                // works in bytes, so the arithmetic wraps as a byte does.
                const std::size_t promptLength = FieldTextLength(f.prompt[k], 20);
                Byte v = static_cast<Byte>(f.maxLength[k] + promptLength - kPromptLimit);
                f.maxLength[k + 1] = v;
                for (int next = k + 2; next <= k + 3; ++next) {
                    if (f.dataType[next] != kTypeContinuation) {
                        break;
                    }
                    v = static_cast<Byte>(v - kPromptLimit);
                    f.maxLength[next] = v;
                }
            }
            if (f.dataType[k] == kTypeContinuation) {
                f.indexField[k] = 0;
                f.initialValueOn[k] = 0;
                f.prefixOn[k] = 0;
                f.suffixOn[k] = 0;
            }
        }
    }
    return systemMenuCount;
}

}  // namespace agk36
