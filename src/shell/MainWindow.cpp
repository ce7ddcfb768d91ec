#include "MainWindow.h"

#include <QCloseEvent>
#include <QShortcut>

#include "AboutBox.h"
#include "SaveReporting.h"
#include "simulator/qt/BodyArtwork.h"
#include "simulator/qt/ProgramIcon.h"
#include "simulator/qt/TerminalPicture.h"
#include "template/TemplateDocument.h"

namespace agk36::shell {

MainWindow::MainWindow(Template& t, Prompts& prompts, QWidget* parent)
    : QWidget(parent, Qt::Window | Qt::FramelessWindowHint), template_(t), prompts_(prompts) {
    setObjectName(QStringLiteral("AGK36"));
    setWindowTitle(QString::fromUtf8(kWindowTitle));
    setWindowIcon(simqt::ProgramIcon());
    setFixedSize(kWindowWidth, kWindowHeight);
    move(kWindowX, kWindowY);
    setMask(simqt::BodyRegion());

    // The keys of the command table: they work while this window or the picture has the focus,
    // and not while a modal dialog is open, since the window is not active then.
    for (const MenuEntry& entry : CommandMenuEntries()) {
        if (entry.kind != EntryKind::kCommand || !entry.keys) {
            continue;
        }
        auto* shortcut = new QShortcut(QKeySequence(*entry.keys), this);
        shortcut->setContext(Qt::WindowShortcut);
        connect(shortcut, &QShortcut::activated, this, [this, id = entry.id] { RunCommand(id); });
        commandKeys_.push_back({shortcut, entry.enabled});
    }
}

void MainWindow::SetPicture(simqt::TerminalPicture* picture) {
    picture->setParent(this);
    picture->setGeometry(0, 0, kWindowWidth, kWindowHeight);
    picture->setFocusPolicy(Qt::StrongFocus);
    picture->setFocus();
    picture->show();
    auto menu = CreateCommandMenu(picture);
    menu_ = menu.get();
    menu_->ApplyRules(!commandsEnabled_);
    picture->SetCommandMenu(std::move(menu));
    connect(picture, &simqt::TerminalPicture::commandChosen, this, &MainWindow::RunCommand);
}

void MainWindow::PostCommand(int commandId) {
    QMetaObject::invokeMethod(
        this, [this, commandId] { RunCommand(commandId); }, Qt::QueuedConnection);
}

void MainWindow::SetCommandsEnabled(bool enabled) {
    commandsEnabled_ = enabled;
    const bool transferRunning = !enabled;
    // The keys that are not commands (the zoom's) are out of use while a transfer runs too.
    for (QShortcut* shortcut : findChildren<QShortcut*>()) {
        shortcut->setEnabled(enabled);
    }
    for (const CommandKey& key : commandKeys_) {
        key.shortcut->setEnabled(IsEnabled(key.enabled, transferRunning));
    }
    if (menu_) {
        menu_->ApplyRules(transferRunning);
    }
}

void MainWindow::RunCommand(int commandId) {
    if (!commandsEnabled_) {
        return;
    }
    if (commandRunning_) {
        // Dialogs run their own event loops: a command posted meanwhile starts only when the
        // current one has ended.
        waitingCommands_.push_back(commandId);
        return;
    }
    commandRunning_ = true;
    CarryOut(commandId);
    while (!waitingCommands_.empty()) {
        const int next = waitingCommands_.front();
        waitingCommands_.pop_front();
        CarryOut(next);
    }
    commandRunning_ = false;
    emit commandFinished();
}

void MainWindow::CarryOut(int commandId) {
    switch (commandId) {
        case command::kNew:
            if (!ConfirmSaveBeforeDiscarding(template_, prompts_)) {
                return;
            }
            NewTemplate(template_);
            TemplateReplaced();
            OpenEditorSheet();
            return;
        case command::kOpen:
            if (!ConfirmSaveBeforeDiscarding(template_, prompts_)) {
                return;
            }
            if (OpenTemplate(template_, prompts_)) {
                TemplateReplaced();
                OpenEditorSheet();
            }
            return;
        case command::kSave:
        case command::kSaveAs:
            // A failed write is reported with its reason; a success is confirmed in passing.
            if (SaveWithReport(template_, prompts_, commandId == command::kSaveAs) ==
                SaveOutcome::Saved) {
                emit templateSaved(QString::fromStdString(template_.templateFileName));
            }
            return;
        case command::kExit:
            close();
            return;
        case command::kEdit:
            OpenEditorSheet();
            return;
        case command::kPortSettings:
            if (handlers_.openPortSettings) {
                handlers_.openPortSettings();
            }
            return;
        case command::kDownloadProgram:
        case command::kDownloadProgramCradle:
        case command::kDownloadLookup:
        case command::kDownloadLookupCradle:
            if (handlers_.download) {
                const bool cradle = commandId == command::kDownloadProgramCradle ||
                                    commandId == command::kDownloadLookupCradle;
                const bool lookup = commandId == command::kDownloadLookup ||
                                    commandId == command::kDownloadLookupCradle;
                handlers_.download(cradle, lookup);
            }
            return;
        case command::kReceiveData:
        case command::kReceiveDataCradle:
            if (handlers_.receiveData) {
                handlers_.receiveData(commandId == command::kReceiveDataCradle);
            }
            return;
        case command::kSeveralTerminals:
            if (handlers_.severalTerminals) {
                handlers_.severalTerminals();
            }
            return;
        case command::kImportLookupData:
            if (handlers_.importLookupData) {
                handlers_.importLookupData();
            }
            return;
        case command::kViewReceivedData:
            if (handlers_.viewReceivedData) {
                handlers_.viewReceivedData();
            }
            return;
        case command::kAbout:
            ShowAbout();
            return;
        default:
            return;
    }
}

void MainWindow::OpenEditorSheet() {
    if (handlers_.openEditorSheet) {
        handlers_.openEditorSheet();
    }
}

void MainWindow::TemplateReplaced() {
    if (handlers_.templateReplaced) {
        handlers_.templateReplaced();
    }
}

void MainWindow::ShowAbout() {
    AboutBox box(this);
    box.exec();
}

void MainWindow::closeEvent(QCloseEvent* event) {
    if (!commandsEnabled_) {
        // A transfer runs: it holds the port and may hold records the terminal has deleted.
        // Whether to stop it is asked; the window closes once it has stopped.
        event->ignore();
        if (handlers_.closeDuringTransfer) {
            handlers_.closeDuringTransfer();
        }
        return;
    }
    // Yes saves (and the window closes even when its dialog was cancelled, but not when the
    // write failed), No closes, Cancel keeps everything as it was.
    if (ConfirmSaveBeforeDiscarding(template_, prompts_)) {
        emit closing();
        event->accept();
    } else {
        event->ignore();
    }
}

}  // namespace agk36::shell
