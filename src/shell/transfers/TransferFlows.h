// What each command does on the transfer thread: the link's dialog flow (which file, the retry
// question, the messages in their order) over the port that lives on that thread.
#pragma once

#include <memory>
#include <string>

#include "TransferPort.h"
#include "seams/Prompts.h"
#include "template/Template.h"

namespace agk36::shell {

class ThreadObserver;

enum class TransferKind { Program, LookupFile, Receive };

// What a command takes from the template, on the user-interface thread, before it starts.
struct FlowRequest {
    TransferKind kind = TransferKind::Program;
    bool cradle = false;
    Template snapshot;
};

// The program download builds the image here, in the template itself, so the image build's
// write-backs (normalised forms, each form's last input line, the block J marker) are made as a
// download always has made them.
FlowRequest PrepareFlow(TransferKind kind, bool cradle, Template& t);

// How a command ended, as far as the desktop program has more to say.
struct FlowEnd {
    bool cancelled = false;  // stopped by the user's Cancel
};

class TransferFlows {
public:
    TransferFlows();
    ~TransferFlows();

    // Runs one command to its end; on the transfer thread only. The port is made by `factory`
    // the first time.
    FlowEnd Run(const FlowRequest& request, const TransferPortFactory& factory, Prompts& prompts,
                ThreadObserver& observer);

    // Destroys the port (and the link); on the transfer thread, when it ends.
    void Release();

private:
    std::unique_ptr<TransferPort> port_;
    std::string lastLookupFile_;  // offered again by the next lookup download
};

}  // namespace agk36::shell
