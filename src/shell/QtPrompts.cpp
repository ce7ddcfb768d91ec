/*
 * Shows the program's messages and questions as modal Qt boxes and dialogs and hands the answers
 * back in the program's own types. A message passes through the icon and button mappings, and the
 * button pressed is mapped back together with the button set it came from. Both file dialogs take
 * the same path: filters and offered name first, then the last folder used for that kind of file,
 * then the dialog itself, and after a choice the folder is stored for next time. Posted commands
 * and files to view go to callbacks when these are set.
 */
#include "QtPrompts.h"

#include <QCoreApplication>
#include <QDesktopServices>
#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QMessageBox>
#include <QProcess>
#include <QSettings>
#include <QUrl>

#include "FileDialogFilters.h"
#include "seams/qt/MessageTranslation.h"

#include "settings/UserSettings.h"

namespace agk36::shell {

namespace {

// None, and a value outside the enumeration, leaves the switch and gives a box without an icon.
QMessageBox::Icon ToQtIcon(MessageIcon icon) {
    switch (icon) {
        case MessageIcon::Information:
            return QMessageBox::Information;
        case MessageIcon::Warning:
            return QMessageBox::Warning;
        case MessageIcon::Error:
            return QMessageBox::Critical;
        case MessageIcon::Question:
            return QMessageBox::Question;
        case MessageIcon::None:
            break;
    }
    return QMessageBox::NoIcon;
}

// YesNoSafeNo shows the same two buttons as YesNo; the difference is the default button, which
// ShowMessage sets.
QMessageBox::StandardButtons ToQtButtons(MessageButtons buttons) {
    switch (buttons) {
        case MessageButtons::YesNo:
        case MessageButtons::YesNoSafeNo:
            return QMessageBox::Yes | QMessageBox::No;
        case MessageButtons::YesNoCancel:
            return QMessageBox::Yes | QMessageBox::No | QMessageBox::Cancel;
        case MessageButtons::RetryCancel:
            return QMessageBox::Retry | QMessageBox::Cancel;
        case MessageButtons::Ok:
            break;
    }
    return QMessageBox::Ok;
}

// The button set counts only when the value is none of the five buttons handled here. An unknown
// value from a RetryCancel box, for example, becomes Cancel, so it is never taken as consent to go
// on.
Answer FromQtButton(int button, MessageButtons buttons) {
    switch (button) {
        case QMessageBox::Yes:
            return Answer::Yes;
        case QMessageBox::No:
            return Answer::No;
        case QMessageBox::Retry:
            return Answer::Retry;
        case QMessageBox::Ok:
            return Answer::Ok;
        case QMessageBox::Cancel:
            return Answer::Cancel;
        default:
            // Closed without a button: a box with a Cancel button counts it as Cancel, a
            // yes-or-no box as No, a box with only OK as OK.
            if (buttons == MessageButtons::Ok) {
                return Answer::Ok;
            }
            return buttons == MessageButtons::YesNo || buttons == MessageButtons::YesNoSafeNo
                       ? Answer::No
                       : Answer::Cancel;
    }
}

// Applies the parts of a request that opening and saving share. An empty field leaves Qt's own
// setting in place. The filters must be set before one of them can be selected.
void SetUp(QFileDialog& dialog, const FileDialogRequest& request) {
    if (!request.title.empty()) {
        dialog.setWindowTitle(TranslatedText(request.title));
    }
    const QStringList filters = NameFilters(request.filters);
    dialog.setOption(QFileDialog::HideNameFilterDetails, true);
    dialog.setNameFilters(filters);
    // The index counts from zero. With three filters 0 to 2 select one, while -1 or 3 is passed
    // over and the first filter stays selected.
    if (request.selectedFilter >= 0 && request.selectedFilter < filters.size()) {
        dialog.selectNameFilter(filters[request.selectedFilter]);
    }
    if (!request.defaultExtension.empty()) {
        dialog.setDefaultSuffix(QString::fromStdString(request.defaultExtension));
    }
    if (!request.initialPath.empty()) {
        dialog.selectFile(QString::fromStdString(request.initialPath));
    }
}

// Each kind of file (templates, lookup data, received data) has the folder it was last opened
// from or saved to, kept in the settings by the pattern of the dialog's first filter.
QString FolderKey(const FileDialogRequest& request) {
    QString kind = request.filters.empty() ? QStringLiteral("any")
                                           : QString::fromStdString(request.filters[0].pattern);
    // Stars and dots are taken out to make a plain key: "*.txt" gives files/lastFolder/txt, while
    // "*.*" becomes empty and gives files/lastFolder/any. Opening and saving share a folder when
    // their first patterns are equal, so changing a request's first filter also changes which
    // folder is found.
    kind.remove(QLatin1Char('*')).remove(QLatin1Char('.'));
    return QStringLiteral("files/lastFolder/") + (kind.isEmpty() ? QStringLiteral("any") : kind);
}

void StartInLastFolder(QFileDialog& dialog, const FileDialogRequest& request) {
    if (!request.initialPath.empty()) {
        return;  // the name offered names its folder
    }
    const QString folder = UserSettings().value(FolderKey(request)).toString();
    // Nothing stored yet reads as an empty string, and QDir takes an empty path as the current
    // directory, so existence alone would not be enough. A folder that has since gone is passed
    // over too.
    if (!folder.isEmpty() && QDir(folder).exists()) {
        dialog.setDirectory(folder);
    }
}

// Cancelling and an empty selection both come back as no value, so callers have one case to test.
std::optional<std::string> Run(QFileDialog& dialog) {
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty()) {
        return std::nullopt;
    }
    return dialog.selectedFiles().constFirst().toStdString();
}

// Stores the folder part alone: choosing /data/a.txt stores /data under the key that
// StartInLastFolder reads.
void RememberFolder(const FileDialogRequest& request, const std::string& chosen) {
    QSettings settings = UserSettings();
    settings.setValue(FolderKey(request), QFileInfo(QString::fromStdString(chosen)).absolutePath());
}

}  // namespace

