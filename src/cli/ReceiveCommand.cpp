// receive: the data receive into a file; prints the number of records received.
#include <cstdio>

#include "CliSupport.h"
#include "Commands.h"
#include "LinkCommandLine.h"

namespace agk36::cli {

int RunReceive(const CommandCall& call) {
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
    prompts.SetDefaultAnswer(Answer::No);  // no viewer from the command line
    const int result = WithSerialLink(prompts, *commandLine, [&](TerminalLink& link) {
        return link.ReceiveData(t, commandLine->cradle);
    });
    if (result > 0) {
        std::printf("%d\n", result);
        return 0;
    }
    return 1;
}

}  // namespace agk36::cli
