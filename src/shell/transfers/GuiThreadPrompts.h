// The prompts as a transfer's own thread sees them: every question, message and file dialog is
// handed to the user-interface thread, which shows it with the program's real prompts, while the
// transfer thread waits for the answer. The user-interface thread never waits for the transfer
// thread here, so the two cannot block each other; and once the prompts are closed (the program
// is going away) every call returns at once with no answer (Cancel, no file), which the
// transfers take the cautious way.
#pragma once

#include <QPointer>
#include <condition_variable>
#include <memory>
#include <mutex>

#include "seams/Prompts.h"

class QObject;

namespace agk36::shell {

class GuiThreadPrompts final : public Prompts {
public:
    // `gui` is the real prompts; `context` an object of the user-interface thread that lives at
    // least as long as the calls are served.
    GuiThreadPrompts(Prompts& gui, QObject* context);
    ~GuiThreadPrompts() override;

    // From the user-interface thread: calls waiting for an answer return with the cautious one,
    // and later calls get it at once.
    void Close();

    Answer ShowMessage(const Message& caption, const Message& text, MessageIcon icon,
                       MessageButtons buttons) override;
    std::optional<std::string> AskOpenFileName(const FileDialogRequest& request) override;
    std::optional<std::string> AskSaveFileName(const FileDialogRequest& request) override;
    void PostCommand(int commandId) override;
    void OpenInViewer(const std::string& path) override;

private:
    struct Gate {
        std::mutex mutex;
        std::condition_variable changed;
        bool closed = false;
    };

    // Runs `call` on the user-interface thread and waits for it (or for Close). True when it ran
    // to its end.
    template <typename Call>
    bool RunOnGui(Call call);

    Prompts& gui_;
    QPointer<QObject> context_;
    std::shared_ptr<Gate> gate_ = std::make_shared<Gate>();
};

}  // namespace agk36::shell
