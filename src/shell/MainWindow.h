// The program's one window: caption-less, 180 x 400, entirely covered by the terminal picture.
// Every command reaches it as a command id (CommandIds.h), from the command menu it gives the
// picture, from the keys of the command table (Ctrl+N, Ctrl+O, Ctrl+S, Ctrl+E, Alt+F4), or
// posted when the simulator has nothing to run, and runs to its end before the next one starts.
// It guards the template against being thrown away unsaved.
#pragma once

#include <QPointer>
#include <QWidget>
#include <deque>
#include <functional>
#include <vector>

#include "CommandTable.h"
#include "seams/Prompts.h"
#include "template/Template.h"

namespace agk36::simqt {
class TerminalPicture;
}

class QShortcut;

namespace agk36::shell {

constexpr char kWindowTitle[] = "Application Generator";
constexpr int kWindowX = 200;
constexpr int kWindowY = 50;
constexpr int kWindowWidth = 180;
constexpr int kWindowHeight = 400;

// Features that other parts of the program provide; one that is not set does nothing.
struct CommandHandlers {
    std::function<void()> openEditorSheet;
    // After New and after an Open that loaded a file, before the editor sheet opens: whatever the
    // sheet's outcome, the simulator must not keep showing the template that was replaced.
    std::function<void()> templateReplaced;
    std::function<void()> openPortSettings;
    // Download to the terminal: through the infrared cradle or directly, the program or a
    // lookup data file.
    std::function<void(bool cradle, bool lookupFile)> download;
    std::function<void(bool cradle)> receiveData;
    // The several-terminals window.
    std::function<void()> severalTerminals;
    // The window is asked to close while a transfer runs: whether to stop it is asked there.
    std::function<void()> closeDuringTransfer;
    // The user's own data: spreadsheet data into a lookup file; a received data file's table.
    std::function<void()> importLookupData;
    std::function<void()> viewReceivedData;
};

class MainWindow : public QWidget {
    Q_OBJECT

public:
    MainWindow(Template& t, Prompts& prompts, QWidget* parent = nullptr);

    // The terminal picture; it covers the window exactly, gets the command menu, and the
    // commands chosen in that menu come here.
    void SetPicture(simqt::TerminalPicture* picture);
    void SetHandlers(CommandHandlers handlers) { handlers_ = std::move(handlers); }
    // Sets only the two entries of the user's own data.
    void SetDataHandlers(std::function<void()> importLookupData,
                         std::function<void()> viewReceivedData) {
        handlers_.importLookupData = std::move(importLookupData);
        handlers_.viewReceivedData = std::move(viewReceivedData);
    }
    // Sets only the transfer entries of the handlers.
    void SetTransferHandlers(std::function<void(bool, bool)> download,
                             std::function<void(bool)> receiveData,
                             std::function<void()> severalTerminals = {},
                             std::function<void()> closeDuringTransfer = {}) {
        handlers_.download = std::move(download);
        handlers_.receiveData = std::move(receiveData);
        handlers_.severalTerminals = std::move(severalTerminals);
        handlers_.closeDuringTransfer = std::move(closeDuringTransfer);
    }

    // Runs a command now; one that arrives while another runs waits for it to end. Ids not in
    // the command table do nothing.
    void RunCommand(int commandId);
    // Runs a command once the current event has been handled.
    void PostCommand(int commandId);
    // Opens a template file chosen without the Open dialog (the command line, the recent
    // files), as Open does: the save prompt first, then the file, then the editor sheet.
    void OpenFile(const QString& path);
    // Whether a command is being carried out (its dialogs are open).
    bool CommandRunning() const { return commandRunning_; }
    // Runs `work` as a command: after the current one, never while a transfer runs; the file's
    // state is shown again afterwards (commandFinished).
    void RunAsCommand(const std::function<void()>& work);

    // While a transfer runs, no command can start: the command menu's entries and the keys are
    // disabled, commands that arrive anyway are dropped (not kept for later), and a request to
    // close goes to the closeDuringTransfer handler instead of closing the window.
    void SetCommandsEnabled(bool enabled);
    bool CommandsEnabled() const { return commandsEnabled_; }

signals:
    // A command has run to its end (the template's file name or modified flag may have changed).
    void commandFinished();
    // Save or Save As wrote the template to `path`.
    void templateSaved(const QString& path);
    // The window is about to close.
    void closing();

protected:
    void closeEvent(QCloseEvent* event) override;

private:
    void CarryOut(int commandId);
    void OpenChosenFile(const std::string& path);
    void OpenEditorSheet();
    void TemplateReplaced();
    void ShowAbout();

    struct CommandKey {
        QShortcut* shortcut;
        EnabledRule enabled;
    };

    Template& template_;
    Prompts& prompts_;
    CommandHandlers handlers_;
    std::vector<CommandKey> commandKeys_;
    QPointer<CommandMenu> menu_;
    bool commandRunning_ = false;
    bool commandsEnabled_ = true;
    std::deque<std::function<void()>> waitingCommands_;
};

}  // namespace agk36::shell
