// What the transfer commands share: their options (--port, --speed, --cradle, --retries,
// --template), the progress they print, and running a transfer on the real serial line.
#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "Commands.h"
#include "link/SeveralPorts.h"
#include "link/TerminalLink.h"
#include "link/TransferObserver.h"
#include "link/TransferResult.h"
#include "template/Template.h"

class QCoreApplication;

namespace agk36::cli {

// What the command line may put in place of the template's communication settings.
struct LinkOverrides {
    // Device paths or "COMn", as given, in order; none: the template's port. More than one runs
    // the transfer on each at once.
    std::vector<std::string> portNames;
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

// The port of a transfer: the options' (first) port and speed, else the template's.
PortChoice PortFor(const LinkCommandLine& commandLine, const Template& t);

// While one lives, SIGINT and SIGTERM ask every transfer to stop instead of ending the program
// at once, so ports are closed and acknowledged records kept.
class StopOnSignals {
public:
    StopOnSignals();
    ~StopOnSignals();
    StopOnSignals(const StopOnSignals&) = delete;
    StopOnSignals& operator=(const StopOnSignals&) = delete;

    // From any thread.
    static bool Requested();

private:
    using Handler = void (*)(int);
    Handler previousInt_;
    Handler previousTerm_;
};

// Shows a transfer's progress on stderr: the download in steps of ten percent, the receive
// count every 100 records. With a prefix (several ports at once) each line starts with it, and
// the stretches before data moves are told too. Stops when StopOnSignals says so.
class StderrTransferObserver : public TransferObserver {
public:
    StderrTransferObserver() = default;
    // prefix: "COM1: "; portAndDevice: what the connecting line names ("COM1 → /dev/ttyUSB0").
    StderrTransferObserver(std::string prefix, std::string portAndDevice)
        : prefix_(std::move(prefix)), portAndDevice_(std::move(portAndDevice)) {}

    void EnterPhase(TransferPhase phase) override;
    void ShowProgress() override;
    void SetProgress(int position) override;
    void HideProgress() override;
    void ShowReceiveStatus(ReceiveStatusMode mode, int count) override;
    bool CancelRequested() override;

private:
    std::string prefix_;
    std::string portAndDevice_;
    int shownStep_ = -1;
};

// Writes one whole line to stderr; lines of threads running at once never mix.
void PrintLine(const std::string& line);

// An application object for Qt Serial Port, when the program has none yet; keep it while ports
// are in use.
std::unique_ptr<QCoreApplication> ApplicationForSerialPorts();

// Runs body with a terminal link on the real serial line (Qt Serial Port) and the system clock;
// returns what body returns.
int WithSerialLink(const std::function<int(TerminalLink&)>& body);

// Prints a failed transfer as "agk36 CMD: FILE: reason", and where acknowledged records were
// kept (a stopped receive in one line); before that, what a receive recovered. Returns the exit
// status for it.
int ReportTransfer(const CommandCall& call, const std::string& file, const TransferResult& result);

// The same transfer on every --port at once (given more than once): each port on a thread and a
// serial line of its own, with a single transfer's guarantees; progress lines start with the
// port, each port ends with one result line, and a line naming the ports that failed follows.
// job gives the kind, the image or the lookup file (checked already) and the retries; a receive
// writes PortFileName(outputFile, port) for each port. Sets of ports that cannot run together
// are refused before anything is sent (usage status). kExitSuccess only when every port
// succeeded.
int RunOnSeveralPorts(const CommandCall& call, const std::string& file,
                      const LinkCommandLine& commandLine, const Template& t, PortJob job);

// Prints, in the same form, the records of killed receives that were added to the partial file
// and those that could not be.
void ReportRecovered(const CommandCall& call, const std::string& file,
                     const RecoveredRecords& recovered);

}  // namespace agk36::cli
