// Helpers shared by the subcommands: code page 936 texts to UTF-8, and prompts that print to
// stderr instead of showing dialogs.
#pragma once

#include <cstddef>
#include <deque>
#include <string>
#include <string_view>

#include "Commands.h"
#include "seams/Prompts.h"
#include "template/Records.h"

namespace agk36::cli {

// Code page 936 bytes to UTF-8.
std::string Cp936ToUtf8(std::string_view bytes);
// A fixed-size text field: its bytes up to the first zero (or the whole field), as UTF-8.
std::string FieldToUtf8(const Byte* field, std::size_t size);
template <std::size_t N>
std::string FieldToUtf8(const std::array<Byte, N>& field) {
    return FieldToUtf8(field.data(), N);
}

// Prints every message to stderr. Questions get the answers queued with QueueAnswer, then the
// given default; file dialogs get the queued file names, then nothing (cancelled).
class StderrPrompts : public Prompts {
public:
    Answer ShowMessage(const Message& caption, const Message& text, MessageIcon icon,
                       MessageButtons buttons) override;
    std::optional<std::string> AskOpenFileName(const FileDialogRequest& request) override;
    std::optional<std::string> AskSaveFileName(const FileDialogRequest& request) override;
    void PostCommand(int commandId) override;
    void OpenInViewer(const std::string& path) override;

    void QueueAnswer(Answer a) { answers_.push_back(a); }
    void QueueFileName(const std::string& path) { fileNames_.push_back(path); }
    void SetDefaultAnswer(Answer a) { defaultAnswer_ = a; }

private:
    std::deque<Answer> answers_;
    std::deque<std::string> fileNames_;
    Answer defaultAnswer_ = Answer::No;
};

}  // namespace agk36::cli

namespace agk36 {
struct Template;
}

namespace agk36::cli {

// Reads a template file as Open does, on top of the program-start template; on failure prints
// "agk36 CMD: FILE: reason" and returns false (the file cannot be read or its tag is refused).
bool LoadTemplateFile(const CommandCall& call, const std::string& path, Template& t);

// Writes bytes to an output file without ever leaving a half-written file; on failure prints
// "agk36 CMD: FILE: reason" and returns false.
bool WriteOutputFile(const CommandCall& call, const std::string& path, std::string_view bytes);

}  // namespace agk36::cli
