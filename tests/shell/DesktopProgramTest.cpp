// The desktop program put together: the window shows the simulator on the terminal's main menu,
// its command menu reaches the window's commands, and the engine's message boxes and posted
// commands go through the Qt prompts.
#include <QAbstractButton>
#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QDialog>
#include <QGuiApplication>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMessageBox>
#include <QPushButton>
#include <QScreen>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

#include "editor/ComSettingDialog.h"
#include "editor/EditorSheet.h"
#include "shell/AboutBox.h"
#include "shell/CommandLine.h"
#include "shell/CommandTable.h"
#include "shell/DesktopProgram.h"
#include "simulator/Engine.h"
#include "simulator/qt/KeyLayout.h"
#include "simulator/qt/SimulatorWidget.h"
#include "support/WhenOpen.h"
#include "template/TemplateFile.h"

using agk36::test::WhenOpen;

// Builds a whole desktop program in each test and drives it as a user would: by a mouse press on
// the terminal, by menu actions, by commands run on the window, or by a file written behind its
// back. Sheets and boxes are modal, so a test first hands WhenOpen a callback that reads and
// closes the dialog, and only then does what opens it. The callbacks pass their findings out
// through locals captured by reference, and the checks follow once the dialog is gone. Results
// that come through the event loop are awaited with the QTRY macros; the others are checked at
// once.
class DesktopProgramTest : public QObject {
    Q_OBJECT

private slots:
    // Qt Test calls this once before the first test function, so it is in force before any program
    // is built.
    void initTestCase() {
        // The program remembers its view; keep that away from the user's own settings.
        QStandardPaths::setTestModeEnabled(true);
    }

    // Checks the starting state the other tests build on: the picture fills the window's top left
    // corner at 180 by 400 pixels, the size at zoom 1, and the engine waits on the main menu.
    void WindowShowsTheSimulatorOnItsMainMenu() {
        agk36::shell::DesktopProgram program;
        program.Window().show();
        QVERIFY(QTest::qWaitForWindowExposed(&program.Window()));
        QCOMPARE(program.Picture().parentWidget(), &program.Window());
        QCOMPARE(program.Picture().geometry(), QRect(0, 0, 180, 400));
        QCOMPARE(program.Picture().Engine().State(), agk36::sim::EngineState::MainMenu);
    }

    // Goes through the menu action rather than RunCommand, so the link from the menu to the window
    // is tested too.
    void AboutFromTheCommandMenu() {
        agk36::shell::DesktopProgram program;
        program.Window().show();
        QString text;
        QWidget* owner = nullptr;
        // The text is read before accept() closes the box. Only the owner's address is kept, for
        // the comparison at the end.
        WhenOpen<agk36::shell::AboutBox>([&](agk36::shell::AboutBox* box) {
            text = box->findChild<QLabel*>(QStringLiteral("aboutText"))->text();
            owner = box->parentWidget();
            box->accept();
        });
        // Actions carry their command number as data. Finding About by that number keeps the test
        // independent of the entry's wording and language.
        for (QAction* a : program.Picture().CommandMenu()->actions()) {
            if (a->data().toInt() == 9030) {
                a->trigger();
            }
        }
        // Runs the event loop until the callback has filled the text, so the test holds whether or
        // not the box opens inside trigger().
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
        // Must be set before the key is pressed: the box opens during the press, and the press
        // does not return until OK is clicked.
        WhenOpen<QMessageBox>([&](QMessageBox* box) {
            text = box->text();
            caption = box->windowTitle();
            box->button(QMessageBox::Ok)->click();
        });
        // Terminal key 7 is the digit 1, because the keys are numbered from the top left. Four
        // pixels in from its origin is a point inside the key.
        const auto at = agk36::simqt::KeyOrigin(7);
        // Only a press is sent. The box opens while the key is down, so no release reaches the
        // picture.
        QTest::mousePress(&program.Picture(), Qt::LeftButton, {}, QPoint(at.x + 4, at.y + 4));
        QCOMPARE(text, QStringLiteral("请定义您的应用程序!!"));
        QCOMPARE(caption, QStringLiteral("没有可执行的程序"));
        // With no release sent, the key would stay drawn as pressed unless the program let go of
        // it itself.
        QCOMPARE(program.Picture().HeldKey(), 0);
        // New arrives through the event loop; with an unmodified template it asks nothing and
        // opens the editor sheet over the window.
        QWidget* sheetOwner = nullptr;
        // There is still time to set this after the press, because New is posted and not run
        // inside it. The sheet can open only when the event loop runs again below.
        WhenOpen<agk36::editor::EditorSheet>([&](agk36::editor::EditorSheet* sheet) {
            sheetOwner = sheet->parentWidget();
            sheet->reject();
        });
        QTRY_COMPARE(sheetOwner, &program.Window());
        // The owner is noted before the sheet is rejected, so wait for the sheet to be gone before
        // the program is destroyed.
        QTRY_VERIFY(QApplication::activeModalWidget() == nullptr);
    }