Answer QtPrompts::ShowMessage(const Message& caption, const Message& text, MessageIcon icon,
                              MessageButtons buttons) {
    // owner_ is a QPointer and reads as null once the window is destroyed; the box then opens
    // without a parent.
    QMessageBox box(ToQtIcon(icon), TranslatedText(caption), TranslatedText(text),
                    ToQtButtons(buttons), owner_);
    box.setObjectName(QStringLiteral("messageBox"));
    if (buttons == MessageButtons::YesNoSafeNo) {
        // Enter now answers No. For the other sets the default button is left to Qt.
        box.setDefaultButton(QMessageBox::No);
    }
    return FromQtButton(box.exec(), buttons);
}

std::optional<std::string> QtPrompts::AskOpenFileName(const FileDialogRequest& request) {
    QFileDialog dialog(owner_);
    dialog.setObjectName(QStringLiteral("openDialog"));
    dialog.setAcceptMode(QFileDialog::AcceptOpen);
    // ExistingFile makes the dialog refuse a name that is not there; AnyFile lets such a name
    // through to the caller.
    dialog.setFileMode(request.fileMustExist ? QFileDialog::ExistingFile : QFileDialog::AnyFile);
    SetUp(dialog, request);
    StartInLastFolder(dialog, request);
    std::optional<std::string> chosen = Run(dialog);
    // A cancelled dialog leaves the stored folder as it was.
    if (chosen) {
        RememberFolder(request, *chosen);
    }
    return chosen;
}

std::optional<std::string> QtPrompts::AskSaveFileName(const FileDialogRequest& request) {
    QFileDialog dialog(owner_);
    dialog.setObjectName(QStringLiteral("saveDialog"));
    dialog.setAcceptMode(QFileDialog::AcceptSave);
    dialog.setFileMode(QFileDialog::AnyFile);
    // The option switches the question off, hence the negation of the request's flag.
    dialog.setOption(QFileDialog::DontConfirmOverwrite, !request.confirmOverwrite);
    SetUp(dialog, request);
    StartInLastFolder(dialog, request);
    // Only an existing folder is taken: a name typed into a folder that is not there would
    // otherwise close the dialog and save nothing. The dialog comes back with the name kept.
    for (;;) {
        std::optional<std::string> chosen = Run(dialog);
        if (!chosen) {
            return std::nullopt;
        }
        const QFileInfo info(QString::fromStdString(*chosen));
        // The folder is remembered only here, once it is known to exist, so a mistyped one never
        // reaches the settings.
        if (info.absoluteDir().exists()) {
            RememberFolder(request, *chosen);
            return chosen;
        }
        QMessageBox box(
            QMessageBox::Warning, TranslatedText(Message(MessageId::SaveAsCaption)),
            QCoreApplication::translate("QtPrompts", "文件夹不存在:\n%1\n请选择一个已有的文件夹。")
                .arg(QDir::toNativeSeparators(info.absolutePath())),
            QMessageBox::Ok, owner_);
        box.setObjectName(QStringLiteral("missingFolderBox"));
        box.exec();
        QString folder = info.absolutePath();
        // Climbs to the nearest folder that exists: for /data/a/b with only /data present it tries
        // /data/a/b, then /data/a, and stops at /data. A root is its own parent, so without the
        // comparison a missing drive would keep the loop running forever.
        while (!QDir(folder).exists()) {
            const QString up = QFileInfo(folder).absolutePath();
            if (up == folder) {
                break;
            }
            folder = up;
        }
        dialog.setDirectory(folder);
        // The bare name is selected, not the full path, which would point the dialog back at the
        // missing folder.
        dialog.selectFile(info.fileName());
    }
}

// Without a sink the command is dropped.
void QtPrompts::PostCommand(int commandId) {
    if (commandSink_) {
        commandSink_(commandId);
    }
}

void QtPrompts::OpenInViewer(const std::string& path) {
    // A viewer that is set takes over completely: the system is not tried after it, even if it
    // shows nothing.
    if (viewer_) {
        viewer_(path);
        return;
    }
    const QString file = QString::fromStdString(path);
#ifdef Q_OS_WIN
    // Notepad, with the path as its one argument; no command interpreter is involved.
    const bool started = QProcess::startDetached(QStringLiteral("notepad.exe"), {file});
#else
    const bool started = QDesktopServices::openUrl(QUrl::fromLocalFile(file));
#endif
    // This tells only whether a program was launched, not whether it could show the file.
    if (!started) {
        const QString text =
            QCoreApplication::translate("QtPrompts", "没有可以打开这个文件的程序。数据文件在：\n%1")
                .arg(QDir::toNativeSeparators(file));
        ShowMessage(Message(MessageId::ReceiveCaption), Message::Verbatim(text.toStdString()),
                    MessageIcon::Information, MessageButtons::Ok);
    }
}

}  // namespace agk36::shell
