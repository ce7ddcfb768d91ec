// Every image of the terminal picture, painted once into pixmaps at the screen's density when the
// window is created (and again if the window moves to a screen of another density); a key's
// pressed image is painted the first time the key is pressed, which keeps start-up short. Each
// key's images carry the body under them, so drawing one replaces what was there.
#pragma once

#include <QPixmap>
#include <array>

#include "KeyLayout.h"

namespace agk36::simqt {

class TerminalArtwork {
public:
    explicit TerminalArtwork(qreal devicePixelRatio = 1.0);

    qreal DevicePixelRatio() const { return devicePixelRatio_; }

    const QPixmap& Body() const { return body_; }  // 180 x 400
    const QPixmap& KeyReleased(int code) const;    // 32 x 20 or 23 x 15
    const QPixmap& KeyPressed(int code) const;
    const QPixmap& CursorCell() const { return cursorCell_; }      // 6 x 10
    const QPixmap& HighlightBar() const { return highlightBar_; }  // 120 x 10
    const QPixmap& AlphaIndicatorOn() const { return alphaOn_; }   // 8 x 10
    const QPixmap& AlphaIndicatorOff() const { return alphaOff_; }
    const QPixmap& ClockBackground() const { return clockBackground_; }  // 127 x 10

private:
    QPixmap RenderKey(int code, bool pressed) const;

    qreal devicePixelRatio_;
    QPixmap body_;
    std::array<QPixmap, kKeyCount> released_;
    mutable std::array<QPixmap, kKeyCount> pressed_;  // painted when first asked for
    QPixmap cursorCell_;
    QPixmap highlightBar_;
    QPixmap alphaOn_;
    QPixmap alphaOff_;
    QPixmap clockBackground_;
};

}  // namespace agk36::simqt
