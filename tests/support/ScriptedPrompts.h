// A prompts fake for tests: records every message, answers questions and file dialogs from
// queues (then with a default), and records posted commands and opened files.
#pragma once

#include <deque>
#include <string>
#include <vector>

#include "seams/Prompts.h"

namespace agk36::testing {

struct RecordedMessage {
    std::string caption;
    std::string text;
    MessageIcon icon;
    MessageButtons buttons;
};

class ScriptedPrompts : public Prompts {
public:
    std::vector<RecordedMessage> messages;
    std::vector<FileDialogRequest> openDialogs;
    std::vector<FileDialogRequest> saveDialogs;
    std::vector<int> postedCommands;
    std::vector<std::string> openedFiles;

    std::deque<Answer> answers;                        // answers to questions, in order
    Answer defaultAnswer = Answer::Cancel;             // once the queue is empty
    std::deque<std::optional<std::string>> fileNames;  // nullopt: the user cancels

    Answer ShowMessage(const std::string& caption, const std::string& text, MessageIcon icon,
                       MessageButtons buttons) override {
        messages.push_back({caption, text, icon, buttons});
        if (buttons == MessageButtons::Ok) {
            return Answer::Ok;
        }
        if (answers.empty()) {
            return defaultAnswer;
        }
        const Answer a = answers.front();
        answers.pop_front();
        return a;
    }
    std::optional<std::string> AskOpenFileName(const FileDialogRequest& request) override {
        openDialogs.push_back(request);
        return NextFileName();
    }
    std::optional<std::string> AskSaveFileName(const FileDialogRequest& request) override {
        saveDialogs.push_back(request);
        return NextFileName();
    }
    void PostCommand(int commandId) override { postedCommands.push_back(commandId); }
    void OpenInViewer(const std::string& path) override { openedFiles.push_back(path); }

private:
    std::optional<std::string> NextFileName() {
        if (fileNames.empty()) {
            return std::nullopt;
        }
        auto name = fileNames.front();
        fileNames.pop_front();
        return name;
    }
};

}  // namespace agk36::testing
