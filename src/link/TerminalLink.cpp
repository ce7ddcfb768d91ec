/*
 * Runs downloads and receives over one serial line and reports how they ended as a TransferResult.
 * Opening, sending and receiving run inside Guarded, which catches the exceptions for a lost port
 * or a cancel and closes the line. A download goes through open, attempts and close, and portOpen_
 * tells CloseDownloadPort whether there is anything left to close. A receive opens and closes the
 * line within one call; if it is stopped, its records may wait in held_ until they are kept,
 * dropped, or kept by the next receive or the destructor.
 */
#include "TerminalLink.h"

#include <functional>

#include "DownloadPhases.h"
#include "InterruptedReceives.h"
#include "LookupFile.h"
#include "PacketSender.h"
#include "ReceiveTarget.h"
#include "RecordReceiver.h"

namespace agk36 {

namespace {

// The progress window of an attempt closes however the attempt ends.
class ProgressWindow {
public:
    explicit ProgressWindow(TransferObserver& observer) : observer_(observer) {
        observer_.ShowProgress();
        observer_.SetProgress(0);
    }
    // Also runs while PortLost or TransferCancelled unwinds out of the data phase, so the window
    // is gone before Guarded closes the line.
    ~ProgressWindow() { observer_.HideProgress(); }
    ProgressWindow(const ProgressWindow&) = delete;
    ProgressWindow& operator=(const ProgressWindow&) = delete;

private:
    TransferObserver& observer_;
};

}  // namespace

// portSetUp_ is built from io_, so io_ must stay declared before it in the class: members are
// initialised in declaration order, not in the order of this list.
TerminalLink::TerminalLink(SerialLine& line, Clock& clock, TransferObserver& observer)
    : io_(line, clock, observer), portSetUp_(io_), createRecordFile_(CreateRecordFile) {}

TerminalLink::~TerminalLink() {
    KeepHeldRecords();
}

// Results that body returns pass through unchanged, with the port as body left it; only the two
// exceptions close it here. Any other exception goes on to the caller.
template <typename Body>
TransferResult TerminalLink::Guarded(Body&& body, bool downloadClose) {
    try {
        return body();
    } catch (const PortLost&) {
        portOpen_ = false;
        io_.line().Close();
        return Failure(TransferOutcome::PortLost, Message(MessageId::PortLost));
    } catch (const TransferCancelled&) {
        portOpen_ = false;
        // Only a download empties the input before closing; a receive passes false and closes the
        // line as it is.
        if (downloadClose) {
            io_.line().DiscardInput();
        }
        io_.line().Close();
        return Failure(TransferOutcome::Cancelled, Message(MessageId::Cancelled));
    }
}

TransferResult TerminalLink::OpenDownloadPort(const PortChoice& port) {
    TransferResult result = Guarded([&] { return portSetUp_.OpenForDownload(port); }, true);
    portOpen_ = result.ok();
    return result;
}

TransferResult TerminalLink::SendProgram(const ProgramImage& image) {
    return SendAttempt(
        [&](PacketSender& sender) { return SendProgramBlocks(sender, io_.observer(), image); });
}

TransferResult TerminalLink::SendLookupFile(const data::PreparedLookupData& prepared) {
    return SendAttempt(
        [&](PacketSender& sender) { return SendLookupRecords(sender, io_.observer(), prepared); });
}

TransferResult TerminalLink::SendAttempt(
    const std::function<TransferResult(PacketSender&)>& dataPhase) {
    return Guarded(
        [&] {
            io_.line().SetTimeouts(kTransferTimeouts);
            // A new sender for each attempt, so nothing it has counted or buffered carries over
            // into a retry.
            PacketSender sender(io_);
            io_.observer().EnterPhase(TransferPhase::Handshake);
            if (!sender.Handshake()) {
                // No progress window for an attempt that never started.
                return Failure(TransferOutcome::TerminalNotReady,
                               Message(MessageId::TerminalNotReadyAt, portSetUp_.portLabel()));
            }
            const ProgressWindow progress(io_.observer());
            return dataPhase(sender);
        },
        true);
}

void TerminalLink::CloseDownloadPort() {
    if (!portOpen_) {
        return;
    }
    portOpen_ = false;
    SerialLine& line = io_.line();
    // A lost line is only closed; there is no input left to ask it for.
    if (!line.IsLost()) {
        line.DiscardInput();
    }
    line.Close();
}

TransferResult TerminalLink::DownloadProgram(const PortChoice& port, const ProgramImage& image,
                                             int retries) {
    TransferResult result = OpenDownloadPort(port);
    if (!result.ok()) {
        return result;
    }
    // The first attempt is number 0, so retries = 2 allows attempts 0, 1 and 2, three in all, and
    // retries = 0 allows one.
    for (int attempt = 0;; ++attempt) {
        result = SendProgram(image);
        if (result.ok() || result.outcome == TransferOutcome::PortLost ||
            result.outcome == TransferOutcome::Cancelled || attempt >= retries) {
            break;
        }
    }
    CloseDownloadPort();
    return result;
}

TransferResult TerminalLink::DownloadLookupFile(const PortChoice& port, const std::string& path,
                                                const LookupFileOptions& options, int retries) {
    data::PreparedLookupData prepared;
    TransferResult result = PrepareLookupFile(path, options, prepared);
    if (!result.ok()) {
        return result;
    }
    return DownloadPreparedLookupFile(port, prepared, retries);
}

TransferResult TerminalLink::DownloadPreparedLookupFile(const PortChoice& port,
                                                        const data::PreparedLookupData& prepared,
                                                        int retries) {
    TransferResult result = OpenDownloadPort(port);
    if (!result.ok()) {
        return result;
    }
    for (int attempt = 0;; ++attempt) {
        result = SendLookupFile(prepared);
        // Besides a lost port and a cancel, the outcomes that blame the file end the loop: each
        // attempt sends the same prepared data, so another would meet the same trouble.
        if (result.ok() || result.outcome == TransferOutcome::PortLost ||
            result.outcome == TransferOutcome::Cancelled ||
            result.outcome == TransferOutcome::FileUnreadable ||
            result.outcome == TransferOutcome::NotARegularFile ||
            result.outcome == TransferOutcome::LineTooLong || attempt >= retries) {
            break;
        }
    }
    CloseDownloadPort();
    return result;
}

TransferResult TerminalLink::ReceiveData(const PortChoice& port, const std::string& outputPath,
                                         CancelledRecords onCancel, ExistingData existing) {
    // Must come before held_ can be given a new target further down, which would destroy the old
    // one with its records undecided.
    KeepHeldRecords();  // a stop nobody decided on loses nothing
    auto target = std::make_unique<ReceiveTarget>(createRecordFile_, receiveLockWaitMs_);
    // The target is created before the port is opened, so an output that is refused costs the
    // terminal nothing.
    if (TransferResult created = target->Create(outputPath, existing == ExistingData::Append);
        !created.ok()) {
        return created;
    }
    const RecoveredRecords recovered =
        RecoverInterruptedReceives(target->targetPath(), target->partialPath(), io_.LocalNow());
    // Declared outside the guarded body so that its count survives when an exception ends the
    // body; the result Guarded makes then carries no count of its own.
    RecordReceiver receiver(io_);
    TransferResult result = Guarded(
        [&] {
            TransferResult r = portSetUp_.OpenForReceive(port);
            if (!r.ok()) {
                return r;
            }
            io_.observer().EnterPhase(TransferPhase::Request);
            r = receiver.Request();
            if (r.ok()) {
                r = receiver.ReceiveRecords(target->file());
            }
            io_.line().Close();  // without emptying the input queue
            return r;
        },
        false);
    result.count = receiver.count();
    // A terminal that does not answer the request names the port and what to check.
    if (result.outcome == TransferOutcome::RequestTimedOut) {
        result.reason = Message(MessageId::RequestTimedOutAt, portSetUp_.portLabel());
    } else if (result.outcome == TransferOutcome::CannotGetThrough) {
        result.reason = Message(MessageId::CannotGetThroughAt, portSetUp_.portLabel());
    }
    // Complete may turn a finished receive into a failure, so it comes before the branches below,
    // which then put the records aside as for any other failure.
    if (result.ok()) {
        result = target->Complete(result.count);
    }
    // With no record acknowledged there is nothing to decide, so such a cancel takes the KeepAside
    // branch even under Hold.
    if (result.outcome == TransferOutcome::Cancelled && onCancel == CancelledRecords::Hold &&
        result.count > 0) {
        target->Hold();
        // Read before target is moved into held_; afterwards target is null.
        result.partialPath = target->partialPath();
        result.recordsHeld = true;
        held_ = std::move(target);
        heldResult_ = result;
    } else if (!result.ok()) {
        target->KeepAside(result,
                          result.outcome == TransferOutcome::Cancelled ? AsideReason::Cancelled
                                                                       : AsideReason::Failed,
                          io_.LocalNow());
    }
    // Set last because result is replaced on the way. heldResult_ was copied before this, so a
    // later KeepHeldRecords does not report the same recovery again.
    result.recovered = recovered;
    return result;
}

TransferResult TerminalLink::KeepHeldRecords() {
    if (!held_) {
        return {};
    }
    // Works on a copy of the stopped receive's result, so the outcome returned is still Cancelled,
    // now with what KeepAside adds to it.
    TransferResult result = heldResult_;
    result.recordsHeld = false;
    held_->KeepAside(result, AsideReason::Cancelled, io_.LocalNow());
    held_.reset();
    return result;
}

void TerminalLink::DropHeldRecords() {
    if (held_) {
        held_->Discard();
        // Emptying held_ makes a later KeepHeldRecords, the destructor's included, find nothing.
        held_.reset();
    }
}

}  // namespace agk36
