/*
 * Maps a row's data type to the controls it opens and the maximum length it stores, and moves the
 * page's forms into the template at OK.
 */
#include "FormsPageRules.h"

#include "template/FormRules.h"

namespace agk36::editor {

RowEnabling RowEnablingFor(Byte dataType) {
    switch (dataType) {
        case kTypeString:
        case kTypeInteger:
        case kTypeReal:
        case kTypeLetters:
            return {true, true, true, true, true};
        case kTypeFixedData:
            return {true, false, false, false, true};
        case kTypePrompt:
        case kTypeCounter:
            return {true, false, false, false, false};
        case kTypeLookupReference:
            return {true, false, false, true, false};
        case kTypeBoolean:
            return {true, true, false, true, true};
        default:  // none, continuation, and codes no list holds
            return {};
    }
}

NumberEditResult ReadMaxLength(const std::string& text, Byte dataType) {
    NumberEditResult result = ReadNumberEdit(text, kLengthRule);
    if (dataType == kTypeBoolean && result.value) {
        // The edit shows what is stored, so the screen agrees with the record.
        result.value = 1;
        // Reached for an accepted number only: typing "7" stores 1 and shows "1", while a refused
        // entry keeps what ReadNumberEdit returned.
        if (text != "1") {
            result.text.emplace(1, '1');
        }
    }
    return result;
}

// The copy has to go in first, because both later steps work on the template and would otherwise
// see the old forms.
int ApplyForms(Template& t, const std::array<FormRecord, kFormCount>& workingCopy) {
    t.blocks.forms = workingCopy;
    NormalizeForms(t);
    return DeriveContinuations(t);
}

}  // namespace agk36::editor
