#include "TransferFlows.h"

#include "ThreadObserver.h"
#include "TransferPort.h"
#include "link/ProgramImage.h"
#include "link/TerminalLink.h"

namespace agk36::shell {

namespace {

// Offers the lookup file chosen last and notes the new choice.
class RememberingPrompts final : public Prompts {
public:
    RememberingPrompts(Prompts& inner, std::string& lastLookupFile)
        : inner_(inner), last_(lastLookupFile) {}
    Answer ShowMessage(const std::string& caption, const std::string& text, MessageIcon icon,
                       MessageButtons buttons) override {
        return inner_.ShowMessage(caption, text, icon, buttons);
    }
    std::optional<std::string> AskOpenFileName(const FileDialogRequest& request) override {
        FileDialogRequest r = request;
        if (r.initialPath.empty()) {
            r.initialPath = last_;
        }
        std::optional<std::string> name = inner_.AskOpenFileName(r);
        if (name) {
            last_ = *name;
        }
        return name;
    }
    std::optional<std::string> AskSaveFileName(const FileDialogRequest& request) override {
        return inner_.AskSaveFileName(request);
    }
    void PostCommand(int commandId) override { inner_.PostCommand(commandId); }
    void OpenInViewer(const std::string& path) override { inner_.OpenInViewer(path); }

private:
    Prompts& inner_;
    std::string& last_;
};

}  // namespace

FlowRequest PrepareFlow(TransferKind kind, bool cradle, Template& t) {
    if (kind == TransferKind::Program) {
        BuildProgramImage(t);
    }
    return FlowRequest{kind, cradle, t};
}

TransferFlows::TransferFlows() = default;
TransferFlows::~TransferFlows() = default;

void TransferFlows::Release() {
    port_.reset();
}

FlowEnd TransferFlows::Run(const FlowRequest& request, const TransferPortFactory& factory,
                           Prompts& prompts, ThreadObserver& observer) {
    if (!port_) {
        port_ = factory();
    }
    RememberingPrompts remembering(prompts, lastLookupFile_);
    TerminalLink link(port_->Line(), port_->Time(), remembering, observer);
    Template t = request.snapshot;
    switch (request.kind) {
        case TransferKind::Program:
            link.DownloadToTerminal(t, request.cradle, false);
            break;
        case TransferKind::LookupFile:
            link.DownloadToTerminal(t, request.cradle, true);
            break;
        case TransferKind::Receive:
            link.ReceiveData(t, request.cradle);
            break;
    }
    return FlowEnd{};
}

}  // namespace agk36::shell
