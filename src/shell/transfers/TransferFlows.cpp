/*
 * Carries a command from the template to its result in two steps. PrepareFlow copies the settings,
 * and for a program the built image, into a FlowRequest; Run then works from that request alone
 * and picks the dialog flow by its kind. Port, link and dialog flow stay in place between runs
 * until Release.
 */
#include "TransferFlows.h"

#include "ThreadObserver.h"
#include "link/PortTables.h"
#include "link/TerminalLink.h"
#include "link/TransferDialogs.h"

namespace agk36::shell {

FlowRequest PrepareFlow(TransferKind kind, bool cradle, Template& t) {
    FlowRequest request;
    request.kind = kind;
    const ComSettings& settings = t.blocks.comSettings;
    request.port.portName = kPortNames[static_cast<std::size_t>(SafePortIndex(settings.portIndex))];
    request.port.speedIndex = SafeSpeedIndex(settings.speedIndex);
    request.port.cradle = cradle;
    if (kind == TransferKind::Program) {
        request.image = BuildDownloadImage(t);
    }
    return request;
}

TransferFlows::TransferFlows() = default;
TransferFlows::~TransferFlows() = default;

void TransferFlows::Release() {
    // Reverse order of making: the dialog flow works on the link, and the link on the port's line
    // and clock.
    dialogs_.reset();
    link_.reset();
    port_.reset();
}

FlowEnd TransferFlows::Run(const FlowRequest& request, const TransferPortFactory& factory,
                           Prompts& prompts, ThreadObserver& observer) {
    // dialogs_ is set last, so it stands for all three. Later runs keep the first run's prompts
    // and observer in use until Release.
    if (!dialogs_) {
        port_ = factory();
        link_ = std::make_unique<TerminalLink>(port_->Line(), port_->Time(), observer);
        // Already on the transfer thread: every step runs where it is asked for.
        dialogs_ = std::make_unique<TransferDialogs>(*link_, prompts, RunStepDirectly);
    }
    FlowEnd end;
    switch (request.kind) {
        case TransferKind::Program:
            end.result = dialogs_->DownloadProgram(request.port, request.image);
            break;
        case TransferKind::LookupFile:
            end.result = dialogs_->DownloadLookupFile(request.port, request.lookup);
            break;
        case TransferKind::Receive:
            end.result = dialogs_->ReceiveData(request.port);
            break;
    }
    // A Cancelled outcome alone is not enough; the observer's cancel flag must be set too.
    end.cancelled = end.result.outcome == TransferOutcome::Cancelled && observer.CancelRequested();
    return end;
}

}  // namespace agk36::shell
