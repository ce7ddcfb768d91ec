#include "DisplayArtwork.h"

#include <QPainter>
#include <QPainterPath>

#include "ArtworkPalette.h"

namespace agk36::simqt {

void PaintCursorCell(QPainter& p) {
    // One-pixel squares, so the character under the cursor stays readable on top of it.
    p.fillRect(0, 0, kCellWidth, kRowHeight, palette::DisplayCyan());
    for (int y = 0; y < kRowHeight; ++y) {
        for (int x = (y % 2); x < kCellWidth; x += 2) {
            p.fillRect(x, y, 1, 1, palette::CursorBlue());
        }
    }
}

void PaintHighlightBar(QPainter& p) {
    p.fillRect(0, 0, kHighlightBarWidth, kRowHeight, palette::HighlightBlue());
}

void PaintAlphaIndicator(QPainter& p, bool on) {
    p.fillRect(0, 0, kIndicatorWidth, kRowHeight, palette::DisplayCyan());
    if (!on) {
        return;
    }
    // A bold capital A, built from strokes so it stays sharp at any density.
    p.save();
    p.setRenderHint(QPainter::Antialiasing, true);
    QPainterPath a;
    a.moveTo(0.5, 9.5);
    a.lineTo(4, 0.5);
    a.lineTo(7.5, 9.5);
    a.lineTo(5.8, 9.5);
    a.lineTo(5.0, 7.2);
    a.lineTo(3.0, 7.2);
    a.lineTo(2.2, 9.5);
    a.closeSubpath();
    a.moveTo(3.5, 5.6);
    a.lineTo(4.5, 5.6);
    a.lineTo(4.0, 3.6);
    a.closeSubpath();
    a.setFillRule(Qt::OddEvenFill);
    p.fillPath(a, palette::DisplayInk());
    p.restore();
}

void PaintClockBackground(QPainter& p) {
    p.fillRect(0, 0, kClockBackgroundWidth, kRowHeight, palette::DisplayCyan());
}

}  // namespace agk36::simqt
