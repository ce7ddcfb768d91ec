#include "Cp936Codec.h"

#include <QStringDecoder>

namespace agk36 {

QString DecodeCp936(QByteArrayView bytes) {
    // Finding the codec by name costs more than decoding a display cell: one per thread.
    thread_local QStringDecoder decoder("GBK");
    if (!decoder.isValid()) {
        QString text;
        text.reserve(bytes.size());
        for (const char b : bytes) {
            const auto u = static_cast<unsigned char>(b);
            text += u < 0x80 ? QChar(u) : QChar(QChar::ReplacementCharacter);
        }
        return text;
    }
    decoder.resetState();
    return decoder.decode(bytes);
}

}  // namespace agk36
