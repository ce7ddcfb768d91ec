#include "DesktopTransfers.h"

#include <QThread>
#include <filesystem>
#include <system_error>

#include "GuiThreadPrompts.h"
#include "ThreadObserver.h"
#include "shell/MainWindow.h"

namespace agk36::shell {

DesktopTransfers::DesktopTransfers(Template& t, Prompts& prompts, QWidget* owner)
    : template_(t),
      prompts_(prompts),
      owner_(owner),
      portFactory_(CreateSerialTransferPort),
      progress_(std::make_unique<ProgressWindow>(owner)),
      statusBox_(std::make_unique<ReceiveStatusBox>(owner)) {
    connect(progress_.get(), &ProgressWindow::cancelRequested, this, &DesktopTransfers::Cancel);
    connect(statusBox_.get(), &ReceiveStatusBox::cancelRequested, this, &DesktopTransfers::Cancel);
}

DesktopTransfers::~DesktopTransfers() {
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
    threadPrompts_ = std::make_unique<GuiThreadPrompts>(prompts_, this);
    TransferDisplay display;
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
    emit runningChanged(true);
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

void DesktopTransfers::OnCommandEnded(FlowEnd end) {
    // Whatever the transfer left shown goes now.
    progress_->hide();
    statusBox_->End();
    if (end.cancelled) {
        SayCancelled(end.result);
    }
    running_ = false;
    emit runningChanged(false);
    emit transferEnded();
}

void DesktopTransfers::SayCancelled(const TransferResult& result) {
    const QString caption = kind_ == TransferKind::Receive ? tr("接收数据") : tr("下载程序");
    if (result.keptPath.empty()) {
        prompts_.ShowMessage(Message::Verbatim(caption.toStdString()),
                             Message::Verbatim(tr("已取消").toStdString()),
                             MessageIcon::Information, MessageButtons::Ok);
        return;
    }
    // A receive stopped after records were acknowledged: the terminal may have deleted them
    // already, so the file that holds them stays only if the user wants it.
    const QString question = tr("已取消。\n保留已接收的 %1 笔数据吗??").arg(result.count);
    if (prompts_.ShowMessage(Message::Verbatim(caption.toStdString()),
                             Message::Verbatim(question.toStdString()), MessageIcon::Question,
                             MessageButtons::YesNo) != Answer::Yes) {
        // Only the regular file the receive made is removed.
        std::error_code ec;
        if (std::filesystem::is_regular_file(result.keptPath, ec)) {
            std::filesystem::remove(result.keptPath, ec);
        }
    }
}

void ConnectTransfers(MainWindow& window, DesktopTransfers& transfers) {
    window.SetTransferHandlers(
        [&transfers](bool cradle, bool lookupFile) { transfers.Download(cradle, lookupFile); },
        [&transfers](bool cradle) { transfers.Receive(cradle); });
    QObject::connect(&transfers, &DesktopTransfers::runningChanged, &window,
                     [&window](bool running) { window.SetCommandsEnabled(!running); });
}

}  // namespace agk36::shell
