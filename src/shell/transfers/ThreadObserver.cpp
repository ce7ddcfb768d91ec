#include "ThreadObserver.h"

#include <QMetaObject>
#include <algorithm>

namespace agk36::shell {

template <typename F>
void ThreadObserver::Post(F f) {
    QMetaObject::invokeMethod(context_, std::move(f), Qt::QueuedConnection);
}

void ThreadObserver::EnterPhase(TransferPhase phase) {
    if (display_.enterPhase) {
        Post([enter = display_.enterPhase, phase] { enter(phase); });
    }
}

void ThreadObserver::ShowProgress() {
    lastPosition_ = 0;
    if (display_.showProgress) {
        Post(display_.showProgress);
    }
}

void ThreadObserver::SetProgress(int position) {
    // A lookup file moves the bar after every 128 bytes; the bar has 101 places, so only a
    // change is worth a trip to the other thread.
    position = std::clamp(position, 0, 100);
    if (position == lastPosition_ || !display_.setProgress) {
        return;
    }
    lastPosition_ = position;
    Post([set = display_.setProgress, position] { set(position); });
}

void ThreadObserver::HideProgress() {
    lastPosition_ = -1;
    if (display_.hideProgress) {
        Post(display_.hideProgress);
    }
}

void ThreadObserver::ShowReceiveStatus(ReceiveStatusMode mode, int count) {
    if (display_.receiveStatus) {
        Post([show = display_.receiveStatus, mode, count] { show(mode, count); });
    }
}

}  // namespace agk36::shell
