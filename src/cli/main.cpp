// agk36: the command-line program. The front end: it finds the command in the table, parses its
// arguments and options, answers --help, refuses bad usage (status 2) and input files that are
// missing or not files (status 1), and then runs the command.
#include <QCommandLineParser>
#include <QString>
#include <QStringList>
#include <cstdio>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "Commands.h"
#include "Messages.h"
#include "Version.h"
#include "template/FileCheck.h"
#include "template/FilePath.h"

#ifdef _WIN32
// NOMINMAX and WIN32_LEAN_AND_MEAN come from the build, for every file alike.
#include <windows.h>
#endif

namespace {

using namespace agk36::cli;
using agk36::Message;
using agk36::MessageId;

std::string Line(MessageId id) {
    return MessageLine(Message(id));
}

std::string GeneralHelp() {
    std::string out = Line(MessageId::CliUsage) + "\n\n" + Line(MessageId::CliAbout) + "\n\n" +
                      Line(MessageId::CliCommandsHeading) + "\n";
    for (const Command& c : CommandTable()) {
        std::string name = c.name;
        name.resize(18, ' ');
        out += "  " + name + MessageLine(c.summary) + "\n";
    }
    out += "\n" + MessageText(Message(MessageId::CliGeneralHelpEnd)) + "\n";
    return out;
}

int GeneralUsageError(const Message& problem) {
    std::fprintf(stderr, "agk36: %s\n%s\n%s\n", MessageLine(problem).c_str(),
                 Line(MessageId::CliUsage).c_str(), Line(MessageId::CliListCommandsHint).c_str());
    return kExitUsage;
}

// --lang: en for English messages, zh (or zh_CN) for the system's Chinese texts.
bool SetLanguage(const QString& name) {
    if (name == QLatin1String("en")) {
        SetMessageLanguage(MessageLanguage::English);
        return true;
    }
    if (name == QLatin1String("zh") || name == QLatin1String("zh_CN")) {
        SetMessageLanguage(MessageLanguage::Chinese);
        return true;
    }
    return false;
}

const Command* FindCommand(const QString& name) {
    for (const Command& c : CommandTable()) {
        if (name == QString::fromLatin1(c.name)) {
            return &c;
        }
    }
    return nullptr;
}

int PrintHelp(const std::string& text) {
    std::fputs(text.c_str(), stdout);
    return kExitSuccess;
}

// An argument whose bytes do not survive the trip through QString (a file name in another
// encoding) is handed to the parser as a stand-in text and given back as its bytes.
QString ParserText(const std::string& bytes, std::size_t index,
                   std::map<QString, std::string>& raw) {
    QString text = ArgumentText(bytes);
    if (ArgumentBytes(text) == bytes) {
        return text;
    }
    text = QString(QChar(0xE000)) + QString::number(index) + QChar(0xE000);
    raw[text] = bytes;
    return text;
}

int RunCommand(const Command& command, const QStringList& arguments,
               const std::map<QString, std::string>& raw) {
    QCommandLineParser parser;
    parser.setSingleDashWordOptionMode(QCommandLineParser::ParseAsLongOptions);
    for (const OptionSpec& o : command.options) {
        if (o.valueName != nullptr) {
            parser.addOption(QCommandLineOption(QString::fromLatin1(o.name), QString(),
                                                QString::fromLatin1(o.valueName)));
        } else {
            parser.addOption(QCommandLineOption(QString::fromLatin1(o.name)));
        }
    }
    parser.addOption(QCommandLineOption(QStringList{QStringLiteral("h"), QStringLiteral("help")}));
    parser.addOption(QCommandLineOption(QStringLiteral("lang"), QString(), QStringLiteral("LANG")));
    CommandCall call(command, parser, raw);
    const bool parsed = parser.parse(QStringList{QStringLiteral("agk36")} + arguments);
    // The language first, so that even the errors about the other options are in it.
    if (parser.isSet(QStringLiteral("lang")) &&
        !SetLanguage(parser.value(QStringLiteral("lang")))) {
        return call.UsageError(Message(MessageId::CliLangValues));
    }
    if (!parsed) {
        // The parser's own words are English only: its errors are told in ours.
        const QStringList unknown = parser.unknownOptionNames();
        if (!unknown.isEmpty()) {
            const QString dashes =
                unknown.front().size() == 1 ? QStringLiteral("-") : QStringLiteral("--");
            return call.UsageError(
                Message(MessageId::CliUnknownOption, (dashes + unknown.front()).toStdString()));
        }
        return call.UsageError(Message(MessageId::CliOptionValueProblem));
    }
    if (parser.isSet(QStringLiteral("help"))) {
        return PrintHelp(CommandHelp(command));
    }
    const auto given = static_cast<std::size_t>(parser.positionalArguments().size());
    if (given < command.arguments.size()) {
        return call.UsageError(
            Message(MessageId::CliMissingArgument, command.arguments[given].name));
    }
    if (given > command.arguments.size()) {
        return call.UsageError(Message(MessageId::CliUnexpectedArgument,
                                       call.Argument(static_cast<int>(command.arguments.size()))));
    }
    // Input files are looked at before anything runs: a missing one is named, and a named pipe
    // or a device is refused before an open could block on it.
    for (std::size_t i = 0; i < command.arguments.size(); ++i) {
        if (command.arguments[i].inputFile) {
            const std::string path = call.Argument(static_cast<int>(i));
            if (const auto problem = agk36::ReadableFileProblem(path)) {
                return call.Fail(path, *problem);
            }
        }
    }
    for (const OptionSpec& o : command.options) {
        if (o.inputFile && call.IsSet(o.name)) {
            for (const std::string& path : call.Values(o.name)) {
                if (const auto problem = agk36::ReadableFileProblem(path)) {
                    return call.Fail(path, *problem);
                }
            }
        }
    }
    return command.run(call);
}

}  // namespace

