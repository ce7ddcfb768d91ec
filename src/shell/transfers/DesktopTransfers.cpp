#include "DesktopTransfers.h"

#include <QThread>

#include "GuiThreadPrompts.h"
#include "ThreadObserver.h"
#include "link/SeveralPorts.h"
#include "link/qt/PortAssignments.h"
#include "shell/MainWindow.h"

namespace agk36::shell {

namespace {

// The program's prompts with a step before every message box: the transfer window goes, so a
// message or question never sits under a window that says "connecting" or shows a bar.
class WindowPrompts final : public Prompts {
public:
    WindowPrompts(Prompts& inner, std::function<void()> beforeMessage)
        : inner_(inner), beforeMessage_(std::move(beforeMessage)) {}

    Answer ShowMessage(const Message& caption, const Message& text, MessageIcon icon,
                       MessageButtons buttons) override {
        beforeMessage_();
        return inner_.ShowMessage(caption, text, icon, buttons);
    }
    std::optional<std::string> AskOpenFileName(const FileDialogRequest& request) override {
        return inner_.AskOpenFileName(request);
    }
    std::optional<std::string> AskSaveFileName(const FileDialogRequest& request) override {
        return inner_.AskSaveFileName(request);
    }
    void PostCommand(int commandId) override { inner_.PostCommand(commandId); }
    void OpenInViewer(const std::string& path) override { inner_.OpenInViewer(path); }

private:
    Prompts& inner_;
    std::function<void()> beforeMessage_;
};

}  // namespace

DesktopTransfers::DesktopTransfers(Template& t, Prompts& prompts, QWidget* owner)
    : template_(t),
      prompts_(prompts),
      owner_(owner),
      portFactory_(CreateSerialTransferPort),
      progress_(std::make_unique<ProgressWindow>(owner)),
      statusBox_(std::make_unique<ReceiveStatusBox>(owner)),
      windowPrompts_(std::make_unique<WindowPrompts>(prompts, [this] { progress_->hide(); })),
      listRows_(ListPortRows) {
    connect(progress_.get(), &ProgressWindow::cancelRequested, this, &DesktopTransfers::Cancel);
    connect(statusBox_.get(), &ReceiveStatusBox::cancelRequested, this, &DesktopTransfers::Cancel);
}

DesktopTransfers::~DesktopTransfers() {
    // The several terminals' transfers stop at their next wait; their ports are closed before
    // the window goes.
    several_.reset();
    if (thread_ == nullptr) {
        return;
    }
    // A command that still runs stops after what is in flight, and nobody answers its questions
    // any more; then the thread ends, and what lives on it is destroyed there.
    cancel_.store(true);
    threadPrompts_->Close();
    thread_->quit();
    thread_->wait();
    delete threadContext_;
    delete thread_;
}

void DesktopTransfers::StartThread() {
    flows_ = std::make_unique<TransferFlows>();
    threadPrompts_ = std::make_unique<GuiThreadPrompts>(*windowPrompts_, this);
    TransferDisplay display;
    display.enterPhase = [this](TransferPhase phase) { OnPhase(phase); };
    display.showProgress = [this] { progress_->Start(); };
    display.setProgress = [this](int position) { progress_->SetPosition(position); };
    display.hideProgress = [this] { progress_->hide(); };
    display.receiveStatus = [this](ReceiveStatusMode mode, int count) {
        OnReceiveStatus(mode, count);
    };
    observer_ = std::make_unique<ThreadObserver>(this, std::move(display), cancel_);

    thread_ = new QThread;
    thread_->setObjectName(QStringLiteral("transfer"));
    threadContext_ = new QObject;
    threadContext_->moveToThread(thread_);
    // The port and the link go on the thread that made and used them.
    connect(
        thread_, &QThread::finished, threadContext_, [this] { flows_->Release(); },
        Qt::DirectConnection);
    thread_->start();
}

bool DesktopTransfers::Download(bool cradle, bool lookupFile) {
    return Start(lookupFile ? TransferKind::LookupFile : TransferKind::Program, cradle);
}

bool DesktopTransfers::Receive(bool cradle) {
    return Start(TransferKind::Receive, cradle);
}

bool DesktopTransfers::DownloadLookupFile(bool cradle, LookupDownloadRequest lookup) {
    return Start(TransferKind::LookupFile, cradle, std::move(lookup));
}

void DesktopTransfers::Cancel() {
    cancel_.store(true);  // the next command starts with it cleared
}

bool DesktopTransfers::Start(TransferKind kind, bool cradle, LookupDownloadRequest lookup) {
    if (running_) {
        return false;
    }
    if (thread_ == nullptr) {
        StartThread();
    }
    running_ = true;
    kind_ = kind;
    cancel_.store(false);
    // Everything the command needs from the template is taken now, on this thread, so the
    // simulator may go on using the template while the transfer runs.
    FlowRequest request = PrepareFlow(kind, cradle, template_);
    request.lookup = std::move(lookup);
    const std::string& name = request.port.portName;
    portAndDevice_ = QString::fromStdString(PortAndDevice({name, DeviceForPort(name)}));
    if (several_) {
        several_->SetBlocked(true);
    }
    RunningMayHaveChanged();
    QMetaObject::invokeMethod(
        threadContext_,
        [this, request = std::move(request)] {
            const FlowEnd end = flows_->Run(request, portFactory_, *threadPrompts_, *observer_);
            // Posted after everything the command showed, so it comes last.
            QMetaObject::invokeMethod(
                this, [this, end] { OnCommandEnded(end); }, Qt::QueuedConnection);
        },
        Qt::QueuedConnection);
    return true;
}

void DesktopTransfers::OnPhase(TransferPhase phase) {
    if (phase == TransferPhase::OpeningPort || phase == TransferPhase::CheckingFile) {
        progress_->StartConnecting(portAndDevice_, kind_ == TransferKind::Receive);
    }
    progress_->ShowPhase(phase);
}

void DesktopTransfers::OnReceiveStatus(ReceiveStatusMode mode, int count) {
    switch (mode) {
        case ReceiveStatusMode::Start:
            statusBox_->Start();
            break;
        case ReceiveStatusMode::Show:
            // The records move: the status box takes the connecting window's place.
            progress_->hide();
            statusBox_->ShowCount(count);
            break;
        case ReceiveStatusMode::End:
            statusBox_->End();
            break;
    }
}

void DesktopTransfers::OnCommandEnded(FlowEnd end) {
    // Whatever the transfer left shown goes now.
    progress_->hide();
    statusBox_->End();
    // Stopped to quit, only records that may be kept are worth a word.
    if (end.cancelled && !(quitWhenEnded_ && end.result.keptPath.empty())) {
        SayCancelled(end.result);
    }
    running_ = false;
    if (several_) {
        several_->SetBlocked(false);
    }
    RunningMayHaveChanged();
    emit transferEnded();
}

bool DesktopTransfers::AnyRunning() const {
    return running_ || (several_ && several_->Running());
}

void DesktopTransfers::RunningMayHaveChanged() {
    const bool any = AnyRunning();
    if (any != runningTold_) {
        runningTold_ = any;
        emit runningChanged(any);
    }
    if (!any && quitWhenEnded_) {
        quitWhenEnded_ = false;
        emit quitRequested();
    }
}

void DesktopTransfers::AskToStopAndQuit() {
    if (quitWhenEnded_) {
        return;  // stopping already
    }
    const Answer answer = prompts_.ShowMessage(
        Message::Verbatim(tr("退出").toStdString()),
        Message::Verbatim(tr("正在与终端机传输数据。\n停止传输并退出程序吗?").toStdString()),
        MessageIcon::Question, MessageButtons::YesNo);
    if (answer != Answer::Yes) {
        return;  // the transfer goes on
    }
    quitWhenEnded_ = true;
    Cancel();
    if (several_) {
        several_->CancelAll();
    }
    // Everything may have ended while the question was open.
    RunningMayHaveChanged();
}

void DesktopTransfers::OpenSeveralTerminals() {
    // Closed and idle, it is made anew, so ports plugged in since are offered.
    if (several_ && !several_->isVisible() && !several_->Running()) {
        several_.reset();
    }
    if (!several_) {
        several_ =
            std::make_unique<SeveralTerminalsWindow>(template_, prompts_, listRows_(), owner_);
        if (severalFactory_) {
            several_->Run().SetPortFactory(severalFactory_);
        }
        connect(several_.get(), &SeveralTerminalsWindow::runningChanged, this,
                [this] { RunningMayHaveChanged(); });
    }
    several_->SetBlocked(running_);
    several_->show();
    several_->raise();
    several_->activateWindow();
}

void DesktopTransfers::SayCancelled(const TransferResult& result) {
    if (kind_ == TransferKind::Receive && result.count > 0) {
        // A receive stopped after records were acknowledged has asked its one question, which
        // said how many and where they are kept: nothing more to say.
        return;
    }
    const QString caption = kind_ == TransferKind::Receive ? tr("接收数据") : tr("下载程序");
    prompts_.ShowMessage(Message::Verbatim(caption.toStdString()),
                         Message::Verbatim(tr("已取消").toStdString()), MessageIcon::Information,
                         MessageButtons::Ok);
}

void ConnectTransfers(MainWindow& window, DesktopTransfers& transfers) {
    window.SetTransferHandlers(
        [&transfers](bool cradle, bool lookupFile) { transfers.Download(cradle, lookupFile); },
        [&transfers](bool cradle) { transfers.Receive(cradle); },
        [&transfers] { transfers.OpenSeveralTerminals(); },
        [&transfers] { transfers.AskToStopAndQuit(); });
    QObject::connect(&transfers, &DesktopTransfers::runningChanged, &window,
                     [&window](bool running) { window.SetCommandsEnabled(!running); });
    // Once the ports are closed the window closes as it always does (the save question first).
    QObject::connect(&transfers, &DesktopTransfers::quitRequested, &window, &QWidget::close,
                     Qt::QueuedConnection);
    // The program ends with its main window: the several-terminals window goes with it.
    QObject::connect(&window, &MainWindow::closing, &transfers, [&transfers] {
        if (SeveralTerminalsWindow* several = transfers.SeveralWindow()) {
            several->close();
        }
    });
}

}  // namespace agk36::shell
