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
    std::string list;
    for (const SpeedEntry& s : kSpeeds) {
        list += (list.empty() ? "" : ", ") + std::to_string(s.bitsPerSecond);
    }
    return list;
}

std::string PortList() {
    std::string list;
    for (const char* name : kPortNames) {
        list += (list.empty() ? "" : ", ") + std::string(name);
    }
    return list;
}

std::string SeveralPortsNote(bool receive) {
    std::string note =
        "With several --port, each port runs on a line of its own at once: every progress line\n"
        "starts with the port, each port ends with one result line, all on stderr, and a last\n"
        "line names the ports that failed. The exit status is 0 only when every port succeeded.\n"
        "Two ports on one device (COMn resolved, links followed) are refused before anything\n"
        "is sent.";
    if (receive) {
        note +=
            "\nEach port writes a file of its own named after the port as given: OUT.TXT with\n"
            "--port COM1 gives OUT-COM1.TXT, --port /dev/ttyUSB0 gives OUT-ttyUSB0.TXT, each\n"
            "with the guarantees above.";
    }
    return note;
}

std::vector<OptionSpec> LinkOptions(bool retries, bool templateFile) {
    std::vector<OptionSpec> options;
    if (templateFile) {
        options.push_back({"template", "TEMPLATE",
                           "the template whose settings to use (default: the program-start "
                           "settings)",
                           true});
    }
    options.push_back(
        {"port", "DEVICE",
         "the serial device (/dev/ttyUSB0, COM3); default: the template's port, " + PortList() +
             " (COMn is $AGK36_COMn, else /dev/ttyS<n-1>); given more than once "
             "(up to " +
             std::to_string(kMostPortsAtOnce) + "), the same transfer runs on every port at once"});
    options.push_back({"speed", "BPS", "the line speed: " + SpeedList()});
    options.push_back({"cradle", nullptr, "go through the infrared cradle"});
    if (retries) {
        options.push_back(
            {"retries", "N", "after a failed attempt, try again up to N more times (default 0)"});
    }
    return options;
}

std::vector<OptionSpec> ReceiveOptions() {
    std::vector<OptionSpec> options = LinkOptions(false, true);
    options.push_back({"recover", nullptr,
                       "receive nothing: only add the records that killed receives into OUTFILE "
                       "(and into its OUTFILE-PORT files of several ports) left to the "
                       "partial files, and print how many"});
    options.push_back({"append", nullptr,
                       "add the records to the end of OUTFILE when it is there, instead of "
                       "replacing it (in one step, once the terminal has sent all)"});
    return options;
}

std::vector<OptionSpec> DownloadLookupOptions() {
    std::vector<OptionSpec> options = LinkOptions(true, true);
    options.push_back(LookupNumberOption(
        "check each record against lookup file N (1 to 3) of --template before anything is sent"));
    options.push_back(
        {"force", nullptr, "download records that do not fit the layout all the same"});
    options.push_back(EncodingOption());
    return options;
}

