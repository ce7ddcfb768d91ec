/*
 * Works out what a form line may carry from its data type, and derives the counts and lengths that
 * follow from the template's contents. The predicates build on one another, so a change to one
 * reaches the clearing and counting functions that call it. Results go straight into the template
 * passed in; nothing is kept between calls. NormalizeForms has to run before
 * WriteMenuCountsAndLastInputLines, since it empties lines that would otherwise count as input
 * lines.
 */
#include "FormRules.h"

#include "FieldText.h"

namespace agk36 {

bool IsDataEntryType(Byte type) {
    // The range test relies on the numeric order of the type constants: a type numbered between
    // string and letters counts as data entry.
    return (type >= kTypeString && type <= kTypeLetters) || type == kTypeBoolean;
}

bool IsInputLineType(Byte type) {
    return IsDataEntryType(type) || type == kTypeCounter;
}

bool TakesNoPrompt(Byte type) {
    return type == kTypeNone || type == kTypeContinuation;
}

bool TakesNoLookupField(Byte type) {
    return TakesNoPrompt(type) || type == kTypeFixedData || type == kTypePrompt ||
           type == kTypeCounter;
}

void ClearAttributesByType(FormRecord& f) {
    for (int k = 0; k < kFormLineCount; ++k) {
        if (TakesNoPrompt(f.dataType[k])) {
            // Only the first byte is zeroed, which ends the text there; the bytes behind it stay
            // in the record.
            f.prompt[k][0] = 0;
        }
        if (TakesNoLookupField(f.dataType[k])) {
            f.indexField[k] = 0;
        }
    }
}

Byte LastInputLine(const FormRecord& form) {
    Byte last = 0;
    for (int k = 0; k < kFormLineCount; ++k) {
        if (IsInputLineType(form.dataType[k])) {
            // Stored counting from 1 so that 0 can mean none; gaps do not matter: input at k = 0
            // and k = 3 gives 4.
            last = static_cast<Byte>(k + 1);
        }
    }
    return last;
}

int MenuTextWidth(const MenuRecord& menu) {
    return menu.compactLayout != 0 ? kCompactMenuTextWidth : kMenuTextWidth;
}

bool HasVisibleCharacter(const std::array<Byte, 21>& text, int width) {
    const std::size_t length = FieldTextLength(text, static_cast<std::size_t>(width));
    for (std::size_t i = 0; i < length; ++i) {
        if (text[i] > 0x20) {
            return true;
        }
    }
    return false;
}

Byte CountMenuItems(const MenuRecord& menu) {
    const int width = MenuTextWidth(menu);
    Byte count = 0;
    for (const auto& item : menu.itemText) {
        // Blank options are skipped wherever they stand, so with only the first and third filled
        // the count is 2, not 3.
        if (HasVisibleCharacter(item, width)) {
            ++count;
        }
    }
    return count;
}

int SystemMenuSize(const TemplateBlocks& blocks) {
    const LookupRecord& first = blocks.lookups[0];
    return (first.recordLength != 0 && first.fieldCount != 0) ? 8 : 7;
}

void WriteMenuCountsAndLastInputLines(Template& t) {
    for (MenuRecord& m : t.blocks.menus) {
        m.itemCount = CountMenuItems(m);
    }
    for (FormRecord& f : t.blocks.forms) {
        f.lastInputLine = LastInputLine(f);
    }
}

void NormalizeForms(Template& t) {
    for (FormRecord& f : t.blocks.forms) {
        if (f.compactLayout != 0) {
            for (int k = 4; k < kFormLineCount; ++k) {
                // Must precede ClearAttributesByType below, which then drops the prompt and lookup
                // field of these lines too.
                f.dataType[k] = kTypeNone;
            }
        }
        for (int k = 0; k < kFormLineCount; ++k) {
            if (f.maxLength[k] > kMaxFieldLength) {
                f.maxLength[k] = kMaxFieldLength;
            }
            // Compared after the cap: a minimum of 55 with a maximum of 60 ends as 50 and 50.
            if (f.minLength[k] > f.maxLength[k]) {
                f.minLength[k] = f.maxLength[k];
            }
        }
        ClearAttributesByType(f);
    }
}

int DeriveContinuations(Template& t) {
    const int systemMenuCount = SystemMenuSize(t.blocks);

    for (FormRecord& f : t.blocks.forms) {
        for (int k = 0; k <= 3; ++k) {
            if (IsDataEntryType(f.dataType[k]) && f.dataType[k + 1] == kTypeContinuation) {
                // A continuation line carries what its data line's prompt and field leave
                // beyond the first 15 bytes; each further line 15 bytes less. The terminal
                // works in bytes, so the arithmetic wraps as a byte does.
                const std::size_t promptLength = FieldTextLength(f.prompt[k], 20);
                // A maximum of 40 with a 5-byte prompt gives 30 here, then 15 and 0 on further
                // continuation lines.
                Byte v = static_cast<Byte>(f.maxLength[k] + promptLength - kPromptLimit);
                f.maxLength[k + 1] = v;
                // With k at most 3, next reaches index 6 at most, inside the eight lines.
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
