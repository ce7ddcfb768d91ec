// The command menu from the command table, as the terminal picture opens it: every entry with
// its text, key and id, where it opens, that the chosen entry reaches the main window after the
// menu has closed, and that each key shown in an entry is the key that runs it.
#include <QAction>
#include <QMenu>
#include <QShortcut>
#include <QSignalSpy>
#include <QTest>

#include "shell/CommandTable.h"
#include "shell/HelpWindow.h"
#include "shell/MainWindow.h"
#include "simulator/qt/TerminalPicture.h"
#include "support/ScriptedPrompts.h"

using agk36::simqt::TerminalPicture;

namespace {

// Tests the command menu on a bare picture for its contents, its position and the moment a choice
// is reported, and on a whole main window for what the commands do. The whole-window test runs
// each entry that shows a key twice, once through its action and once through its key, in two new
// windows, and compares their traces. A trace is a list of counts filled by scripted prompts and
// counting handlers, so two windows are equal when their commands had the same visible effects.
// Commands travel through the event loop, so a test must let it run before it looks at the result.
struct MenuEntry {
    QString text;  // empty for a separator
    int id;        // 0 for a separator or a submenu
    QString submenu;
};

// As the main window does.
void GiveCommandMenu(TerminalPicture& picture) {
    picture.SetCommandMenu(agk36::shell::CreateCommandMenu(&picture));
}

// A main window with its picture, and what its commands did.
struct Window {
    // The template and the prompts stand before the window because members are built in this order
    // and the window's constructor takes both. They also outlive it, as destruction runs the other
    // way.
    agk36::Template t = agk36::ProgramStartTemplate();
    agk36::testing::ScriptedPrompts prompts;
    agk36::shell::MainWindow window{t, prompts};
    TerminalPicture* picture = new TerminalPicture;
    int editorOpened = 0;
    int templateReplaced = 0;
    int portSettings = 0;

    Window() {
        agk36::shell::CommandHandlers handlers;
        // The handlers only count, so no editor sheet or port dialog opens. They capture this
        // Window's address, so it has to stay where it was built while the main window can still
        // call them.
        handlers.openEditorSheet = [this] { ++editorOpened; };
        handlers.templateReplaced = [this] { ++templateReplaced; };
        handlers.openPortSettings = [this] { ++portSettings; };
        window.SetHandlers(handlers);
        window.SetPicture(picture);
    }

    // What the commands have done so far.
    QList<int> Trace() const {
        // The order of the values is free as long as it is the same for each window, since traces
        // are compared only with each other. The last value lets a command that merely closes the
        // window show up, as a change from 1 to 0. A new kind of effect needs a value here, or the
        // key test cannot see it.
        return {static_cast<int>(prompts.messages.size()),
                static_cast<int>(prompts.openDialogs.size()),
                static_cast<int>(prompts.saveDialogs.size()),
                editorOpened,
                templateReplaced,
                portSettings,
                static_cast<int>(window.findChildren<agk36::shell::HelpWindow*>().size()),
                window.isVisible() ? 1 : 0};
    }
};

}  // namespace

class CommandMenuTest : public QObject {
    Q_OBJECT

private slots:
    void CommandMenuHoldsEveryEntry() {
        TerminalPicture picture;
        GiveCommandMenu(picture);
        QMenu* menu = picture.CommandMenu();
        QCOMPARE(menu->objectName(), QStringLiteral("PopMenuK36"));
        // Entries are listed in menu order with those of a submenu in its place. The zoom and
        // language entries are expected with 0, which is also what toInt gives for an action
        // without data.
        const MenuEntry expected[] = {
            {"新建\tCtrl+N", 1010, ""},
            {"打开...\tCtrl+O", 1020, ""},
            {"保存\tCtrl+S", 1030, ""},
            {"另存为...", 1040, ""},
            {"", 0, ""},
            {"编辑\tCtrl+E", 2000, ""},
            {"传输端口设定...", 2100, ""},
            {"", 0, ""},
            {"通过 RS-232 或 IrDA...", 3020, "下载程序"},
            {"通过红外线传输座...", 3021, "下载程序"},
            {"通过 RS-232 或 IrDA...", 3040, "下载索引文件"},
            {"通过红外线传输座...", 3041, "下载索引文件"},
            {"通过 RS-232 或 IrDA...", 3030, "接收数据"},
            {"通过红外线传输座...", 3031, "接收数据"},
            {"多台终端机...", 3050, ""},
            {"导入索引数据...", 3045, ""},
            {"查看已接收的数据...", 3035, ""},
            {"", 0, ""},
            {"100 %", 0, "显示比例"},
            {"200 %", 0, "显示比例"},
            {"300 %", 0, "显示比例"},
            {"中文", 0, "界面语言"},
            {"English", 0, "界面语言"},
            {"", 0, ""},
            {"帮助...\tF1", 9010, ""},
            {"关于...", 9030, ""},
            {"退出\tAlt+F4", 1090, ""},
        };
        QList<MenuEntry> actual;
        QStringList submenus;
        for (QAction* a : menu->actions()) {
            if (a->isSeparator()) {
                actual.append({"", 0, ""});
            } else if (a->menu() != nullptr) {
                // The title is recorded before the recent files are skipped, so that submenu must
                // still be present and in its place although its entries are not compared.
                submenus << a->text();
                if (a->menu()->objectName() == QLatin1String(agk36::shell::kRecentFilesMenuName)) {
                    continue;  // what it lists depends on the files opened before
                }
                for (QAction* sub : a->menu()->actions()) {
                    actual.append({sub->text(), sub->data().toInt(), a->text()});
                }
            } else {
                actual.append({a->text(), a->data().toInt(), ""});
            }
        }
        QCOMPARE(submenus, QStringList({"最近打开的文件", "下载程序", "下载索引文件", "接收数据",
                                        "显示比例", "界面语言"}));
        // This has to come before the loop, which reads expected by the index of actual and would
        // run past its end if the menu had an extra entry.
        QCOMPARE(actual.size(), static_cast<qsizetype>(std::size(expected)));
        for (qsizetype i = 0; i < actual.size(); ++i) {
            QCOMPARE(actual[i].text, expected[i].text);
            QCOMPARE(actual[i].id, expected[i].id);
            QCOMPARE(actual[i].submenu, expected[i].submenu);
        }
    }

