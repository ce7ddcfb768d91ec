/*
 * Turns a catalogue message into display text by looking up its source text as the translation
 * key, filling in its values and appending its details on new lines. Values and details that are
 * messages themselves go through the same steps recursively. One path uses the application's
 * installed translators, the other the translator it is given.
 */
#include "MessageTranslation.h"

#include <QCoreApplication>
#include <QTranslator>
#include <string>
#include <vector>

namespace agk36 {

namespace {

// The values go in as they are, but for those that are messages of their own, which go in
// the reader's language (translate gives their text).
template <typename Translate>
QString Fill(const QString& pattern, const Message& message, Translate translate) {
    // A copy, so the message stays unchanged. valueMessages pairs with args by index: an empty
    // entry keeps the plain value, and entries past the last argument are ignored.
    std::vector<std::string> args = message.args;
    for (std::size_t i = 0; i < message.valueMessages.size() && i < args.size(); ++i) {
        if (!message.valueMessages[i].empty()) {
            args[i] = translate(message.valueMessages[i]).toStdString();
        }
    }
    return QString::fromStdString(FillArguments(pattern.toStdString(), args));
}

}  // namespace

QString TranslatedText(const Message& message) {
    const std::string source(SourceText(message.id));
    QString text = message.id == MessageId::Verbatim
                       ? QString::fromStdString(FillArguments(source, message.args))
                       : Fill(QCoreApplication::translate(kMessageContext, source.c_str()), message,
                              [](const Message& value) { return TranslatedText(value); });
    for (const Message& detail : message.details) {
        text += QLatin1Char('\n') + TranslatedText(detail);
    }
    return text;
}

// A null translator gives the source texts throughout, nested messages included.
QString TranslatedText(const Message& message, const QTranslator* translator) {
    const std::string source(SourceText(message.id));
    QString pattern;
    if (translator != nullptr && message.id != MessageId::Verbatim) {
        pattern = translator->translate(kMessageContext, source.c_str());
    }
    // An untranslated text comes back empty, so the source text stands in.
    if (pattern.isEmpty()) {
        pattern = QString::fromStdString(source);
    }
    QString text = Fill(pattern, message, [translator](const Message& value) {
        return TranslatedText(value, translator);
    });
    for (const Message& detail : message.details) {
        text += QLatin1Char('\n') + TranslatedText(detail, translator);
    }
    return text;
}

// Each break character becomes one space, so "\r\n" leaves two.
QString TranslatedLine(const Message& message, const QTranslator* translator) {
    QString text = TranslatedText(message, translator);
    text.replace(QLatin1Char('\r'), QLatin1Char(' '));
    text.replace(QLatin1Char('\n'), QLatin1Char(' '));
    return text;
}

}  // namespace agk36
