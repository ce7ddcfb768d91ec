#include "TemplateDocument.h"

#include <algorithm>
#include <cctype>
#include <filesystem>

#include "FilePath.h"
#include "FileStamp.h"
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

    // The template keeps its file name until another file has been loaded: the blocks stay
    // those of that file whatever happens here, and a Save must go on writing them there.
    const std::optional<std::string> chosen = prompts.AskOpenFileName(request);
    if (!chosen || chosen->empty()) {
        return false;
    }
    return OpenTemplateFile(t, prompts, *chosen);
}

bool OpenTemplateFile(Template& t, Prompts& prompts, const std::string& path) {
    const TemplateRead read = ReadTemplateFile(t, path);
    if (read.result == ReadResult::BadTag) {
        prompts.ShowError(Message(MessageId::FormatErrorIn, path));
    } else if (read.result == ReadResult::CannotOpen) {
        // Gone since the dialog, or a pipe or device that reading would wait on for ever.
        prompts.ShowError(Message(MessageId::CannotOpenTemplate, path, read.reason));
    }
    if (read.result != ReadResult::Loaded) {
        return false;
    }
    t.templateFileName = path;
    MarkUnchanged(t);
    t.savedFile = StampFile(t.templateFileName);
    return true;
}

namespace {

// Writes the template to its file name; after a good write the template counts as unchanged
// and the file's stamp is the one a later save compares with.
bool WriteToItsFile(Template& t, Message* whyNot) {
    WriteResult written = WriteTemplateFile(t, t.templateFileName);
    if (!written) {
        if (whyNot != nullptr) {
            *whyNot = std::move(written.reason);
        }
        return false;
    }
    MarkUnchanged(t);
    t.savedFile = StampFile(t.templateFileName);
    return true;
}

}  // namespace

bool SaveTemplate(Template& t, Prompts& prompts, Message* whyNot) {
    // A template that came from an English-edition file is never written back to it.
    if (t.templateFileName.empty() || HasEnglishEditionName(t.templateFileName)) {
        return SaveTemplateAs(t, prompts, whyNot);
    }
    // Someone else's changes are not thrown away without a word.
    if (FileChangedOnDisk(t) &&
        prompts.ShowMessage(Message(MessageId::ProgramCaption),
                            Message(MessageId::FileChangedOnDisk, t.templateFileName),
                            MessageIcon::Warning, MessageButtons::YesNo) != Answer::Yes) {
        return false;
    }
    return WriteToItsFile(t, whyNot);
}

bool SaveTemplateAs(Template& t, Prompts& prompts, Message* whyNot) {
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
    // The user chose this name and agreed to replace what is there.
    t.templateFileName = finalName;
    return WriteToItsFile(t, whyNot);
}

std::string DesignBytes(const TemplateBlocks& blocks) {
    TemplateBlocks design = blocks;
    for (MenuRecord& m : design.menus) {
        m.itemCount = 0;
        m.simCursor = 0;
        m.simTop = 0;
    }
    for (FormRecord& f : design.forms) {
        f.lastInputLine = 0;
        f.simLine = 0;
    }
    return TemplateFileBytes(design);
}

void MarkUnchanged(Template& t) {
    t.savedBytes = DesignBytes(t.blocks);
    t.templateModified = false;
}

void UpdateModified(Template& t) {
    t.templateModified = DesignBytes(t.blocks) != t.savedBytes;
}

bool FileChangedOnDisk(const Template& t) {
    if (t.templateFileName.empty() || !t.savedFile.exists) {
        return false;
    }
    const FileStamp now = StampFile(t.templateFileName);
    return now.exists && now != t.savedFile;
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
    t.templateFileName.clear();
    t.savedFile = {};
    ResetTemplate(t);
    MarkUnchanged(t);
}

}  // namespace agk36
