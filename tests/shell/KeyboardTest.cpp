// The PC keyboard on the terminal: each mapped key reaches the engine as its terminal key and
// shows that key pressed while it is held; typed letters are entered in a form with the taps
// and the Alpha switching a person would use.
#include <QMenu>
#include <QTest>

#include "seams/Clock.h"
#include "shell/CommandTable.h"
#include "simulator/Engine.h"
#include "simulator/qt/KeyLayout.h"
#include "simulator/qt/PcKeyboard.h"
#include "simulator/qt/SimulatorWidget.h"
#include "support/ScriptedPrompts.h"
#include "template/Template.h"

using agk36::sim::EngineState;
using agk36::simqt::SimulatorWidget;

namespace {

// Form 1 takes a string of up to 20 characters after the prompt "Id:".
agk36::Template FormTemplate() {
    agk36::Template t = agk36::ProgramStartTemplate();
    agk36::FormRecord& f = t.blocks.forms[0];
    f.dataType[0] = 1;
    const char prompt[] = "Id:";
    std::copy(prompt, prompt + 3, f.prompt[0].begin());
    f.minLength[0] = 0;
    f.maxLength[0] = 20;
    return t;
}

struct Sim {
    agk36::Template t = FormTemplate();
    agk36::ManualClock clock{agk36::LocalTime{2026, 12, 9, 3, 8, 5, 0, 0}};
    agk36::testing::ScriptedPrompts prompts;
    agk36::sim::Engine engine{t, clock, prompts};
    SimulatorWidget widget{engine};

    Sim() {
        widget.SetCommandMenu(agk36::shell::CreateCommandMenu(&widget));
        widget.SetTimerRunning(false);
        widget.show();
        widget.activateWindow();
        widget.setFocus();
        QVERIFY(QTest::qWaitForWindowActive(&widget));
    }

    std::string Field() const { return reinterpret_cast<const char*>(engine.Field(0).text.data()); }
    void CompletePendingLetter() {
        for (int i = 0; i < 8; ++i) {
            widget.Tick();
        }
    }
    QImage KeyShown(int code) {
        const auto at = agk36::simqt::KeyOrigin(code);
        return widget
            .grab(QRect(at.x, at.y, agk36::simqt::KeyWidth(code), agk36::simqt::KeyHeight(code)))
            .toImage()
            .convertToFormat(QImage::Format_RGB32);
    }
    QImage Pressed(int code) {
        return widget.Artwork().KeyPressed(code).toImage().convertToFormat(QImage::Format_RGB32);
    }
};

}  // namespace

class KeyboardTest : public QObject {
    Q_OBJECT

private slots:
    void MappedKeysPressTheirTerminalKeys_data() {
        QTest::addColumn<int>("pcKey");
        QTest::addColumn<int>("modifiers");
        QTest::addColumn<int>("code");
        const int keypad = int(Qt::KeypadModifier);
        const std::pair<int, int> digits[] = {{Qt::Key_7, 1},  {Qt::Key_8, 2},      {Qt::Key_9, 3},
                                              {Qt::Key_4, 4},  {Qt::Key_5, 5},      {Qt::Key_6, 6},
                                              {Qt::Key_1, 7},  {Qt::Key_2, 8},      {Qt::Key_3, 9},
                                              {Qt::Key_0, 10}, {Qt::Key_Period, 11}};
        for (const auto& [key, code] : digits) {
            QTest::addRow("main %d", code) << key << 0 << code;
            QTest::addRow("keypad %d", code) << key << keypad << code;
        }
        QTest::newRow("keypad comma") << int(Qt::Key_Comma) << keypad << 11;
        QTest::newRow("Return") << int(Qt::Key_Return) << 0 << 12;
        QTest::newRow("keypad Enter") << int(Qt::Key_Enter) << keypad << 12;
        QTest::newRow("Backspace") << int(Qt::Key_Backspace) << 0 << 13;
        QTest::newRow("Space") << int(Qt::Key_Space) << 0 << 14;
        QTest::newRow("Up") << int(Qt::Key_Up) << 0 << 15;
        QTest::newRow("Down") << int(Qt::Key_Down) << 0 << 16;
        QTest::newRow("Tab: Alpha") << int(Qt::Key_Tab) << 0 << 17;
        QTest::newRow("F2: FN") << int(Qt::Key_F2) << 0 << 18;
        QTest::newRow("Esc") << int(Qt::Key_Escape) << 0 << 19;
        QTest::newRow("Menu: power") << int(Qt::Key_Menu) << 0 << 20;
        QTest::newRow("F10: power") << int(Qt::Key_F10) << 0 << 20;
    }

