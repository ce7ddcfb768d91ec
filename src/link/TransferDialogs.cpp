#include "TransferDialogs.h"

#include <filesystem>
#include <system_error>

#include "LookupFile.h"

namespace agk36 {

namespace {

std::string AbsolutePath(const std::string& path) {
    std::error_code ec;
    const std::filesystem::path absolute = std::filesystem::absolute(path, ec);
    return ec ? path : absolute.string();
}

bool EndsTheCommand(TransferOutcome outcome) {
    // Nothing to try again: the port is gone, the user stopped, or the file itself is wrong.
    return outcome == TransferOutcome::PortLost || outcome == TransferOutcome::Cancelled ||
           outcome == TransferOutcome::FileUnreadable ||
           outcome == TransferOutcome::NotARegularFile || outcome == TransferOutcome::LineTooLong ||
           outcome == TransferOutcome::NotText || outcome == TransferOutcome::RecordsDoNotFit;
}

}  // namespace

TransferResult RunStepDirectly(const TransferStep& step) {
    return step();
}

TransferDialogs::TransferDialogs(TerminalLink& link, Prompts& prompts, TransferRunner runner)
    : link_(link), prompts_(prompts), runner_(std::move(runner)) {}

void TransferDialogs::ShowFailure(const TransferResult& result, bool receive) {
    const Message kErrorCaption(MessageId::ErrorCaption);
    switch (result.outcome) {
        case TransferOutcome::Done:
        case TransferOutcome::Cancelled:  // the user's own doing: nothing to tell
            break;
        case TransferOutcome::SettingsRefused:
            if (!receive) {  // the receive says nothing here
                prompts_.ShowMessage(kErrorCaption, result.reason, MessageIcon::Warning,
                                     MessageButtons::Ok);
            }
            break;
        case TransferOutcome::NothingReceived:
            break;  // said below
        case TransferOutcome::PortLost:
        case TransferOutcome::CradleNotFound:
            prompts_.ShowMessage(kErrorCaption, result.reason, MessageIcon::Warning,
                                 MessageButtons::Ok);
            break;
        default:
            // The receive's messages come without an icon, the downloads' with the warning.
            prompts_.ShowMessage(kErrorCaption, result.reason,
                                 receive ? MessageIcon::None : MessageIcon::Warning,
                                 MessageButtons::Ok);
            break;
    }
    if (receive && (result.outcome == TransferOutcome::NothingReceived ||
                    result.outcome == TransferOutcome::RequestTimedOut ||
                    result.outcome == TransferOutcome::CannotGetThrough)) {
        prompts_.ShowMessage(Message(MessageId::ReceiveCaption),
                             Message(MessageId::NothingReceived), MessageIcon::None,
                             MessageButtons::Ok);
    }
    if (!result.keptPath.empty()) {
        prompts_.ShowMessage(Message(MessageId::ReceiveCaption),
                             Message(MessageId::PartialKept, result.count, result.keptPath),
                             MessageIcon::None, MessageButtons::Ok);
    }
}

TransferResult TransferDialogs::RunDownload(const PortChoice& port, const TransferStep& attempt) {
    TransferResult result = runner_([&] { return link_.OpenDownloadPort(port); });
    if (!result.ok()) {
        ShowFailure(result, false);
        return result;
    }
    for (;;) {
        result = runner_(attempt);
        if (result.ok()) {
            prompts_.ShowMessage(Message(MessageId::DownloadDoneCaption),
                                 Message(MessageId::DownloadDone), MessageIcon::Warning,
                                 MessageButtons::Ok);
            break;
        }
        ShowFailure(result, false);
        if (EndsTheCommand(result.outcome)) {
            break;
        }
        const Answer again = prompts_.ShowMessage(Message(MessageId::ErrorCaption),
                                                  Message(MessageId::RetryQuestion),
                                                  MessageIcon::Question, MessageButtons::YesNo);
        if (again != Answer::Yes) {
            break;
        }
    }
    runner_([&] {
        link_.CloseDownloadPort();
        return TransferResult{};
    });
    return result;
}

TransferResult TransferDialogs::DownloadProgram(const PortChoice& port, const ProgramImage& image) {
    return RunDownload(port, [&] { return link_.SendProgram(image); });
}

TransferResult TransferDialogs::DownloadLookupFile(const PortChoice& port,
                                                   const LookupDownloadRequest& lookup) {
    std::string path = lookup.path;
    if (path.empty()) {
        FileDialogRequest request;
        request.filters = {{Message(MessageId::LookupFilesFilter), "*.TXT"},
                           {Message(MessageId::AllFilesFilter), "*.*"}};
        request.selectedFilter = 0;
        request.defaultExtension = "TXT";
        request.fileMustExist = true;
        request.initialPath = lastLookupFile_;
        const std::optional<std::string> name = prompts_.AskOpenFileName(request);
        if (!name) {
            return Failure(TransferOutcome::Cancelled, {});
        }
        path = *name;
    }
    lastLookupFile_ = path;
    LookupFileOptions options;
    options.encoding = lookup.encoding;
    options.layout = lookup.layout;
    data::PreparedLookupData prepared;
    // A big file takes a while to read and convert: off the caller's thread like the transfer.
    TransferResult checked = runner_([&] { return PrepareLookupFile(path, options, prepared); });
    if (checked.outcome == TransferOutcome::RecordsDoNotFit) {
        // The same count, lookup file and list, asked as a question.
        Message question = checked.reason;
        question.id = MessageId::LookupMisfitsQuestion;
        if (prompts_.ShowMessage(Message(MessageId::ErrorCaption), question, MessageIcon::Question,
                                 MessageButtons::YesNo) != Answer::Yes) {
            return checked;
        }
    } else if (!checked.ok()) {
        ShowFailure(checked, false);
        return checked;
    }
    return RunDownload(port, [&] { return link_.SendLookupFile(prepared); });
}

TransferResult TransferDialogs::ReceiveData(const PortChoice& port) {
    FileDialogRequest request;
    request.filters = {{Message(MessageId::DataFilesFilter), "*.TXT"},
                       {Message(MessageId::AllFilesFilter), "*.*"}};
    request.selectedFilter = 0;
    request.defaultExtension = "TXT";
    request.confirmOverwrite = true;
    const std::optional<std::string> path = prompts_.AskSaveFileName(request);  // empty each time
    if (!path) {
        return Failure(TransferOutcome::Cancelled, {});
    }
    const TransferResult result = runner_([&] { return link_.ReceiveData(port, *path); });
    if (result.ok()) {
        if (prompts_.ShowMessage(Message(MessageId::ReceiveCaption),
                                 Message(MessageId::ReceiveDoneQuestion, result.count),
                                 MessageIcon::None, MessageButtons::YesNo) == Answer::Yes) {
            prompts_.OpenInViewer(AbsolutePath(*path));
        }
        return result;
    }
    ShowFailure(result, true);
    return result;
}

}  // namespace agk36
