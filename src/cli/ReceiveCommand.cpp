// receive: the data receive into a file; prints the number of records received. With
// --recover it only moves what killed receives left into the partial file.
#include <cstdio>

#include "CliSupport.h"
#include "Commands.h"
#include "LinkCommandLine.h"
#include "link/InterruptedReceives.h"
#include "link/ReceiveTarget.h"
#include "link/SeveralPorts.h"
#include "seams/Clock.h"

namespace agk36::cli {

namespace {

// Recovers what killed receives into file left, under file's lock; false (and said why) when
// the file cannot be recovered into.
bool RecoverInto(const CommandCall& call, const std::string& file, const LocalTime& now,
                 RecoveredRecords& recovered) {
    ResolvedTarget target;
    if (const TransferResult resolved = ResolveReceiveTarget(file, target); !resolved.ok()) {
        call.Fail(file, resolved.reason);
        return false;
    }
    // A receive into the file that runs now is waited for; it recovers them itself otherwise.
    ReceiveLock lock;
    if (const TransferResult locked = lock.Take(target.path, file, kReceiveLockWaitMs);
        !locked.ok()) {
        call.Fail(file, locked.reason);
        return false;
    }
    recovered = RecoverInterruptedReceives(target.path, target.partialPath, now);
    ReportRecovered(call, file, recovered);
    return recovered.problems.empty();
}

int RecoverOnly(const CommandCall& call, const std::string& outFile) {
    SystemClock clock;
    const LocalTime now = clock.LocalNow();
    RecoveredRecords recovered;
    bool ok = RecoverInto(call, outFile, now, recovered);
    int records = recovered.records;
    // A receive from several ports wrote OUT-PORT files: what their killed receives left is
    // recovered too, each into its own partial file, and the messages name each file.
    for (const std::string& portFile : PortFilesWithLeftovers(outFile)) {
        RecoveredRecords fromPort;
        ok = RecoverInto(call, portFile, now, fromPort) && ok;
        records += fromPort.records;
    }
    if (ok && records == 0) {
        call.Fail(outFile, Message(MessageId::NothingToRecover, outFile));
    }
    std::printf("%d\n", records);
    return ok ? kExitSuccess : kExitFailure;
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
