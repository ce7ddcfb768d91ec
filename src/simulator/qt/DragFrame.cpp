/*
 * Shows a hollow rectangle on top of other windows without taking the focus. Place sets the
 * position and cuts the window to its border; paintEvent colours that border.
 */
#include "DragFrame.h"

#include <QPainter>

namespace agk36::simqt {

namespace {
constexpr int kBorder = 2;
}

DragFrame::DragFrame()
    : QWidget(nullptr, Qt::ToolTip | Qt::FramelessWindowHint | Qt::WindowStaysOnTopHint |
                           Qt::X11BypassWindowManagerHint) {
    setObjectName(QStringLiteral("dragFrame"));
    setAttribute(Qt::WA_TransparentForMouseEvents);
    setAttribute(Qt::WA_ShowWithoutActivating);
    setFocusPolicy(Qt::NoFocus);
}

void DragFrame::Place(const QRect& rect) {
    setGeometry(rect);
    // Only the border is part of the window: what is under the frame stays visible.
    const QRect inside(0, 0, rect.width(), rect.height());
    // The mask is in the window's own coordinates and depends on its size: 100 x 50 leaves a hole
    // of 96 x 46.
    setMask(QRegion(inside) - QRegion(inside.adjusted(kBorder, kBorder, -kBorder, -kBorder)));
}

void DragFrame::paintEvent(QPaintEvent*) {
    QPainter p(this);
    const QRect r = rect();
    // A dark outer line and a light inner one stand out on dark and light backgrounds alike; the
    // last fill lies in the hole the mask cuts.
    p.fillRect(r, QColor(20, 20, 20));
    p.fillRect(r.adjusted(1, 1, -1, -1), QColor(245, 245, 245));
    p.fillRect(r.adjusted(kBorder, kBorder, -kBorder, -kBorder), QColor(20, 20, 20));
}

}  // namespace agk36::simqt
