// receive: the data receive into a file; prints the number of records received.
#include <cstdio>

#include "CliSupport.h"
#include "Commands.h"
#include "LinkCommandLine.h"

namespace agk36::cli {

int RunReceive(const Args& args) {
    const char* usage = "OUTFILE [--template TEMPLATE] [--port DEVICE] [--speed BPS] [--cradle]";
    const auto commandLine =
        ParseLinkCommandLine(args, "receive", usage, 1, {.templateFile = true});
    if (!commandLine) {
        return 2;
    }
    Template t;
    if (!LoadLinkTemplate(commandLine->templatePath, t)) {
        return 1;
    }
    const std::string& outFile = commandLine->positional[0];
    const PortChoice port = PortFor(*commandLine, t);
    return WithSerialLink([&](TerminalLink& link) {
        const TransferResult result = link.ReceiveData(port, outFile);
        if (result.ok()) {
            std::printf("%d\n", result.count);
        }
        return ReportTransfer("receive", outFile, result);
    });
}

}  // namespace agk36::cli
