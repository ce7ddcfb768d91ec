// What the transfer commands share: their options (--port, --speed, --cradle, --retries,
// --template), the progress they print, and running a transfer on the real serial line.
#pragma once

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "Commands.h"
#include "link/TerminalLink.h"
#include "link/TransferObserver.h"
#include "link/TransferResult.h"
#include "template/Template.h"

namespace agk36::cli {

// What the command line may put in place of the template's communication settings.
struct LinkOverrides {
    std::string portName;           // a device path or "COMn"; empty: the template's port
    std::optional<int> speedIndex;  // an index into kSpeeds; nothing: the template's speed
};

struct LinkCommandLine {
    std::vector<std::string> positional;
    LinkOverrides overrides;
    bool cradle = false;
    int retries = 0;           // attempts after a failed one
    std::string templatePath;  // empty: the program-start template
};

// The options of a transfer command as the front end parsed them; prints the problem and the
// usage and returns nothing when a value is wrong.
std::optional<LinkCommandLine> LinkCommandLineFrom(const CommandCall& call);

// The template a transfer command works with: the one named by path, or the program-start
// template when path is empty. False after an error message.
bool LoadLinkTemplate(const CommandCall& call, const std::string& path, Template& t);

// The port of a transfer: the options' port and speed, else the template's.
PortChoice PortFor(const LinkCommandLine& commandLine, const Template& t);

// Shows a transfer's progress on stderr: the download in steps of ten percent, the receive
// count every 100 records. SIGINT and SIGTERM ask the transfer to stop while it lives.
class StderrTransferObserver : public TransferObserver {
public:
    StderrTransferObserver();
    ~StderrTransferObserver() override;
    StderrTransferObserver(const StderrTransferObserver&) = delete;
    StderrTransferObserver& operator=(const StderrTransferObserver&) = delete;

    void ShowProgress() override;
    void SetProgress(int position) override;
    void HideProgress() override;
    void ShowReceiveStatus(ReceiveStatusMode mode, int count) override;
    bool CancelRequested() override;

private:
    using Handler = void (*)(int);
    int shownStep_ = -1;
    Handler previousInt_;
    Handler previousTerm_;
};

// Runs body with a terminal link on the real serial line (Qt Serial Port) and the system clock;
// returns what body returns.
int WithSerialLink(const std::function<int(TerminalLink&)>& body);

// Prints a failed transfer as "agk36 CMD: FILE: reason", and where acknowledged records were
// kept (a stopped receive in one line); before that, what a receive recovered. Returns the exit
// status for it.
int ReportTransfer(const CommandCall& call, const std::string& file, const TransferResult& result);

// Prints, in the same form, the records of killed receives that were added to the partial file
// and those that could not be.
void ReportRecovered(const CommandCall& call, const std::string& file,
                     const RecoveredRecords& recovered);

}  // namespace agk36::cli
