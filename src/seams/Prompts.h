// Everything the program asks or tells the user goes through this one interface: the desktop
// program answers with Qt dialogs, the command-line program with its arguments and stderr, and
// tests with a scripted fake that records every message. Messages come as catalogue
// identifiers with their values; file names are UTF-8.
#pragma once

#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "Message.h"

namespace agk36 {

enum class MessageIcon { None, Information, Warning, Error, Question };
// YesNoSafeNo: Yes and No with No the default, for a question whose Yes sends or keeps data
// that may be wrong; Enter alone must not say Yes to it.
enum class MessageButtons { Ok, YesNo, YesNoCancel, RetryCancel, YesNoSafeNo };
enum class Answer { Ok, Yes, No, Cancel, Retry };

struct FileFilter {
    Message description;  // "中文版程序模板 (*.ATC)"
    std::string pattern;  // "*.ATC"; matched in any letter case
};

struct FileDialogRequest {
    Message title;  // empty: the dialog's own title
    std::vector<FileFilter> filters;
    int selectedFilter = 0;
    std::string defaultExtension;   // without the dot; empty for none
    bool fileMustExist = false;     // open dialogs
    bool confirmOverwrite = false;  // save dialogs
    std::string initialPath;        // the name the dialog offers first; empty for none
};

class Prompts {
public:
    virtual ~Prompts() = default;

    // A modal message box; returns the button chosen (Ok for a box with only OK).
    virtual Answer ShowMessage(const Message& caption, const Message& text, MessageIcon icon,
                               MessageButtons buttons) = 0;

    // A file dialog; nothing when the user cancels.
    virtual std::optional<std::string> AskOpenFileName(const FileDialogRequest& request) = 0;
    virtual std::optional<std::string> AskSaveFileName(const FileDialogRequest& request) = 0;

    // A command for the main window, carried out after the current one ends.
    virtual void PostCommand(int commandId) = 0;

    // Shows a file to the user in the system's viewer (the received data file).
    virtual void OpenInViewer(const std::string& path) = 0;

    // Convenience for the common error box: caption "错误", warning icon, OK.
    void ShowError(const Message& text) {
        ShowMessage(Message(MessageId::ErrorCaption), text, MessageIcon::Warning,
                    MessageButtons::Ok);
    }
};

}  // namespace agk36
