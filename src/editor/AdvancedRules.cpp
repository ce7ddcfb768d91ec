/*
 * Turns the numbers typed for fixed length and partial capture into what is stored, with the
 * readers marking a value that OK will change. CorrectPartialCapture applies the same limits to
 * the record itself.
 */
#include "AdvancedRules.h"

namespace agk36::editor {

void CorrectPartialCapture(FormRecord& form, int line) {
    if (form.partialStart[line] == 0) {
        form.partialStart[line] = 1;
    }
    if (form.partialLength[line] == 0 || form.partialLength[line] > kMaxFieldLength) {
        form.partialLength[line] = kMaxFieldLength;
    }
}

NumberEditResult ReadFixedLength(const std::string& text) {
    return ReadNumberEdit(text, kFixedLengthRule);
}

NumberEditResult ReadPartialStart(const std::string& text) {
    NumberEditResult r = ReadNumberEdit(text, kPartialStartRule);
    if (r.value && *r.value == 0) {
        r.outOfRange = true;
        r.stores = 1;
    }
    return r;
}

NumberEditResult ReadPartialLength(const std::string& text) {
    NumberEditResult r = ReadNumberEdit(text, kPartialLengthRule);
    // A typed 60 is marked out of range and stores 50, the value CorrectPartialCapture gives such
    // a length. Testing r.value first keeps an edit without a number from being dereferenced.
    if (r.value && (*r.value == 0 || *r.value > kMaxFieldLength)) {
        r.outOfRange = true;
        r.stores = static_cast<Byte>(kMaxFieldLength);
    }
    return r;
}

}  // namespace agk36::editor
