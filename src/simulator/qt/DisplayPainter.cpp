/*
 * Works out where each part of the display lies and paints it onto the terminal picture. The
 * rectangles and the drawing share the same row and cell arithmetic, so a repaint area matches
 * what is drawn. A DisplayPainter sets the font and ink once; methods that change them set them
 * back, since the next call relies on them.
 */
#include "DisplayPainter.h"

#include <QPainter>

#include "ArtworkPalette.h"
#include "DisplayArtwork.h"
#include "DisplayText.h"
#include "TerminalArtwork.h"

namespace agk36::simqt {

namespace {
// One pixel left of the text, up to the alphabet indicator's right edge: 146 + 8 = 154.
constexpr int kRepaintLeft = 25;
constexpr int kRepaintWidth = 154 - 25;

int RowTop(int row) {
    return kDisplayTop + kRowHeight * row;
}
}  // namespace

QRect WholeDisplayRect() {
    // 133 is one line past the end of the last row, 52 + 8 * 10 = 132, for the highlight bar drawn
    // one pixel low.
    return {kRepaintLeft, kDisplayTop, kRepaintWidth, 133 - kDisplayTop};
}
QRect MenuRowsRect() {
    return {kRepaintLeft, kDisplayTop, kRepaintWidth, 103 - kDisplayTop};
}
QRect DisplayRowRect(int row) {
    return {kRepaintLeft, RowTop(row), kRepaintWidth, kRowHeight};
}
QRect RowRepaintRect(int row) {
    return DisplayRowRect(row).adjusted(0, 0, 0, 1);
}
QRect CellRect(int row, int column) {
    return {kDisplayLeft + kCellWidth * column, RowTop(row), kCellWidth, kRowHeight};
}
QRect ClockRowRect() {
    return {kDisplayLeft, RowTop(kClockRowIndex), kClockBackgroundWidth, kRowHeight};
}
QRect AlphaIndicatorRect() {
    return {kAlphaIndicatorAt, QSize(kIndicatorWidth, kRowHeight)};
}

DisplayPainter::DisplayPainter(QPainter& p, const TerminalArtwork& artwork)
    : p_(p), artwork_(artwork) {
    p_.save();
    p_.setFont(DisplayFont());
    p_.setPen(palette::DisplayInk());
    p_.setRenderHint(QPainter::TextAntialiasing, true);
}

DisplayPainter::~DisplayPainter() {
    p_.restore();
}

// A plain row gets no background, so old text must be painted over beforehand. Rows outside 0 to 7
// are ignored.
void DisplayPainter::PaintRow(int row, std::string_view bytes, bool highlighted) {
    if (row < 0 || row >= kDisplayRows) {
        return;
    }
    if (highlighted) {
        p_.drawPixmap(kDisplayLeft, RowTop(row) + 1, artwork_.HighlightBar());
        p_.setPen(palette::HighlightInk());
        DrawCells(p_, kDisplayLeft, RowTop(row), bytes);
        p_.setPen(palette::DisplayInk());
        return;
    }
    DrawCells(p_, kDisplayLeft, RowTop(row), bytes);
}

void DisplayPainter::PaintCursor(int row, int column) {
    p_.drawPixmap(CellRect(row, column).topLeft(), artwork_.CursorCell());
}

void DisplayPainter::PaintAlphaIndicator(bool on) {
    // The off image is drawn too, as its plain cyan covers an earlier A.
    p_.drawPixmap(kAlphaIndicatorAt,
                  on ? artwork_.AlphaIndicatorOn() : artwork_.AlphaIndicatorOff());
}

// The background hides whatever row 7 holds, so this has to come after that row's PaintRow.
void DisplayPainter::PaintClock(std::string_view line) {
    const QRect at = ClockRowRect();
    p_.drawPixmap(at.topLeft(), artwork_.ClockBackground());
    DrawCells(p_, at.left(), at.top(), line);
}

void DisplayPainter::PaintPendingLetter(int row, int column, char letter) {
    // A letter still being chosen: white on the cursor's blue, filled, so it reads clearly
    // where a dark letter on the checker would not.
    const QRect cell = CellRect(row, column);
    p_.fillRect(cell, palette::CursorBlue());
    p_.setPen(palette::HighlightInk());
    // Bold: thin white strokes on blue would blur away at the display's small size.
    QFont bold = DisplayFont();
    // DrawCells takes the font of one-cell characters from the painter, so bold is set there.
    bold.setBold(true);
    p_.setFont(bold);
    DrawCells(p_, cell.left(), cell.top(), std::string_view(&letter, 1));
    p_.setFont(DisplayFont());
    p_.setPen(palette::DisplayInk());
}

}  // namespace agk36::simqt
