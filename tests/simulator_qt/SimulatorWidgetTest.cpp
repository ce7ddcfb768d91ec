// The terminal picture driven by the simulator engine: keys clicked by their coordinates, the
// display as painted, the clock, the alphabet indicator, multi-tap letters, and repainting only
// what changed.
#include <QPaintEvent>
#include <QPainter>
#include <QTest>

#include "seams/Clock.h"
#include "shell/CommandIds.h"
#include "simulator/Engine.h"
#include "simulator/qt/ArtworkPalette.h"
#include "simulator/qt/DisplayPainter.h"
#include "simulator/qt/KeyLayout.h"
#include "simulator/qt/SimulatorWidget.h"
#include "support/ScriptedPrompts.h"
#include "template/Template.h"

using agk36::sim::EngineState;
using agk36::simqt::SimulatorWidget;

namespace {

constexpr int kDigit1 = 7, kDigit3 = 9, kDigit5 = 5, kDigit7 = 1, kDown = 16, kAlpha = 17,
              kEsc = 19;

// The template: form 1 takes a string of up to 10 characters after the prompt "Name:".
agk36::Template FormTemplate() {
    agk36::Template t = agk36::ProgramStartTemplate();
    t.blocks.startItem.startItem = 0;
    agk36::FormRecord& f = t.blocks.forms[0];
    f.dataType[0] = 1;
    const char prompt[] = "Name:";
    std::copy(prompt, prompt + 5, f.prompt[0].begin());
    f.prompt[0][5] = 0;
    f.minLength[0] = 0;
    f.maxLength[0] = 10;
    return t;
}

// Records the region of every paint the widget gets.
class PaintLog : public QObject {
public:
    QList<QRegion> regions;
    bool eventFilter(QObject*, QEvent* e) override {
        if (e->type() == QEvent::Paint) {
            regions << static_cast<QPaintEvent*>(e)->region();
        }
        return false;
    }
};

struct Sim {
    agk36::Template t;
    agk36::ManualClock clock{agk36::LocalTime{2026, 12, 9, 3, 8, 5, 0, 0}};
    agk36::testing::ScriptedPrompts prompts;
    agk36::sim::Engine engine{t, clock, prompts};
    SimulatorWidget widget{engine};
    PaintLog log;

    explicit Sim(agk36::Template start = FormTemplate()) : t(start) {
        // As the desktop program does: nothing to run posts its New command.
        engine.SetNewTemplateRequest([this] { prompts.PostCommand(agk36::command::kNew); });
        widget.SetTimerRunning(false);  // the tests step time themselves
        widget.show();
        QVERIFY(QTest::qWaitForWindowExposed(&widget));
        widget.installEventFilter(&log);
        Settle();
    }

    void Settle() {
        QCoreApplication::processEvents();
        QCoreApplication::processEvents();
        log.regions.clear();
    }

    void Click(int code) {
        const auto at = agk36::simqt::KeyOrigin(code);
        QTest::mouseClick(&widget, Qt::LeftButton, {}, QPoint(at.x + 5, at.y + 5));
    }

    QImage Grab() { return widget.grab().toImage().convertToFormat(QImage::Format_RGB32); }
};

QRgb Cyan() {
    return agk36::simqt::palette::DisplayCyan().rgb();
}
QRgb Blue() {
    return agk36::simqt::palette::HighlightBlue().rgb();
}

// Which display row carries the highlight bar, by the bar's right end (no text reaches there).
int HighlightedRow(const QImage& image) {
    int found = -1;
    for (int r = 0; r < 8; ++r) {
        if (image.pixel(145, 52 + 10 * r + 5) == Blue()) {
            found = r;
        }
    }
    return found;
}

bool HasInk(const QImage& image, const QRect& area) {
    for (int y = area.top(); y <= area.bottom(); ++y) {
        for (int x = area.left(); x <= area.right(); ++x) {
            if (image.pixel(x, y) != Cyan()) {
                return true;
            }
        }
    }
    return false;
}

// The clock row as the display painter draws `line` on the body.
QImage ReferenceClock(const SimulatorWidget& widget, const char* line) {
    QImage image = widget.Artwork().Body().toImage().convertToFormat(QImage::Format_RGB32);
    QPainter p(&image);
    agk36::simqt::DisplayPainter(p, widget.Artwork()).PaintClock(line);
    p.end();
    return image.copy(agk36::simqt::ClockRowRect());
}

}  // namespace

