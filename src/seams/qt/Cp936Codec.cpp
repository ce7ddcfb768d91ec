#include "Cp936Codec.h"

#include "template/Cp936.h"

namespace agk36 {

QString DecodeCp936(QByteArrayView bytes) {
    std::string_view text(bytes.data(), static_cast<std::size_t>(bytes.size()));
    // The first half of a character cut off at the end is left out.
    std::size_t i = 0;
    while (i + 1 < text.size()) {
        i += Cp936CharLength(text, i);
    }
    if (i + 1 == text.size() && IsDoubleByteLead(static_cast<Byte>(text[i]))) {
        text.remove_suffix(1);
    }
    return QString::fromStdString(Cp936ToUtf8(text));
}

}  // namespace agk36
