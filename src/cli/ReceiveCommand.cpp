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
        return kExitFailure;
    }
    const std::string& outFile = commandLine->positional[0];
    if (commandLine->overrides.portNames.size() > 1) {
        PortJob job;
        job.kind = PortJobKind::Receive;
        return RunOnSeveralPorts(call, outFile, *commandLine, t, job);
    }
    const PortChoice port = PortFor(*commandLine, t);
    return WithSerialLink([&](TerminalLink& link) {
        const TransferResult result = link.ReceiveData(port, outFile);
        if (result.ok()) {
            std::printf("%d\n", result.count);
        }
        return ReportTransfer(call, outFile, result);
    });
}

}  // namespace agk36::cli
