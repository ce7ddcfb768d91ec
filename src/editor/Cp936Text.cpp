#include "Cp936Text.h"

#include <QStringDecoder>
#include <QStringEncoder>

namespace agk36::editor {

std::string ToCp936(const QString& text) {
    QStringEncoder encoder("GBK");
    const QByteArray bytes = encoder.encode(text);
    return std::string(bytes.constData(), static_cast<std::size_t>(bytes.size()));
}

QString FromCp936(const std::string& bytes) {
    QStringDecoder decoder("GBK");
    return decoder.decode(QByteArray(bytes.data(), static_cast<qsizetype>(bytes.size())));
}

}  // namespace agk36::editor