int main(int argc, char** argv) {
#ifdef _WIN32
    // What agk36 writes is UTF-8; a Windows console shows it so only when told.
    SetConsoleOutputCP(CP_UTF8);
#endif
    std::map<QString, std::string> raw;
    QStringList arguments;
    const std::vector<std::string> given = agk36::ProgramArguments(argc, argv);
    for (std::size_t i = 0; i < given.size(); ++i) {
        arguments << ParserText(given[i], i + 1, raw);
    }
    // Options before the command apply to agk36 as a whole.
    while (!arguments.isEmpty() && arguments.front().startsWith(QLatin1Char('-'))) {
        const QString option = arguments.takeFirst();
        if (option == QLatin1String("--help") || option == QLatin1String("-h")) {
            return PrintHelp(GeneralHelp());
        }
        if (option == QLatin1String("--lang") || option.startsWith(QLatin1String("--lang="))) {
            const QString value = option == QLatin1String("--lang")
                                      ? (arguments.isEmpty() ? QString() : arguments.takeFirst())
                                      : option.mid(7);
            if (!SetLanguage(value)) {
                return GeneralUsageError(Message(MessageId::CliLangValues));
            }
            continue;
        }
        if (option == QLatin1String("--version")) {
            return PrintHelp(MessageLine(Message(MessageId::CliVersion, AGK36_VERSION)) + "\n");
        }
        return GeneralUsageError(Message(MessageId::CliUnknownOption, option.toStdString()));
    }
    if (arguments.isEmpty()) {
        return GeneralUsageError(Message(MessageId::CliNoCommand));
    }
    const QString name = arguments.takeFirst();
    if (name == QLatin1String("help")) {
        if (arguments.isEmpty()) {
            return PrintHelp(GeneralHelp());
        }
        const Command* command = arguments.size() == 1 ? FindCommand(arguments.front()) : nullptr;
        if (command == nullptr) {
            return GeneralUsageError(Message(MessageId::CliHelpTakesOneCommand));
        }
        return PrintHelp(CommandHelp(*command));
    }
    const Command* command = FindCommand(name);
    if (command == nullptr) {
        return GeneralUsageError(Message(MessageId::CliUnknownCommand, name.toStdString()));
    }
    return RunCommand(*command, arguments, raw);
}
