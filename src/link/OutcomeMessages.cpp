/*
 * Turns the outcomes, kept records and phases of a transfer into messages for the user. The
 * functions keep no state and work only from their arguments. An empty Message means there is
 * nothing to say.
 */
#include "TransferResult.h"

namespace agk36 {

// The direction changes the wording only for the port, the cradle and the file cases; the other
// outcomes read the same both ways.
Message OutcomeMessage(TransferOutcome outcome, TransferDirection direction) {
    const bool receive = direction == TransferDirection::Receive;
    switch (outcome) {
        case TransferOutcome::Done:
            return {};
        case TransferOutcome::PortNotOpened:
            return Message(receive ? MessageId::ReceivePortCannotOpen
                                   : MessageId::DownloadPortCannotOpen);
        case TransferOutcome::CradleNotFound:
            return Message(receive ? MessageId::ReceiveCradleFailed
                                   : MessageId::DownloadCradleFailed);
        case TransferOutcome::SettingsRefused:
            return Message(MessageId::DownloadSettingsRefused);
        case TransferOutcome::TerminalNotReady:
            return Message(MessageId::TerminalNotReady);
        case TransferOutcome::PacketRefused:
            return Message(MessageId::DownloadFailed);
        case TransferOutcome::PortLost:
            return Message(MessageId::PortLost);
        case TransferOutcome::Cancelled:
            return Message(MessageId::Cancelled);
        // In a receive the file is the one being written, so the text speaks of creating it; in a
        // download it is the one being read.
        case TransferOutcome::FileUnreadable:
        case TransferOutcome::NotARegularFile:
            return Message(receive ? MessageId::CannotCreateFile : MessageId::CannotOpenFile);
        // PrepareLookupFile refuses an overlong line with its own reason. The outcome without a
        // reason comes from SendLookupRecords, when a line that passed the check no longer fits
        // the packet, hence the text about a changed file.
        case TransferOutcome::LineTooLong:
            return Message(MessageId::LookupFileChanged);
        // General wording only; PrepareLookupFile supplies the detailed reason for these two
        // itself.
        case TransferOutcome::NotText:
        case TransferOutcome::RecordsDoNotFit:
            return Message(MessageId::CannotOpenFile);
        case TransferOutcome::FileNotCreated:
            return Message(MessageId::CannotCreateFile);
        case TransferOutcome::WriteFailed:
            return Message(MessageId::CannotWriteFile);
        case TransferOutcome::RequestTimedOut:
        case TransferOutcome::ReceiveTimedOut:
            return Message(MessageId::Timeout);
        case TransferOutcome::CannotGetThrough:
            return Message(MessageId::CannotGetThrough);
        case TransferOutcome::TooManyBadFrames:
            return Message(MessageId::TooManyBadFrames);
        case TransferOutcome::NothingReceived:
            return Message(MessageId::NothingReceived);
    }
    // Reached only by a value outside the enumerators; the caller then gets an empty message.
    return {};
}

Message KeptRecordsMessage(const TransferResult& result,
                           std::string (*shownPath)(const std::string&)) {
    // An empty keptPath means there are no kept records to tell of, whatever the count says.
    if (result.keptPath.empty()) {
        return {};
    }
    // shownPath may be null; paths then appear as they are stored.
    const auto shown = [shownPath](const std::string& path) {
        return shownPath != nullptr ? shownPath(path) : path;
    };
    // Without a problem, the message names the one file the records went to, with this transfer's
    // count and the file's total. With a problem, it names partialPath first, then the problem,
    // then keptPath.
    if (result.keptProblem.empty()) {
        return Message(MessageId::PartialKept, result.count, shown(result.keptPath),
                       result.keptInFile);
    }
    return Message(MessageId::PartialNotKept, result.count, shown(result.partialPath),
                   result.keptProblem, shown(result.keptPath));
}

// Problems come first and the success line last: two problems and 5 recovered records give three
// messages, while 0 records give just the problems.
std::vector<Message> RecoveredMessages(const RecoveredRecords& recovered) {
    std::vector<Message> messages = recovered.problems;
    if (recovered.records > 0) {
        messages.push_back(Message(MessageId::RecoveredKept, recovered.records,
                                   recovered.partialPath, recovered.inFile));
    }
    return messages;
}

// portAndDevice is used for OpeningPort alone; the other phases ignore it.
Message PhaseMessage(TransferPhase phase, const std::string& portAndDevice) {
    switch (phase) {
        case TransferPhase::CheckingFile:
            return Message(MessageId::CheckingLookupFile);
        case TransferPhase::OpeningPort:
            return Message(MessageId::Connecting, portAndDevice);
        case TransferPhase::CradleSetUp:
            return Message(MessageId::SettingUpCradle);
        case TransferPhase::Handshake:
            return Message(MessageId::WaitingForTerminal);
        case TransferPhase::Request:
            return Message(MessageId::RequestingData);
    }
    return {};
}

}  // namespace agk36