    void NewShowsTheMainMenuEvenWhenTheSheetIsCancelled() {
        agk36::shell::DesktopProgram program;
        program.Window().show();
        auto& engine = program.Picture().Engine();
        // Leaves the main menu first; otherwise the final check would pass even if New did nothing
        // to the engine.
        engine.ShowSystemMenu();
        QCOMPARE(engine.State(), agk36::sim::EngineState::SystemMenu);
        WhenOpen<agk36::editor::EditorSheet>(
            [](agk36::editor::EditorSheet* sheet) { sheet->reject(); });
        // Returns only after the sheet is closed, so the engine can be checked on the next line.
        program.Window().RunCommand(agk36::command::kNew);
        QCOMPARE(engine.State(), agk36::sim::EngineState::MainMenu);
        QCOMPARE(engine.SystemMenuCount(), 7);
    }

    void ModifiedMeansTheBytesDiffer() {
        // OK without a change leaves the template unmodified; a port change marks it, and
        // changing the port back clears the mark again.
        agk36::shell::DesktopProgram program;
        program.Window().show();
        // A reference to the program's own template, so the checks below see what the commands did
        // to it.
        agk36::Template& t = program.TheTemplate();
        WhenOpen<agk36::editor::EditorSheet>(
            [](agk36::editor::EditorSheet* sheet) { sheet->accept(); });
        program.Window().RunCommand(agk36::command::kEdit);
        QVERIFY(!t.templateModified);
        QVERIFY(!program.Window().isWindowModified());

        // Runs the port command and picks an entry in its dialog. The port is captured by value,
        // so the callback holds its own copy.
        const auto choosePort = [&](int port) {
            WhenOpen<agk36::editor::ComSettingDialog>([port](agk36::editor::ComSettingDialog* d) {
                // The list index is the port index stored in the template: entry 3 gives portIndex
                // 3.
                d->findChild<QComboBox*>(QStringLiteral("701"))->setCurrentIndex(port);
                d->accept();
            });
            program.Window().RunCommand(agk36::command::kPortSettings);
        };
        choosePort(3);
        QCOMPARE(t.blocks.comSettings.portIndex, agk36::Byte(3));
        QVERIFY(t.templateModified);
        QVERIFY(program.Window().isWindowModified());
        // The port was 0 at the start. Going 0, 3, 0 restores the same bytes, so the mark must go
        // although two edits were made.
        choosePort(0);
        QVERIFY(!t.templateModified);
        QVERIFY(!program.Window().isWindowModified());
    }

    void TheFileOnTheCommandLineIsOpened() {
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("stock.ATC"));
        agk36::Template saved = agk36::ProgramStartTemplate();
        // A marker byte that tells the file's contents from the program-start template the program
        // begins with.
        saved.blocks.menus[0].title[0] = 'S';
        QVERIFY(agk36::WriteTemplateFile(saved, path.toStdString()));
        // The first argument is the program's own name, as in argv, and is not taken for the file.
        const agk36::shell::GuiCommandLine line =
            agk36::shell::ParseGuiCommandLine({QStringLiteral("agk36-gui"), path});
        QVERIFY(!line.exitStatus);
        QCOMPARE(line.file, path);

        agk36::shell::DesktopProgram program;
        program.Window().show();
        bool sheetOpened = false;
        WhenOpen<agk36::editor::EditorSheet>([&](agk36::editor::EditorSheet* sheet) {
            sheetOpened = true;
            sheet->reject();
        });
        // Opening a file also opens the editor sheet and returns once it is closed, which is why
        // sheetOpened can be checked directly.
        program.Window().OpenFile(line.file);
        QVERIFY(sheetOpened);
        // The sheet was cancelled, yet the file stays open: Cancel drops edits made in the sheet,
        // not the loading.
        QCOMPARE(QString::fromStdString(program.TheTemplate().templateFileName), path);
        QCOMPARE(program.TheTemplate().blocks.menus[0].title[0], agk36::Byte('S'));
        QVERIFY(program.Window().windowTitle().startsWith(QStringLiteral("stock.ATC")));

