// receive: the data receive into a file; prints the number of records received. With
// --recover it only moves what killed receives left into the partial file.
#include <cstdio>

#include "CliSupport.h"
#include "Commands.h"
#include "LinkCommandLine.h"
#include "link/InterruptedReceives.h"
#include "link/ReceiveTarget.h"
#include "seams/Clock.h"

namespace agk36::cli {

namespace {

int RecoverOnly(const CommandCall& call, const std::string& outFile) {
    ResolvedTarget target;
    if (const TransferResult resolved = ResolveReceiveTarget(outFile, target); !resolved.ok()) {
        return call.Fail(outFile, resolved.reason);
    }
    SystemClock clock;
    TransferResult result;
    result.recovered =
        RecoverInterruptedReceives(target.path, target.partialPath, clock.LocalNow());
    ReportRecovered(call, outFile, result.recovered);
    if (result.recovered.records == 0 && result.recovered.problems.empty()) {
        call.Fail(outFile, Message(MessageId::NothingToRecover, outFile));
    }
    std::printf("%d\n", result.recovered.records);
    return result.recovered.problems.empty() ? kExitSuccess : kExitFailure;
}

}  // namespace

int RunReceive(const CommandCall& call) {
    const auto commandLine = LinkCommandLineFrom(call);
    if (!commandLine) {
        return kExitUsage;
    }
    const std::string& outFile = commandLine->positional[0];
    if (call.IsSet("recover")) {
        return RecoverOnly(call, outFile);
    }
    const ExistingData existing =
        call.IsSet("append") ? ExistingData::Append : ExistingData::Replace;
    Template t;
    if (!LoadLinkTemplate(call, commandLine->templatePath, t)) {
        return kExitFailure;
    }
    if (commandLine->overrides.portNames.size() > 1) {
        PortJob job;
        job.kind = PortJobKind::Receive;
        job.existing = existing;
        return RunOnSeveralPorts(call, outFile, *commandLine, t, job);
    }
    const PortChoice port = PortFor(*commandLine, t);
    return WithSerialLink([&](TerminalLink& link) {
        // A stop (SIGINT, SIGTERM) cannot be asked about here: the records are kept.
        const TransferResult result =
            link.ReceiveData(port, outFile, CancelledRecords::Keep, existing);
        if (result.ok()) {
            std::printf("%d\n", result.count);
        }
        return ReportTransfer(call, outFile, result);
    });
}

}  // namespace agk36::cli
