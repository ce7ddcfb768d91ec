// What a transfer shows while it runs: what it is doing before any data moves (opening the port,
// setting up the cradle, waiting for the terminal's answer), the download progress window, the
// receive status box, a hook that is called while the link waits so that a desktop program can
// keep painting, and the question whether to stop.
// The command-line program and tests implement what they need; every call has a default that
// does nothing.
#pragma once

namespace agk36 {

enum class ReceiveStatusMode {
    Start,  // the exchange begins; nothing is shown yet
    Show,   // show the count (drawn first with the first stored record)
    End,    // the exchange is over; remove the box
};

// The stretches of a transfer before its data moves. Each can take seconds, so a window shows
// which one is under way, and Cancel ends it at the link's next wait.
enum class TransferPhase {
    CheckingFile,  // reading a lookup data file through before anything is sent
    OpeningPort,   // opening the port and applying the line settings
    CradleSetUp,   // finding the cradle's speed and setting it (about 2 s, longer without one)
    Handshake,     // "TARVIN\r" until the terminal answers "ACK" (up to 9 s)
    Request,       // "READ\r" until the terminal answers "ACK\r" (up to 12 s)
};

class TransferObserver {
public:
    virtual ~TransferObserver() = default;

    // A phase begins; the next one, the progress or the receive status replaces it.
    virtual void EnterPhase(TransferPhase /*phase*/) {}

    // The progress window of a download attempt: shown after the handshake with position 0 and
    // range 0 to 100, moved by the data phase, hidden when the attempt ends.
    virtual void ShowProgress() {}
    virtual void SetProgress(int /*position*/) {}  // 0 to 100
    virtual void HideProgress() {}

    // The receive status box; count is used by Show.
    virtual void ShowReceiveStatus(ReceiveStatusMode /*mode*/, int /*count*/) {}

    // Called at least every kWaitSliceMs while the link waits for the port or pauses. It must
    // not start another transfer.
    virtual void Waiting() {}

    // Asked at every wait of the link and before every packet it sends; once it answers true
    // the transfer stops (see TerminalLink). Called on the thread that runs the transfer, so a
    // desktop program answers from an atomic flag that its Cancel button sets.
    virtual bool CancelRequested() { return false; }
};

// The longest stretch the link waits without calling Waiting().
constexpr int kWaitSliceMs = 50;

}  // namespace agk36
