// agk36-gui: the desktop program. The window is the terminal picture; everything else opens from
// its command menu.
#include <QApplication>

#include "MainWindow.h"
#include "QtPrompts.h"
#include "seams/Clock.h"
#include "simulator/Engine.h"
#include "simulator/qt/ProgramIcon.h"
#include "simulator/qt/SimulatorWidget.h"
#include "template/Template.h"

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    QApplication::setApplicationName(QString::fromUtf8(agk36::shell::kWindowTitle));
    QApplication::setWindowIcon(agk36::simqt::ProgramIcon());

    // The template lives for the whole run; every part works on this one.
    agk36::Template t = agk36::ProgramStartTemplate();
    agk36::shell::QtPrompts prompts;
    agk36::SystemClock clock;
    // The engine starts on the terminal's main menu; it outlives the window that shows it.
    agk36::sim::Engine engine(t, clock, prompts);

    agk36::shell::MainWindow window(t, prompts);
    prompts.SetOwner(&window);
    prompts.SetCommandSink([&window](int id) { window.PostCommand(id); });
    window.SetPicture(new agk36::simqt::SimulatorWidget(engine));

    window.show();
    return QApplication::exec();
}
