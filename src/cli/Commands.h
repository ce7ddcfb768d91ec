// The subcommands of agk36: one table entry each, with its arguments and options. The front end
// (main.cpp) parses the command line against the entry with QCommandLineParser, answers --help,
// refuses bad usage and missing input files, and only then runs the command.
#pragma once

#include <QCommandLineParser>
#include <QString>
#include <QStringList>
#include <map>
#include <span>
#include <string>
#include <vector>

#include "seams/Message.h"

namespace agk36::cli {

// The exit statuses of agk36.
enum ExitStatus : int {
    kExitSuccess = 0,  // done, or help printed
    kExitFailure = 1,  // the command ran and failed: one line on stderr says why
    kExitUsage = 2,    // the command line was wrong: the usage went to stderr
};

struct ArgumentSpec {
    const char* name;        // as shown in the usage, e.g. "TEMPLATE"
    Message description;     // one line for --help
    bool inputFile = false;  // a file that must exist and be a regular file
};

struct OptionSpec {
    const char* name;        // the long name without dashes, e.g. "keys"
    const char* valueName;   // nullptr for a switch
    Message description;     // one line for --help
    bool inputFile = false;  // the value names a file that must exist and be a regular file
};

class CommandCall;

struct Command {
    const char* name;
    Message summary;  // one line for the command list
    std::vector<ArgumentSpec> arguments;
    std::vector<OptionSpec> options;
    std::vector<Message> notes;  // paragraphs of help after the options
    int (*run)(const CommandCall& call);
};

// The commands of agk36, in the order the help lists them.
std::span<const Command> CommandTable();

// One parsed command line: the command, its positional arguments and its options. Also the one
// place that prints the command's errors and usage.
class CommandCall {
public:
    // rawArguments: the bytes of arguments that do not survive the trip through QString (a file
    // name in another encoding), by the stand-in text the parser saw.
    CommandCall(const Command& command, const QCommandLineParser& parser,
                const std::map<QString, std::string>& rawArguments);

    const Command& command() const { return command_; }
    // The positional argument at index, as local 8-bit bytes (a file name as the system has it).
    std::string Argument(int index) const;
    bool IsSet(const char* option) const;
    // The last value given for an option, or empty.
    std::string Value(const char* option) const;
    // Every value given for an option, in order.
    std::vector<std::string> Values(const char* option) const;
    // The option names as given, in order, repeats included (for options whose order matters).
    QStringList OptionNamesInOrder() const { return parser_.optionNames(); }

    // "agk36 CMD: FILE: reason" on stderr, the reason on one line, then one such line for each
    // of the reason's details; returns kExitFailure.
    int Fail(const std::string& file, const Message& reason) const;
    // The problem and the command's usage on stderr; returns kExitUsage.
    int UsageError(const Message& problem) const;

private:
    const Command& command_;
    const QCommandLineParser& parser_;
    const std::map<QString, std::string>& rawArguments_;

    std::string Bytes(const QString& text) const;
};

// An argument's text from its bytes, and back: the locale's encoding, but UTF-8 on Windows, where
// ProgramArguments gives the arguments so.
QString ArgumentText(const std::string& bytes);
std::string ArgumentBytes(const QString& text);

// A command's synopsis, "agk36 NAME ARGS [--opt VALUE] ...", and its usage line, the synopsis
// in the reader's language's "usage: ..." (the man page is made from the same synopsis).
std::string Synopsis(const Command& command);
std::string UsageLine(const Command& command);
// The whole help of a command, as --help prints it.
std::string CommandHelp(const Command& command);

int RunNew(const CommandCall& call);
int RunConvert(const CommandCall& call);
int RunImage(const CommandCall& call);
int RunShow(const CommandCall& call);
int RunSimulate(const CommandCall& call);
int RunDownload(const CommandCall& call);
int RunDownloadLookup(const CommandCall& call);
int RunReceive(const CommandCall& call);
int RunEmulateTerminal(const CommandCall& call);
int RunLookupImport(const CommandCall& call);
int RunRecordsExport(const CommandCall& call);

}  // namespace agk36::cli
