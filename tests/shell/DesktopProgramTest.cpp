// The desktop program put together: the window shows the simulator on the terminal's main menu,
// its command menu reaches the window's commands, and the engine's message boxes and posted
// commands go through the Qt prompts.
#include <QAction>
#include <QApplication>
#include <QLabel>
#include <QMenu>
#include <QMessageBox>
#include <QPushButton>
#include <QStandardPaths>
#include <QTest>
#include <QTimer>

#include "editor/EditorSheet.h"
#include "shell/AboutBox.h"
#include "shell/CommandTable.h"
#include "shell/DesktopProgram.h"
#include "simulator/Engine.h"
#include "simulator/qt/KeyLayout.h"
#include "simulator/qt/SimulatorWidget.h"
#include "support/WhenOpen.h"

using agk36::test::WhenOpen;

class DesktopProgramTest : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() {
        // The program remembers its view; keep that away from the user's own settings.
        QStandardPaths::setTestModeEnabled(true);
    }

    void WindowShowsTheSimulatorOnItsMainMenu() {
        agk36::shell::DesktopProgram program;
        program.Window().show();
        QVERIFY(QTest::qWaitForWindowExposed(&program.Window()));
        QCOMPARE(program.Picture().parentWidget(), &program.Window());
        QCOMPARE(program.Picture().geometry(), QRect(0, 0, 180, 400));
        QCOMPARE(program.Picture().Engine().State(), agk36::sim::EngineState::MainMenu);
    }

    void AboutFromTheCommandMenu() {
        agk36::shell::DesktopProgram program;
        program.Window().show();
        QString text;
        QWidget* owner = nullptr;
        WhenOpen<agk36::shell::AboutBox>([&](agk36::shell::AboutBox* box) {
            text = box->findChild<QLabel*>(QStringLiteral("aboutText"))->text();
            owner = box->parentWidget();
            box->accept();
        });
        for (QAction* a : program.Picture().CommandMenu()->actions()) {
            if (a->data().toInt() == 9030) {
                a->trigger();
            }
        }
        QTRY_VERIFY(!text.isEmpty());
        QVERIFY(text.contains(QStringLiteral("Application Generator")));
        QCOMPARE(owner, &program.Window());
    }

    void NothingToRunShowsTheBoxThenRunsNew() {
        // The program-start template has nothing to run: digit 1 on the main menu tells the
        // user so in a box owned by the window, then New runs, with nothing to ask.
        agk36::shell::DesktopProgram program;
        program.Window().show();
        QVERIFY(QTest::qWaitForWindowExposed(&program.Window()));
        QString text, caption;
        WhenOpen<QMessageBox>([&](QMessageBox* box) {
            text = box->text();
            caption = box->windowTitle();
            box->button(QMessageBox::Ok)->click();
        });
        const auto at = agk36::simqt::KeyOrigin(7);
        QTest::mousePress(&program.Picture(), Qt::LeftButton, {}, QPoint(at.x + 4, at.y + 4));
        QCOMPARE(text, QStringLiteral("请定义您的应用程序!!"));
        QCOMPARE(caption, QStringLiteral("没有可执行的程序"));
        QCOMPARE(program.Picture().HeldKey(), 0);
        // New arrives through the event loop; with an unmodified template it asks nothing and
        // opens the editor sheet over the window.
        QWidget* sheetOwner = nullptr;
        WhenOpen<agk36::editor::EditorSheet>([&](agk36::editor::EditorSheet* sheet) {
            sheetOwner = sheet->parentWidget();
            sheet->reject();
        });
        QTRY_COMPARE(sheetOwner, &program.Window());
        QTRY_VERIFY(QApplication::activeModalWidget() == nullptr);
    }

    void NewShowsTheMainMenuEvenWhenTheSheetIsCancelled() {
        agk36::shell::DesktopProgram program;
        program.Window().show();
        auto& engine = program.Picture().Engine();
        engine.ShowSystemMenu();
        QCOMPARE(engine.State(), agk36::sim::EngineState::SystemMenu);
        WhenOpen<agk36::editor::EditorSheet>(
            [](agk36::editor::EditorSheet* sheet) { sheet->reject(); });
        program.Window().RunCommand(agk36::command::kNew);
        QCOMPARE(engine.State(), agk36::sim::EngineState::MainMenu);
        QCOMPARE(engine.SystemMenuCount(), 7);
    }

    void EditSheetOkShowsTheMainMenu() {
        agk36::shell::DesktopProgram program;
        program.Window().show();
        auto& engine = program.Picture().Engine();
        engine.ShowSystemMenu();
        WhenOpen<agk36::editor::EditorSheet>(
            [](agk36::editor::EditorSheet* sheet) { sheet->accept(); });
        program.Window().RunCommand(agk36::command::kEdit);
        QCOMPARE(engine.State(), agk36::sim::EngineState::MainMenu);
    }
};

QTEST_MAIN(DesktopProgramTest)
#include "DesktopProgramTest.moc"
