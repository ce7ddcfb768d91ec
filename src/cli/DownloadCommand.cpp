// download and download-lookup: the program download and the lookup file download.
#include <cstdio>

#include "CliSupport.h"
#include "Commands.h"
#include "DataOptions.h"
#include "LinkCommandLine.h"
#include "Messages.h"
#include "link/LookupFile.h"
#include "template/ProgramImage.h"

namespace agk36::cli {

namespace {

// Opens the port, runs attempts until one is done or --retries more have failed (each failure
// printed), closes the port.
int RunAttempts(const CommandCall& call, const std::string& file,
                const LinkCommandLine& commandLine, const PortChoice& port,
                const std::function<TransferResult(TerminalLink&)>& attempt) {
    // The lambda's return value becomes the exit status of the command. WithSerialLink keeps its
    // signal handlers in place until the lambda returns, so Ctrl+C during an attempt does not end
    // the program ahead of the close below.
    return WithSerialLink([&](TerminalLink& link) {
        // A port that does not open is reported once and ends the run, whatever --retries says;
        // the retries below cover the transfer alone.
        TransferResult result = link.OpenDownloadPort(port);
        if (!result.ok()) {
            return ReportTransfer(call, file, result);
        }
        // The port stays open between attempts. With --retries 2, tries runs 0, 1, 2: the first
        // two failures may be repeated, the third ends the loop, so there are at most three
        // attempts.
        for (int tries = 0;; ++tries) {
            result = attempt(link);
            if (result.ok()) {
                std::fprintf(stderr, "%s\n", MessageLine(Message(MessageId::DownloadDone)).c_str());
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
            // Reports a failure that will be repeated; its status is dropped because a later
            // attempt may succeed. The last failure is not printed here but after the close, so it
            // appears once.
            ReportTransfer(call, file, result);
        }
        // Success and final failure both leave the loop by break and so pass through this close.
        link.CloseDownloadPort();
        return ReportTransfer(call, file, result);
    });
}

}  // namespace

// Here the positional argument is the template itself, which supplies both the program image and,
// where the options are silent, the port settings. A wrong option gives kExitUsage, a template
// that cannot be loaded kExitFailure.
int RunDownload(const CommandCall& call) {
    const auto commandLine = LinkCommandLineFrom(call);
    if (!commandLine) {
        return kExitUsage;
    }
    const std::string& templatePath = commandLine->positional[0];
    Template t;
    if (!LoadLinkTemplate(call, templatePath, t)) {
        return kExitFailure;
    }
    const ProgramImage image = BuildDownloadImage(t);
    if (commandLine->overrides.portNames.size() > 1) {
        PortJob job;
        job.kind = PortJobKind::Program;
        // The job holds a pointer to the local image, so the image must outlive the call to
        // RunOnSeveralPorts.
        job.image = &image;
        job.retries = commandLine->retries;
        return RunOnSeveralPorts(call, templatePath, *commandLine, t, job);
    }
    return RunAttempts(call, templatePath, *commandLine, PortFor(*commandLine, t),
                       [&](TerminalLink& link) { return link.SendProgram(image); });
}

// Here the positional argument is the data file, and the template comes from --template. Option
// values are checked before the template is loaded, and the data file is prepared before a port is
// opened, so each kind of mistake ends the command as early as it can be seen.
int RunDownloadLookup(const CommandCall& call) {
    const auto commandLine = LinkCommandLineFrom(call);
    if (!commandLine) {
        return kExitUsage;
    }
    LookupFileOptions options;
    const std::optional<data::EncodingChoice> encoding = EncodingFrom(call);
    if (!encoding) {
        return kExitUsage;
    }
    options.encoding = *encoding;
    options.force = call.IsSet("force");
    std::optional<int> lookupNumber;
    if (call.IsSet("lookup")) {
        // An empty templatePath would load the program-start template, so a lookup number has to
        // come with a template that can define that lookup file.
        if (commandLine->templatePath.empty()) {
            return call.UsageError(Message(MessageId::CliLookupNeedsTemplate));
        }
        lookupNumber = LookupNumberFrom(call);
        if (!lookupNumber) {
            return kExitUsage;
        }
    }
    Template t;
    if (!LoadLinkTemplate(call, commandLine->templatePath, t)) {
        return kExitFailure;
    }
    if (lookupNumber) {
        // The layout can be looked up only now that the template is loaded. Without --lookup,
        // options.layout keeps its default.
        options.layout = DefinedLayout(call, commandLine->templatePath, t, *lookupNumber);
        if (!options.layout) {
            return kExitFailure;
        }
    }
    const std::string& dataFile = commandLine->positional[0];
    // Nothing is sent when the file cannot be read, converted or checked.
    data::PreparedLookupData prepared;
    if (const TransferResult checked = PrepareLookupFile(dataFile, options, prepared);
        !checked.ok()) {
        // The status is taken before the hint is printed, so the extra line does not change it.
        // The hint follows only when records do not fit.
        const int status = ReportTransfer(call, dataFile, checked);
        if (checked.outcome == TransferOutcome::RecordsDoNotFit) {
            call.Fail(dataFile, Message(MessageId::CliForceHint));
        }
        return status;
    }
    if (commandLine->overrides.portNames.size() > 1) {
        PortJob job;
        job.kind = PortJobKind::LookupFile;
        job.path = dataFile;
        // The file is read and converted once; the ports share this one prepared copy, which has
        // to live until the call returns.
        job.prepared = &prepared;
        job.retries = commandLine->retries;
        return RunOnSeveralPorts(call, dataFile, *commandLine, t, job);
    }
    return RunAttempts(call, dataFile, *commandLine, PortFor(*commandLine, t),
                       [&](TerminalLink& link) { return link.SendLookupFile(prepared); });
}

}  // namespace agk36::cli
