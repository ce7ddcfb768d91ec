/*
 * Turns typed digits into a number, and that number into a byte clamped at 255.
 */
#include "SettingsNumbers.h"

#include <limits>

namespace agk36::editor {

std::optional<unsigned long> ReadUnsigned(std::string_view text) {
    if (text.empty()) {
        return std::nullopt;
    }
    constexpr unsigned long kMax = std::numeric_limits<unsigned long>::max();
    unsigned long value = 0;
    for (const char c : text) {
        if (c < '0' || c > '9') {
            return std::nullopt;
        }
        const unsigned long digit = static_cast<unsigned long>(c - '0');
        // Testing before multiplying avoids wrap-around: with a 32-bit maximum, 429496729 then 6
        // exceeds 428496728's successor limit 429496728, so the value saturates.
        value = value > (kMax - digit) / 10 ? kMax : value * 10 + digit;
    }
    return value;
}

Byte ByteFromText(std::string_view text) {
    const auto value = ReadUnsigned(text);
    if (!value) {
        return 0;
    }
    return static_cast<Byte>(*value > 255 ? 255 : *value);
}

}  // namespace agk36::editor
