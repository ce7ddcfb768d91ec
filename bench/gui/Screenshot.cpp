// Takes the pictures of the desktop program for the README on a virtual X display: three panels
// side by side, the main menu with its clock, the system menu reached with the 3 key, and the
// command menu opened by a right click. It drives the program itself and grabs the screen, so it
// needs no other tools. Run by scripts/screenshot.sh.
//
//   agk36-gui-screenshot OUT.png [--zoom N] [--lang zh|en] [--held HELD.png] [--about ABOUT.png]
//
// --held also saves the window with a key held down, --about the About box.
#include <QApplication>
#include <QPainter>
#include <QScreen>
#include <QSettings>
#include <QStandardPaths>
#include <QTest>
#include <cstdio>

#include "settings/UserSettings.h"
#include "shell/AboutBox.h"
#include "shell/DesktopProgram.h"
#include "shell/Translations.h"
#include "shell/ViewController.h"
#include "simulator/qt/SimulatorWidget.h"

namespace {

QImage GrabScreen(const QRect& area) {
    return QGuiApplication::primaryScreen()
        ->grabWindow(0, area.x(), area.y(), area.width(), area.height())
        .toImage();
}

}  // namespace

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    // Settings of its own (Qt's test folder), so the pictures never depend on (or change) a
    // user's choices.
    QStandardPaths::setTestModeEnabled(true);
    const QStringList args = QApplication::arguments();
    if (args.size() < 2) {
        std::fprintf(
            stderr,
            "usage: agk36-gui-screenshot OUT.png [--zoom N] [--lang zh|en] [--held HELD.png]\n");
        return 2;
    }
    int zoom = 2;
    QString held;
    const qsizetype z = args.lastIndexOf(QStringLiteral("--zoom"));
    if (z > 0 && z + 1 < args.size()) {
        zoom = args[z + 1].toInt();
    }
    const qsizetype h = args.indexOf(QStringLiteral("--held"));
    if (h > 0 && h + 1 < args.size()) {
        held = args[h + 1];
    }
    QSettings settings = agk36::UserSettings();
    settings.clear();
    settings.setValue(agk36::shell::kZoomSetting, zoom);
    settings.sync();

    agk36::shell::DesktopProgram program;
    program.RestoreView(
        agk36::shell::LanguageFromArguments(args).value_or(agk36::shell::Language::Chinese));
    QWidget& window = program.Window();
    agk36::simqt::SimulatorWidget& picture = program.Picture();
    window.show();
    QTest::qWait(1500);

    const int margin = 30;
    const QRect around = window.frameGeometry().adjusted(-margin, -margin, margin, margin);
    auto at = [zoom](int x, int y) { return QPoint(x * zoom, y * zoom); };

    const QImage main = GrabScreen(around);
    const qsizetype a = args.indexOf(QStringLiteral("--about"));
    if (a > 0 && a + 1 < args.size()) {
        agk36::shell::AboutBox about(&window);
        about.show();
        QTest::qWait(300);
        about.grab().save(args[a + 1]);
    }
    if (!held.isEmpty()) {
        QTest::mousePress(&picture, Qt::LeftButton, {}, at(80, 270));  // the 5 key
        QTest::qWait(300);
        GrabScreen(around).save(held);
        QTest::mouseRelease(&picture, Qt::LeftButton, {}, at(80, 270));
    }
    QTest::mouseClick(&picture, Qt::LeftButton, {}, at(135, 300));  // 3: the system menu
    QTest::mouseClick(&picture, Qt::LeftButton, {}, at(135, 354));  // down
    QTest::qWait(500);
    const QImage system = GrabScreen(around);
    QTest::mouseClick(&picture, Qt::LeftButton, {}, at(105, 377));  // ESC
    QTest::qWait(300);
    QTest::mouseClick(&picture, Qt::RightButton, {}, at(30, 70));  // the command menu
    QTest::qWait(800);
    const QImage menu = GrabScreen(around.adjusted(0, 0, 200, 0));

    const int border = 10;
    QImage out(border * 2 + main.width() + system.width() + menu.width(),
               border * 2 + std::max(main.height(), menu.height()), QImage::Format_RGB32);
    out.fill(Qt::black);
    QPainter p(&out);
    int x = border;
    for (const QImage* panel : {&main, &system, &menu}) {
        p.drawImage(x, border, *panel);
        x += panel->width();
    }
    p.end();
    const bool ok = out.save(args[1]);
    std::printf("%s %s\n", ok ? "wrote" : "could not write", qPrintable(args[1]));
    return ok ? 0 : 1;
}
