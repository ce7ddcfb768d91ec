// The six transfer commands of the desktop program: the program download and the lookup file
// download (directly or through the infrared cradle) and the data receive.
//
// The commands run on the transfer thread, which lives as long as this object: the serial port
// and the link are made there, used only there and destroyed there, so the user-interface
// thread never waits on the line: the terminal picture keeps painting, the progress bar moves
// and the status box counts. The transfer thread reports what it shows through queued calls
// (never waited for) and hands every question and file dialog to the user-interface thread,
// waiting for the answer; the user-interface thread never waits for the transfer thread while
// a command runs (only when the program ends, after it has told the transfer to stop and closed
// the prompts). One command runs at a time: `runningChanged` tells the main window to disable
// its commands until the command has ended.
//
// From the first byte the transfer window says what goes on (connecting to which port and
// device, the cradle set-up, waiting for the terminal's answer) and offers Cancel; it becomes the
// progress window, or gives way to the receive status box, once data moves, and it steps aside
// for every message of the transfer. Closing the main window while a transfer runs asks whether
// to stop it and quit.
//
// The several-terminals window ("多台终端机...") lives here too: while its transfers run, they
// count as running for the main window, and while a command runs, nothing starts there.
#pragma once

#include <QObject>
#include <atomic>
#include <functional>
#include <memory>
#include <string>

#include "PortRows.h"
#include "ProgressWindow.h"
#include "ReceiveStatusBox.h"
#include "SeveralTerminalsRun.h"
#include "SeveralTerminalsWindow.h"
#include "TransferFlows.h"
#include "TransferPort.h"
#include "link/TransferObserver.h"
#include "seams/Prompts.h"
#include "template/Template.h"

class QThread;

namespace agk36::shell {

class GuiThreadPrompts;
class ThreadObserver;

class DesktopTransfers : public QObject {
    Q_OBJECT

public:
    // `prompts` are the program's own (user-interface thread); `owner` is the main window.
    DesktopTransfers(Template& t, Prompts& prompts, QWidget* owner);
    ~DesktopTransfers() override;

    // Tests put a virtual line here, before the first command; the default opens the real
    // serial port.
    void SetPortFactory(TransferPortFactory factory) { portFactory_ = std::move(factory); }

    // Start a command; false (and nothing happens) while another one runs.
    bool Download(bool cradle, bool lookupFile);
    bool Receive(bool cradle);
    // A lookup download with its file (or, without one, the file dialog) and the layout its
    // records are checked against.
    bool DownloadLookupFile(bool cradle, LookupDownloadRequest lookup);

    bool Running() const { return running_; }
    // A command or a transfer of the several-terminals window runs.
    bool AnyRunning() const;
    // Ends the transfer after the packet or record in flight. Only sets a flag that the transfer
    // thread reads, so a test may call it from there too.
    void Cancel();

    // The main window is asked to close while a transfer runs: asks whether to stop it and quit.
    // Yes stops every transfer, and once their ports are closed `quitRequested` asks the main
    // window to close again; No lets them go on.
    void AskToStopAndQuit();

    // Opens the several-terminals window (made the first time, with the ports of this moment).
    void OpenSeveralTerminals();
    // The window, once opened; nullptr before.
    SeveralTerminalsWindow* SeveralWindow() { return several_.get(); }
    // Tests put virtual lines here, before the window is opened.
    void SetSeveralPortFactory(SeveralTerminalsRun::PortFactory factory) {
        severalFactory_ = std::move(factory);
    }
    // The rows the window offers; the default lists this machine's ports.
    void SetPortRowLister(std::function<QList<PortRow>()> lister) { listRows_ = std::move(lister); }

    ProgressWindow& Progress() { return *progress_; }
    ReceiveStatusBox& StatusBox() { return *statusBox_; }

signals:
    // A command or a transfer of the several-terminals window runs, or no longer does.
    void runningChanged(bool running);
    // The command has ended and said all it had to say.
    void transferEnded();
    // Every transfer was stopped so the program can quit: close the main window.
    void quitRequested();

private:
    bool Start(TransferKind kind, bool cradle, LookupDownloadRequest lookup = {});
    void StartThread();
    void OnPhase(TransferPhase phase);
    void OnCommandEnded(FlowEnd end);
    // Tells runningChanged when AnyRunning() changed; asks to quit once all ended after Yes.
    void RunningMayHaveChanged();
    // "已取消", unless the receive has asked about the records it had acknowledged.
    void SayCancelled(const TransferResult& result);
    void OnReceiveStatus(ReceiveStatusMode mode, int count);

    Template& template_;
    Prompts& prompts_;
    QWidget* owner_;
    TransferPortFactory portFactory_;
    std::unique_ptr<ProgressWindow> progress_;
    std::unique_ptr<ReceiveStatusBox> statusBox_;

    // The transfer thread and what lives on it from one command to the next (the port, the
    // link with its line settings, the lookup file chosen last); made and used there only.
    QThread* thread_ = nullptr;
    QObject* threadContext_ = nullptr;  // lives on the transfer thread
    std::unique_ptr<TransferFlows> flows_;
    std::unique_ptr<GuiThreadPrompts> threadPrompts_;
    std::unique_ptr<ThreadObserver> observer_;
    std::atomic<bool> cancel_{false};

    // Every message of the transfer goes through here first, so the transfer window steps aside.
    std::unique_ptr<Prompts> windowPrompts_;

    // The command that runs.
    bool running_ = false;
    TransferKind kind_ = TransferKind::Program;
    QString portAndDevice_;  // "COM1 → /dev/ttyUSB0", for the connecting window

    std::unique_ptr<SeveralTerminalsWindow> several_;
    SeveralTerminalsRun::PortFactory severalFactory_;
    std::function<QList<PortRow>()> listRows_;

    bool runningTold_ = false;    // what runningChanged said last
    bool quitWhenEnded_ = false;  // the user chose to stop everything and quit
};

class MainWindow;

// Gives the main window's transfer commands (the six transfers and the several-terminals
// window) to `transfers`, disables the window's commands while one runs, and asks before the
// window closes during a transfer.
void ConnectTransfers(MainWindow& window, DesktopTransfers& transfers);

}  // namespace agk36::shell
