// Paints the parts of the simulated display onto the terminal picture: text rows at
// y = 52 + 10 r from x = 26, the highlight bar one pixel below its row's text origin, the cursor
// cell under the text, the alphabet indicator right of the text columns, and the clock row.
#pragma once

#include <QRect>
#include <string_view>

class QPainter;

namespace agk36::simqt {

class TerminalArtwork;

constexpr int kDisplayLeft = 26;
constexpr int kDisplayTop = 52;
constexpr int kDisplayRows = 8;
constexpr int kClockRowIndex = 7;
constexpr QPoint kAlphaIndicatorAt(146, 114);

// Screen areas the engine asks to repaint; right and bottom edges are exclusive, as the
// terminal's coordinates are given.
QRect WholeDisplayRect();       // (25, 52)-(154, 133)
QRect MenuRowsRect();           // rows 0 to 4: (25, 52)-(154, 103)
QRect DisplayRowRect(int row);  // (25, 52 + 10 r)-(154, 62 + 10 r)
QRect CellRect(int row, int column);
// What the widget repaints for a row: its rectangle and the line below, which the highlight bar
// and the descenders of Latin letters reach.
QRect RowRepaintRect(int row);
QRect ClockRowRect();        // the clock's background, (26, 122), 127 x 10
QRect AlphaIndicatorRect();  // (146, 114), 8 x 10

class DisplayPainter {
public:
    DisplayPainter(QPainter& p, const TerminalArtwork& artwork);
    ~DisplayPainter();
    DisplayPainter(const DisplayPainter&) = delete;
    DisplayPainter& operator=(const DisplayPainter&) = delete;

    // Row `row` (0 to 7) of code page 936 bytes; highlighted rows get the bar and white text.
    void PaintRow(int row, std::string_view bytes, bool highlighted);
    // The checker cell; drawn before the text, so the character under it stays on top.
    void PaintCursor(int row, int column);
    void PaintAlphaIndicator(bool on);
    // The clock line over row 7, on its own background.
    void PaintClock(std::string_view line);
    // A multi-tap letter not yet added to the field: white on the cursor cell filled blue.
    void PaintPendingLetter(int row, int column, char letter);

private:
    QPainter& p_;
    const TerminalArtwork& artwork_;
};

}  // namespace agk36::simqt
