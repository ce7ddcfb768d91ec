// Texts in records are fixed-size fields of code page 936 bytes: zero-terminated when shorter
// than the field, without terminator when they fill it.
#pragma once

#include <array>
#include <cstddef>
#include <string>

#include "Cp936.h"
#include "Records.h"

namespace agk36 {

// Whether the first n bytes of a text end in the first half of a double-byte character (its
// second byte is beyond n, or missing).
inline bool EndsInHalfCharacter(const Byte* text, std::size_t n) {
    std::size_t i = 0;
    bool half = false;
    while (i < n) {
        half = IsDoubleByteLead(text[i]) && i + 1 == n;
        i += IsDoubleByteLead(text[i]) ? 2 : 1;
    }
    return half;
}

// Length of a zero-terminated text in a field, counting at most limit bytes (a text that fills
// its field has no terminator).
inline std::size_t FieldTextLength(const Byte* field, std::size_t limit) {
    std::size_t n = 0;
    while (n < limit && field[n] != 0) {
        ++n;
    }
    return n;
}

template <std::size_t N>
std::size_t FieldTextLength(const std::array<Byte, N>& field, std::size_t limit = N) {
    return FieldTextLength(field.data(), limit < N ? limit : N);
}

// The text of a field as a byte string.
template <std::size_t N>
std::string FieldText(const std::array<Byte, N>& field) {
    return std::string(reinterpret_cast<const char*>(field.data()), FieldTextLength(field));
}

// Puts a text into a field: at most N bytes, zero-terminated when shorter. Bytes after the
// terminator keep what they held.
template <std::size_t N>
void SetFieldText(std::array<Byte, N>& field, const std::string& text) {
    const std::size_t n = text.size() < N ? text.size() : N;
    for (std::size_t i = 0; i < n; ++i) {
        field[i] = static_cast<Byte>(text[i]);
    }
    if (n < N) {
        field[n] = 0;
    }
}

}  // namespace agk36
