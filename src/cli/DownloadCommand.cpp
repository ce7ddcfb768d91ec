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

int RunDownload(const CommandCall& call) {
    const auto commandLine = LinkCommandLineFrom(call);
    if (!commandLine) {
        return kExitUsage;
    }
    Template t;
    if (!LoadLinkTemplate(call, commandLine->positional[0], t)) {
        return 1;
    }
    StderrPrompts prompts;
    QueueRetries(prompts, commandLine->retries);
    return WithSerialLink(prompts, *commandLine, [&](TerminalLink& link) {
        return link.DownloadToTerminal(t, commandLine->cradle, false) ? 0 : 1;
    });
}

int RunDownloadLookup(const CommandCall& call) {
    const auto commandLine = LinkCommandLineFrom(call);
    if (!commandLine) {
        return kExitUsage;
    }
    Template t;
    if (!LoadLinkTemplate(call, commandLine->templatePath, t)) {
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
