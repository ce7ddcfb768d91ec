// download and download-lookup: the program download and the lookup file download.
#include "CliSupport.h"
#include "Commands.h"
#include "LinkCommandLine.h"

namespace agk36::cli {

namespace {

// Answers Yes to the retry question as often as --retries says, then No.
void QueueRetries(StderrPrompts& prompts, int retries) {
    for (int i = 0; i < retries; ++i) {
        prompts.QueueAnswer(Answer::Yes);
    }
    prompts.SetDefaultAnswer(Answer::No);
}

}  // namespace

int RunDownload(const Args& args) {
    const char* usage = "TEMPLATE [--port DEVICE] [--speed BPS] [--cradle] [--retries N]";
    const auto commandLine = ParseLinkCommandLine(args, "download", usage, 1, {.retries = true});
    if (!commandLine) {
        return 2;
    }
    Template t;
    if (!LoadLinkTemplate(commandLine->positional[0], t)) {
        return 1;
    }
    StderrPrompts prompts;
    QueueRetries(prompts, commandLine->retries);
    return WithSerialLink(prompts, *commandLine, [&](TerminalLink& link) {
        return link.DownloadToTerminal(t, commandLine->cradle, false) ? 0 : 1;
    });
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
    StderrPrompts prompts;
    prompts.QueueFileName(commandLine->positional[0]);
    QueueRetries(prompts, commandLine->retries);
    return WithSerialLink(prompts, *commandLine, [&](TerminalLink& link) {
        return link.DownloadToTerminal(t, commandLine->cradle, true) ? 0 : 1;
    });
}

}  // namespace agk36::cli
