/*
 * Carries text and prompts between the subcommands and the console. Texts in code page 936 go
 * through Cp936ToUtf8, while StderrPrompts replaces dialogs with lines on stderr and replies taken
 * from two queues filled beforehand. The template and output helpers print their own failure
 * through CommandCall, so a command that gets false has only its exit status left to return.
 */
#include "CliSupport.h"

#include <QByteArray>
#include <QString>
#include <cstdio>

#include "Messages.h"
#include "seams/qt/Cp936Codec.h"
#include "template/FieldText.h"

namespace agk36::cli {

std::string Cp936ToUtf8(std::string_view bytes) {
    // The length is passed along, so a zero byte inside the text does not end it.
    return DecodeCp936(QByteArrayView(bytes.data(), static_cast<qsizetype>(bytes.size())))
        .toStdString();
}

std::string FieldToUtf8(const Byte* field, std::size_t size) {
    return Cp936ToUtf8(
        std::string_view(reinterpret_cast<const char*>(field), FieldTextLength(field, size)));
}

Answer StderrPrompts::ShowMessage(const Message& caption, const Message& text, MessageIcon /*icon*/,
                                  MessageButtons buttons) {
    const std::string captionLine = caption.empty() ? std::string() : MessageLine(caption);
    std::fprintf(stderr, "%s%s%s\n", captionLine.c_str(), captionLine.empty() ? "" : ": ",
                 MessageLine(text).c_str());
    // A message with just an OK button returns before the queue is touched, so queued answers line
    // up with real questions.
    if (buttons == MessageButtons::Ok) {
        return Answer::Ok;
    }
    if (!answers_.empty()) {
        const Answer a = answers_.front();
        answers_.pop_front();
        return a;
    }
    return defaultAnswer_;
}

std::optional<std::string> StderrPrompts::AskOpenFileName(const FileDialogRequest& /*request*/) {
    if (fileNames_.empty()) {
        return std::nullopt;
    }
    // The name is copied out first, because pop_front destroys the element that front refers to.
    std::string name = fileNames_.front();
    fileNames_.pop_front();
    return name;
}

// Open and save dialogs draw from one queue, so names must be queued in the order the dialogs will
// come up.
std::optional<std::string> StderrPrompts::AskSaveFileName(const FileDialogRequest& request) {
    return AskOpenFileName(request);
}

void StderrPrompts::PostCommand(int /*commandId*/) {}

void StderrPrompts::OpenInViewer(const std::string& /*path*/) {}

}  // namespace agk36::cli

#include "template/FileReplace.h"
#include "template/TemplateFile.h"

namespace agk36::cli {

bool LoadTemplateFile(const CommandCall& call, const std::string& path, Template& t) {
    const TemplateRead read = ReadTemplateFile(t, path);
    if (read.result == ReadResult::Loaded) {
        return true;
    }
    call.Fail(path, read.reason);
    return false;
}

bool WriteOutputFile(const CommandCall& call, const std::string& path, std::string_view bytes) {
    const WriteResult written = ReplaceFileContents(path, bytes);
    if (!written) {
        call.Fail(path, written.reason);
    }
    return written.ok;
}

}  // namespace agk36::cli
