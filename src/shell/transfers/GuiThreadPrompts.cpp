#include "GuiThreadPrompts.h"

#include <QMetaObject>
#include <QObject>
#include <QThread>

namespace agk36::shell {

GuiThreadPrompts::GuiThreadPrompts(Prompts& gui, QObject* context) : gui_(gui), context_(context) {}

GuiThreadPrompts::~GuiThreadPrompts() {
    Close();
}

void GuiThreadPrompts::Close() {
    std::lock_guard lock(gate_->mutex);
    gate_->closed = true;
    gate_->changed.notify_all();
}

template <typename Call>
bool GuiThreadPrompts::RunOnGui(Call call) {
    QObject* context = context_.data();
    if (context == nullptr) {
        return false;
    }
    if (QThread::currentThread() == context->thread()) {
        call();  // already on the user-interface thread
        return true;
    }
    std::shared_ptr<Gate> gate = gate_;
    auto done = std::make_shared<bool>(false);
    {
        std::lock_guard lock(gate->mutex);
        if (gate->closed) {
            return false;
        }
    }
    // Queued, not blocking-queued: the wait below also ends when the prompts are closed, so a
    // user-interface thread that is shutting down never waits on a transfer that waits on it.
    // If the context goes first, Qt drops the call.
    QMetaObject::invokeMethod(
        context,
        [call, gate, done] {
            {
                std::lock_guard lock(gate->mutex);
                if (gate->closed) {
                    return;
                }
            }
            call();
            std::lock_guard lock(gate->mutex);
            *done = true;
            gate->changed.notify_all();
        },
        Qt::QueuedConnection);
    std::unique_lock lock(gate->mutex);
    gate->changed.wait(lock, [&] { return *done || gate->closed; });
    return *done;
}

Answer GuiThreadPrompts::ShowMessage(const Message& caption, const Message& text, MessageIcon icon,
                                     MessageButtons buttons) {
    auto answer = std::make_shared<Answer>(Answer::Cancel);
    const bool answered = RunOnGui([this, answer, caption, text, icon, buttons] {
        *answer = gui_.ShowMessage(caption, text, icon, buttons);
    });
    if (!answered) {
        // Nobody can answer: neither Yes nor No, so the caller takes its cautious way (no new
        // attempt, and records it asked about are kept rather than thrown away).
        return buttons == MessageButtons::Ok ? Answer::Ok : Answer::Cancel;
    }
    return *answer;
}

std::optional<std::string> GuiThreadPrompts::AskOpenFileName(const FileDialogRequest& request) {
    auto name = std::make_shared<std::optional<std::string>>();
    if (!RunOnGui([this, name, request] { *name = gui_.AskOpenFileName(request); })) {
        return std::nullopt;
    }
    return *name;
}

std::optional<std::string> GuiThreadPrompts::AskSaveFileName(const FileDialogRequest& request) {
    auto name = std::make_shared<std::optional<std::string>>();
    if (!RunOnGui([this, name, request] { *name = gui_.AskSaveFileName(request); })) {
        return std::nullopt;
    }
    return *name;
}

void GuiThreadPrompts::PostCommand(int commandId) {
    RunOnGui([this, commandId] { gui_.PostCommand(commandId); });
}

void GuiThreadPrompts::OpenInViewer(const std::string& path) {
    RunOnGui([this, path] { gui_.OpenInViewer(path); });
}

}  // namespace agk36::shell
