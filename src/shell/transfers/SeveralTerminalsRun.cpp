#include "SeveralTerminalsRun.h"

#include <QMetaObject>
#include <QThread>
#include <algorithm>
#include <chrono>

#include "link/TerminalLink.h"

namespace agk36::shell {

namespace {

// A row's observer on its thread: reports are posted to the user-interface thread only when
// they change what the row shows, so many rows never flood its queue.
class RowObserver final : public TransferObserver {
public:
    RowObserver(SeveralTerminalsRun* run, int row, const std::atomic<bool>& cancel)
        : run_(run), row_(row), cancel_(cancel) {}

    void EnterPhase(TransferPhase phase) override {
        Post([run = run_, row = row_, phase] { emit run->phaseEntered(row, phase); });
    }
    void ShowProgress() override {
        lastPosition_ = 0;
        Post([run = run_, row = row_] { emit run->progressShown(row); });
    }
    void SetProgress(int position) override {
        position = std::clamp(position, 0, 100);
        if (position == lastPosition_) {
            return;
        }
        lastPosition_ = position;
        Post([run = run_, row = row_, position] { emit run->progressMoved(row, position); });
    }
    void ShowReceiveStatus(ReceiveStatusMode mode, int count) override {
        // The count is shown at most every kCountEveryMs; the last one comes with the result.
        if (mode != ReceiveStatusMode::Show) {
            return;
        }
        const auto now = std::chrono::steady_clock::now();
        if (count != 1 && now - lastCount_ < std::chrono::milliseconds(kCountEveryMs)) {
            return;
        }
        lastCount_ = now;
        Post([run = run_, row = row_, count] { emit run->recordsCounted(row, count); });
    }
    bool CancelRequested() override { return cancel_.load(); }

private:
    static constexpr int kCountEveryMs = 50;

    template <typename F>
    void Post(F f) {
        QMetaObject::invokeMethod(run_, std::move(f), Qt::QueuedConnection);
    }

    SeveralTerminalsRun* run_;
    int row_;
    const std::atomic<bool>& cancel_;
    int lastPosition_ = -1;
    std::chrono::steady_clock::time_point lastCount_{};
};

}  // namespace

SeveralTerminalsRun::SeveralTerminalsRun(QObject* parent)
    : QObject(parent), factory_([](const std::string&) { return CreateSerialTransferPort(); }) {}

SeveralTerminalsRun::~SeveralTerminalsRun() {
    CancelAll();
    // Each transfer closes its port at its next wait; what it posts afterwards is dropped with
    // this object.
    for (auto& [row, run] : runs_) {
        run.thread->wait();
        delete run.thread;
    }
}

bool SeveralTerminalsRun::Start(int row, const PortJob& job,
                                std::shared_ptr<const ProgramImage> image,
                                std::shared_ptr<const data::PreparedLookupData> prepared) {
    if (Running(row)) {
        return false;
    }
    auto cancel = std::make_shared<std::atomic<bool>>(false);
    QThread* thread =
        QThread::create([this, row, job, image, prepared, cancel, factory = factory_] {
            // The port, the link and what they own live and die on this thread.
            std::unique_ptr<TransferPort> port = factory(job.port.portName);
            RowObserver observer(this, row, *cancel);
            TerminalLink link(port->Line(), port->Time(), observer);
            PortJob own = job;
            own.image = image.get();
            own.prepared = prepared.get();
            const TransferResult result = RunPortJob(link, own);
            QMetaObject::invokeMethod(
                this, [this, row, result] { Finish(row, result); }, Qt::QueuedConnection);
        });
    thread->setObjectName(
        QStringLiteral("transfer %1").arg(QString::fromStdString(job.port.portName)));
    const bool wasRunning = !runs_.empty();
    runs_[row] = Run{thread, cancel};
    thread->start();
    if (!wasRunning) {
        emit runningChanged(true);
    }
    return true;
}

void SeveralTerminalsRun::Cancel(int row) {
    const auto run = runs_.find(row);
    if (run != runs_.end()) {
        run->second.cancel->store(true);
    }
}

void SeveralTerminalsRun::CancelAll() {
    for (auto& [row, run] : runs_) {
        run.cancel->store(true);
    }
}

void SeveralTerminalsRun::Finish(int row, const TransferResult& result) {
    const auto run = runs_.find(row);
    if (run == runs_.end()) {
        return;
    }
    // The transfer has returned; its thread ends right after posting this.
    run->second.thread->wait();
    delete run->second.thread;
    runs_.erase(run);
    emit ended(row, result);
    if (runs_.empty()) {
        emit runningChanged(false);
    }
}

}  // namespace agk36::shell
