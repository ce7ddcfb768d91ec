// The terminal link: the three transfers (program download, lookup file download, data receive)
// over one serial line, directly or through the infrared cradle. The link asks nothing and shows
// nothing: each call returns a TransferResult, and what a window would show while it runs (the
// progress, the receive count) goes to the observer, which may also ask it to stop.
//
// One link lives as long as the program: it keeps the line settings record, so a direct transfer
// after a cradle transfer keeps DTR and RTS on. Its calls block until the transfer ends; a
// desktop program runs them on a worker thread that owns the serial line (TransferDialogs has a
// runner for that). One call at a time.
//
// Cancelling: once the observer's CancelRequested() says yes, the link stops at its next wait
// (within kWaitSliceMs) or before its next write, never in the middle of a write; the port is
// closed (a download's input emptied first) and the result is TransferOutcome::Cancelled. A
// receive acknowledges a record only after it is written, so a cancelled receive keeps every
// acknowledged record as a receive failure does, or holds them for its caller to decide.
#pragma once

#include <functional>
#include <memory>
#include <string>

#include "LinkIo.h"
#include "LookupFile.h"
#include "PortSetUp.h"
#include "RecordFile.h"
#include "SerialLine.h"
#include "TransferObserver.h"
#include "TransferResult.h"
#include "seams/Clock.h"
#include "template/ProgramImage.h"

namespace agk36 {

class PacketSender;
class ReceiveTarget;

// What a stopped receive does with the records it had acknowledged.
enum class CancelledRecords {
    Keep,  // added to the partial file at once, as after a failure (a caller that cannot ask)
    Hold,  // kept in the temporary file until the caller chooses: KeepHeldRecords or Drop...
};

// What a complete receive does with a data file that is there already.
enum class ExistingData {
    Replace,  // the records take its place
    Append,   // the records are added at its end, in one step once the terminal sent "OVER"
};

class TerminalLink {
public:
    TerminalLink(SerialLine& line, Clock& clock, TransferObserver& observer);
    // Records still held from a stopped receive are kept (added to the partial file).
    ~TerminalLink();
    TerminalLink(const TerminalLink&) = delete;
    TerminalLink& operator=(const TerminalLink&) = delete;

    // --- Whole transfers, for callers that ask nobody (the command line) ---

    // Opens the port, sends the image (handshake and 105 blocks), and when that fails tries again
    // up to retries more times, each attempt from the handshake; then empties the input and
    // closes the port. The result of the last attempt, or the port's failure.
    TransferResult DownloadProgram(const PortChoice& port, const ProgramImage& image,
                                   int retries = 0);

    // The same for a lookup data file. The file is read, converted and checked first, before
    // the port is opened (PrepareLookupFile): nothing is sent when it cannot be read, is not a
    // regular file, holds what is not text or has no code page 936 form, has a line too long for
    // a packet, or (unless forced) records that do not fit the layout. What is sent is what was
    // checked; the file is never held whole in memory.
    TransferResult DownloadLookupFile(const PortChoice& port, const std::string& path,
                                      const LookupFileOptions& options = {}, int retries = 0);
    // The same for data that PrepareLookupFile has made ready already (several terminals share
    // one preparation of a big file, each reading it on its own).
    TransferResult DownloadPreparedLookupFile(const PortChoice& port,
                                              const data::PreparedLookupData& prepared,
                                              int retries = 0);

    // Receives the terminal's records into outputPath. The records go to a temporary file beside
    // the target, which replaces the target only when the terminal ended with "OVER" after one
    // record or more (outcome Done, count the records). After any failure the target is left as
    // it was; records already acknowledged are added to outputPath + ".partial" after a line
    // that says when and why (keptPath says where, count how many, keptInFile how many the file
    // holds now); with none acknowledged nothing is left. A stopped receive does the same, or
    // with CancelledRecords::Hold keeps them aside until KeepHeldRecords or DropHeldRecords
    // (recordsHeld; partialPath names the file they would be added to).
    // A target that exists and is not a regular file (a device, a pipe) is refused with
    // NotARegularFile before the port is opened; so is (FileNotCreated) one that another
    // receive is writing, a read-only one, a partial file that is a link or another's, and a
    // disk without room. Records that earlier receives into the same
    // target left when they were killed are added to the partial file first (recovered).
    // ExistingData::Append adds the records to the end of an existing target instead, with the
    // same guarantees: a failed receive leaves it as it was.
    TransferResult ReceiveData(const PortChoice& port, const std::string& outputPath,
                               CancelledRecords onCancel = CancelledRecords::Keep,
                               ExistingData existing = ExistingData::Replace);
    // The records a stopped receive holds go to the partial file: the receive's result with
    // keptPath, keptInFile (or keptProblem) filled in. Nothing held: a Done result.
    TransferResult KeepHeldRecords();
    // The records a stopped receive holds are thrown away.
    void DropHeldRecords();

    // --- A download step by step, for a caller that asks between attempts ---
    // OpenDownloadPort, then Send... once per attempt while the caller wants to go on, then
    // CloseDownloadPort. An attempt that ends with PortLost or Cancelled has closed the port
    // already; CloseDownloadPort is then harmless.

    // Opens the port, sets up the cradle when asked, applies the line settings. On failure the
    // port is closed again.
    TransferResult OpenDownloadPort(const PortChoice& port);
    // One attempt: the transfer time-outs, the handshake, the progress, the 105 blocks.
    TransferResult SendProgram(const ProgramImage& image);
    // One attempt with a lookup data file that PrepareLookupFile made ready: the handshake, one
    // frame per record, "OVER\r". Every attempt sends from the first record.
    TransferResult SendLookupFile(const data::PreparedLookupData& prepared);
    // Empties the input queue and closes the port; nothing when it is closed already.
    void CloseDownloadPort();

    // How the received data file's temporary is created; tests put a file here that fails to
    // write.
    void SetRecordFileCreator(RecordFileCreator creator) { createRecordFile_ = std::move(creator); }
    // How long a receive waits for another receive into the same file to end before it refuses
    // (kReceiveLockWaitMs unless set).
    void SetReceiveLockWait(int milliseconds) { receiveLockWaitMs_ = milliseconds; }

    const LineSettings& lineSettings() const { return portSetUp_.lineSettings(); }
    // What the transfers report to; the dialog flow tells it of the stretches of its own.
    TransferObserver& observer() { return io_.observer(); }

private:
    // One download attempt: the transfer time-outs, the handshake, then the data phase while
    // the progress window shows.
    TransferResult SendAttempt(const std::function<TransferResult(PacketSender&)>& dataPhase);
    // Runs body and turns the link's own exceptions into results; the port is closed after
    // PortLost and Cancelled.
    template <typename Body>
    TransferResult Guarded(Body&& body, bool downloadClose);

    LinkIo io_;
    PortSetUp portSetUp_;
    RecordFileCreator createRecordFile_;
    int receiveLockWaitMs_ = 3000;
    bool portOpen_ = false;  // by OpenDownloadPort, until the port is closed
    // A stopped receive's records, waiting for the caller's choice, and its result.
    std::unique_ptr<ReceiveTarget> held_;
    TransferResult heldResult_;
};

}  // namespace agk36
