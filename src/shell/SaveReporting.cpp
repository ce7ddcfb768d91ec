#include "SaveReporting.h"

#include <QDir>

#include "template/TemplateDocument.h"

namespace agk36::shell {

namespace {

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
    Message whyNot;
    const bool written =
        saveAs ? SaveTemplateAs(t, watch, &whyNot) : SaveTemplate(t, watch, &whyNot);
    if (written) {
        return SaveOutcome::Saved;
    }
    if (watch.declined || t.templateFileName.empty()) {
        return SaveOutcome::Cancelled;
    }
    const QString path = QDir::toNativeSeparators(QString::fromStdString(t.templateFileName));
    prompts.ShowError(Message(MessageId::CannotSaveTemplate, path.toStdString(), whyNot));
    return SaveOutcome::Failed;
}

}  // namespace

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
