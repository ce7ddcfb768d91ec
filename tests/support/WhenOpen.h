// Widget tests: acts on a modal dialog once it is open, so a test can answer the dialog that the
// code under test opens with exec().
#pragma once

#include <QApplication>
#include <QTimer>
#include <QWidget>
#include <functional>

namespace agk36::test {

// Runs `act` on the modal widget of type T once it is open (polled every 10 ms).
template <typename T>
void WhenOpen(std::function<void(T*)> act) {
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

}  // namespace agk36::test
