#include "Cp936Text.h"

#include <QStringEncoder>

#include "seams/qt/Cp936Codec.h"

namespace agk36::editor {

namespace {

constexpr const char* kCodec = "GBK";  // the encoder; the decoder is DecodeCp936

struct Encoded {
    std::string bytes;
    bool complete = true;  // no character was one the code page lacks
};

// Without the codec: ASCII as it is, "?" for every other character.
Encoded EncodeAscii(const QString& text) {
    Encoded out;
    for (qsizetype i = 0; i < text.size(); ++i) {
        const QChar c = text[i];
        if (c.unicode() < 0x80) {
            out.bytes += static_cast<char>(c.unicode());
            continue;
        }
        if (c.isHighSurrogate() && i + 1 < text.size() && text[i + 1].isLowSurrogate()) {
            ++i;  // one character in two halves: one "?"
        }
        out.bytes += '?';
        out.complete = false;
    }
    return out;
}

Encoded Encode(const QString& text) {
    QStringEncoder encoder(kCodec, QStringEncoder::Flag::Stateless);
    if (!encoder.isValid()) {
        return EncodeAscii(text);
    }
    const QByteArray bytes = encoder.encode(text);
    return {bytes.toStdString(), !encoder.hasError()};
}

}  // namespace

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
    std::string kept;
    for (qsizetype i = 0; i < text.size(); ++i) {
        // A character in two halves is encoded whole, or both halves are dropped.
        const qsizetype length =
            text[i].isHighSurrogate() && i + 1 < text.size() && text[i + 1].isLowSurrogate() ? 2
                                                                                             : 1;
        if (const Encoded e = Encode(text.mid(i, length)); e.complete) {
            kept += e.bytes;
        }
        i += length - 1;
    }
    return kept;
}

QString FromCp936(const std::string& bytes) {
    return DecodeCp936(QByteArrayView(bytes.data(), static_cast<qsizetype>(bytes.size())));
}

}  // namespace agk36::editor
