// What each command does on the transfer thread: the dialog flow of the link (which file, the
// retry question, the messages in their order) over the port of the command.
#pragma once

#include <string>

#include "link/TransferObserver.h"
#include "seams/Prompts.h"
#include "template/Template.h"

namespace agk36::shell {

class TransferPort;
class ThreadObserver;

enum class TransferKind { Program, LookupFile, Receive };

// How a command ended, as far as the desktop program has more to say.
struct FlowEnd {
    bool cancelled = false;
};

struct TransferFlows {
    // Runs one command to its end; called on the transfer thread only.
    FlowEnd Run(TransferKind kind, bool cradle, Template& t, TransferPort& port, Prompts& prompts,
                ThreadObserver& observer);

    // The lookup data file chosen last in this run of the program, offered again.
    std::string lastLookupFile;
};

}  // namespace agk36::shell
