#include "DesktopProgram.h"

#include <QCoreApplication>
#include <QMenu>
#include <QTimer>

#include "CommandIds.h"
#include "HelpWindow.h"
#include "editor/ComSettingDialog.h"
#include "editor/EditorSheet.h"
#include "settings/UserSettings.h"
#include "simulator/qt/SimulatorWidget.h"
#include "template/FormRules.h"
#include "template/TemplateDocument.h"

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
    handlers.openPortSettings = [this] {
        editor::RunComSettingDialog(template_, &window_);
        // The port settings are saved with the template: a change makes it modified.
        UpdateModified(template_);
    };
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

    preview_ = std::make_unique<EditorPreview>(*picture_, clock_);
    fileWatch_ = std::make_unique<TemplateFileWatch>(template_, prompts_, window_,
                                                     [this] { ShowReplacedTemplate(); });
    QObject::connect(&window_, &MainWindow::commandFinished, fileWatch_.get(),
                     &TemplateFileWatch::Follow);
}

void DesktopProgram::OpenEditor() {
    editor::EditorContext context{
        template_,
        [this](int systemMenuCount) {
            engine_.SetSystemMenuCount(systemMenuCount);
            picture_->SendToEngine(sim::key::kBackToMainMenu);
        },
        [this](const editor::PreviewRequest& request) { preview_->Show(request); },
        &keptDialogSteps_};
    // The sheet stands beside the terminal, which shows what the page being edited would show.
    editor::EditorSheet sheet(std::move(context), &window_);
    QObject::connect(&sheet, &editor::EditorSheet::helpRequested, &sheet,
                     [&sheet] { HelpWindow::Open(&sheet, QStringLiteral("designing.html")); });
    sheet.PlaceBeside(window_.frameGeometry());
    preview_->SetSheetArea(sheet.frameGeometry());
    sheet.Refresh();
    sheet.exec();
    preview_->End();
}

void DesktopProgram::ShowReplacedTemplate() {
    // The system menu's size follows lookup file 1 of the new template; the template itself
    // changes only at the sheet's OK, so the size is taken from a copy.
    Template copy = template_;
    engine_.SetSystemMenuCount(DeriveContinuations(copy));
    picture_->SendToEngine(sim::key::kBackToMainMenu);
}

void DesktopProgram::ShowFirstStartHint() {
    QSettings settings = UserSettings();
    if (settings.value(QLatin1String(kCommandMenuHintKey)).toBool()) {
        return;
    }
    settings.setValue(QLatin1String(kCommandMenuHintKey), true);
    hint_ = std::make_unique<BesideNote>(&window_);
    hint_->setObjectName(QStringLiteral("firstStartHint"));
    hint_->ShowText(QCoreApplication::translate(
        "agk36::shell::DesktopProgram",
        "在终端上按鼠标右键或按 F10，打开命令菜单：新建、打开、编辑、传输等所有命令都在那里。F1 "
        "打开帮助。"));
    // Gone once the menu opens, or after a while.
    BesideNote* hint = hint_.get();
    if (QMenu* menu = picture_->CommandMenu()) {
        QObject::connect(menu, &QMenu::aboutToShow, hint, &QWidget::hide);
    }
    QTimer::singleShot(30000, hint, &QWidget::hide);
}

void DesktopProgram::RestoreView(std::optional<Language> commandLineLanguage) {
    view_->Restore(commandLineLanguage);
}

}  // namespace agk36::shell
