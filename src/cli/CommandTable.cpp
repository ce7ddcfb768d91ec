// The commands of agk36 with their arguments and options: what the front end parses and what
// --help prints.
#include <string>

#include "Commands.h"
#include "DataOptions.h"
#include "link/PortTables.h"
#include "link/SeveralPorts.h"

namespace agk36::cli {

namespace {

// "115200, 57600, 38400, 19200, 9600": the speeds the terminal knows, from the link's table.
std::string SpeedList() {
    // The separator goes in front of each entry except the first, which finds the list still
    // empty, so nothing has to be trimmed at the end.
    std::string list;
    for (const SpeedEntry& s : kSpeeds) {
        list += (list.empty() ? "" : ", ") + std::to_string(s.bitsPerSecond);
    }
    return list;
}

// Port names joined with commas for the --port help text, in the order of kPortNames. Reading the
// link's own table keeps the help in step with it when a name is added.
std::string PortList() {
    std::string list;
    for (const char* name : kPortNames) {
        list += (list.empty() ? "" : ", ") + std::string(name);
    }
    return list;
}

// The paragraphs on several --port, for the transfers' help.
std::vector<Message> SeveralPortsNotes(bool receive) {
    std::vector<Message> notes{Message(MessageId::CliSeveralPortsNote)};
    if (receive) {
        notes.emplace_back(MessageId::CliSeveralPortsReceiveNote);
    }
    return notes;
}

// Puts the command's own paragraph ahead of the shared ones on several ports. For receive this
// gives three notes in all, for download-lookup two.
std::vector<Message> WithSeveralPortsNotes(MessageId first, bool receive) {
    std::vector<Message> notes{Message(first)};
    // The temporary vector lives until the loop ends, so its messages can be moved out instead of
    // copied.
    for (Message& note : SeveralPortsNotes(receive)) {
        notes.push_back(std::move(note));
    }
    return notes;
}

// Shorthand for a message without arguments. Texts that embed a value, such as the port list or
// the speed list, are built with Message directly.
Message Text(MessageId id) {
    return Message(id);
}

// Options shared by the commands that talk to a terminal over a port. The two flags cover the
// differences: download takes retries but no --template, as its template is already a positional
// argument; download-lookup takes both; receive takes --template without retries. The order of the
// push_back calls is the order of the rows in the help.
std::vector<OptionSpec> LinkOptions(bool retries, bool templateFile) {
    std::vector<OptionSpec> options;
    if (templateFile) {
        // The closing true sets inputFile, so the front end checks that the file exists before the
        // command runs.
        options.push_back(
            {"template", "TEMPLATE", Text(MessageId::CliTemplateSettingsOption), true});
    }
    // The help text gets both the known port names and the limit kMostPortsAtOnce, so changing
    // either in the link code changes the help as well.
    options.push_back(
        {"port", "DEVICE", Message(MessageId::CliPortOption, PortList(), kMostPortsAtOnce)});
    options.push_back({"speed", "BPS", Message(MessageId::CliSpeedOption, SpeedList())});
    // A null value name makes this a switch: OptionSynopsis then prints the bare "--cradle" with
    // no value after it.
    options.push_back({"cradle", nullptr, Text(MessageId::CliCradleOption)});
    if (retries) {
        options.push_back({"retries", "N", Text(MessageId::CliRetriesOption)});
    }
    return options;
}

// Extends the link options with two switches, six options in all, which is past the limit for
// listing them singly in the usage line.
std::vector<OptionSpec> ReceiveOptions() {
    std::vector<OptionSpec> options = LinkOptions(false, true);
    options.push_back({"recover", nullptr, Text(MessageId::CliRecoverOption)});
    options.push_back({"append", nullptr, Text(MessageId::CliAppendOption)});
    return options;
}

// The lookup and encoding entries come from DataOptions, whose LookupNumberFrom and EncodingFrom
// read the same option names back, so the entries here must stay those shared ones.
std::vector<OptionSpec> DownloadLookupOptions() {
    std::vector<OptionSpec> options = LinkOptions(true, true);
    options.push_back(LookupNumberOption(MessageId::CliCheckLookupOption));
    options.push_back({"force", nullptr, Text(MessageId::CliForceOption)});
    options.push_back(EncodingOption());
    return options;
}

// The emulator has its own wording for --speed and --cradle, so it does not build on LinkOptions.
// Just --records is marked as an input file; the two save options name files to be written, which
// need not exist yet. Value names such as "PACKET[xN]" are display text for the help and enforce
// no format.
std::vector<OptionSpec> EmulatorOptionSpecs(const std::string& speeds) {
    return {
        {"records", "FILE", Text(MessageId::CliEmRecordsOption), true},
        {"save-image", "FILE", Text(MessageId::CliEmSaveImageOption)},
        {"save-lookup", "FILE", Text(MessageId::CliEmSaveLookupOption)},
        {"mode", "auto|program|lookup", Text(MessageId::CliEmModeOption)},
        {"reply-delay", "MS", Text(MessageId::CliEmReplyDelayOption)},
        {"speed", "BPS", Message(MessageId::CliEmSpeedOption, speeds)},
        {"cradle", nullptr, Text(MessageId::CliEmCradleOption)},
        {"cradle-speed", "BPS", Text(MessageId::CliEmCradleSpeedOption)},
        {"cradle-noisy", nullptr, Text(MessageId::CliEmCradleNoisyOption)},
        {"exchanges", "N", Text(MessageId::CliEmExchangesOption)},
        {"silent", nullptr, Text(MessageId::CliEmSilentOption)},
        {"ignore-handshakes", "N", Text(MessageId::CliEmIgnoreHandshakesOption)},
        {"nak", "PACKET[xN]", Text(MessageId::CliEmNakOption)},
        {"no-answer", "PACKET[xN]", Text(MessageId::CliEmNoAnswerOption)},
        {"late", "PACKET:MS[xN]", Text(MessageId::CliEmLateOption)},
        {"wrong-reply", "PACKET:TEXT", Text(MessageId::CliEmWrongReplyOption)},
        {"quiet-after", "N", Text(MessageId::CliEmQuietAfterOption)},
        {"hang-up-after", "N", Text(MessageId::CliEmHangUpAfterOption)},
        {"ignore-reads", "N", Text(MessageId::CliEmIgnoreReadsOption)},
        {"read-reply", "TEXT", Text(MessageId::CliEmReadReplyOption)},
        {"bad-sum", "RECORD[xN]", Text(MessageId::CliEmBadSumOption)},
        {"repeat", "RECORD", Text(MessageId::CliEmRepeatOption)},
    };
}

// Each entry follows the field order of Command: name, summary, arguments, options, notes, run.
// Empty braces stand for an empty list and must stay, or later fields would shift. The order of
// the arguments matters too, since commands fetch them by index: RunConvert takes 0 as IN and 1 as
// OUT, so swapping the entries here would swap the files there.
std::vector<Command> MakeTable() {
    return {
        {"new",
         Text(MessageId::CliNewSummary),
         {{"OUT", Text(MessageId::CliTemplateToWrite)}},
         {},
         {},
         RunNew},
        {"convert",
         Text(MessageId::CliConvertSummary),
         {{"IN", Text(MessageId::CliConvertIn), true}, {"OUT", Text(MessageId::CliConvertOut)}},
         {},
         {},
         RunConvert},
        {"image",
         Text(MessageId::CliImageSummary),
         {{"TEMPLATE", Text(MessageId::CliTemplateToRead), true},
          {"OUT", Text(MessageId::CliImageOut)}},
         {},
         {},
         RunImage},
        {"show",
         Text(MessageId::CliShowSummary),
         {{"TEMPLATE", Text(MessageId::CliTemplateToRead), true}},
         {},
         {},
         RunShow},
        {"simulate",
         Text(MessageId::CliSimulateSummary),
         {{"TEMPLATE", Text(MessageId::CliTemplateToRun), true}},
         {{"keys", "\"K K ...\"", Text(MessageId::CliKeysOption)},
          {"time", "YYYY-MM-DDTHH:MM:SS", Text(MessageId::CliTimeOption)},
          {"json", nullptr, Text(MessageId::CliJsonOption)}},
         {Text(MessageId::CliSimulateNotes)},
         RunSimulate},
        {"download",
         Text(MessageId::CliDownloadSummary),
         {{"TEMPLATE", Text(MessageId::CliTemplateToDownload), true}},
         LinkOptions(true, false),
         SeveralPortsNotes(false),
         RunDownload},
        {"download-lookup",
         Text(MessageId::CliDownloadLookupSummary),
         {{"DATAFILE", Text(MessageId::CliLookupDataArgument), true}},
         DownloadLookupOptions(),
         WithSeveralPortsNotes(MessageId::CliDownloadLookupNotes, false),
         RunDownloadLookup},
        {"receive",
         Text(MessageId::CliReceiveSummary),
         {{"OUTFILE", Text(MessageId::CliReceiveOutfile)}},
         ReceiveOptions(),
         WithSeveralPortsNotes(MessageId::CliReceiveNotes, true),
         RunReceive},
        {"lookup-import",
         Text(MessageId::CliLookupImportSummary),
         {{"TEMPLATE", Text(MessageId::CliLayoutTemplateArgument), true},
          {"IN", Text(MessageId::CliCsvArgument), true},
          {"OUT.TXT", Text(MessageId::CliLookupOutArgument)}},
         {LookupNumberOption(MessageId::CliLookupLayoutOption),
          DelimiterOption(),
          HeaderOption(),
          NoHeaderOption(),
          EncodingOption(),
          {"sheet", "NAME|N", Text(MessageId::CliSheetOption)}},
         {Text(MessageId::CliLookupImportNotes)},
         RunLookupImport},
        {"records-export",
         Text(MessageId::CliRecordsExportSummary),
         {{"TEMPLATE", Text(MessageId::CliSeparatorTemplateArgument), true},
          {"IN.TXT", Text(MessageId::CliReceivedFileArgument), true},
          {"OUT", Text(MessageId::CliSpreadsheetOutArgument)}},
         {{"form", "N", Text(MessageId::CliFormOption)}},
         {Text(MessageId::CliRecordsExportNotes)},
         RunRecordsExport},
        {"emulate-terminal",
         Text(MessageId::CliEmulateSummary),
         {},
         EmulatorOptionSpecs(SpeedList()),
         {Text(MessageId::CliEmulateNotes)},
         RunEmulateTerminal},
    };
}

}  // namespace

std::span<const Command> CommandTable() {
    // Built once, on the first call, and kept until the program ends. The returned span, and the
    // Command references that CommandCall holds, point into this vector, so it must not be a plain
    // local.
    static const std::vector<Command> table = MakeTable();
    return table;
}

}  // namespace agk36::cli
