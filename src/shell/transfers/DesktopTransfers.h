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
#pragma once

#include <QObject>
#include <atomic>
#include <memory>
#include <string>

#include "ProgressWindow.h"
#include "ReceiveStatusBox.h"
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
    // Ends the transfer after the packet or record in flight. Only sets a flag that the transfer
    // thread reads, so a test may call it from there too.
    void Cancel();

    ProgressWindow& Progress() { return *progress_; }
    ReceiveStatusBox& StatusBox() { return *statusBox_; }

signals:
    void runningChanged(bool running);
    // The command has ended and said all it had to say.
    void transferEnded();

private:
    bool Start(TransferKind kind, bool cradle, LookupDownloadRequest lookup = {});
    void StartThread();
    void OnCommandEnded(FlowEnd end);
    // "已取消"; after a receive that kept acknowledged records, whether to keep them.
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

    // The command that runs.
    bool running_ = false;
    TransferKind kind_ = TransferKind::Program;
};

class MainWindow;

// Gives the main window's six transfer commands to `transfers`, and disables the window's
// commands while one runs.
void ConnectTransfers(MainWindow& window, DesktopTransfers& transfers);

}  // namespace agk36::shell
