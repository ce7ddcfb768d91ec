// The colours of the terminal picture. The display's cyan is shared by the body, the clock row's
// background and the cleared alphabet indicator, which must cover the display without a seam.
#pragma once

#include <QColor>

namespace agk36::simqt::palette {

inline QColor DisplayCyan() {
    return {190, 234, 228};
}
inline QColor CursorBlue() {
    return {38, 70, 170};
}
inline QColor HighlightBlue() {
    return {30, 58, 158};
}
inline QColor DisplayInk() {
    return {0, 0, 0};
}
inline QColor HighlightInk() {
    return {255, 255, 255};
}

inline QColor ShellLight() {
    return {84, 91, 102};
}
inline QColor ShellDark() {
    return {40, 44, 51};
}
inline QColor ShellRim() {
    return {118, 126, 138};
}
inline QColor Bezel() {
    return {24, 27, 32};
}
inline QColor KeypadPlate() {
    return {50, 55, 63};
}
inline QColor KeyShadow() {
    return {18, 20, 24};
}
inline QColor Label() {
    return {196, 202, 210};
}

}  // namespace agk36::simqt::palette
