// Helpers for widget tests that meet modal dialogs: act on one once it is open.
#pragma once

#include <QApplication>
#include <QTimer>
#include <QWidget>
#include <functional>

namespace agk36::shelltest {

// Runs `act` on the first modal widget of type T that opens (checked every 10 ms).
template <typename T>
void WhenModalOpens(std::function<void(T*)> act) {
    auto* timer = new QTimer;
    timer->setInterval(10);
    QObject::connect(timer, &QTimer::timeout, [timer, act] {
        if (auto* w = qobject_cast<T*>(QApplication::activeModalWidget())) {
            timer->stop();
            timer->deleteLater();
            act(w);
        }
    });
    timer->start();
}

}  // namespace agk36::shelltest
