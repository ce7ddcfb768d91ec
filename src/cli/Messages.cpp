/*
 * Holds the chosen message language for the whole process and turns messages and stored code names
 * into text in that language. SetMessageLanguage sets the state that the other functions read.
 * Neither variable has a lock and the threads of a several-port run read both, so the language
 * must be set before those start.
 */
#include "Messages.h"

#include <QString>
#include <QTranslator>
#include <memory>

#include "seams/qt/MessageTranslation.h"
#include "template/ChoiceNames.h"

namespace agk36::cli {

namespace {

MessageLanguage language = MessageLanguage::Chinese;
// The command line has no application object to install a translator in: it asks its own.
std::unique_ptr<QTranslator> english;

}  // namespace

void SetMessageLanguage(MessageLanguage l) {
    language = l;
    // The translation is loaded once and kept when the language changes back. A failed load leaves
    // the pointer null, so a later call tries again.
    if (l == MessageLanguage::English && !english) {
        english = std::make_unique<QTranslator>();
        if (!english->load(QString::fromLatin1(kEnglishTranslationFile))) {
            english.reset();  // the Chinese texts, then: better than no text
        }
    }
}

MessageLanguage CurrentMessageLanguage() {
    return language;
}

std::string MessageLine(const Message& message) {
    const QTranslator* translator = language == MessageLanguage::English ? english.get() : nullptr;
    return TranslatedLine(message, translator).toStdString();
}

std::string ChoiceName(const char* name) {
    if (language == MessageLanguage::English && english) {
        const QString translated = english->translate(kChoiceContext, name);
        // An empty result means the translation has no entry for this name.
        if (!translated.isEmpty()) {
            return translated.toStdString();
        }
    }
    return name;
}

std::string MessageText(const Message& message) {
    const QTranslator* translator = language == MessageLanguage::English ? english.get() : nullptr;
    return TranslatedText(message, translator).toStdString();
}

}  // namespace agk36::cli
