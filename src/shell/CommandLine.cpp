/*
 * Turns the program's arguments into a GuiCommandLine. The language is settled first, so that the
 * parser's own texts can be translated; then come the checks, each of which prints and returns an
 * exit status at the first match. Without an exit status the caller goes on with the language and
 * file found.
 */
#include "CommandLine.h"

#include <QCommandLineParser>
#include <QCoreApplication>
#include <QLocale>
#include <cstdio>

#include "ViewController.h"
#include "settings/UserSettings.h"

namespace agk36::shell {

namespace {

// QT_TRANSLATE_NOOP only marks a text for the translation tools and yields it unchanged; the
// lookup happens here, at run time, in the same context.
QString Tr(const char* text) {
    return QCoreApplication::translate("CommandLine", text);
}

void Print(std::FILE* to, const QString& text) {
    const QByteArray bytes = text.toUtf8();
    std::fwrite(bytes.constData(), 1, static_cast<std::size_t>(bytes.size()), to);
    std::fflush(to);
}

}  // namespace

GuiCommandLine ParseGuiCommandLine(const QStringList& arguments) {
    GuiCommandLine line;
    line.language = LanguageFromArguments(arguments);

    // Help and errors speak the language the windows would.
    Translations translations;
    const std::optional<Language> chosen =
        LanguageFromCode(UserSettings().value(QString::fromLatin1(kLanguageSetting)).toString());
    // Must come before the parser is set up: the descriptions below are translated at the moment
    // they are passed in.
    translations.Install(ChooseLanguage(line.language, chosen, QLocale::system()));

    QCommandLineParser parser;
    parser.setApplicationDescription(Tr(QT_TRANSLATE_NOOP(
        "CommandLine", "设计、试用 K36 终端机的应用程序模板，并与终端机传输程序和数据。")));
    const QCommandLineOption help = parser.addHelpOption();
    const QCommandLineOption version = parser.addVersionOption();
    const QCommandLineOption lang(
        QStringLiteral("lang"),
        Tr(QT_TRANSLATE_NOOP("CommandLine", "这次运行的界面语言：zh (中文) 或 en (English)。")),
        QStringLiteral("zh|en"));
    parser.addOption(lang);
    parser.addPositionalArgument(
        Tr(QT_TRANSLATE_NOOP("CommandLine", "文件")),
        Tr(QT_TRANSLATE_NOOP("CommandLine", "要打开的程序模板 (*.ATC, *.atx)。")),
        Tr(QT_TRANSLATE_NOOP("CommandLine", "[文件]")));

    const QString program = arguments.isEmpty() ? QStringLiteral("agk36-gui") : arguments[0];
    // parse() reports failure instead of ending the program as process() would, so help and
    // version have to be handled by hand below.
    if (!parser.parse(arguments)) {
        Print(stderr,
              QStringLiteral("%1: %2\n\n%3").arg(program, parser.errorText(), parser.helpText()));
        line.exitStatus = 2;
        return line;
    }
    if (parser.isSet(help)) {
        Print(stdout, parser.helpText());
        line.exitStatus = 0;
        return line;
    }
    if (parser.isSet(version)) {
        Print(stdout, QStringLiteral("%1 %2\n").arg(QCoreApplication::applicationName(),
                                                    QCoreApplication::applicationVersion()));
        line.exitStatus = 0;
        return line;
    }
    // Checked after help and version, so "--help --lang fr" prints the help with status 0, while
    // "--lang fr" alone is an error with status 2.
    if (parser.isSet(lang) && !LanguageFromCode(parser.value(lang))) {
        Print(
            stderr,
            QStringLiteral("%1: %2\n")
                .arg(program, Tr(QT_TRANSLATE_NOOP("CommandLine", "未知的语言: %1 (可用 zh 或 en)"))
                                  .arg(parser.value(lang))));
        line.exitStatus = 2;
        return line;
    }
    const QStringList files = parser.positionalArguments();
    // Two names, as in "a.ATC b.ATC", are refused with status 2 instead of the second being
    // ignored.
    if (files.size() > 1) {
        Print(stderr,
              QStringLiteral("%1: %2\n")
                  .arg(program, Tr(QT_TRANSLATE_NOOP("CommandLine", "一次只能打开一个文件"))));
        line.exitStatus = 2;
        return line;
    }
    if (!files.isEmpty()) {
        line.file = files[0];
    }
    return line;
}

}  // namespace agk36::shell
