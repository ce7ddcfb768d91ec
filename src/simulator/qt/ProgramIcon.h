// The program's icon: a small hand-held terminal with its display and keypad, painted at every
// size a desktop asks for.
#pragma once

#include <QIcon>
#include <QPixmap>

namespace agk36::simqt {

QPixmap PaintProgramIcon(int size);
QIcon ProgramIcon();

}  // namespace agk36::simqt
