// Where the program's window goes and how large the terminal is drawn: decided from the screens
// without a window, so it is tested on its own.
#pragma once

#include <QList>
#include <QPoint>
#include <QRect>
#include <QSize>

namespace agk36::shell {

constexpr int kMinZoom = 1;
constexpr int kMaxZoom = 3;

// The zoom of a first run on a screen of this available size (logical pixels) and density. At
// one device pixel per logical pixel the display's 6 x 10 cells are hard to read, so the
// terminal is drawn twice as large when it fits the screen that way; on a dense screen, or on
// one too small for the larger picture, it stays at its own size.
int FirstRunZoom(const QRect& availableGeometry, qreal devicePixelRatio);

// A zoom read from the settings, or any number: 1 to 3, anything else 1.
int ValidZoom(int zoom);

// The largest zoom whose window fits whole in a screen of this available size; 1 at least, so
// that a small screen still shows the terminal.
int LargestFittingZoom(const QRect& availableGeometry);

// The window's top-left corner: the remembered one when enough of the window would show on one
// of the screens to take hold of it, else `fallback` (the first start's place); and moved, where
// it fits, so that the whole window shows on the screen that holds most of it.
QPoint PlaceWindow(const QPoint& remembered, const QSize& windowSize,
                   const QList<QRect>& availableScreens, const QPoint& fallback);

}  // namespace agk36::shell
