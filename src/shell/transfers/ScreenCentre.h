// Where a top-level box goes so that it sits in the middle of the screen the main window is on.
#pragma once

#include <QGuiApplication>
#include <QPoint>
#include <QScreen>
#include <QSize>
#include <QWidget>

namespace agk36::shell {

inline QRect ScreenRectFor(const QWidget* near) {
    QScreen* screen = near != nullptr ? near->screen() : QGuiApplication::primaryScreen();
    return screen != nullptr ? screen->geometry() : QRect(0, 0, 1024, 768);
}

// The screen's centre as half its width and half its height (rounded down), as the terminal's
// tool has always measured it.
inline QPoint ScreenCentre(const QWidget* near) {
    const QRect r = ScreenRectFor(near);
    return {r.x() + r.width() / 2, r.y() + r.height() / 2};
}

inline QPoint TopLeftCentredOnScreen(const QSize& size, const QWidget* near) {
    const QPoint c = ScreenCentre(near);
    return {c.x() - size.width() / 2, c.y() - size.height() / 2};
}

}  // namespace agk36::shell
