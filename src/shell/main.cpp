// agk36-gui: the desktop program. The window is the terminal picture; everything else opens from
// its command menu.
#include <QApplication>

#include "DesktopProgram.h"
#include "simulator/qt/ProgramIcon.h"

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    QApplication::setApplicationName(QString::fromUtf8(agk36::shell::kWindowTitle));
    QApplication::setWindowIcon(agk36::simqt::ProgramIcon());

    agk36::shell::DesktopProgram program;
    program.Window().show();
    return QApplication::exec();
}
