/*
 * Converts text between Qt strings and code page 936 bytes. The three encoding functions share one
 * loop and differ only in how they treat a character without a code: refuse the whole text, write
 * "?", or skip it. Decoding goes straight to the codec.
 */
#include "Cp936Text.h"

#include <QList>

#include "seams/qt/Cp936Codec.h"
#include "template/Cp936.h"

namespace agk36::editor {

namespace {

struct Encoded {
    std::string bytes;
    bool complete = true;  // no character was one the code page lacks
};

enum class Missing { kQuestionMark, kLeftOut };

// Each character in its code page form; one the code page lacks becomes "?" or is left out.
Encoded Encode(const QString& text, Missing missing = Missing::kQuestionMark) {
    Encoded out;
    out.bytes.reserve(static_cast<std::size_t>(text.size()));
    // Going by UCS-4 makes a surrogate pair one character, so an emoji yields one "?" and not two.
    for (const uint c : text.toUcs4()) {
        const std::optional<std::uint16_t> code = agk36::EncodeCp936(static_cast<char32_t>(c));
        if (!code) {
            if (missing == Missing::kQuestionMark) {
                out.bytes += '?';
            }
            out.complete = false;
        } else if (*code > 0xFF) {
            // Two-byte codes are stored lead byte first: 0xD6D0 becomes D6, then D0.
            out.bytes += static_cast<char>(*code >> 8);
            out.bytes += static_cast<char>(*code & 0xFF);
        } else {
            out.bytes += static_cast<char>(*code);
        }
    }
    return out;
}

}  // namespace

// Empty text gives an empty string, not nullopt.
std::optional<std::string> EncodeCp936(const QString& text) {
    Encoded e = Encode(text);
    if (!e.complete) {
        return std::nullopt;
    }
    return std::move(e.bytes);
}

std::string ToCp936(const QString& text) {
    return Encode(text).bytes;
}

std::string ToCp936Dropping(const QString& text) {
    return Encode(text, Missing::kLeftOut).bytes;
}

QString FromCp936(const std::string& bytes) {
    return DecodeCp936(QByteArrayView(bytes.data(), static_cast<qsizetype>(bytes.size())));
}

}  // namespace agk36::editor
