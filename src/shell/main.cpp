// agk36-gui: the desktop program. The window is the terminal picture; everything else opens from
// its command menu. "agk36-gui FILE" opens a template file as Open would; "--lang en" shows the
// program in English for this run ("--lang zh" in Chinese), otherwise the language chosen in the
// command menu, else the system's. --help and --version print and end.
#include <QApplication>
#include <QTimer>

#include "CommandLine.h"
#include "DesktopProgram.h"
#include "Translations.h"
#include "Version.h"
#include "ViewController.h"
#include "simulator/qt/ProgramIcon.h"

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    QApplication::setOrganizationName(QStringLiteral("agk36"));
    QApplication::setApplicationName(QString::fromUtf8(agk36::shell::kWindowTitle));
    QApplication::setApplicationVersion(QStringLiteral(AGK36_VERSION));
    QApplication::setWindowIcon(agk36::simqt::ProgramIcon());
    QApplication::setDesktopFileName(QStringLiteral("agk36-gui"));

    // --help and --version print and end before anything is read or written.
    const agk36::shell::GuiCommandLine line =
        agk36::shell::ParseGuiCommandLine(QApplication::arguments());
    if (line.exitStatus) {
        return *line.exitStatus;
    }
    agk36::shell::CarryEarlierViewSettings();

    agk36::shell::DesktopProgram program;
    program.RestoreView(line.language);
    program.Window().show();
    program.ShowFirstStartHint();
    if (!line.file.isEmpty()) {
        // Once the window is up, so the sheet and any message stand over it.
        QTimer::singleShot(0, &program.Window(),
                           [&program, file = line.file] { program.Window().OpenFile(file); });
    }
    return QApplication::exec();
}
