/*
 * Leads a user through a download or a receive: asks for the file, runs the link's calls through
 * runner_, and shows what came of them. Prompts are made between runner steps and not inside them,
 * so a runner may use another thread for the link while the questions stay on the caller's. The
 * steps capture local variables by reference and their results are used at once, so a runner must
 * not return before its step has ended. Downloads share RunDownload for opening, retrying and
 * closing; a receive is one step, with a second one when records are held.
 */
#include "TransferDialogs.h"

#include <filesystem>
#include <system_error>

#include "LookupFile.h"
#include "template/FileCheck.h"
#include "template/FilePath.h"

namespace agk36 {

namespace {

std::string AbsolutePath(const std::string& path) {
    // The error_code form does not throw on a file system error; the path as given is then used
    // instead.
    std::error_code ec;
    const std::filesystem::path absolute = std::filesystem::absolute(PathFromUtf8(path), ec);
    return ec ? path : Utf8FromPath(absolute);
}

// An outcome missing from this list, such as TerminalNotReady, leads RunDownload to the retry
// question.
bool EndsTheCommand(TransferOutcome outcome) {
    // Nothing to try again: the port is gone, the user stopped, or the file itself is wrong.
    return outcome == TransferOutcome::PortLost || outcome == TransferOutcome::Cancelled ||
           outcome == TransferOutcome::FileUnreadable ||
           outcome == TransferOutcome::NotARegularFile || outcome == TransferOutcome::LineTooLong ||
           outcome == TransferOutcome::NotText || outcome == TransferOutcome::RecordsDoNotFit;
}

}  // namespace

// Runs the step on the caller's own thread, so prompts and transfer take turns there.
TransferResult RunStepDirectly(const TransferStep& step) {
    return step();
}

TransferDialogs::TransferDialogs(TerminalLink& link, Prompts& prompts, TransferRunner runner)
    : link_(link), prompts_(prompts), runner_(std::move(runner)) {}

// May show up to three messages in a row: the reason, the note that nothing was received, and
// where records were kept. A receive that ends with RequestTimedOut gets its reason from the
// default case and then the note; one that ends with NothingReceived gets the note alone.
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
    // Runs for every outcome, Done and Cancelled included, and shows nothing unless keptPath is
    // set.
    ShowKept(result);
}

void TransferDialogs::ShowKept(const TransferResult& result) {
    if (result.keptPath.empty()) {
        return;
    }
    const Message kept = KeptRecordsMessage(result);
    // A filled keptProblem turns the plain message into a warning.
    prompts_.ShowMessage(Message(MessageId::ReceiveCaption), kept,
                         result.keptProblem.empty() ? MessageIcon::None : MessageIcon::Warning,
                         MessageButtons::Ok);
}

void TransferDialogs::ShowRecovered(const RecoveredRecords& recovered) {
    for (const Message& message : RecoveredMessages(recovered)) {
        prompts_.ShowMessage(Message(MessageId::ReceiveCaption), message,
                             message.id == MessageId::RecoveredKept ? MessageIcon::Information
                                                                    : MessageIcon::Warning,
                             MessageButtons::Ok);
    }
}

