#include "TemplateDocument.h"

#include <algorithm>
#include <cctype>
#include <filesystem>

#include "FilePath.h"
#include "TemplateFile.h"

namespace agk36 {

namespace {

constexpr char kAtcExtension[] = ".ATC";

bool EndsWithIgnoringCase(const std::string& text, const std::string& end) {
    if (text.size() < end.size()) {
        return false;
    }
    return std::equal(end.begin(), end.end(), text.end() - static_cast<long>(end.size()),
                      [](char a, char b) {
                          return std::tolower(static_cast<unsigned char>(a)) ==
                                 std::tolower(static_cast<unsigned char>(b));
                      });
}

// Save As appends ".ATC" after the dialog asked about the typed name; when the final name is
// taken too, the user is asked again before it is replaced.
bool ConfirmReplacingAppendedName(const std::string& finalName, Prompts& prompts) {
    std::error_code ec;
    if (!std::filesystem::exists(PathFromUtf8(finalName), ec)) {
        return true;
    }
    return prompts.ShowMessage(Message(MessageId::SaveAsCaption),
                               Message(MessageId::ReplaceAppendedName, finalName),
                               MessageIcon::Warning, MessageButtons::YesNo) == Answer::Yes;
}

}  // namespace

std::string WithAtcExtension(const std::string& path) {
    return EndsWithIgnoringCase(path, kAtcExtension) ? path : path + kAtcExtension;
}

bool OpenTemplate(Template& t, Prompts& prompts) {
    FileDialogRequest request;
    request.filters = {{Message(MessageId::AtcFilter), kAtcFilterPattern},
                       {Message(MessageId::AtxFilter), kAtxFilterPattern}};
    request.selectedFilter = 0;
    request.fileMustExist = true;

    t.templateFileName.clear();
    const std::optional<std::string> chosen = prompts.AskOpenFileName(request);
    if (!chosen || chosen->empty()) {
        return false;
    }
    const TemplateRead read = ReadTemplateFile(t, *chosen);
    if (read.result == ReadResult::BadTag) {
        prompts.ShowError(Message(MessageId::FormatError));
    } else if (read.result == ReadResult::CannotOpen) {
        // Gone since the dialog, or a pipe or device that reading would wait on for ever.
        prompts.ShowError(Message(MessageId::CannotOpenTemplate, *chosen, read.reason));
    }
    if (read.result != ReadResult::Loaded) {
        return false;
    }
    t.templateFileName = *chosen;
    t.templateModified = false;
    return true;
}

bool SaveTemplate(Template& t, Prompts& prompts) {
    // A template that came from an English-edition file is never written back to it.
    if (t.templateFileName.empty() || HasEnglishEditionName(t.templateFileName)) {
        return SaveTemplateAs(t, prompts);
    }
    return WriteTemplateFile(t, t.templateFileName).ok;
}

bool SaveTemplateAs(Template& t, Prompts& prompts) {
    FileDialogRequest request;
    request.filters = {{Message(MessageId::SaveFilter), kAtcFilterPattern}};
    request.defaultExtension = "ATC";
    request.confirmOverwrite = true;

    const std::optional<std::string> chosen = prompts.AskSaveFileName(request);
    if (!chosen || chosen->empty()) {
        return false;
    }
    const std::string finalName = WithAtcExtension(*chosen);
    if (finalName != *chosen && !ConfirmReplacingAppendedName(finalName, prompts)) {
        return false;
    }
    t.templateFileName = finalName;
    return SaveTemplate(t, prompts);
}

bool ConfirmDiscardOrSave(Template& t, Prompts& prompts) {
    if (!t.templateModified) {
        return true;
    }
    switch (prompts.ShowMessage(Message(MessageId::ProgramCaption), Message(MessageId::SavePrompt),
                                MessageIcon::Warning, MessageButtons::YesNoCancel)) {
        case Answer::Yes:
            SaveTemplate(t, prompts);  // the command goes on even when the save failed
            return true;
        case Answer::No:
            return true;
        default:
            return false;
    }
}

void NewTemplate(Template& t) {
    t.templateModified = false;
    t.templateFileName.clear();
    ResetTemplate(t);
}

}  // namespace agk36
