#include "DisplayArtwork.h"

#include <QPainter>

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
    // A bold capital A drawn pixel by pixel, as the terminal's own display would show it.
    static const char* const kGlyph[kRowHeight] = {
        "........", "..####..", ".##..##.", ".##..##.", ".##..##.",
        ".######.", ".##..##.", ".##..##.", ".##..##.", "........",
    };
    for (int y = 0; y < kRowHeight; ++y) {
        for (int x = 0; x < kIndicatorWidth; ++x) {
            if (kGlyph[y][x] == '#') {
                p.fillRect(x, y, 1, 1, palette::DisplayInk());
            }
        }
    }
}

void PaintClockBackground(QPainter& p) {
    p.fillRect(0, 0, kClockBackgroundWidth, kRowHeight, palette::DisplayCyan());
}

}  // namespace agk36::simqt
