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
    QString text =
        message.id == MessageId::Verbatim
            ? Fill(QString::fromStdString(source), message)
            : Fill(QCoreApplication::translate(kMessageContext, source.c_str()), message);
    for (const Message& detail : message.details) {
        text += QLatin1Char('\n') + TranslatedText(detail);
    }
    return text;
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
    QString text = Fill(pattern, message);
    for (const Message& detail : message.details) {
        text += QLatin1Char('\n') + TranslatedText(detail, translator);
    }
    return text;
}

QString TranslatedLine(const Message& message, const QTranslator* translator) {
    QString text = TranslatedText(message, translator);
    text.replace(QLatin1Char('\r'), QLatin1Char(' '));
    text.replace(QLatin1Char('\n'), QLatin1Char(' '));
    return text;
}

}  // namespace agk36
