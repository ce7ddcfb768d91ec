// The terminal's body, 180 x 400: the shell, the display bezel with its light cyan display area,
// the keypad plate the keys sit on, and the printed labels. Painted in picture coordinates, so the
// same code serves every screen density.
#pragma once

#include <QRegion>

class QPainter;
class QPainterPath;

namespace agk36::simqt {

constexpr int kPictureWidth = 180;
constexpr int kPictureHeight = 400;

// The shell's outline; also the shape of the program's window.
QPainterPath BodyOutline();
// The outline as a window shape: the window is cut to the case, so the desk shows at its
// rounded corners.
QRegion BodyRegion();
void PaintBody(QPainter& p);

}  // namespace agk36::simqt
