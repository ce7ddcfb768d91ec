#include "DesktopTransfers.h"

#include <QThread>

#include "GuiThreadPrompts.h"
#include "shell/MainWindow.h"
#include "ThreadObserver.h"
#include "link/ProgramImage.h"

namespace agk36::shell {

DesktopTransfers::DesktopTransfers(Template& t, Prompts& prompts, QWidget* owner)
    : template_(t),
      prompts_(prompts),
      owner_(owner),
      portFactory_(CreateSerialTransferPort),
      progress_(std::make_unique<ProgressWindow>(owner)),
      statusBox_(std::make_unique<ReceiveStatusBox>(owner)),
      flows_(std::make_unique<TransferFlows>()) {
    connect(progress_.get(), &ProgressWindow::cancelRequested, this, &DesktopTransfers::Cancel);
    connect(statusBox_.get(), &ReceiveStatusBox::cancelRequested, this, &DesktopTransfers::Cancel);
}

DesktopTransfers::~DesktopTransfers() {
    if (thread_ != nullptr) {
        // The program goes away in the middle of a transfer: nobody answers any more, and the
        // transfer stops after what is in flight.
        cancel_.store(true);
        threadPrompts_->Close();
        thread_->wait();
        delete thread_;
        thread_ = nullptr;
    }
}

bool DesktopTransfers::Download(bool cradle, bool lookupFile) {
    return Start(lookupFile ? TransferKind::LookupFile : TransferKind::Program, cradle);
}

bool DesktopTransfers::Receive(bool cradle) {
    return Start(TransferKind::Receive, cradle);
}

void DesktopTransfers::Cancel() {
    if (thread_ != nullptr) {
        cancel_.store(true);
    }
}

bool DesktopTransfers::Start(TransferKind kind, bool cradle) {
    if (thread_ != nullptr) {
        return false;
    }
    kind_ = kind;
    cancel_.store(false);
    endedByCancel_ = false;

    // The transfer thread works on a copy, so the simulator may go on using the template
    // meanwhile. The image build's write-backs (normalised forms, each form's last input line,
    // the block J marker) are made here, in the template itself, as a download always has.
    if (kind == TransferKind::Program) {
        BuildProgramImage(template_);
    }
    snapshot_ = template_;

    threadPrompts_ = std::make_unique<GuiThreadPrompts>(prompts_, this);
    TransferDisplay display;
    display.showProgress = [this] { progress_->Start(); };
    display.setProgress = [this](int position) { progress_->SetPosition(position); };
    display.hideProgress = [this] { progress_->hide(); };
    display.receiveStatus = [this](ReceiveStatusMode mode, int count) {
        OnReceiveStatus(mode, count);
    };
    observer_ = std::make_unique<ThreadObserver>(this, std::move(display), cancel_);

    thread_ = QThread::create([this, kind, cradle] {
        // The port is made, used and closed on this thread only.
        std::unique_ptr<TransferPort> port = portFactory_();
        const FlowEnd end = flows_->Run(kind, cradle, snapshot_, *port, *threadPrompts_, *observer_);
        port.reset();
        endedByCancel_ = end.cancelled;
    });
    thread_->setObjectName(QStringLiteral("transfer"));
    connect(thread_, &QThread::finished, this, &DesktopTransfers::OnThreadFinished,
            Qt::QueuedConnection);
    emit runningChanged(true);
    thread_->start();
    return true;
}

void DesktopTransfers::OnReceiveStatus(ReceiveStatusMode mode, int count) {
    switch (mode) {
        case ReceiveStatusMode::Start:
            statusBox_->Start();
            break;
        case ReceiveStatusMode::Show:
            statusBox_->ShowCount(count);
            break;
        case ReceiveStatusMode::End:
            statusBox_->End();
            break;
    }
}

void DesktopTransfers::OnThreadFinished() {
    if (thread_ == nullptr) {
        return;
    }
    thread_->wait();  // it has finished: this returns at once
    thread_->deleteLater();
    thread_ = nullptr;
    threadPrompts_.reset();
    observer_.reset();
    // Whatever the transfer left shown goes now.
    progress_->hide();
    statusBox_->End();
    const bool cancelled = endedByCancel_;
    if (cancelled) {
        const QString caption =
            kind_ == TransferKind::Receive ? tr("接收数据") : tr("下载程序");
        prompts_.ShowMessage(caption.toStdString(), tr("已取消").toStdString(),
                             MessageIcon::Information, MessageButtons::Ok);
    }
    emit runningChanged(false);
    emit transferEnded();
}

void ConnectTransfers(MainWindow& window, DesktopTransfers& transfers) {
    window.SetTransferHandlers(
        [&transfers](bool cradle, bool lookupFile) { transfers.Download(cradle, lookupFile); },
        [&transfers](bool cradle) { transfers.Receive(cradle); });
    QObject::connect(&transfers, &DesktopTransfers::runningChanged, &window,
                     [&window](bool running) { window.SetCommandsEnabled(!running); });
}

}  // namespace agk36::shell
