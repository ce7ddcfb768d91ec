#include "Cp936Codec.h"

#include <optional>

#include "template/Cp936.h"

namespace agk36 {

QString DecodeCp936(QByteArrayView bytes) {
    const std::string_view text(bytes.data(), static_cast<std::size_t>(bytes.size()));
    QString out;
    out.reserve(bytes.size());
    for (std::size_t i = 0; i < text.size();) {
        const auto b = static_cast<Byte>(text[i]);
        if (b < 0x80) {
            out += QChar(b);
            ++i;
        } else if (Cp936CharLength(text, i) == 2) {
            const std::optional<char32_t> c = DecodeCp936Pair(b, static_cast<Byte>(text[i + 1]));
            out += QChar(static_cast<char16_t>(c.value_or(U'\uFFFD')));
            i += 2;
        } else if (IsDoubleByteLead(b) && i + 1 == text.size()) {
            ++i;  // the first half of a character cut off at the end
        } else {
            out += QChar(QChar::ReplacementCharacter);
            ++i;
        }
    }
    return out;
}

}  // namespace agk36
