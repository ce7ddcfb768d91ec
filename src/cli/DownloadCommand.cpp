// download and download-lookup: the program download and the lookup file download.
#include <cstdio>

#include "CliSupport.h"
#include "Commands.h"
#include "LinkCommandLine.h"
#include "link/LinkTexts.h"
#include "link/LookupFile.h"
#include "link/ProgramImage.h"

namespace agk36::cli {

namespace {

// Opens the port, runs attempts until one is done or --retries more have failed (each failure
// printed), closes the port.
int RunAttempts(const char* command, const std::string& file, const LinkCommandLine& commandLine,
                const PortChoice& port,
                const std::function<TransferResult(TerminalLink&)>& attempt) {
    return WithSerialLink([&](TerminalLink& link) {
        TransferResult result = link.OpenDownloadPort(port);
        if (!result.ok()) {
            return ReportTransfer(command, file, result);
        }
        for (int tries = 0;; ++tries) {
            result = attempt(link);
            if (result.ok()) {
                std::fprintf(stderr, "%s\n", link_text::kDownloadDone);
                break;
            }
            // Only a terminal that did not take the data is worth another attempt; a lost
            // port, a stop or a bad file is not.
            const bool again = tries < commandLine.retries &&
                               (result.outcome == TransferOutcome::TerminalNotReady ||
                                result.outcome == TransferOutcome::PacketRefused);
            if (!again) {
                break;
            }
            ReportTransfer(command, file, result);
        }
        link.CloseDownloadPort();
        return ReportTransfer(command, file, result);
    });
}

}  // namespace

int RunDownload(const Args& args) {
    const char* usage = "TEMPLATE [--port DEVICE] [--speed BPS] [--cradle] [--retries N]";
    const auto commandLine = ParseLinkCommandLine(args, "download", usage, 1, {.retries = true});
    if (!commandLine) {
        return 2;
    }
    const std::string& templatePath = commandLine->positional[0];
    Template t;
    if (!LoadLinkTemplate(templatePath, t)) {
        return 1;
    }
    const ProgramImage image = BuildProgramImage(t);
    return RunAttempts("download", templatePath, *commandLine, PortFor(*commandLine, t),
                       [&](TerminalLink& link) { return link.SendProgram(image); });
}

int RunDownloadLookup(const Args& args) {
    const char* usage =
        "DATAFILE [--template TEMPLATE] [--port DEVICE] [--speed BPS] [--cradle] [--retries N]";
    const auto commandLine = ParseLinkCommandLine(args, "download-lookup", usage, 1,
                                                  {.retries = true, .templateFile = true});
    if (!commandLine) {
        return 2;
    }
    Template t;
    if (!LoadLinkTemplate(commandLine->templatePath, t)) {
        return 1;
    }
    const std::string& dataFile = commandLine->positional[0];
    // Nothing is sent when the file cannot be read or a line is too long.
    if (const TransferResult checked = CheckLookupFile(dataFile); !checked.ok()) {
        return ReportTransfer("download-lookup", dataFile, checked);
    }
    return RunAttempts("download-lookup", dataFile, *commandLine, PortFor(*commandLine, t),
                       [&](TerminalLink& link) { return link.SendLookupFile(dataFile); });
}

}  // namespace agk36::cli
