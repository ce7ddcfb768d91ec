// agk36-gui: the desktop program. The window is the terminal picture; everything else opens from
// its command menu. "--lang en" shows the program in English for this run ("--lang zh" in
// Chinese); otherwise the language chosen in the command menu, else the system's.
#include <QApplication>

#include "DesktopProgram.h"
#include "Translations.h"
#include "ViewController.h"
#include "simulator/qt/ProgramIcon.h"

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    QApplication::setOrganizationName(QStringLiteral("agk36"));
    QApplication::setApplicationName(QString::fromUtf8(agk36::shell::kWindowTitle));
    QApplication::setWindowIcon(agk36::simqt::ProgramIcon());
    agk36::shell::CarryEarlierViewSettings();

    agk36::shell::DesktopProgram program;
    program.RestoreView(agk36::shell::LanguageFromArguments(QApplication::arguments()));
    program.Window().show();
    return QApplication::exec();
}
