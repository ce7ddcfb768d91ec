#include "DesktopProgram.h"

#include "CommandIds.h"
#include "editor/ComSettingDialog.h"
#include "editor/EditorSheet.h"
#include "simulator/qt/SimulatorWidget.h"
#include "template/FormRules.h"

namespace agk36::shell {

DesktopProgram::DesktopProgram()
    : template_(ProgramStartTemplate()),
      engine_(template_, clock_, prompts_),
      window_(template_, prompts_),
      picture_(new simqt::SimulatorWidget(engine_)),
      transfers_(template_, prompts_, &window_) {
    prompts_.SetOwner(&window_);
    prompts_.SetCommandSink([this](int id) { window_.PostCommand(id); });
    // Nothing to run: the user was told so, and New follows once the current command has ended.
    engine_.SetNewTemplateRequest([this] { prompts_.PostCommand(command::kNew); });
    window_.SetPicture(picture_);

    CommandHandlers handlers;
    handlers.openEditorSheet = [this] { OpenEditor(); };
    handlers.templateReplaced = [this] { ShowReplacedTemplate(); };
    handlers.openPortSettings = [this] { editor::RunComSettingDialog(template_, &window_); };
    window_.SetHandlers(std::move(handlers));
    ConnectTransfers(window_, transfers_);

    // The user's own data. A lookup download is checked against the open template's layout.
    data_ = new DataCommands(template_, prompts_, &window_);
    data_->SetLookupDownloader([this](bool cradle, LookupDownloadRequest lookup) {
        transfers_.DownloadLookupFile(cradle, std::move(lookup));
    });
    window_.SetDataHandlers([this] { data_->ImportLookupData(); },
                            [this] { data_->ViewReceivedData(); });
    // The lookup download goes through the data commands first (which lookup layout to check).
    window_.SetTransferHandlers(
        [this](bool cradle, bool lookupFile) {
            if (!lookupFile) {
                transfers_.Download(cradle, false);
            } else if (std::optional<LookupDownloadRequest> lookup = data_->ChooseLookupCheck()) {
                transfers_.DownloadLookupFile(cradle, std::move(*lookup));
            }
        },
        [this](bool cradle) { transfers_.Receive(cradle); },
        [this] { transfers_.OpenSeveralTerminals(); }, [this] { transfers_.AskToStopAndQuit(); });
    QObject::connect(&transfers_, &DesktopTransfers::runningChanged, data_,
                     [this](bool running) { data_->SetTransferRunning(running); });
    // At the end of a receive the records are offered as a table.
    prompts_.SetViewer([this](const std::string& path) { data_->ShowRecords(path); });

    fileState_ = std::make_unique<FileStatePresenter>(&window_, picture_, template_);
    view_ = std::make_unique<ViewController>(&window_, picture_, translations_);
    QObject::connect(&window_, &MainWindow::commandFinished, fileState_.get(),
                     &FileStatePresenter::Refresh);
    QObject::connect(&window_, &MainWindow::templateSaved, fileState_.get(),
                     &FileStatePresenter::ShowSaved);
    QObject::connect(&window_, &MainWindow::closing, view_.get(),
                     &ViewController::RememberPosition);
}

void DesktopProgram::OpenEditor() {
    editor::EditorContext context{template_, [this](int systemMenuCount) {
                                      engine_.SetSystemMenuCount(systemMenuCount);
                                      picture_->SendToEngine(sim::key::kBackToMainMenu);
                                  }};
    editor::OpenEditorSheet(&window_, std::move(context));
}

void DesktopProgram::ShowReplacedTemplate() {
    // The system menu's size follows lookup file 1 of the new template; the template itself
    // changes only at the sheet's OK, so the size is taken from a copy.
    Template copy = template_;
    engine_.SetSystemMenuCount(DeriveContinuations(copy));
    picture_->SendToEngine(sim::key::kBackToMainMenu);
}

void DesktopProgram::RestoreView(std::optional<Language> commandLineLanguage) {
    view_->Restore(commandLineLanguage);
}

}  // namespace agk36::shell
