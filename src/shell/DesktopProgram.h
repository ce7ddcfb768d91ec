// Everything the desktop program is made of, built in the order it needs: the template, the
// prompts, the clock, the simulator engine (which starts on the terminal's main menu), the main
// window and the terminal picture covering it, and what shows the file's state and keeps the
// zoom, language and window place between runs. main() makes one, restores the view and shows
// it.
#pragma once

#include <memory>
#include <optional>

#include "BesideNote.h"
#include "EditorPreview.h"
#include "FileState.h"
#include "MainWindow.h"
#include "QtPrompts.h"
#include "TemplateFileWatch.h"
#include "Translations.h"
#include "ViewController.h"
#include "data/DataCommands.h"
#include "editor/EditorPage.h"
#include "seams/Clock.h"
#include "simulator/Engine.h"
#include "template/Template.h"
#include "transfers/DesktopTransfers.h"

namespace agk36::simqt {
class SimulatorWidget;
}

namespace agk36::shell {

class DesktopProgram {
public:
    DesktopProgram();

    // The first time the program starts for this user, a note beside the terminal says that a
    // right click or F10 opens the command menu; the settings file remembers it was shown.
    void ShowFirstStartHint();
    const BesideNote* FirstStartHint() const { return hint_.get(); }

    // The remembered zoom, place and language (the command line's language first).
    void RestoreView(std::optional<Language> commandLineLanguage = std::nullopt);

    MainWindow& Window() { return window_; }
    simqt::SimulatorWidget& Picture() { return *picture_; }
    ViewController& View() { return *view_; }
    FileStatePresenter& FileStateView() { return *fileState_; }
    TemplateFileWatch& FileWatch() { return *fileWatch_; }
    EditorPreview& Preview() { return *preview_; }
    Template& TheTemplate() { return template_; }
    DesktopTransfers& Transfers() { return transfers_; }
    QtPrompts& GuiPrompts() { return prompts_; }
    DataCommands& Data() { return *data_; }

private:
    // The editor sheet over the main window; at its OK the simulator goes back to its main menu.
    void OpenEditor();
    // After New or Open: the simulator shows the new template from its main menu.
    void ShowReplacedTemplate();

    // The template lives for the whole run; every part works on this one.
    Template template_;
    QtPrompts prompts_;
    SystemClock clock_;
    sim::Engine engine_;
    Translations translations_;
    MainWindow window_;
    simqt::SimulatorWidget* picture_;  // owned by the window
    std::unique_ptr<FileStatePresenter> fileState_;
    std::unique_ptr<ViewController> view_;
    std::unique_ptr<TemplateFileWatch> fileWatch_;
    std::unique_ptr<EditorPreview> preview_;
    DesktopTransfers transfers_;
    DataCommands* data_;  // owned by the window
    std::unique_ptr<BesideNote> hint_;
    // What the dialogs of a cancelled editor sheet stored, for the next sheet's Undo.
    editor::KeptDialogSteps keptDialogSteps_;
};

// The settings key that remembers the first-start hint was shown.
constexpr char kCommandMenuHintKey[] = "hints/commandMenuShown";

}  // namespace agk36::shell
