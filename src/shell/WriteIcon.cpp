// Writes the program's icon, painted by code, as a PNG for the desktop's menus and file
// managers (installed beside the .desktop file). Usage: agk36-write-icon SIZE OUT.png
#include <QGuiApplication>
#include <cstdio>

#include "simulator/qt/ProgramIcon.h"

int main(int argc, char** argv) {
    QGuiApplication app(argc, argv);
    if (argc != 3) {
        std::fputs("usage: agk36-write-icon SIZE OUT.png\n", stderr);
        return 2;
    }
    const int size = QString::fromLocal8Bit(argv[1]).toInt();
    if (size <= 0 || !agk36::simqt::PaintProgramIcon(size).save(QString::fromLocal8Bit(argv[2]))) {
        std::fprintf(stderr, "agk36-write-icon: cannot write %s\n", argv[2]);
        return 1;
    }
    return 0;
}