        // Help, version and bad usage end the program before a window is made.
        QCOMPARE(agk36::shell::ParseGuiCommandLine({"agk36-gui", "--help"}).exitStatus, 0);
        QCOMPARE(agk36::shell::ParseGuiCommandLine({"agk36-gui", "--version"}).exitStatus, 0);
        QCOMPARE(agk36::shell::ParseGuiCommandLine({"agk36-gui", "--bogus"}).exitStatus, 2);
        // One file at most is accepted; a second one is a usage error with the same status 2 as an
        // unknown option.
        QCOMPARE(agk36::shell::ParseGuiCommandLine({"agk36-gui", "a.ATC", "b.ATC"}).exitStatus, 2);
        QCOMPARE(agk36::shell::ParseGuiCommandLine({"agk36-gui", "--lang", "en"}).language,
                 agk36::shell::Language::English);
    }

    void AFileChangedByAnotherProgramIsOfferedAgain() {
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("shared.ATC"));
        QVERIFY(agk36::WriteTemplateFile(agk36::ProgramStartTemplate(), path.toStdString()));
        agk36::shell::DesktopProgram program;
        program.Window().show();
        // OpenFile shows the sheet over the loaded file, and it has to be closed before the call
        // can return.
        WhenOpen<agk36::editor::EditorSheet>(
            [](agk36::editor::EditorSheet* sheet) { sheet->reject(); });
        program.Window().OpenFile(path);
        QCOMPARE(program.FileWatch().WatchedFile(), path);

        // Another program writes the file; the template holds no unsaved changes: the user is
        // asked, and Yes reads the file again.
        agk36::Template theirs = agk36::ProgramStartTemplate();
        theirs.blocks.menus[0].title[0] = 'T';
        QString question;
        // Set before the file is written, so the question cannot come up without an answer ready.
        WhenOpen<QMessageBox>([&](QMessageBox* box) {
            question = box->text();
            box->button(QMessageBox::Yes)->click();
        });
        QVERIFY(agk36::WriteTemplateFile(theirs, path.toStdString()));
        // The notice of the change arrives through the event loop, so the question is waited for.
        QTRY_VERIFY(!question.isEmpty());
        QVERIFY(question.contains(QStringLiteral("文件已被其他程序修改")));
        // Waits once more, because the file is read only after the click on Yes has closed the
        // box.
        QTRY_COMPARE(program.TheTemplate().blocks.menus[0].title[0], agk36::Byte('T'));
        // Just after reading, the template equals the file, so there is nothing to save.
        QVERIFY(!program.TheTemplate().templateModified);

        // With unsaved changes nothing is asked now: Save asks before writing over the file.
        program.TheTemplate().blocks.menus[0].title[0] = 'U';
        // The byte is changed directly, past the editor, so the mark has to be set by hand.
        program.TheTemplate().templateModified = true;
        theirs.blocks.menus[0].title[0] = 'V';
        QVERIFY(agk36::WriteTemplateFile(theirs, path.toStdString()));
        // There is no event to wait for when nothing should happen, so the file watch gets a fixed
        // time in which it could have asked.
        QTest::qWait(300);
        QVERIFY(QApplication::activeModalWidget() == nullptr);
        // The user's U is kept: neither the T read earlier nor the V now in the file.
        QCOMPARE(program.TheTemplate().blocks.menus[0].title[0], agk36::Byte('U'));
    }

    void ThePreviewFollowsTheFormAndTheMenuBeingEdited() {
        agk36::shell::DesktopProgram program;
        program.Window().show();
        auto& picture = program.Picture();
        // Copies one preview row into a QString. The length is passed along, so the text need not
        // end in a zero byte.
        const auto row = [&picture](int r) {
            return QString::fromLatin1(
                picture.Preview()->RowText(r).data(),
                static_cast<qsizetype>(picture.Preview()->RowText(r).size()));
        };
        // A failed QVERIFY inside the callback leaves only the callback. This flag is set at its
        // end, so the check after RunCommand also fails if the sheet never opened.
        bool checked = false;
        WhenOpen<agk36::editor::EditorSheet>([&](agk36::editor::EditorSheet* sheet) {
            // Beside the terminal, not over it.
            QVERIFY(!sheet->frameGeometry().intersects(program.Window().frameGeometry()));
            QVERIFY(picture.ShowsPreview());
            // Widgets are looked up within their page because names repeat: "601" is a prompt on
            // the forms page and an item text on the menus page.
            QWidget* forms = sheet->Page(agk36::editor::kFormsPage);
            forms->findChild<QComboBox*>("701")->setCurrentIndex(agk36::kTypeString);
            auto* prompt = forms->findChild<QLineEdit*>("601");
            QTest::keyClicks(prompt, QStringLiteral("Qty:"));
            // Checked without waiting: the preview follows while the user types.
            QVERIFY2(row(0).startsWith(QStringLiteral("Qty:")), qPrintable(row(0)));
            // A lookup-reference line: the note beside the terminal says it stays blank.
            QVERIFY(!program.Preview().Note().isVisible());
            forms->findChild<QComboBox*>("702")->setCurrentIndex(agk36::kTypeLookupReference);
            QVERIFY(program.Preview().Note().isVisible());
            QVERIFY(!program.Preview().Note().frameGeometry().intersects(sheet->frameGeometry()));
            QVERIFY(!program.Preview().Note().frameGeometry().intersects(
                program.Window().frameGeometry()));

            sheet->Tabs()->setCurrentIndex(agk36::editor::kMenusPage);
            // The note belongs to the form line, so turning to another page hides it although the
            // line's type is unchanged.
            QVERIFY(!program.Preview().Note().isVisible());
            QWidget* menus = sheet->Page(agk36::editor::kMenusPage);
            QTest::keyClicks(menus->findChild<QLineEdit*>("601"), QStringLiteral("Count"));
            QTest::keyClicks(menus->findChild<QLineEdit*>("602"), QStringLiteral("Place"));
            QVERIFY2(row(0).contains(QStringLiteral("Count")), qPrintable(row(0)));
            QVERIFY2(row(1).contains(QStringLiteral("Place")), qPrintable(row(1)));
            // Another menu shows that menu.
            menus->findChild<QComboBox*>("700")->setCurrentIndex(1);
            QVERIFY(!row(0).contains(QStringLiteral("Count")));
            // The template itself changes only at OK.
            QCOMPARE(program.TheTemplate().blocks.menus[0].itemText[0][0], agk36::Byte(0));
            checked = true;
            // OK copies the sheet's edits into the template. The first item's first byte, still 0
            // a moment ago, is then the C of "Count".
            sheet->accept();
        });
        program.Window().RunCommand(agk36::command::kEdit);
        QVERIFY(checked);
        // Closing the sheet ends the preview and gives the screen back to the running engine.
        QVERIFY(!picture.ShowsPreview());
        QVERIFY(!program.Preview().Note().isVisible());
        QCOMPARE(picture.Engine().State(), agk36::sim::EngineState::MainMenu);
        QCOMPARE(program.TheTemplate().blocks.menus[0].itemText[0][0], agk36::Byte('C'));
    }

    void TheSheetStaysOnTheScreenAtEveryZoomWithTheTerminalAtTheBottom() {
        agk36::shell::DesktopProgram program;
        program.RestoreView(agk36::shell::Language::Chinese);
        program.Window().show();
        const QRect area = QGuiApplication::primaryScreen()->availableGeometry();
        QMenu* menu = program.Picture().CommandMenu();
        // Counts the zooms really tried, so the test cannot pass by skipping them all.
        int zooms = 0;
        for (int zoom = 1; zoom <= 3; ++zoom) {
            // Zooms count from 1 and the names from 0, so zoom 1 uses name 0.
            QAction* entry = menu->findChild<QAction*>(agk36::shell::kZoomActionNames[zoom - 1]);
            // Sent by hand so that the menu's handlers run without the menu popping up; the
            // entry's visibility is read after that.
            emit menu->aboutToShow();
            // Only the zooms whose window fits are offered (this screen: 1280 x 800).
            QCOMPARE(entry->isVisible(), 400 * zoom <= area.height());
            if (!entry->isVisible()) {
                continue;
            }
            ++zooms;
            program.View().SetZoom(zoom);
            // QRect::bottom() is top + height - 1, hence the + 1. On an area from 0 to 799, a
            // window 400 high goes to y = 400 and one 800 high to y = 0.
            program.Window().move(area.left() + 40, area.bottom() + 1 - program.Window().height());
            QRect sheetArea;
            QRect cancelArea;
            // The rectangles are copied out while the sheet is open and compared after it has
            // closed.
            WhenOpen<agk36::editor::EditorSheet>([&](agk36::editor::EditorSheet* sheet) {
                sheetArea = sheet->frameGeometry();
                auto* cancel = sheet->findChild<QPushButton*>(QStringLiteral("2"));
                // A widget's position is relative to its parent, so the button is mapped to screen
                // coordinates before it is compared with the screen area.
                cancelArea = QRect(cancel->mapToGlobal(QPoint(0, 0)), cancel->size());
                sheet->reject();
            });
            program.Window().RunCommand(agk36::command::kEdit);
            QVERIFY2(area.contains(sheetArea), qPrintable(QStringLiteral("zoom %1").arg(zoom)));
            QVERIFY(area.contains(cancelArea));
            QVERIFY(!sheetArea.intersects(program.Window().frameGeometry()));
        }
        // With 800 pixels of height, zoom 1 needs 400 and zoom 2 exactly 800, which still fits;
        // zoom 3 needs 1200 and is left out.
        QCOMPARE(zooms, 2);
        // The keys stop at the largest zoom that fits.
        program.View().SetZoom(1);
        program.View().ZoomIn();
        // The first step goes from 1 to 2; this second one has no larger zoom that fits and leaves
        // it at 2.
        program.View().ZoomIn();
        QCOMPARE(program.Picture().Zoom(), 2);
    }

    void EditSheetOkShowsTheMainMenu() {
        agk36::shell::DesktopProgram program;
        program.Window().show();
        auto& engine = program.Picture().Engine();
        // Starts away from the main menu, so that the final state can only come from the command.
        engine.ShowSystemMenu();
        WhenOpen<agk36::editor::EditorSheet>(
            [](agk36::editor::EditorSheet* sheet) { sheet->accept(); });
        program.Window().RunCommand(agk36::command::kEdit);
        QCOMPARE(engine.State(), agk36::sim::EngineState::MainMenu);
    }

    void ADialogsOkOutlivesTheSheetsCancelAndTheNextSheetCanUndoIt() {
        agk36::shell::DesktopProgram program;
        program.Window().show();
        agk36::Template& t = program.TheTemplate();
        // A copy of the bytes, to compare with after the change and again after the undo.
        const auto before = t.blocks.barcodeSettings.bytes;
        // Code 39 Full ASCII with its dialog's OK, then the sheet's Cancel: nothing to ask.
        int asked = 0;
        // A repeating timer rather than a WhenOpen callback, because the box is expected not to
        // appear. If it did, it would be counted and answered instead of blocking the test. It is
        // declared after the counter, so it is destroyed first.
        QTimer questions;  // answers the discard question, for as long as this test runs
        connect(&questions, &QTimer::timeout, [&] {
            // With no modal widget, or one of another kind, the cast gives null and the tick does
            // nothing.
            if (auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget())) {
                ++asked;
                box->button(QMessageBox::No)->click();
            }
        });
        questions.start(5);
        WhenOpen<agk36::editor::EditorSheet>([&](agk36::editor::EditorSheet* sheet) {
            sheet->Tabs()->setCurrentIndex(agk36::editor::kBarcodePage);
            // Set from within the sheet's callback, before the click below, because that click
            // returns only when the inner dialog is closed.
            WhenOpen<QDialog>([](QDialog* d) {
                d->findChild<QAbstractButton*>(QStringLiteral("104"))->click();
                d->accept();
            });
            sheet->Page(agk36::editor::kBarcodePage)
                ->findChild<QAbstractButton*>(QStringLiteral("201"))
                ->click();
            // By now the dialog's OK has already put the setting into the template, so the sheet
            // has no open edits of its own to ask about.
            sheet->reject();
        });
        program.Window().RunCommand(agk36::command::kEdit);
        QTRY_VERIFY(QApplication::activeModalWidget() == nullptr);
        QCOMPARE(asked, 0);
        // The new setting survives the sheet's Cancel, and the window shows that there is
        // something to save.
        QVERIFY(t.blocks.barcodeSettings.bytes != before);
        QVERIFY(program.Window().isWindowModified());
        // The next sheet's Ctrl+Z takes it back.
        WhenOpen<agk36::editor::EditorSheet>([](agk36::editor::EditorSheet* sheet) {
            // The undo step outlives the sheet in which the change was made.
            QVERIFY(sheet->CanUndo());
            sheet->Undo();
            // The undo acts on the template at once, so cancelling this sheet does not bring the
            // setting back.
            sheet->reject();
        });
        program.Window().RunCommand(agk36::command::kEdit);
        QTRY_VERIFY(QApplication::activeModalWidget() == nullptr);
        QCOMPARE(t.blocks.barcodeSettings.bytes, before);
        // The bytes equal the starting ones again, so the modified mark is cleared as well.
        QVERIFY(!program.Window().isWindowModified());
        QCOMPARE(asked, 0);
    }
};

// Supplies main() with the QApplication that the program's widgets need. The moc file is included
// after it because the Q_OBJECT class is declared in this source file, not in a header.
QTEST_MAIN(DesktopProgramTest)
#include "DesktopProgramTest.moc"
