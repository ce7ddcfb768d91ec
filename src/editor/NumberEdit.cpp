#include "NumberEdit.h"

namespace agk36::editor {

bool IsDecimalNumber(const std::string& text) {
    if (text.empty()) {
        return false;
    }
    for (char c : text) {
        if (c < '0' || c > '9') {
            return false;
        }
    }
    return true;
}

NumberEditResult ReadNumberEdit(const std::string& text, NumberRule rule) {
    NumberEditResult result;
    if (text.empty()) {
        result.value = 0;
        return result;
    }
    if (!IsDecimalNumber(text)) {
        result.text = rule.replacement;
        result.value = static_cast<Byte>(rule.replacement[0] - '0');
        return result;
    }
    // Long digit strings must not overflow: the low 8 bits and whether the limit is passed are
    // all that matter, and both are known digit by digit.
    unsigned low = 0;
    unsigned long long capped = 0;
    for (char c : text) {
        const unsigned digit = static_cast<unsigned>(c - '0');
        low = (low * 10 + digit) % 256;
        if (capped <= 100000) {
            capped = capped * 10 + digit;
        }
    }
    if (rule.limit >= 0 && capped > static_cast<unsigned long long>(rule.limit)) {
        result.outOfRange = true;
        return result;
    }
    result.value = static_cast<Byte>(low);
    return result;
}

}  // namespace agk36::editor
