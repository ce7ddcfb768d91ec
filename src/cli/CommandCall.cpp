/*
 * Gives a command its parsed arguments as bytes, and turns its table entry into usage, help and
 * error text. Values come out of the Qt parser as QString and pass through Bytes, which restores
 * the original bytes where the text form lost them. Fail and UsageError print to stderr and return
 * the matching exit status, so a command can return their result directly. Synopsis feeds
 * UsageLine, which in turn opens both CommandHelp and the usage error.
 */
#include <cstdio>

#include "Commands.h"
#include "Messages.h"

namespace agk36::cli {

namespace {

// Options beyond this many show as "[options]" in the usage line.
constexpr std::size_t kOptionsShownInUsage = 5;

std::string OptionSynopsis(const OptionSpec& o) {
    std::string s = std::string("--") + o.name;
    if (o.valueName != nullptr) {
        s += std::string(" ") + o.valueName;
    }
    return s;
}

// Puts the description at column 30, counted in bytes. "--port DEVICE" makes a row of 15, padded
// with 15 spaces. "--delimiter comma|semicolon|tab" makes 33, so its description moves to the next
// line, indented by 30. A row of exactly 30 also wraps, as no gap would be left.
void AddHelpRow(std::string& out, const std::string& left, const std::string& right) {
    constexpr std::size_t kColumn = 30;
    std::string row = "  " + left;
    row += row.size() < kColumn ? std::string(kColumn - row.size(), ' ')
                                : "\n" + std::string(kColumn, ' ');
    out += row + right + "\n";
}

}  // namespace

QString ArgumentText(const std::string& bytes) {
#ifdef _WIN32
    return QString::fromStdString(bytes);
#else
    return QString::fromLocal8Bit(bytes);
#endif
}

std::string ArgumentBytes(const QString& text) {
#ifdef _WIN32
    return text.toStdString();
#else
    return text.toLocal8Bit().toStdString();
#endif
}

// Keeps references, not copies: the command, the parser and the map must all outlive this object.
CommandCall::CommandCall(const Command& command, const QCommandLineParser& parser,
                         const std::map<QString, std::string>& rawArguments)
    : command_(command), parser_(parser), rawArguments_(rawArguments) {}

std::string CommandCall::Bytes(const QString& text) const {
    const auto raw = rawArguments_.find(text);
    if (raw != rawArguments_.end()) {
        return raw->second;
    }
    return ArgumentBytes(text);
}

// An index past the last argument gives an empty string rather than an error.
std::string CommandCall::Argument(int index) const {
    const QStringList positional = parser_.positionalArguments();
    return index < positional.size() ? Bytes(positional[index]) : std::string();
}

bool CommandCall::IsSet(const char* option) const {
    return parser_.isSet(QString::fromLatin1(option));
}

// Empty also when the option was not given; IsSet tells the two cases apart.
std::string CommandCall::Value(const char* option) const {
    const QStringList values = parser_.values(QString::fromLatin1(option));
    return values.isEmpty() ? std::string() : Bytes(values.last());
}

std::vector<std::string> CommandCall::Values(const char* option) const {
    std::vector<std::string> out;
    for (const QString& v : parser_.values(QString::fromLatin1(option))) {
        out.push_back(Bytes(v));
    }
    return out;
}

int CommandCall::Fail(const std::string& file, const Message& reason) const {
    Message main = reason;
    // Details are cleared from a copy so that the first line carries the main reason alone; the
    // loop below then prints them from the untouched original.
    main.details.clear();
    std::fprintf(stderr, "agk36 %s: %s: %s\n", command_.name, file.c_str(),
                 MessageLine(main).c_str());
    // A list under the reason (records that do not fit): one error line each.
    for (const Message& detail : reason.details) {
        std::fprintf(stderr, "agk36 %s: %s: %s\n", command_.name, file.c_str(),
                     MessageLine(detail).c_str());
    }
    return kExitFailure;
}

int CommandCall::UsageError(const Message& problem) const {
    std::fprintf(stderr, "agk36 %s: %s\n%s\n%s\n", command_.name, MessageLine(problem).c_str(),
                 UsageLine(command_).c_str(),
                 MessageLine(Message(MessageId::CliMoreHelp, command_.name)).c_str());
    return kExitUsage;
}

std::string Synopsis(const Command& command) {
    std::string line = std::string("agk36 ") + command.name;
    for (const ArgumentSpec& a : command.arguments) {
        line += std::string(" ") + a.name;
    }
    // With four options, download lists each one; receive has six, so its synopsis ends in the
    // short form.
    if (command.options.size() > kOptionsShownInUsage) {
        return line + " " + MessageLine(Message(MessageId::CliMoreOptions));
    }
    for (const OptionSpec& o : command.options) {
        line += " [" + OptionSynopsis(o) + "]";
    }
    return line;
}

std::string UsageLine(const Command& command) {
    return MessageLine(Message(MessageId::CliUsageLine, Synopsis(command)));
}

std::string CommandHelp(const Command& command) {
    std::string out = UsageLine(command) + "\n\n" + MessageLine(command.summary) + "\n";
    if (!command.arguments.empty()) {
        out += "\n" + MessageLine(Message(MessageId::CliArgumentsHeading)) + "\n";
        for (const ArgumentSpec& a : command.arguments) {
            AddHelpRow(out, a.name, MessageLine(a.description));
        }
    }
    // The heading is printed even for a command with no options of its own, such as new, because
    // the --lang and --help rows below always follow. Those two are in no table entry, so Synopsis
    // neither shows nor counts them.
    out += "\n" + MessageLine(Message(MessageId::CliOptionsHeading)) + "\n";
    for (const OptionSpec& o : command.options) {
        AddHelpRow(out, OptionSynopsis(o), MessageLine(o.description));
    }
    AddHelpRow(out, "--lang en|zh", MessageLine(Message(MessageId::CliLangOptionHelp)));
    AddHelpRow(out, "-h, --help", MessageLine(Message(MessageId::CliHelpOptionHelp)));
    for (const Message& paragraph : command.notes) {
        out += "\n" + MessageText(paragraph) + "\n";
    }
    return out;
}

}  // namespace agk36::cli
