// agk36-gui: the desktop program. The window is the terminal picture; everything else opens from
// its command menu.
#include <QApplication>

#include "MainWindow.h"
#include "QtPrompts.h"
#include "simulator/qt/ProgramIcon.h"
#include "simulator/qt/TerminalPicture.h"
#include "template/Template.h"

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    QApplication::setApplicationName(QString::fromUtf8(agk36::shell::kWindowTitle));
    QApplication::setWindowIcon(agk36::simqt::ProgramIcon());

    agk36::Template t = agk36::ProgramStartTemplate();
    agk36::shell::QtPrompts prompts;
    agk36::shell::MainWindow window(t, prompts);
    prompts.SetOwner(&window);
    prompts.SetCommandSink([&window](int id) { window.PostCommand(id); });

    auto* picture = new agk36::simqt::TerminalPicture;
    window.SetPicture(picture);

    window.show();
    return QApplication::exec();
}
