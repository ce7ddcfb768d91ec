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

namespace agk36::cli {

struct LinkCommandLine {
    std::vector<std::string> positional;
    LinkOverrides overrides;
    bool cradle = false;
    int retries = 0;           // Yes answers to the retry question
    std::string templatePath;  // empty: the program-start template
};

// The options of a transfer command as the front end parsed them; prints the problem and the
// usage and returns nothing when a value is wrong.
std::optional<LinkCommandLine> LinkCommandLineFrom(const CommandCall& call);

// The template a transfer command works with: the one named by path, or the program-start
// template when path is empty. False after an error message.
bool LoadLinkTemplate(const CommandCall& call, const std::string& path, Template& t);

// Shows a transfer's progress on stderr: the download in steps of ten percent, the receive
// count every 100 records.
class StderrTransferObserver : public TransferObserver {
public:
    void ShowProgress() override;
    void SetProgress(int position) override;
    void HideProgress() override;
    void ShowReceiveStatus(ReceiveStatusMode mode, int count) override;

private:
    int shownStep_ = -1;
};

// Runs body with a terminal link on the real serial line (Qt Serial Port), the system clock
// and the given prompts; returns what body returns.
int WithSerialLink(Prompts& prompts, const LinkCommandLine& commandLine,
                   const std::function<int(TerminalLink&)>& body);

}  // namespace agk36::cli
