#include "TransferFlows.h"

#include "ThreadObserver.h"
#include "TransferPort.h"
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

FlowEnd TransferFlows::Run(TransferKind kind, bool cradle, Template& t, TransferPort& port,
                           Prompts& prompts, ThreadObserver& observer) {
    RememberingPrompts remembering(prompts, lastLookupFile);
    TerminalLink link(port.Line(), port.Time(), remembering, observer);
    switch (kind) {
        case TransferKind::Program:
            link.DownloadToTerminal(t, cradle, false);
            break;
        case TransferKind::LookupFile:
            link.DownloadToTerminal(t, cradle, true);
            break;
        case TransferKind::Receive:
            link.ReceiveData(t, cradle);
            break;
    }
    return FlowEnd{};
}

}  // namespace agk36::shell