class SimulatorWidgetTest : public QObject {
    Q_OBJECT

private slots:
    void StartsOnTheMainMenuAndTheTimerDrawsTheClock() {
        Sim s;
        QCOMPARE(s.engine.State(), EngineState::MainMenu);
        QImage image = s.Grab();
        QCOMPARE(HighlightedRow(image), 0);
        QVERIFY(HasInk(image, QRect(26, 62, 60, 20)));  // rows 1 and 2
        // Nine December, 08:05, no form completed yet; the colon shows for the first half second.
        s.widget.Tick();
        s.Settle();
        image = s.Grab();
        const QRect clock = agk36::simqt::ClockRowRect();
        QCOMPARE(image.copy(clock), ReferenceClock(s.widget, "DEC  9,  8:5   00000"));
        for (int i = 0; i < 4; ++i) {
            s.widget.Tick();
        }
        s.Settle();
        QCOMPARE(s.Grab().copy(clock), ReferenceClock(s.widget, "DEC  9,  8 5   00000"));
    }

    void ClickedKeysGoToTheSystemMenuAndBack() {
        Sim s;
        s.Click(kDigit3);
        QCOMPARE(s.engine.State(), EngineState::SystemMenu);
        s.Settle();
        QCOMPARE(HighlightedRow(s.Grab()), 0);
        s.Click(kDown);
        s.Click(kDown);
        s.Settle();
        QCOMPARE(HighlightedRow(s.Grab()), 2);
        s.Click(kEsc);
        QCOMPARE(s.engine.State(), EngineState::MainMenu);
        s.Settle();
        QCOMPARE(HighlightedRow(s.Grab()), 2);  // back on "3. 系 统 工 具"
        // The system menu's rows below the main menu's are gone.
        QVERIFY(!HasInk(s.Grab(), QRect(26, 92, 120, 28)));
    }

    void FormIsTypedInWithDigitsAndMultiTapLetters() {
        Sim s;
        s.Click(kDigit1);
        QCOMPARE(s.engine.State(), EngineState::FormEntry);
        s.Click(kDigit5);
        s.Settle();
        QCOMPARE(std::string(reinterpret_cast<const char*>(s.engine.Field(0).text.data())),
                 std::string("5"));
        // The cursor cell after "Name:5" is column 6; its corner pixel shows the checker.
        QImage image = s.Grab();
        QCOMPARE(image.pixel(26 + 6 * 6, 52), agk36::simqt::palette::CursorBlue().rgb());
        QVERIFY(!HasInk(image, agk36::simqt::AlphaIndicatorRect()));

        s.Click(kAlpha);
        s.Settle();
        QVERIFY(s.engine.Display().alphaMode);
        QVERIFY(HasInk(s.Grab(), agk36::simqt::AlphaIndicatorRect()));

        // 7 twice: B is pending at the cursor, not yet in the field.
        s.Click(kDigit7);
        s.Click(kDigit7);
        s.Settle();
        QCOMPARE(s.engine.Display().pendingLetter, agk36::Byte('B'));
        QCOMPARE(std::string(reinterpret_cast<const char*>(s.engine.Field(0).text.data())),
                 std::string("5"));
        QVERIFY(HasInk(s.Grab(), QRect(26 + 6 * 6 + 1, 53, 4, 8)));
        // The seventh tick after the last tap adds it.
        for (int i = 0; i < 7; ++i) {
            s.widget.Tick();
        }
        QCOMPARE(std::string(reinterpret_cast<const char*>(s.engine.Field(0).text.data())),
                 std::string("5B"));
        s.Settle();
        QCOMPARE(s.Grab().pixel(26 + 6 * 7, 52), agk36::simqt::palette::CursorBlue().rgb());

        s.Click(kAlpha);
        s.Settle();
        QVERIFY(!HasInk(s.Grab(), agk36::simqt::AlphaIndicatorRect()));
    }

