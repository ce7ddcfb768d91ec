// Code page 936, the terminal's character set, to and from Unicode without Qt: one byte for
// ASCII, two bytes (a lead byte 0x81 to 0xFE and a trail byte 0x40 to 0xFE but 0x7F) for the
// rest. The table is the code page's own, its user-defined areas mapped to the Private Use Area.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "Records.h"

namespace agk36 {

// Whether a byte starts a double-byte character (the next byte is its second).
constexpr bool IsDoubleByteLead(Byte b) {
    return b >= 0x81 && b <= 0xFE;
}
constexpr bool IsCp936TrailByte(Byte b) {
    return b >= 0x40 && b <= 0xFE && b != 0x7F;
}

// The Unicode character of a double-byte code; nothing when the code page has none there.
std::optional<char32_t> DecodeCp936Pair(Byte lead, Byte trail);

// The same, but only what the code page itself defines (as iconv's CP936 reads it): nothing for
// the user-defined areas, which the table above maps to the Private Use Area for showing.
std::optional<char32_t> DecodeCp936PairStrict(Byte lead, Byte trail);

// Whether a character lies in the Private Use Area, where the code page's user-defined areas go.
constexpr bool IsPrivateUse(char32_t c) {
    return c >= 0xE000 && c <= 0xF8FF;
}

// The code page 936 form of a character: 0x00 to 0x7F for one byte, 0x8140 to 0xFEFE (lead byte
// high) for two; nothing when the code page has no form for it.
std::optional<std::uint16_t> EncodeCp936(char32_t character);

// The number of bytes of the character starting at text[i]: 2 for a lead byte followed by a
// trail byte, else 1. So a trail byte that looks like ASCII ("|", "\\") never starts a character.
inline std::size_t Cp936CharLength(std::string_view text, std::size_t i) {
    return i + 1 < text.size() && IsDoubleByteLead(static_cast<Byte>(text[i])) &&
                   IsCp936TrailByte(static_cast<Byte>(text[i + 1]))
               ? 2
               : 1;
}

// Code page 936 bytes as UTF-8. A byte or pair the code page does not define becomes U+FFFD;
// control characters stay as they are.
std::string Cp936ToUtf8(std::string_view bytes);

// Appends a character to UTF-8 text.
void AppendUtf8(std::string& out, char32_t character);

}  // namespace agk36