    void MappedKeysPressTheirTerminalKeys() {
        QFETCH(int, pcKey);
        QFETCH(int, modifiers);
        QFETCH(int, code);
        Sim s;
        // The main menu's system menu (3) would change the screen; the key still arrives.
        QTest::keyPress(&s.widget, Qt::Key(pcKey), Qt::KeyboardModifiers(modifiers));
        QCOMPARE(s.engine.LastKey(), code);
        QCOMPARE(s.widget.KeyboardHeldKey(), code);
        QCOMPARE(s.KeyShown(code), s.Pressed(code));
        QTest::keyRelease(&s.widget, Qt::Key(pcKey), Qt::KeyboardModifiers(modifiers));
        QCOMPARE(s.widget.KeyboardHeldKey(), 0);
        QVERIFY(s.KeyShown(code) != s.Pressed(code));
        QMenu* menu = s.widget.CommandMenu();
        // Only the power key opens the command menu, when it comes up.
        QCOMPARE(menu->isVisible(), code == 20);
        menu->close();
    }

    void KeysWithCtrlOrAltAreLeftToTheShortcuts() {
        Sim s;
        QTest::keyClick(&s.widget, Qt::Key_3, Qt::ControlModifier);
        QTest::keyClick(&s.widget, Qt::Key_Down, Qt::AltModifier);
        QCOMPARE(s.engine.LastKey(), 0);
        QCOMPARE(s.engine.State(), EngineState::MainMenu);
    }

    void DigitsDriveTheMenus() {
        Sim s;
        QTest::keyClick(&s.widget, Qt::Key_3);
        QCOMPARE(s.engine.State(), EngineState::SystemMenu);
        QTest::keyClick(&s.widget, Qt::Key_Escape);
        QCOMPARE(s.engine.State(), EngineState::MainMenu);
    }

    void TypedTextIsEnteredAsTheTerminalWould() {
        Sim s;
        QTest::keyClick(&s.widget, Qt::Key_1);
        QCOMPARE(s.engine.State(), EngineState::FormEntry);
        // Two letters of one key, a digit, a letter typed in lower case and signs of the 3 and
        // 0 keys: letter mode goes on for letters and off again for the digit.
        QTest::keyClicks(&s.widget, QStringLiteral("AB7z*$"));
        s.CompletePendingLetter();
        QCOMPARE(s.Field(), std::string("AB7Z*$"));
        QVERIFY(s.engine.Display().alphaMode);
        QTest::keyClicks(&s.widget, QStringLiteral("9."));
        QCOMPARE(s.Field(), std::string("AB7Z*$9."));
        QVERIFY(!s.engine.Display().alphaMode);
        QTest::keyClick(&s.widget, Qt::Key_Backspace);
        QCOMPARE(s.Field(), std::string("AB7Z*$9"));
    }

    void AlphaChosenByTheUserMakesDigitKeysLetters() {
        Sim s;
        QTest::keyClick(&s.widget, Qt::Key_1);
        QTest::keyClick(&s.widget, Qt::Key_Tab);
        QVERIFY(s.engine.Display().alphaMode);
        // As on the terminal: the 7 key twice is B.
        QTest::keyClicks(&s.widget, QStringLiteral("77"));
        s.CompletePendingLetter();
        QCOMPARE(s.Field(), std::string("B"));
        QVERIFY(s.engine.Display().alphaMode);
    }

    void LettersDoNothingOnMenus() {
        Sim s;
        QTest::keyClicks(&s.widget, QStringLiteral("ab"));
        QCOMPARE(s.engine.State(), EngineState::MainMenu);
        QCOMPARE(s.engine.LastKey(), 0);
        QCOMPARE(s.widget.KeyboardHeldKey(), 0);
    }

    void MessageBoxDuringAKeyLeavesNoKeyHeld() {
        // Nothing to run: digit 1 shows a box, which takes the key's release.
        agk36::Template blank = agk36::ProgramStartTemplate();
        Sim s;
        s.t = blank;
        QTest::keyPress(&s.widget, Qt::Key_1);
        QCOMPARE(s.prompts.messages.size(), size_t(1));
        QCOMPARE(s.widget.KeyboardHeldKey(), 0);
    }
};

QTEST_MAIN(KeyboardTest)
#include "KeyboardTest.moc"
