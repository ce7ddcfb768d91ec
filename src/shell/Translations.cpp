/*
 * Chooses the language of the program's texts and keeps the translator it needs installed in the
 * application. A choice passes from text codes through the order of preference in ChooseLanguage
 * to Install, which first removes what an earlier call installed, so at most one of the two
 * translators is in use.
 */
#include "Translations.h"

#include <QCoreApplication>
#include <QLibraryInfo>

namespace agk36::shell {

// Case and outer spaces do not matter: " EN_us " is English. "en-GB" has a hyphen and gives no
// value.
std::optional<Language> LanguageFromCode(const QString& code) {
    const QString c = code.trimmed().toLower();
    if (c == QLatin1String("en") || c.startsWith(QLatin1String("en_"))) {
        return Language::English;
    }
    if (c == QLatin1String("zh") || c.startsWith(QLatin1String("zh_"))) {
        return Language::Chinese;
    }
    return std::nullopt;
}

QString LanguageCode(Language language) {
    return language == Language::English ? QStringLiteral("en") : QStringLiteral("zh");
}

// The last option wins, even with an unknown code: "--lang en --lang=xx" gives no value. A final
// "--lang" with nothing after it is ignored.
std::optional<Language> LanguageFromArguments(const QStringList& arguments) {
    std::optional<Language> found;
    for (qsizetype i = 0; i < arguments.size(); ++i) {
        const QString& a = arguments[i];
        if (a == QLatin1String("--lang") && i + 1 < arguments.size()) {
            found = LanguageFromCode(arguments[i + 1]);
            ++i;
        } else if (a.startsWith(QLatin1String("--lang="))) {
            found = LanguageFromCode(a.mid(7));
        }
    }
    return found;
}

Language ChooseLanguage(std::optional<Language> commandLine, std::optional<Language> chosen,
                        const QLocale& system) {
    if (commandLine) {
        return *commandLine;
    }
    if (chosen) {
        return *chosen;
    }
    // A system in neither language, French for example, gets Chinese.
    return system.language() == QLocale::English ? Language::English : Language::Chinese;
}

Translations::Translations() = default;

Translations::~Translations() {
    RemoveAll();
}

// Each translator leaves the application before it is deleted, and empty ones are skipped, so
// repeated calls are harmless.
void Translations::RemoveAll() {
    for (std::unique_ptr<QTranslator>* t : {&program_, &qtBase_}) {
        if (*t) {
            QCoreApplication::removeTranslator(t->get());
            t->reset();
        }
    }
}

bool Translations::Install(Language language) {
    RemoveAll();
    // Set before loading, so it holds the language asked for even when false is returned.
    current_ = language;
    bool ok = true;
    if (language == Language::English) {
        // The program's texts are written in Chinese; English comes from the translation
        // built into the program. Qt's own texts are English already.
        program_ = std::make_unique<QTranslator>();
        ok = program_->load(QStringLiteral(":/i18n/agk36_en.qm"));
        if (ok) {
            QCoreApplication::installTranslator(program_.get());
        } else {
            // A translator that did not load is dropped, so a pointer that is set means an
            // installed one.
            program_.reset();
        }
    } else {
        // Qt's translations of its file dialogs and standard buttons, from the system's Qt.
        qtBase_ = std::make_unique<QTranslator>();
        // Looks for names built from the locale, such as qtbase_zh_CN.qm; on failure Qt's own
        // texts stay English.
        ok = qtBase_->load(QLocale(QLocale::Chinese, QLocale::China), QStringLiteral("qtbase"),
                           QStringLiteral("_"), QLibraryInfo::path(QLibraryInfo::TranslationsPath));
        if (ok) {
            QCoreApplication::installTranslator(qtBase_.get());
        } else {
            qtBase_.reset();
        }
    }
    return ok;
}

}  // namespace agk36::shell