    void RightClickOpensTheMenuAtTheMouse() {
        TerminalPicture picture;
        GiveCommandMenu(picture);
        picture.move(200, 50);
        picture.show();
        QVERIFY(QTest::qWaitForWindowExposed(&picture));
        QTest::mousePress(&picture, Qt::RightButton, {}, QPoint(20, 30));
        QMenu* menu = picture.CommandMenu();
        QVERIFY(menu->isVisible());
        QCOMPARE(menu->pos(), picture.mapToGlobal(QPoint(20, 30)));
        // The right button must neither start moving the picture nor press the key under the
        // mouse.
        QVERIFY(!picture.Dragging());
        QCOMPARE(picture.HeldKey(), 0);
        menu->close();
    }

    void PowerKeyOpensTheMenuAtItsCornerOnRelease() {
        TerminalPicture picture;
        GiveCommandMenu(picture);
        // High enough that the whole menu fits below the key on the test screen.
        picture.move(200, -250);
        picture.show();
        QVERIFY(QTest::qWaitForWindowExposed(&picture));
        QMenu* menu = picture.CommandMenu();
        QSignalSpy keys(&picture, &TerminalPicture::keyPressed);
        // The point lies on the power key. The press reports key 20 and leaves the menu closed;
        // only the release opens it, at the fixed point (126, 370) and not at the mouse's (135,
        // 378).
        QTest::mousePress(&picture, Qt::LeftButton, {}, QPoint(135, 378));
        QCOMPARE(keys.count(), 1);
        QCOMPARE(keys.at(0).at(0).toInt(), 20);
        QVERIFY(!menu->isVisible());
        QTest::mouseRelease(&picture, Qt::LeftButton, {}, QPoint(135, 378));
        QVERIFY(menu->isVisible());
        QCOMPARE(menu->pos(), picture.mapToGlobal(QPoint(126, 370)));
        menu->close();
    }

    void ChosenCommandIsPassedOnAfterTheMenuCloses() {
        TerminalPicture picture;
        GiveCommandMenu(picture);
        QSignalSpy commands(&picture, &TerminalPicture::commandChosen);
        QMenu* menu = picture.CommandMenu();
        QAction* about = nullptr;
        for (QAction* a : menu->actions()) {
            if (a->data().toInt() == agk36::command::kAbout) {
                about = a;
            }
        }
        QVERIFY(about != nullptr);
        // The action is triggered directly, without the menu being opened. The signal must not
        // have come when trigger returns; the wait below runs the event loop that delivers it, for
        // at most a second.
        about->trigger();
        QCOMPARE(commands.count(), 0);  // not inside the menu's own event handling
        QVERIFY(commands.wait(1000));
        QCOMPARE(commands.at(0).at(0).toInt(), 9030);
    }

    void KeyShownInAnEntryIsTheKeyThatRunsIt() {
        QStringList checked;
        // This window only supplies the list of entries. Each entry is then run in windows of its
        // own, so effects do not add up from one entry to the next.
        Window probe;
        for (QAction* entry : probe.picture->CommandMenu()->findChildren<QAction*>()) {
            const qsizetype tab = entry->text().indexOf(QLatin1Char('\t'));
            if (tab < 0) {
                continue;
            }
            const QKeySequence shown(entry->text().mid(tab + 1), QKeySequence::PortableText);
            QVERIFY(!shown.isEmpty());
            // The same entry is found again in another window by its object name, so an entry with
            // a key needs a name that no other entry has.
            const QString name = entry->objectName();

            // The entry chosen in the menu...
            Window byMenu;
            byMenu.window.show();
            // Taken after show, so the window's becoming visible is not mistaken for an effect of
            // the command.
            const QList<int> before = byMenu.Trace();
            byMenu.picture->CommandMenu()->findChild<QAction*>(name)->trigger();
            QTRY_VERIFY(byMenu.Trace() != before);
            // Taken now: the one help window moves to the next window that asks for it.
            const QList<int> afterMenu = byMenu.Trace();

            // ...and its key pressed do the same.
            Window byKey;
            byKey.window.show();
            // A window shortcut works only while its window is active, so the key is not sent
            // before the wait has succeeded.
            byKey.window.activateWindow();
            QVERIFY(QTest::qWaitForWindowActive(&byKey.window));
            QTest::keySequence(&byKey.window, shown);
            QCoreApplication::processEvents();
            QVERIFY2(byKey.Trace() == afterMenu, qPrintable(name));
            checked << shown.toString(QKeySequence::PortableText);
        }
        // The full list also catches an entry that lost its key text, which the loop would pass
        // over in silence.
        QCOMPARE(checked, QStringList({"Ctrl+N", "Ctrl+O", "Ctrl+S", "Ctrl+E", "F1", "Alt+F4"}));
    }
};

QTEST_MAIN(CommandMenuTest)
#include "CommandMenuTest.moc"
