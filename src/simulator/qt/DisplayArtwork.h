// The small images drawn on the simulated display: the input cursor cell, the highlight bar of the
// selected row, the alphabet-mode indicator and the clock row's background.
#pragma once

class QPainter;

namespace agk36::simqt {

constexpr int kCellWidth = 6;
constexpr int kRowHeight = 10;
constexpr int kHighlightBarWidth = 120;  // 20 cells, whatever the row's text
constexpr int kIndicatorWidth = 8;
constexpr int kClockBackgroundWidth = 127;

// Each paints its image with the top-left corner at (0, 0) of the painter.
void PaintCursorCell(QPainter& p);               // 6 x 10, blue and cyan checker
void PaintHighlightBar(QPainter& p);             // 120 x 10, solid blue
void PaintAlphaIndicator(QPainter& p, bool on);  // 8 x 10: a black A on cyan, or plain cyan
void PaintClockBackground(QPainter& p);          // 127 x 10, plain cyan

}  // namespace agk36::simqt
