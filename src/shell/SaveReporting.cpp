#include "SaveReporting.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryFile>

#include "template/TemplateDocument.h"

namespace agk36::shell {

namespace {

QString Tr(const char* text) {
    return QCoreApplication::translate("SaveReporting", text);
}

// Passes everything on to the real prompts and notes whether the user turned the save down
// (cancelled the file dialog, or said No to replacing a file): that is not a failure.
class DeclineWatch final : public Prompts {
public:
    explicit DeclineWatch(Prompts& inner) : inner_(inner) {}
    bool declined = false;

    Answer ShowMessage(const Message& caption, const Message& text, MessageIcon icon,
                       MessageButtons buttons) override {
        const Answer a = inner_.ShowMessage(caption, text, icon, buttons);
        if (buttons != MessageButtons::Ok && a != Answer::Yes && a != Answer::Retry) {
            declined = true;
        }
        return a;
    }
    std::optional<std::string> AskOpenFileName(const FileDialogRequest& request) override {
        return inner_.AskOpenFileName(request);
    }
    std::optional<std::string> AskSaveFileName(const FileDialogRequest& request) override {
        auto name = inner_.AskSaveFileName(request);
        if (!name || name->empty()) {
            declined = true;
        }
        return name;
    }
    void PostCommand(int commandId) override { inner_.PostCommand(commandId); }
    void OpenInViewer(const std::string& path) override { inner_.OpenInViewer(path); }

private:
    Prompts& inner_;
};

SaveOutcome Save(Template& t, Prompts& prompts, bool saveAs) {
    DeclineWatch watch(prompts);
    const bool written = saveAs ? SaveTemplateAs(t, watch) : SaveTemplate(t, watch);
    if (written) {
        return SaveOutcome::Saved;
    }
    if (watch.declined || t.templateFileName.empty()) {
        return SaveOutcome::Cancelled;
    }
    const QString path = QString::fromStdString(t.templateFileName);
    prompts.ShowError(
        Message::Verbatim(SaveFailedMessage(path, WriteFailureReason(path)).toStdString()));
    return SaveOutcome::Failed;
}

}  // namespace

QString WriteFailureReason(const QString& path) {
    const QFileInfo info(path);
    if (info.exists()) {
        if (info.isDir()) {
            return Tr(QT_TRANSLATE_NOOP("SaveReporting", "这是一个文件夹"));
        }
        if (!info.isFile()) {
            return Tr(QT_TRANSLATE_NOOP("SaveReporting", "这不是一个普通文件"));
        }
        if (!(info.permissions() & (QFile::WriteOwner | QFile::WriteGroup | QFile::WriteOther))) {
            return Tr(QT_TRANSLATE_NOOP("SaveReporting", "文件是只读的"));
        }
        // Opening for appending changes nothing in the file; it only asks the system.
        QFile file(path);
        if (!file.open(QIODevice::WriteOnly | QIODevice::Append)) {
            return file.errorString();
        }
    }
    const QDir folder = info.absoluteDir();
    if (!folder.exists()) {
        return Tr(QT_TRANSLATE_NOOP("SaveReporting", "文件夹不存在: %1"))
            .arg(QDir::toNativeSeparators(folder.absolutePath()));
    }
    // The save writes a new file beside the old one first: try that, and let the system say why
    // it cannot.
    QTemporaryFile probe(folder.filePath(QStringLiteral(".agk36-probe-XXXXXX")));
    if (!probe.open()) {
        return probe.errorString();
    }
    return Tr(QT_TRANSLATE_NOOP("SaveReporting", "写入时出错 (磁盘可能已满)"));
}

QString SaveFailedMessage(const QString& path, const QString& reason) {
    return Tr(QT_TRANSLATE_NOOP("SaveReporting", "无法保存文件 %1:\n%2"))
        .arg(QDir::toNativeSeparators(path), reason);
}

SaveOutcome SaveWithReport(Template& t, Prompts& prompts, bool saveAs) {
    const SaveOutcome outcome = Save(t, prompts, saveAs);
    if (outcome == SaveOutcome::Saved) {
        t.templateModified = false;
    }
    return outcome;
}

bool ConfirmSaveBeforeDiscarding(Template& t, Prompts& prompts) {
    if (!t.templateModified) {
        return true;
    }
    switch (prompts.ShowMessage(Message(MessageId::ProgramCaption), Message(MessageId::SavePrompt),
                                MessageIcon::Warning, MessageButtons::YesNoCancel)) {
        case Answer::Yes:
            // A save the user turned down lets the command go on; a failed write does not, or
            // the changes would be lost right after the message about them.
            return Save(t, prompts, false) != SaveOutcome::Failed;
        case Answer::No:
            return true;
        default:
            return false;
    }
}

}  // namespace agk36::shell