std::vector<Command> MakeTable() {
    const std::string speeds = SpeedList();
    return {
        {"new",
         "write the template as it is right after program start",
         {{"OUT", "the template file to write"}},
         {},
         "",
         RunNew},
        {"convert",
         "read a template file as Open does and write it in the current layout",
         {{"IN", "the template file to read (a name ending in atx: the English-edition layout)",
           true},
          {"OUT", "the template file to write (not a name ending in atx)"}},
         {},
         "",
         RunConvert},
        {"image",
         "write the 10500-byte program image a download would send",
         {{"TEMPLATE", "the template file to read", true}, {"OUT", "the image file to write"}},
         {},
         "",
         RunImage},
        {"show",
         "print a readable summary of a template",
         {{"TEMPLATE", "the template file to read", true}},
         {},
         "",
         RunShow},
        {"simulate",
         "run the terminal simulator on keys and print the final screen",
         {{"TEMPLATE", "the template file to run", true}},
         {{"keys", "\"K K ...\"",
           "the keys to press in order; given more than once, the lists add up"},
          {"time", "YYYY-MM-DDTHH:MM:SS", "the simulated local time at the start (default: now)"},
          {"json", nullptr, "print the final screen as one JSON object"}},
         "K is a key code 1 to 20 as numbered on the terminal picture (1 to 12 the upper block,\n"
         "13 BS, 14 SP, 15 up, 16 down, 17 Alpha, 18 FN, 19 ESC, 20 power), or wait:MS to let MS\n"
         "milliseconds of simulated time pass (at most one day per wait).",
         RunSimulate},
        {"download",
         "download the template to the terminal as its program",
         {{"TEMPLATE", "the template file to download", true}},
         LinkOptions(true, false),
         SeveralPortsNote(false),
         RunDownload},
        {"download-lookup",
         "download a lookup data file to the terminal",
         {{"DATAFILE", "the lookup data file, one record per line", true}},
         DownloadLookupOptions(),
         "Lines end in CR LF, LF or CR; UTF-8 and UTF-16 text is converted to GBK (code page 936)\n"
         "first. Nothing is sent when a character has no GBK form, when a line is too long for a\n"
         "packet, or (with --lookup, unless --force) when records do not fit the layout.\n"
         "Spreadsheet data (.csv, .xlsx, .ods, or a first line that is quoted or a header row) is\n"
         "never sent as it stands: make it a lookup file with agk36 lookup-import first.\n\n" +
             SeveralPortsNote(false),
         RunDownloadLookup},
        {"receive",
         "receive the terminal's records into OUTFILE and print how many came",
         {{"OUTFILE", "the file the records go to"}},
         ReceiveOptions(),
         "OUTFILE is replaced (with --append: added to) only when the terminal has sent all its\n"
         "records. After a failure (or SIGINT, SIGTERM) OUTFILE stays as it was, and the records\n"
         "already acknowledged to the terminal, which may have deleted them, are added to\n"
         "OUTFILE.partial after a line '# agk36 DATE TIME - N records kept from a failed\n"
         "receive'. Records that a receive into OUTFILE left when it was killed are added there\n"
         "by the next receive, or by --recover.\n"
         "One receive at a time writes OUTFILE: another one waits a few seconds, then refuses\n"
         "before it asks the terminal for anything. So is a read-only OUTFILE refused.\n\n" +
             SeveralPortsNote(true),
         RunReceive},
        {"lookup-import",
         "make the terminal's lookup file for a lookup layout from spreadsheet data",
         {{"TEMPLATE", "the template whose lookup file layout to use", true},
          {"IN", "IN.csv, IN.xlsx or IN.ods: one row per record, the fields in order", true},
          {"OUT.TXT", "the lookup data file to write (GBK, CR LF)"}},
         {LookupNumberOption("the lookup file (1 to 3) whose layout the data is for; required"),
          DelimiterOption(),
          HeaderOption(),
          NoHeaderOption(),
          EncodingOption(),
          {"sheet", "NAME|N",
           "the workbook's sheet to read, by name or number (default: the first)"}},
         "Fixed form: each field at its start position, padded with spaces to its length.\n"
         "Separator form: the fields joined with the separator. Prints the records written.\n"
         "A field too long, holding the separator or a line break, a row with too many columns\n"
         "or a character without a GBK form is reported by row and column; OUT.TXT is then not\n"
         "written.",
         RunLookupImport},
        {"records-export",
         "received records as a spreadsheet, split at the template's field separator",
         {{"TEMPLATE", "the template whose data field separator splits the records", true},
          {"IN.TXT", "the received data file", true},
          {"OUT", "OUT.csv (UTF-8 with byte order mark) or OUT.xlsx"}},
         {{"form", "N", "the form (1 to 10) whose prompts and line types give the columns"}},
         "One row per record, its line number first, then the fields under the prompts of the\n"
         "form that stored them (by default the one form whose fields match the records; else\n"
         "'field 1', 'field 2' ...). In the XLSX, integer and real lines are numbers and every\n"
         "other field is text, so codes keep their leading zeros; a spreadsheet that opens the\n"
         "CSV drops them. The program's note lines ('# agk36 ...') are skipped. Prints the\n"
         "records written, and on stderr how many characters cannot be shown.",
         RunRecordsExport},
        {"emulate-terminal",
         "a virtual terminal on a pseudo-terminal, to try the transfers",
         {},
         {{"records", "FILE", "records to serve to a receive, one per line", true},
          {"save-image", "FILE", "write each program image received to FILE"},
          {"save-lookup", "FILE", "write each lookup file received to FILE (lines end in CR LF)"},
          {"mode", "auto|program|lookup",
           "what a download carries (auto: told by its first packet)"},
          {"reply-delay", "MS", "how long the terminal takes to answer (5)"},
          {"speed", "BPS",
           "the terminal's own speed (" + speeds + "); bytes at another speed are noise"},
          {"cradle", nullptr, "an infrared cradle in front of the terminal"},
          {"cradle-speed", "BPS", "the speed the cradle listens at first (9600)"},
          {"cradle-noisy", nullptr, "the cradle answers probes at other speeds with a wrong byte"},
          {"exchanges", "N", "stop after N completed transfers"},
          {"silent", nullptr, "never answer"},
          {"ignore-handshakes", "N", "leave the first N handshakes unanswered"},
          {"nak", "PACKET[xN]", "answer NAK (every time without xN)"},
          {"no-answer", "PACKET[xN]", "answer nothing"},
          {"late", "PACKET:MS[xN]", "answer MS milliseconds late (once without xN)"},
          {"wrong-reply", "PACKET:TEXT", "answer TEXT once instead of ACK (\\r \\n \\xHH allowed)"},
          {"quiet-after", "N", "go quiet after N packets or records"},
          {"hang-up-after", "N", "close the line after N packets or records"},
          {"ignore-reads", "N", "leave the first N read requests unanswered"},
          {"read-reply", "TEXT", "answer read requests with TEXT"},
          {"bad-sum", "RECORD[xN]", "send a record with a wrong sum (once without xN)"},
          {"repeat", "RECORD", "send a record twice, as if the ACK was lost"}},
         "A virtual K36 terminal on a pseudo-terminal; it prints the device to use as --port and\n"
         "runs until it is stopped (Ctrl+C). PACKET is a block or record number from 0, or\n"
         "'handshake'; xN: N times.",
         RunEmulateTerminal},
    };
}

}  // namespace

std::span<const Command> CommandTable() {
    static const std::vector<Command> table = MakeTable();
    return table;
}

}  // namespace agk36::cli
