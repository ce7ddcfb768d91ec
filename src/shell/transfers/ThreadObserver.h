// The transfer observer as the transfer thread sees it: what the transfer shows (the progress
// window, the receive status box) is posted to the user-interface thread and never waited for,
// and the Cancel request made there is read here.
#pragma once

#include <QObject>
#include <atomic>
#include <functional>

#include "link/TransferObserver.h"

namespace agk36::shell {

// What the user-interface side does with each report; called on its own thread.
struct TransferDisplay {
    std::function<void(TransferPhase phase)> enterPhase;
    std::function<void()> showProgress;
    std::function<void(int position)> setProgress;
    std::function<void()> hideProgress;
    std::function<void(ReceiveStatusMode mode, int count)> receiveStatus;
};

class ThreadObserver final : public TransferObserver {
public:
    // `context` lives on the user-interface thread and outlasts the transfer thread.
    ThreadObserver(QObject* context, TransferDisplay display, const std::atomic<bool>& cancel)
        : context_(context), display_(std::move(display)), cancel_(cancel) {}

    void EnterPhase(TransferPhase phase) override;
    void ShowProgress() override;
    void SetProgress(int position) override;
    void HideProgress() override;
    void ShowReceiveStatus(ReceiveStatusMode mode, int count) override;

    bool CancelRequested() override { return cancel_.load(); }

private:
    template <typename F>
    void Post(F f);

    QObject* context_;
    TransferDisplay display_;
    const std::atomic<bool>& cancel_;
    int lastPosition_ = -1;  // positions that do not move the bar are not posted
};

}  // namespace agk36::shell
