// What each command does on the transfer thread: the link's dialog flow (which file, the retry
// question, the messages in their order) over the port and the link that live on that thread.
#pragma once

#include <memory>
#include <string>

#include "TransferPort.h"
#include "link/TransferDialogs.h"
#include "link/TransferResult.h"
#include "seams/Prompts.h"
#include "template/ProgramImage.h"
#include "template/Template.h"

namespace agk36 {
class TerminalLink;
class TransferDialogs;
}  // namespace agk36

namespace agk36::shell {

class ThreadObserver;

enum class TransferKind { Program, LookupFile, Receive };

// What a command takes from the template, on the user-interface thread, before it starts.
struct FlowRequest {
    TransferKind kind = TransferKind::Program;
    PortChoice port;
    ProgramImage image{};          // the program download's
    LookupDownloadRequest lookup;  // the lookup download's: the file, when chosen, and layout
};

// The port from the communication settings (COMn, its speed) and the cradle flag. The program
// download builds its image here, in the template itself, so the image build's write-backs
// (normalised forms, each form's last input line, the block J marker) are made as a download
// always has made them.
FlowRequest PrepareFlow(TransferKind kind, bool cradle, Template& t);

// How a command ended, as far as the desktop program has more to say.
struct FlowEnd {
    TransferResult result;
    bool cancelled = false;  // stopped by the user's Cancel (not a cancelled file dialog)
};

class TransferFlows {
public:
    TransferFlows();
    ~TransferFlows();

    // Runs one command to its end; on the transfer thread only. The port, the link and its
    // dialog flow are made the first time (the port by `factory`) and kept: the link keeps its
    // line settings and the lookup file chosen last from one command to the next.
    FlowEnd Run(const FlowRequest& request, const TransferPortFactory& factory, Prompts& prompts,
                ThreadObserver& observer);

    // Destroys the dialog flow, the link and the port; on the transfer thread, when it ends.
    void Release();

private:
    std::unique_ptr<TransferPort> port_;
    std::unique_ptr<TerminalLink> link_;
    std::unique_ptr<TransferDialogs> dialogs_;
};

}  // namespace agk36::shell
