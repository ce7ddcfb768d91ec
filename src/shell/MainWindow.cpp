#include "MainWindow.h"

#include <QCloseEvent>
#include <QFileInfo>
#include <QShortcut>

#include "AboutBox.h"
#include "HelpWindow.h"
#include "RecentFiles.h"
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
    // As the menu's commands: once the menu has closed.
    connect(menu_, &CommandMenu::recentFileChosen, this, &MainWindow::OpenFile,
            Qt::QueuedConnection);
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
    RunAsCommand([this, commandId] { CarryOut(commandId); });
}

void MainWindow::OpenFile(const QString& path) {
    RunAsCommand([this, file = path.toStdString()] {
        if (ConfirmSaveBeforeDiscarding(template_, prompts_)) {
            OpenChosenFile(file);
        }
    });
}

void MainWindow::RunAsCommand(const std::function<void()>& work) {
    if (!commandsEnabled_) {
        return;
    }
    if (commandRunning_) {
        // Dialogs run their own event loops: a command posted meanwhile starts only when the
        // current one has ended.
        waitingCommands_.push_back(work);
        return;
    }
    commandRunning_ = true;
    work();
    while (!waitingCommands_.empty()) {
        const std::function<void()> next = waitingCommands_.front();
        waitingCommands_.pop_front();
        next();
    }
    commandRunning_ = false;
    emit commandFinished();
}

void MainWindow::OpenChosenFile(const std::string& path) {
    if (!OpenTemplateFile(template_, prompts_, path)) {
        // A file that is gone stays out of the recent files; one that could not be read now
        // (a folder not mounted yet) stays in.
        if (!QFileInfo::exists(QString::fromStdString(path))) {
            RemoveRecentFile(QString::fromStdString(path));
        }
        return;
    }
    AddRecentFile(QString::fromStdString(template_.templateFileName));
    TemplateReplaced();
    OpenEditorSheet();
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
                AddRecentFile(QString::fromStdString(template_.templateFileName));
                TemplateReplaced();
                OpenEditorSheet();
            }
            return;
        case command::kSave:
        case command::kSaveAs:
            // A failed write is reported with its reason; a success is confirmed in passing.
            if (SaveWithReport(template_, prompts_, commandId == command::kSaveAs) ==
                SaveOutcome::Saved) {
                AddRecentFile(QString::fromStdString(template_.templateFileName));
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
        case command::kHelp:
            HelpWindow::Open(this);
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
    // Yes saves and closes once the changes are written (a failed write, a cancelled dialog or
    // No to writing over a changed file keeps the window with them), No closes, Cancel keeps
    // everything as it was.
    if (ConfirmSaveBeforeDiscarding(template_, prompts_)) {
        emit closing();
        event->accept();
    } else {
        event->ignore();
    }
}

}  // namespace agk36::shell
