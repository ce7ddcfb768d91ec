// The languages of the desktop program's own texts: Chinese, its source language and the
// default, or English. Qt's own translations (file dialogs, standard buttons) are installed with
// Chinese, so every dialog of the program speaks one language.
#pragma once

#include <QLocale>
#include <QStringList>
#include <QTranslator>
#include <memory>
#include <optional>

namespace agk36::shell {

enum class Language { Chinese, English };

// "--lang en" or "--lang=en" (also "zh"); nothing when the arguments name no language.
std::optional<Language> LanguageFromArguments(const QStringList& arguments);
// "en" or "zh" as stored in the settings; nothing for anything else.
std::optional<Language> LanguageFromCode(const QString& code);
QString LanguageCode(Language language);

// The command line wins, then the user's choice in the command menu, then the system's
// language: English when it is English, Chinese for any other (the C and POSIX locales too).
Language ChooseLanguage(std::optional<Language> commandLine, std::optional<Language> chosen,
                        const QLocale& system);

// Installs the translators of a language into the application, replacing those of the language
// before. Qt then tells every widget that the language changed.
class Translations {
public:
    Translations();
    ~Translations();
    Translations(const Translations&) = delete;
    Translations& operator=(const Translations&) = delete;

    // False when a translation the language needs could not be loaded (the texts then stay as
    // they are in the source).
    bool Install(Language language);
    Language Current() const { return current_; }

private:
    void RemoveAll();

    Language current_ = Language::Chinese;
    std::unique_ptr<QTranslator> program_;  // the program's own texts
    std::unique_ptr<QTranslator> qtBase_;   // Qt's standard dialogs and buttons
};

}  // namespace agk36::shell
