/*
 * Reads digit texts and decides which byte an edit stores. ReadDecimal does the parsing for the
 * other functions, which differ in what they make of bad text and large numbers: ByteFromText
 * clamps at 255, while ReadNumberEdit refuses a number over its limit or, without a limit, keeps
 * the low byte.
 */
#include "NumberEdit.h"

#include <limits>

namespace agk36::editor {

std::optional<DecimalNumber> ReadDecimal(std::string_view text) {
    if (text.empty()) {
        return std::nullopt;
    }
    constexpr unsigned long kMax = std::numeric_limits<unsigned long>::max();
    DecimalNumber number{0, 0};
    unsigned low = 0;
    for (const char c : text) {
        if (c < '0' || c > '9') {
            return std::nullopt;
        }
        const auto digit = static_cast<unsigned long>(c - '0');
        // Tests before multiplying, so the product cannot overflow; once at kMax the value stays
        // there.
        number.value = number.value > (kMax - digit) / 10 ? kMax : number.value * 10 + digit;
        // Kept apart from value, which loses the low digits when it saturates: 300 goes 3, 30, 44.
        low = (low * 10 + static_cast<unsigned>(digit)) % 256;
    }
    number.lowByte = static_cast<Byte>(low);
    return number;
}

std::optional<unsigned long> ReadUnsigned(std::string_view text) {
    if (const auto number = ReadDecimal(text)) {
        return number->value;
    }
    return std::nullopt;
}

Byte ByteFromText(std::string_view text) {
    const auto value = ReadUnsigned(text);
    if (!value) {
        return 0;
    }
    return static_cast<Byte>(*value > 255 ? 255 : *value);
}

std::optional<std::string> EchoNumberText(std::string_view text) {
    if (!text.empty() && !ReadDecimal(text)) {
        return "0";
    }
    return std::nullopt;
}

NumberEditResult ReadNumberEdit(const std::string& text, NumberRule rule) {
    NumberEditResult result;
    if (text.empty()) {
        result.value = 0;
        return result;
    }
    const auto number = ReadDecimal(text);
    if (!number) {
        result.text = rule.replacement;
        result.value = static_cast<Byte>(rule.replacement[0] - '0');
        return result;
    }
    // With a limit of 250, 251 leaves value empty, so there is nothing to store; a negative limit
    // skips the test.
    if (rule.limit >= 0 && number->value > static_cast<unsigned long>(rule.limit)) {
        result.outOfRange = true;
        return result;
    }
    result.value = number->lowByte;
    // Without a limit a byte takes the low 8 bits: 300 is stored as 44, which the edit says.
    result.outOfRange = number->value > 255;
    return result;
}

}  // namespace agk36::editor
