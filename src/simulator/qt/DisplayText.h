// The display's text: code page 936 bytes laid out in 6-pixel cells, one cell per byte, so a
// Chinese character spans two cells. Each character is drawn at its own cell, so a row keeps its
// columns whatever the font's own advances are.
#pragma once

#include <QFont>
#include <QString>
#include <string_view>
#include <vector>

class QPainter;

namespace agk36::simqt {

struct DisplayChar {
    int column = 0;  // first cell
    int cells = 1;   // 1, or 2 for a double-byte character
    QString text;    // empty for a blank, a control byte or a byte pair that is not a character
};

// Splits code page 936 bytes into the characters of the display's cells.
std::vector<DisplayChar> SplitCells(std::string_view bytes);

// The display font: a fixed-pitch face with Chinese characters, small enough that a Chinese
// character fits its two cells and its row of ten pixels with a blank line to spare.
QFont DisplayFont();
// The font of a double-byte character: as high, and wide enough to fill its two cells.
QFont WideDisplayFont();

// Draws `bytes` with the top-left corner of its first cell at (x, y), in the painter's pen colour.
void DrawCells(QPainter& p, int x, int y, std::string_view bytes);

}  // namespace agk36::simqt
