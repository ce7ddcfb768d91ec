// What the simulator engine hands to the window that paints the terminal's display: the eight
// text rows, the highlighted row, the input cursor, the alphabet-mode flag, the pending multi-tap
// letter and the clock line, plus the regions that changed since the window last looked, so the
// window repaints only those.
#pragma once

#include <array>
#include <cstdint>
#include <string_view>

#include "template/FieldText.h"
#include "template/Records.h"

namespace agk36::sim {

constexpr int kDisplayRowCount = 8;
constexpr int kDisplayColumnCount = 20;  // cells of a row; a Chinese character takes two
constexpr int kClockRow = 7;             // the main menu's clock is drawn over this row

// One display row: at most 20 bytes of code page 936 text, zero-terminated.
using DisplayRow = std::array<Byte, kDisplayColumnCount + 1>;

// The parts of the display to repaint. The engine adds to them as its screens change; the window
// takes them (Engine::TakeRepaint) after each key and each timer tick and repaints what is set.
struct RepaintRegions {
    bool wholeDisplay = false;    // rows 0 to 7: every screen change but those below
    bool menuRows = false;        // rows 0 to 4: a selection change on the built-in main menu
    std::uint8_t rowMask = 0;     // bit r set: display row r (a typed or removed character)
    bool clockRow = false;        // the clock line was drawn over row 7 (direct draw)
    bool pendingLetter = false;   // the pending letter was drawn at the cursor (direct draw)
    bool alphaIndicator = false;  // the alphabet-mode flag changed (indicator right of row 5)
    // A modal message box ran inside the last key press: the mouse button's release went to the
    // box, so the window must drop its "key held" state itself.
    bool messageBoxShown = false;

    bool Any() const {
        return wholeDisplay || menuRows || rowMask != 0 || clockRow || pendingLetter ||
               alphaIndicator || messageBoxShown;
    }
};

struct DisplayModel {
    std::array<DisplayRow, kDisplayRowCount> rows{};  // every row empty until a screen is shown
    // 1-based row drawn highlighted (row n - 1 of `rows`); 0, or anything above 8, draws none.
    int highlightRow = 1;
    // The input cursor; shown only during form entry (cursorShown). The column counts cells.
    bool cursorShown = false;
    int cursorRow = 0;
    int cursorColumn = 0;
    bool alphaMode = false;  // drawn as the indicator on every screen while set
    // The multi-tap letter shown at the cursor and not yet added to the field.
    bool letterPending = false;
    Byte pendingLetter = 0;
    // The clock line the timer last drew over row 7 of the main menu (20 bytes, zero-terminated).
    // Cleared whenever the whole display is redrawn, which shows row 7's own text until the next
    // tick covers it again.
    bool clockShown = false;
    DisplayRow clockLine{};

    // Row r's bytes up to its terminator (at most 20).
    std::string_view RowText(int r) const { return TextOf(rows[static_cast<std::size_t>(r)]); }
    std::string_view ClockText() const {
        return clockShown ? TextOf(clockLine) : std::string_view{};
    }

private:
    static std::string_view TextOf(const DisplayRow& row) {
        return {reinterpret_cast<const char*>(row.data()), FieldTextLength(row)};
    }
};

}  // namespace agk36::sim
