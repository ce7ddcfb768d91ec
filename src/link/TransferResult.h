// What a transfer asks for and what it answers: the port to use, and how the transfer ended.
// The link asks nobody anything; the caller decides what to show (the desktop program's dialog
// flow, the command line's one-line errors).
#pragma once

#include <string>
#include <utility>
#include <vector>

#include "TransferObserver.h"
#include "seams/Message.h"

namespace agk36 {

// The port a transfer runs on, already resolved by the caller from the communication settings
// or from its own options.
struct PortChoice {
    // "COM1" to "COM6" or a device path ("/dev/ttyUSB0"); the serial line maps COMn to a device.
    std::string portName;
    int speedIndex = 0;   // into kSpeeds; a value outside the table reads as 0
    bool cradle = false;  // through the infrared cradle, which is set up first
};

enum class TransferOutcome {
    Done,  // every packet acknowledged; or, receiving, "OVER" after one record or more

    // Opening the port.
    PortNotOpened,    // the device cannot be opened
    CradleNotFound,   // no cradle answered at any speed
    SettingsRefused,  // the system refused the line settings

    // Downloads.
    TerminalNotReady,  // no "ACK" to any of the three handshakes
    PacketRefused,     // no "ACK" to one packet after four sends

    // Any transfer.
    PortLost,   // the device went away (a USB adapter pulled)
    Cancelled,  // the observer asked to stop

    // The lookup data file.
    FileUnreadable,   // cannot be opened or read
    NotARegularFile,  // a folder, a pipe or a device
    LineTooLong,      // a line does not fit a packet; nothing was sent
    NotText,          // bytes that are not text, or a character without a code page 936 form
    RecordsDoNotFit,  // records do not fit the template's lookup layout; nothing was sent

    // The received data file.
    FileNotCreated,  // the file (or its temporary beside the target) cannot be created
    WriteFailed,     // a record or the file's end could not be written

    // The receive exchange.
    RequestTimedOut,   // four silent "READ\r" requests
    CannotGetThrough,  // six wrong answers to "READ\r"
    ReceiveTimedOut,   // eleven 500 ms windows in a row without a complete line
    TooManyBadFrames,  // kMaxBadFramesInARow bad frames in a row for the same record
    NothingReceived,   // "OVER" before any record (stays last: tests walk every outcome)
};

// What a receive found of earlier receives into the same file that were killed, and moved into
// the partial file.
struct RecoveredRecords {
    int records = 0;  // records added to partialPath
    int inFile = 0;   // records partialPath holds afterwards
    std::string partialPath;
    // Temporary files whose records could not be added, each with why (RecoveryFailed).
    std::vector<Message> problems;
};

struct TransferResult {
    TransferOutcome outcome = TransferOutcome::Done;
    // A receive: the records acknowledged to the terminal (kept in the target when done, in
    // keptPath after a failure). A lookup download: the records the last attempt got
    // acknowledged. A program download: the blocks the last attempt got acknowledged.
    int count = 0;
    // Empty when done; otherwise the system's own message ("终端机尚未就绪!!"), with the
    // system's error for file problems ("无法打开文件!! (No such file or directory)").
    Message reason;
    // A receive that failed after acknowledged records: the file that keeps them
    // ("OUT.partial", or the temporary file when they could not be added to that); empty when
    // nothing was kept.
    std::string keptPath;

    // The rest is a receive's only.
    // The file that keeps acknowledged records after a failure: the target's name + ".partial".
    std::string partialPath;
    // The records keptPath holds now, older batches included.
    int keptInFile = 0;
    // Why the records could not be added to partialPath; keptPath is then
    // the temporary file that still holds them.
    Message keptProblem;
    // A stopped receive whose acknowledged records wait for the caller's choice:
    // TerminalLink::KeepHeldRecords or DropHeldRecords.
    bool recordsHeld = false;
    // Records of earlier receives into the same file that were killed, moved aside first.
    RecoveredRecords recovered;

    bool ok() const { return outcome == TransferOutcome::Done; }
};

// Done, with the count of what went through.
inline TransferResult Success(int count) {
    TransferResult result;
    result.count = count;
    return result;
}

inline TransferResult Failure(TransferOutcome outcome, Message reason, int count = 0) {
    TransferResult result;
    result.outcome = outcome;
    result.count = count;
    result.reason = std::move(reason);
    return result;
}

enum class TransferDirection { Download, Receive };

// What the user is told about an outcome when there is nothing more to say (no file, no line
// number, no system reason): the port's messages differ between a download and a receive.
Message OutcomeMessage(TransferOutcome outcome, TransferDirection direction);

// Where the records a failed receive had acknowledged went: added to the partial file, or left
// in keptPath because they could not be. Empty when none were kept. shownPath gives the form in
// which a path is shown (the whole path unless a caller has less room).
Message KeptRecordsMessage(const TransferResult& result,
                           std::string (*shownPath)(const std::string&) = nullptr);

// What is said while a phase runs: "正在连接终端机 (portAndDevice)..." while the port opens,
// the phase's own text otherwise.
Message PhaseMessage(TransferPhase phase, const std::string& portAndDevice);

// What a receive says about the records of killed receives it added to the partial file first:
// each temporary file it could not take, then how many it added. Empty when there were none.
std::vector<Message> RecoveredMessages(const RecoveredRecords& recovered);

// A failure with the outcome's own message.
inline TransferResult Failure(TransferOutcome outcome, TransferDirection direction, int count = 0) {
    return Failure(outcome, OutcomeMessage(outcome, direction), count);
}

}  // namespace agk36