    void AlphaOnAMenuOnlyShowsThePressedKey() {
        Sim s;
        const auto at = agk36::simqt::KeyOrigin(kAlpha);
        QTest::mousePress(&s.widget, Qt::LeftButton, {}, QPoint(at.x + 5, at.y + 5));
        QCOMPARE(s.widget.HeldKey(), kAlpha);
        s.Settle();
        const QImage image = s.Grab();
        QCOMPARE(
            image.copy(at.x, at.y, 23, 15),
            s.widget.Artwork().KeyPressed(kAlpha).toImage().convertToFormat(QImage::Format_RGB32));
        QVERIFY(!s.engine.Display().alphaMode);
        QVERIFY(!HasInk(image, agk36::simqt::AlphaIndicatorRect()));
        QTest::mouseRelease(&s.widget, Qt::LeftButton, {}, QPoint(at.x + 5, at.y + 5));
    }

    void RepaintsOnlyWhatTheEngineChanged() {
        Sim s;
        const auto down = agk36::simqt::KeyOrigin(kDown);
        const QRect downKey(down.x, down.y, 23, 15);
        QTest::mousePress(&s.widget, Qt::LeftButton, {}, QPoint(down.x + 5, down.y + 5));
        QCoreApplication::processEvents();
        QCOMPARE(s.log.regions.size(), 1);
        QCOMPARE(s.log.regions[0], QRegion(downKey) + agk36::simqt::MenuRowsRect());
        s.log.regions.clear();
        QTest::mouseRelease(&s.widget, Qt::LeftButton, {}, QPoint(down.x + 5, down.y + 5));
        QCoreApplication::processEvents();
        QCOMPARE(s.log.regions, QList<QRegion>{QRegion(downKey)});

        // A new screen repaints the whole display: here the system menu, then the editor's
        // return to the main menu.
        for (int code : {kDigit3, agk36::sim::key::kBackToMainMenu}) {
            s.log.regions.clear();
            s.widget.SendToEngine(code);
            QCoreApplication::processEvents();
            QCOMPARE(s.log.regions, QList<QRegion>{QRegion(agk36::simqt::WholeDisplayRect())});
        }
        QCOMPARE(s.engine.State(), EngineState::MainMenu);
    }

    void IdleClockRepaintsOnlyWhenItsTextChanges() {
        Sim s;
        const QRegion clock(agk36::simqt::ClockRowRect());
        int paints[10] = {};
        for (int tick = 1; tick <= 10; ++tick) {
            s.widget.Tick();
            QCoreApplication::processEvents();
            paints[tick - 1] = static_cast<int>(s.log.regions.size());
            for (const QRegion& r : s.log.regions) {
                QCOMPARE(r, clock);
            }
            s.log.regions.clear();
        }
        // Ticks 1 to 4 show the colon, 5 to 9 a blank, tick 10 the colon again.
        const int expected[10] = {1, 0, 0, 0, 1, 0, 0, 0, 0, 1};
        for (int i = 0; i < 10; ++i) {
            QCOMPARE(paints[i], expected[i]);
        }
        // A minute later the text changes within the same half second.
        s.clock.AdvanceMs(60'000);
        s.widget.Tick();
        QCoreApplication::processEvents();
        QCOMPARE(s.log.regions.size(), 1);
    }

    void NothingToRunDropsTheHeldKey() {
        Sim s(agk36::ProgramStartTemplate());
        const auto at = agk36::simqt::KeyOrigin(kDigit1);
        QTest::mousePress(&s.widget, Qt::LeftButton, {}, QPoint(at.x + 5, at.y + 5));
        QCOMPARE(s.prompts.messages.size(), size_t(1));
        QCOMPARE(s.prompts.messages[0].text, std::string("请定义您的应用程序!!"));
        QCOMPARE(s.prompts.postedCommands, std::vector<int>{1010});
        // The release went to the message box: the key is up again without it.
        QCOMPARE(s.widget.HeldKey(), 0);
        s.Settle();
        QCOMPARE(s.Grab().copy(at.x, at.y, 32, 20),
                 s.widget.Artwork().KeyReleased(kDigit1).toImage().convertToFormat(
                     QImage::Format_RGB32));
        QCOMPARE(s.engine.State(), EngineState::MainMenu);
    }
};

QTEST_MAIN(SimulatorWidgetTest)
#include "SimulatorWidgetTest.moc"
