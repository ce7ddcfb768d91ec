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
    bool dialogCancelled = false;  // the file dialog, rather than a question, was turned down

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
            dialogCancelled = true;
        }
        return name;
    }
    void PostCommand(int commandId) override { inner_.PostCommand(commandId); }
    void OpenInViewer(const std::string& path) override { inner_.OpenInViewer(path); }

private:
    Prompts& inner_;
};

// dialogCancelled, when given, tells whether a turned-down save ended at the file dialog.
SaveOutcome Save(Template& t, Prompts& prompts, bool saveAs, bool* dialogCancelled = nullptr) {
    DeclineWatch watch(prompts);
    Message whyNot;
    const bool written =
        saveAs ? SaveTemplateAs(t, watch, &whyNot) : SaveTemplate(t, watch, &whyNot);
    if (written) {
        return SaveOutcome::Saved;
    }
    if (watch.declined || t.templateFileName.empty()) {
        if (dialogCancelled != nullptr) {
            *dialogCancelled = watch.dialogCancelled || t.templateFileName.empty();
        }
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
        case Answer::Yes: {
            // The user asked for the changes to be kept: the command goes on only once they
            // are written. A failed write stops it (the message about it has been shown); so
            // does a cancelled file dialog. No to writing over a file that changed on disk
            // leaves the other program's version there and offers another name instead.
            bool dialogCancelled = false;
            const SaveOutcome outcome = Save(t, prompts, false, &dialogCancelled);
            if (outcome != SaveOutcome::Cancelled) {
                return outcome == SaveOutcome::Saved;
            }
            return !dialogCancelled && Save(t, prompts, true) == SaveOutcome::Saved;
        }
        case Answer::No:
            return true;
        default:
            return false;
    }
}

}  // namespace agk36::shell
