#include "MessageTranslation.h"

#include <QCoreApplication>
#include <QTranslator>
#include <string>

namespace agk36 {

namespace {

QString Fill(const QString& pattern, const Message& message) {
    return QString::fromStdString(FillArguments(pattern.toStdString(), message.args));
}

}  // namespace

QString TranslatedText(const Message& message) {
    const std::string source(SourceText(message.id));
    if (message.id == MessageId::Verbatim) {
        return Fill(QString::fromStdString(source), message);
    }
    return Fill(QCoreApplication::translate(kMessageContext, source.c_str()), message);
}

QString TranslatedText(const Message& message, const QTranslator* translator) {
    const std::string source(SourceText(message.id));
    QString pattern;
    if (translator != nullptr && message.id != MessageId::Verbatim) {
        pattern = translator->translate(kMessageContext, source.c_str());
    }
    if (pattern.isEmpty()) {
        pattern = QString::fromStdString(source);
    }
    return Fill(pattern, message);
}

QString TranslatedLine(const Message& message, const QTranslator* translator) {
    QString text = TranslatedText(message, translator);
    text.replace(QLatin1Char('\r'), QLatin1Char(' '));
    text.replace(QLatin1Char('\n'), QLatin1Char(' '));
    return text;
}

}  // namespace agk36
