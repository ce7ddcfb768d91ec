/*
 * Renders the parts of the terminal picture into pixmaps for one pixel density, so that painting
 * the window can copy images instead of drawing shapes. The constructor paints the body first,
 * because each key image starts from the piece of body under it. Positions and sizes come from
 * KeyLayout in picture pixels, and Render turns them into device pixels.
 */
#include "TerminalArtwork.h"

#include <QPainter>
#include <cmath>

#include "BodyArtwork.h"
#include "DisplayArtwork.h"
#include "KeyArtwork.h"

namespace agk36::simqt {

namespace {

// A transparent pixmap of w x h picture pixels at the given density, painted by `paint`.
template <typename Paint>
QPixmap Render(int w, int h, qreal dpr, Paint paint) {
    // Rounding up keeps the last partial pixel at fractional densities: 23 picture pixels at 1.25
    // need 28.75, so 29 are made. The density is set before the painter opens, which lets `paint`
    // work in picture pixels.
    QPixmap pixmap(static_cast<int>(std::ceil(w * dpr)), static_cast<int>(std::ceil(h * dpr)));
    pixmap.setDevicePixelRatio(dpr);
    pixmap.fill(Qt::transparent);
    QPainter p(&pixmap);
    paint(p);
    return pixmap;
}

}  // namespace

TerminalArtwork::TerminalArtwork(qreal devicePixelRatio) : devicePixelRatio_(devicePixelRatio) {
    const qreal dpr = devicePixelRatio_;
    body_ = Render(kPictureWidth, kPictureHeight, dpr, [](QPainter& p) {
        // Outside the rounded case the window is cut away on screen; a grab of the window shows
        // the white the picture stands on.
        p.fillRect(0, 0, kPictureWidth, kPictureHeight, Qt::white);
        PaintBody(p);
    });
    for (int code = 1; code <= kKeyCount; ++code) {
        const KeyPoint at = KeyOrigin(code);
        const int w = KeyWidth(code);
        const int h = KeyHeight(code);
        for (bool pressed : {false, true}) {
            QPixmap key = Render(w, h, dpr, [&](QPainter& p) {
                // The source rectangle counts in the body pixmap's device pixels, hence the
                // factor: at density 2, key 1 at (30, 235) is copied from (60, 470), 64 x 40 in
                // size. With the body behind it, the cap's rounded corners and shadow blend in,
                // and the finished image can replace that part of the picture.
                p.drawPixmap(QPointF(0, 0), body_,
                             QRectF(at.x * dpr, at.y * dpr, w * dpr, h * dpr));
                PaintKey(p, code, pressed);
            });
            (pressed ? pressed_ : released_)[static_cast<std::size_t>(code - 1)] = key;
        }
    }
    cursorCell_ = Render(kCellWidth, kRowHeight, dpr, [](QPainter& p) { PaintCursorCell(p); });
    highlightBar_ =
        Render(kHighlightBarWidth, kRowHeight, dpr, [](QPainter& p) { PaintHighlightBar(p); });
    alphaOn_ =
        Render(kIndicatorWidth, kRowHeight, dpr, [](QPainter& p) { PaintAlphaIndicator(p, true); });
    alphaOff_ = Render(kIndicatorWidth, kRowHeight, dpr,
                       [](QPainter& p) { PaintAlphaIndicator(p, false); });
    clockBackground_ = Render(kClockBackgroundWidth, kRowHeight, dpr,
                              [](QPainter& p) { PaintClockBackground(p); });
}

// The code must be 1 to 20, as it becomes the index code - 1. The reference points into this
// object and lasts no longer than it does.
const QPixmap& TerminalArtwork::KeyReleased(int code) const {
    return released_[static_cast<std::size_t>(code - 1)];
}

const QPixmap& TerminalArtwork::KeyPressed(int code) const {
    QPixmap& pressed = pressed_[static_cast<std::size_t>(code - 1)];
    if (pressed.isNull()) {
        pressed = RenderKey(code, true);
    }
    return pressed;
}

QPixmap TerminalArtwork::RenderKey(int code, bool pressed) const {
    const KeyPoint at = KeyOrigin(code);
    const int w = KeyWidth(code);
    const int h = KeyHeight(code);
    const qreal dpr = devicePixelRatio_;
    return Render(w, h, dpr, [&](QPainter& p) {
        p.drawPixmap(QPointF(0, 0), body_, QRectF(at.x * dpr, at.y * dpr, w * dpr, h * dpr));
        PaintKey(p, code, pressed);
    });
}

}  // namespace agk36::simqt
