// The desktop program's prompts: message boxes and file dialogs owned by the main window, posted
// commands queued to the main window, and the system's viewer for files.
#pragma once

#include <QPointer>
#include <QWidget>
#include <functional>

#include "seams/Prompts.h"

namespace agk36::shell {

class QtPrompts final : public Prompts {
public:
    // Every box and dialog is modal and owned by `owner` (the main window).
    void SetOwner(QWidget* owner) { owner_ = owner; }
    // Where posted commands go; the sink is expected to queue them.
    void SetCommandSink(std::function<void(int)> sink) { commandSink_ = std::move(sink); }
    // What shows a received data file: the program's own table of its records. Without one
    // the system's viewer opens the file, and when none can start the user is told where the
    // file is.
    void SetViewer(std::function<void(const std::string&)> viewer) { viewer_ = std::move(viewer); }

    Answer ShowMessage(const Message& caption, const Message& text, MessageIcon icon,
                       MessageButtons buttons) override;
    std::optional<std::string> AskOpenFileName(const FileDialogRequest& request) override;
    std::optional<std::string> AskSaveFileName(const FileDialogRequest& request) override;
    void PostCommand(int commandId) override;
    void OpenInViewer(const std::string& path) override;

private:
    QPointer<QWidget> owner_;
    std::function<void(int)> commandSink_;
    std::function<void(const std::string&)> viewer_;
};

}  // namespace agk36::shell