// The port stays open from the first step to the last, also while the retry question waits for its
// answer. Opening, each attempt and closing are separate runner steps, which leaves room for the
// prompts between them.
TransferResult TransferDialogs::RunDownload(const PortChoice& port, const TransferStep& attempt) {
    TransferResult result = runner_([&] { return link_.OpenDownloadPort(port); });
    // A failed open returns without the closing step, since the link has not marked the port as
    // open.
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
        // Tested after the failure is shown but before the question, so a lost port is told and
        // not asked about, while a cancel ends without a word.
        if (EndsTheCommand(result.outcome)) {
            break;
        }
        const Answer again = prompts_.ShowMessage(Message(MessageId::ErrorCaption),
                                                  Message(MessageId::RetryQuestion),
                                                  MessageIcon::Question, MessageButtons::YesNo);
        // Any answer but Yes ends the loop, so a question closed without an answer does not start
        // another attempt.
        if (again != Answer::Yes) {
            break;
        }
    }
    // Closing goes through the runner too, because the thread that runs the transfers is the one
    // that works with the serial line. After a lost port or a cancel the link finds it closed and
    // does nothing. The empty result only satisfies the step's type; the last attempt's result is
    // the one returned.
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
    // A path given by the caller skips the file dialog.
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
    // Remembered before the file is checked, so the next dialog starts from this choice even when
    // the file is refused, and also when the path came from the caller.
    lastLookupFile_ = path;
    LookupFileOptions options;
    options.encoding = lookup.encoding;
    options.layout = lookup.layout;
    options.importCommand = lookup.importCommand;
    // Filled by the checking step and read again by each attempt, so it has to outlive RunDownload
    // below.
    data::PreparedLookupData prepared;
    // A big file takes a while to read and convert: off the caller's thread like the transfer,
    // and told.
    TransferResult checked = runner_([&] {
        link_.observer().EnterPhase(TransferPhase::CheckingFile);
        return PrepareLookupFile(path, options, prepared);
    });
    if (checked.outcome == TransferOutcome::RecordsDoNotFit) {
        // The same count, lookup file and list, asked as a question.
        Message question = checked.reason;
        // Only the id changes; the arguments of the reason stay and fill the question's text.
        question.id = MessageId::LookupMisfitsQuestion;
        if (prompts_.ShowMessage(Message(MessageId::ErrorCaption), question, MessageIcon::Question,
                                 MessageButtons::YesNoSafeNo) != Answer::Yes) {
            // No ShowFailure here, as the question has already told of the misfit. A Yes goes on
            // to RunDownload with prepared as the check left it, without preparing the file again.
            return checked;
        }
    } else if (checked.reason.id == MessageId::LookupIsSpreadsheet && lookup.offerImport) {
        // Nothing is sent; the import that makes lookup records of it is offered.
        if (prompts_.ShowMessage(
                Message(MessageId::ErrorCaption),
                Message(MessageId::LookupIsSpreadsheetQuestion, lookup.importCommand),
                MessageIcon::Question, MessageButtons::YesNo) == Answer::Yes) {
            lookup.offerImport(path);
        }
        // Returned whichever way the offer was answered: the outcome stays the failed check, and
        // the port was never opened.
        return checked;
    } else if (!checked.ok()) {
        // A spreadsheet comes here as well when offerImport is not set, and is then told as an
        // ordinary failure.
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
    // A file that is there already is asked about here: the records may be added to it.
    request.confirmOverwrite = false;
    const std::optional<std::string> path = prompts_.AskSaveFileName(request);  // empty each time
    if (!path) {
        return Failure(TransferOutcome::Cancelled, {});
    }
    ExistingData existing = ExistingData::Replace;
    // Only an existing file without a ReadableFileProblem is asked about. Otherwise existing stays
    // Replace and the link's own checks on the target decide.
    if (PathExists(*path) && !ReadableFileProblem(*path)) {
        switch (prompts_.ShowMessage(Message(MessageId::ReceiveCaption),
                                     Message(MessageId::AppendOrReplaceQuestion, *path),
                                     MessageIcon::Question, MessageButtons::YesNoCancel)) {
            case Answer::Yes:
                existing = ExistingData::Append;
                break;
            case Answer::No:
                break;
            // Cancel, or no choice at all, ends here before the port is opened, so the terminal
            // sends nothing.
            default:
                return Failure(TransferOutcome::Cancelled, {});
        }
    }
    // Hold leaves the records of a stopped receive undecided, which is what makes the question
    // further down possible.
    TransferResult result =
        runner_([&] { return link_.ReceiveData(port, *path, CancelledRecords::Hold, existing); });
    // What earlier receives that were killed had left is told first: it happened first.
    ShowRecovered(result.recovered);
    if (result.ok()) {
        if (prompts_.ShowMessage(Message(MessageId::ReceiveCaption),
                                 Message(MessageId::ReceiveDoneQuestion, result.count),
                                 MessageIcon::None, MessageButtons::YesNo) == Answer::Yes) {
            // Made absolute so that the viewer does not depend on the current directory to find
            // the file.
            prompts_.OpenInViewer(AbsolutePath(*path));
        }
        return result;
    }
    // Has to come before ShowFailure, which says nothing about a cancel and would leave the held
    // records without a question.
    if (result.recordsHeld) {
        // Stopped by the user after records were acknowledged: one question, and the partial
        // file is only written when the answer is Yes. A question nobody could answer (the
        // program is closing) keeps them: the terminal may have deleted them already.
        const Answer keep = prompts_.ShowMessage(
            Message(MessageId::ReceiveCaption),
            Message(MessageId::CancelledKeepQuestion, result.count, result.partialPath),
            MessageIcon::Question, MessageButtons::YesNo);
        if (keep == Answer::No) {
            runner_([&] {
                link_.DropHeldRecords();
                return TransferResult{};
            });
            // result dates from before the drop, so its flag is cleared by hand; otherwise the
            // caller would believe records are still waiting.
            result.recordsHeld = false;
            return result;
        }
        // Replaces the result with the one that says where the records went. Success is not
        // announced, since the question already named the partial file; only a problem is shown.
        result = runner_([&] { return link_.KeepHeldRecords(); });
        if (!result.keptProblem.empty()) {
            ShowKept(result);
        }
        return result;
    }
    // A cancel before any record was acknowledged also ends here, and silently. A failure after
    // some were acknowledged shows its reason and then where they are kept.
    ShowFailure(result, true);
    return result;
}

}  // namespace agk36
