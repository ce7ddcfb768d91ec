// What the transfer commands share: their options (--port, --speed, --cradle, --retries,
// --template), the progress they print, and running a transfer on the real serial line.
#pragma once

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "Commands.h"
#include "link/LegacyTerminalLink.h"
#include "link/TransferObserver.h"

namespace agk36::cli {

struct LinkCommandLine {
    std::vector<std::string> positional;
    LinkOverrides overrides;
    bool cradle = false;
    int retries = 0;           // Yes answers to the retry question
    std::string templatePath;  // empty: the program-start template
};

struct LinkOptionsAllowed {
    bool retries = false;
    bool templateFile = false;
};

// Parses the arguments of a transfer command; prints the problem and the usage line and
// returns nothing when they are wrong.
std::optional<LinkCommandLine> ParseLinkCommandLine(const Args& args, const char* command,
                                                    const char* usage, std::size_t positional,
                                                    LinkOptionsAllowed allowed);

// The template a transfer command works with: the one named by path, or the program-start
// template when path is empty. False after an error message.
bool LoadLinkTemplate(const std::string& path, Template& t);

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
