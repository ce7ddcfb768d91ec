// A prompts fake for tests: records every message, answers questions and file dialogs from
// queues (then with a default), and records posted commands and opened files.
#pragma once

#include <deque>
#include <functional>
#include <string>
#include <vector>

#include "seams/Prompts.h"

namespace agk36::testing {

// A message as the program's own language (Chinese) words it, with the message it came from.
struct RecordedMessage {
    std::string caption;
    std::string text;
    MessageIcon icon;
    MessageButtons buttons;
    Message message;
};

// A file dialog as asked, its texts in the program's own language.
struct RecordedFilter {
    std::string description;
    std::string pattern;
};
struct RecordedFileDialog {
    std::string title;
    std::vector<RecordedFilter> filters;
    int selectedFilter = 0;
    std::string defaultExtension;
    bool fileMustExist = false;
    bool confirmOverwrite = false;
    std::string initialPath;

    explicit RecordedFileDialog(const FileDialogRequest& r)
        : title(ChineseText(r.title)),
          selectedFilter(r.selectedFilter),
          defaultExtension(r.defaultExtension),
          fileMustExist(r.fileMustExist),
          confirmOverwrite(r.confirmOverwrite),
          initialPath(r.initialPath) {
        for (const FileFilter& f : r.filters) {
            filters.push_back({ChineseText(f.description), f.pattern});
        }
    }
};

class ScriptedPrompts : public Prompts {
public:
    std::vector<RecordedMessage> messages;
    std::vector<RecordedFileDialog> openDialogs;
    std::vector<RecordedFileDialog> saveDialogs;
    std::vector<int> postedCommands;
    std::vector<std::string> openedFiles;

    std::deque<Answer> answers;                        // answers to questions, in order
    Answer defaultAnswer = Answer::Cancel;             // once the queue is empty
    std::deque<std::optional<std::string>> fileNames;  // nullopt: the user cancels
    // Called with each message as it is shown, before it is answered.
    std::function<void(const RecordedMessage&)> onMessage;

    std::function<void()> beforeMessage;  // called as each message box would open

    Answer ShowMessage(const Message& caption, const Message& text, MessageIcon icon,
                       MessageButtons buttons) override {
        if (beforeMessage) {
            beforeMessage();
        }
        messages.push_back({ChineseText(caption), ChineseText(text), icon, buttons, text});
        if (onMessage) {
            onMessage(messages.back());
        }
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
        openDialogs.emplace_back(request);
        return NextFileName();
    }
    std::optional<std::string> AskSaveFileName(const FileDialogRequest& request) override {
        saveDialogs.emplace_back(request);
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
