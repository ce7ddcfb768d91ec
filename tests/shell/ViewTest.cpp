// How the program looks and where it sits: the zoom (painted at its size, display cells kept in
// place, remembered), the first run's zoom, the window's remembered place brought back onto a
// screen, and which language is chosen.
#include <QAction>
#include <QMenu>
#include <QPaintEvent>
#include <QScreen>
#include <QSettings>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>

#include "link/qt/PortAssignments.h"
#include "seams/Clock.h"
#include "settings/UserSettings.h"
#include "shell/DesktopProgram.h"
#include "shell/Translations.h"
#include "shell/WindowPlacement.h"
#include "simulator/Engine.h"
#include "simulator/qt/ArtworkPalette.h"
#include "simulator/qt/DisplayPainter.h"
#include "simulator/qt/KeyLayout.h"
#include "simulator/qt/SimulatorWidget.h"
#include "support/ScriptedPrompts.h"
#include "template/Template.h"

using agk36::shell::Language;

namespace {

// One simulator picture with its whole setup, on a fixed clock and scripted prompts, so pictures
// at different zooms show the same state and can be compared. Members are built in the order
// written: the engine is given the template, clock and prompts, and the widget the engine, so each
// must stay declared before what takes it. Destruction runs the other way, the widget first.
struct Sim {
    agk36::Template t = agk36::ProgramStartTemplate();
    agk36::ManualClock clock{agk36::LocalTime{2026, 12, 9, 3, 8, 5, 0, 0}};
    agk36::testing::ScriptedPrompts prompts;
    agk36::sim::Engine engine{t, clock, prompts};
    agk36::simqt::SimulatorWidget widget{engine};

    explicit Sim(int zoom) {
        // With the widget's own timer stopped, the clock row comes from the single Tick below and
        // not from however many ticks happen to pass before the grab.
        widget.SetTimerRunning(false);
        widget.SetZoom(zoom);
        widget.Tick();  // the clock row
    }
    // RGB32 has no varying alpha: each pixel reads back fully opaque, as QColor::rgb() does, so
    // the tests can compare whole QRgb values with ==.
    QImage Grab() { return widget.grab().toImage().convertToFormat(QImage::Format_RGB32); }
};

// How much dark ink each of the 8 x 20 display cells holds, the picture drawn at `zoom`,
// counted in picture pixels (so the zooms compare).
QList<double> InkPerCell(const QImage& image, int zoom) {
    // Cell (row, column) is at row * 20 + column, so row 0 takes indexes 0 to 19 and the last cell
    // is 159.
    QList<double> cells(8 * 20, 0.0);
    // The display cells start at (26, 52) in picture pixels and cover 120 x 80, which is 20
    // columns of 6 and 8 rows of 10.
    for (int y = 52 * zoom; y < 132 * zoom; ++y) {
        for (int x = 26 * zoom; x < 146 * zoom; ++x) {
            const QRgb p = image.pixel(x, y);
            if (p == agk36::simqt::palette::HighlightBlue().rgb()) {
                continue;
            }
            // Dividing by the zoom first brings image pixels back to picture pixels, and only then
            // is the origin taken off. At zoom 2, x = 65 gives 32, then 6, then column 1.
            const int row = (y / zoom - 52) / 10;
            const int column = (x / zoom - 26) / 6;
            // A gray of 200 or lighter counts as nothing and black as 200. The division by zoom
            // squared evens out the sizes: at zoom 2 one black picture pixel is four image pixels
            // of 50 each, again 200.
            cells[row * 20 + column] += std::max(0, 200 - qGray(p)) / double(zoom * zoom);
        }
    }
    return cells;
}

// Works on the program's file only because initTestCase has made a plain QSettings() stand for it.
void ClearSettings() {
    QSettings().clear();
}

}  // namespace

// Qt Test runs initTestCase first and then the slots in the order written, all in one process with
// one settings file. What a test stores is still there for the next, so each test that depends on
// stored values clears the file first.
class ViewTest : public QObject {
    Q_OBJECT

private:
    QTemporaryDir settingsDir_;

private slots:
    void initTestCase() {
        QStandardPaths::setTestModeEnabled(true);
        // The program's settings file (and the earlier one), in a folder of this test's own;
        // QSettings() in the tests below stands for the program's file.
        QSettings::setPath(QSettings::IniFormat, QSettings::UserScope, settingsDir_.path());
        // The native format is redirected too, because EarlierViewSettingsAreCarriedOnce opens,
        // fills and clears a file of that format.
        QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope, settingsDir_.path());
        QSettings::setDefaultFormat(QSettings::IniFormat);
        // A QSettings made without arguments takes its file from these two names and the default
        // format set above.
        QCoreApplication::setOrganizationName(QString::fromLatin1(agk36::kSettingsOrganization));
        QCoreApplication::setApplicationName(QString::fromLatin1(agk36::kSettingsApplication));
        // These two checks prove the redirection before a later test clears anything: the
        // program's settings lie in the temporary folder, and QSettings() reaches the same file.
        QCOMPARE(agk36::UserSettings().fileName(), settingsDir_.path() + "/agk36/agk36.ini");
        QCOMPARE(QSettings().fileName(), agk36::UserSettings().fileName());
    }

    void ZoomPaintsTheWholePictureLargerWithTheCellsInPlace() {
        Sim one(1);
        Sim two(2);
        Sim three(3);
        QCOMPARE(two.widget.size(), QSize(360, 800));
        QCOMPARE(three.widget.size(), QSize(540, 1200));
        const QImage a = one.Grab();
        const QImage b = two.Grab();
        // The highlight bar: one pixel below row 0's origin, 120 picture pixels wide.
        const QRgb blue = agk36::simqt::palette::HighlightBlue().rgb();
        // The bar covers picture columns 26 to 145 and rows 53 to 62. At zoom 2 its first pixel is
        // (52, 106) and its last (291, 125), hence the + 1 for the second half of a doubled pixel.
        // The two checks after these look one pixel above the bar and just right of it, so a bar
        // that is too large fails as well.
        QCOMPARE(b.pixel(2 * 26, 2 * 53), blue);
        QCOMPARE(b.pixel(2 * 145 + 1, 2 * 62 + 1), blue);
        QVERIFY(b.pixel(2 * 26, 2 * 53 - 1) != blue);
        QVERIFY(b.pixel(2 * 146, 2 * 56) != blue);
        // The same cells carry text at every zoom, and nearly all of it stays inside them.
        const QList<double> small = InkPerCell(a, 1);
        const QList<double> large = InkPerCell(b, 2);
        int inked = 0;
        // Row 0 is highlighted: white text on blue, no dark ink to count.
        for (int i = 20; i < small.size(); ++i) {
            const double most = std::max(small[i], large[i]);
            // A cell with less ink than one black picture pixel (200) at both zooms counts as
            // empty. Comparing ratios there would only compare traces of smoothing.
            if (most < 150) {
                continue;
            }
            ++inked;
            QVERIFY2(
                std::min(small[i], large[i]) > 0.3 * most,
                qPrintable(QStringLiteral("cell %1: %2 / %3").arg(i).arg(small[i]).arg(large[i])));
        }
        // Without this an empty display would pass, since every cell would have been skipped.
        QVERIFY(inked > 20);  // the main menu's rows and the clock
        // Keys are where they were, at twice the size: a click at the doubled place presses it.
        QTest::mouseClick(&two.widget, Qt::LeftButton, {}, QPoint(2 * 125, 2 * 296));
        QCOMPARE(two.engine.State(), agk36::sim::EngineState::SystemMenu);
    }

    void ZoomedRepaintsCoverWhatChanged() {
        // A selection change on the main menu repaints rows 0 to 4 and the key, both doubled.
        Sim two(2);
        two.widget.show();
        QVERIFY(QTest::qWaitForWindowExposed(&two.widget));
        // Paints still pending from showing the window are worked off before the filter goes in,
        // or they would be counted as part of the key press.
        QCoreApplication::processEvents();
        // Adds up the regions of all paint events, since one change may arrive in several.
        // Returning false lets the widget still handle each event.
        struct Log : QObject {
            QRegion painted;
            bool eventFilter(QObject*, QEvent* e) override {
                if (e->type() == QEvent::Paint) {
                    painted += static_cast<QPaintEvent*>(e)->region();
                }
                return false;
            }
        } log;
        two.widget.installEventFilter(&log);
        const auto down = agk36::simqt::KeyOrigin(16);
        QTest::mousePress(&two.widget, Qt::LeftButton, {}, QPoint(2 * down.x + 8, 2 * down.y + 8));
        QCoreApplication::processEvents();
        const QRect rows = agk36::simqt::MenuRowsRect();
        const QRegion expected =
            QRegion(2 * rows.x(), 2 * rows.y(), 2 * rows.width(), 2 * rows.height()) +
            QRegion(2 * down.x, 2 * down.y, 2 * 23, 2 * 15);
        // Exact equality fails in both directions: on a region that misses a changed part and on
        // one that repaints more than needed.
        QCOMPARE(log.painted, expected);
        // The release comes after the comparison, so nothing it repaints gets into the region.
        QTest::mouseRelease(&two.widget, Qt::LeftButton, {},
                            QPoint(2 * down.x + 8, 2 * down.y + 8));
    }

    void ZoomIsPaintedAtItsSizeNotScaledUp() {
        Sim two(2);
        const QPixmap& body = two.widget.Artwork().Body();
        // The pixmap holds 360 x 800 real pixels while it lays out as 180 x 400, a device pixel
        // ratio of 2. A picture merely stretched when drawn would hold only 180 x 400.
        QCOMPARE(body.size(), QSize(360, 800));
        QCOMPARE(body.deviceIndependentSize().toSize(), QSize(180, 400));
    }

    // QFETCH finds each column by its name and type, so these must match the fetches in the test
    // itself.
    void FirstRunZoom_data() {
        QTest::addColumn<QRect>("screen");
        QTest::addColumn<qreal>("dpr");
        QTest::addColumn<int>("zoom");
        // The doubled picture is 800 high and fits in 1050; in the last row only 740 are
        // available, so it stays at 1.
        QTest::newRow("full HD at one pixel per pixel") << QRect(0, 0, 1920, 1050) << 1.0 << 2;
        QTest::newRow("dense screen: sharp already") << QRect(0, 0, 1920, 1050) << 2.0 << 1;
        QTest::newRow("too low for the doubled picture") << QRect(0, 0, 1366, 740) << 1.0 << 1;
    }

    void FirstRunZoom() {
        QFETCH(QRect, screen);
        QFETCH(qreal, dpr);
        QFETCH(int, zoom);
        QCOMPARE(agk36::shell::FirstRunZoom(screen, dpr), zoom);
    }

    void OnlyZoomsThatFitTheScreen_data() {
        QTest::addColumn<QRect>("screen");
        QTest::addColumn<int>("largest");
        // The height decides here: 2 x 400 is exactly 800 and still fits, while 770 leaves only
        // zoom 1.
        QTest::newRow("1280 x 800: 200 % just fits") << QRect(0, 0, 1280, 800) << 2;
        QTest::newRow("1280 x 770 under a panel") << QRect(0, 30, 1280, 770) << 1;
        QTest::newRow("1920 x 1200: 300 %") << QRect(0, 0, 1920, 1200) << 3;
        // Even 100 % needs a height of 400, more than the 240 here, but the result never goes
        // below 1.
        QTest::newRow("a very small screen still shows 100 %") << QRect(0, 0, 320, 240) << 1;
    }

    void OnlyZoomsThatFitTheScreen() {
        QFETCH(QRect, screen);
        QFETCH(int, largest);
        QCOMPARE(agk36::shell::LargestFittingZoom(screen), largest);
    }

    void PlaceWindow_data() {
        QTest::addColumn<QPoint>("remembered");
        QTest::addColumn<QSize>("size");
        QTest::addColumn<QPoint>("placed");
        QTest::newRow("on the screen: kept")
            << QPoint(700, 300) << QSize(180, 400) << QPoint(700, 300);
        QTest::newRow("on the second screen: kept")
            << QPoint(2000, 100) << QSize(180, 400) << QPoint(2000, 100);
        QTest::newRow("off every screen: first place")
            << QPoint(5000, 3000) << QSize(180, 400) << QPoint(200, 50);
        // Only 20 x 10 pixels of the window lie on the first screen, and the second ends at y =
        // 1024, above the window's top.
        QTest::newRow("only a sliver shows: first place")
            << QPoint(1900, 1070) << QSize(180, 400) << QPoint(200, 50);
        // Pulled up just far enough for the bottom edge to meet the screen's: 1080 - 800 = 280,
        // with x unchanged.
        QTest::newRow("reaching past the bottom: pulled up")
            << QPoint(300, 900) << QSize(360, 800) << QPoint(300, 280);
        QTest::newRow("above the top: pulled down")
            << QPoint(300, -200) << QSize(180, 400) << QPoint(300, 0);
    }

    void PlaceWindow() {
        QFETCH(QPoint, remembered);
        QFETCH(QSize, size);
        QFETCH(QPoint, placed);
        // Two screens side by side, the second starting at x = 1920 and less high than the first.
        const QList<QRect> screens = {QRect(0, 0, 1920, 1080), QRect(1920, 0, 1280, 1024)};
        QCOMPARE(agk36::shell::PlaceWindow(remembered, size, screens, QPoint(200, 50)), placed);
    }

    // The order of precedence: the command line, then the remembered choice, then the system. An
    // empty string means that source says nothing. Of the systems tried, only the English one
    // gives English.
    void LanguageRule_data() {
        QTest::addColumn<QString>("commandLine");
        QTest::addColumn<QString>("chosen");
        QTest::addColumn<QLocale>("system");
        QTest::addColumn<bool>("english");
        const QLocale en(QLocale::English, QLocale::UnitedStates);
        const QLocale zh(QLocale::Chinese, QLocale::China);
        const QLocale de(QLocale::German, QLocale::Germany);
        QTest::newRow("Chinese system") << ""
                                        << "" << zh << false;
        QTest::newRow("English system") << ""
                                        << "" << en << true;
        QTest::newRow("C locale: Chinese") << ""
                                           << "" << QLocale::c() << false;
        QTest::newRow("other language: Chinese") << ""
                                                 << "" << de << false;
        QTest::newRow("chosen English") << ""
                                        << "en" << zh << true;
        QTest::newRow("chosen Chinese") << ""
                                        << "zh" << en << false;
        QTest::newRow("--lang en over the choice") << "en"
                                                   << "zh" << zh << true;
        QTest::newRow("--lang zh over the system") << "zh"
                                                   << "" << en << false;
    }

    void LanguageRule() {
        QFETCH(QString, commandLine);
        QFETCH(QString, chosen);
        QFETCH(QLocale, system);
        QFETCH(bool, english);
        // For an empty column the option is left out altogether instead of being passed with an
        // empty value.
        const QStringList args = commandLine.isEmpty()
                                     ? QStringList{"agk36-gui"}
                                     : QStringList{"agk36-gui", "--lang", commandLine};
        const Language l =
            agk36::shell::ChooseLanguage(agk36::shell::LanguageFromArguments(args),
                                         agk36::shell::LanguageFromCode(chosen), system);
        QCOMPARE(l == Language::English, english);
        QCOMPARE(agk36::shell::LanguageFromArguments({"x", "--lang=en"}), Language::English);
    }

    void ZoomKeysAndMenuResizeTheWindowAndAreRemembered() {
        ClearSettings();
        // A remembered zoom keeps the first run's choice, which depends on the screen, out of this
        // test.
        QSettings().setValue(agk36::shell::kZoomSetting, 1);
        {
            agk36::shell::DesktopProgram program;
            program.RestoreView(Language::Chinese);
            MainWindowCheck(program, 1);
            program.Window().show();
            program.Window().activateWindow();
            QVERIFY(QTest::qWaitForWindowActive(&program.Window()));
            QTest::keyClick(&program.Picture(), Qt::Key_Plus, Qt::ControlModifier);
            MainWindowCheck(program, 2);
            QTest::keyClick(&program.Picture(), Qt::Key_Plus, Qt::ControlModifier);
            QTest::keyClick(&program.Picture(), Qt::Key_Plus, Qt::ControlModifier);
            MainWindowCheck(program, 3);  // no further than 300 %
            QTest::keyClick(&program.Picture(), Qt::Key_Minus, Qt::ControlModifier);
            MainWindowCheck(program, 2);
            // The menu's entry, ticked for the zoom in use.
            QMenu* menu = program.Picture().CommandMenu();
            QVERIFY(menu->findChild<QAction*>(QStringLiteral("zoom200"))->isChecked());
            menu->findChild<QAction*>(QStringLiteral("zoom100"))->trigger();
            MainWindowCheck(program, 1);
            // The place is set and the window closed before the block ends; the next program
            // object can know it only from the settings.
            program.Window().move(250, 20);
            program.Window().close();
        }
        {
            agk36::shell::DesktopProgram again;
            again.RestoreView(Language::Chinese);
            QCOMPARE(again.Picture().Zoom(), 1);
            QCOMPARE(again.Window().pos(), QPoint(250, 20));
            // This window is neither shown nor closed, so the third program finding 300 % shows
            // that a zoom is kept without a close.
            again.Picture()
                .CommandMenu()
                ->findChild<QAction*>(QStringLiteral("zoom300"))
                ->trigger();
        }
        agk36::shell::DesktopProgram third;
        third.RestoreView(Language::Chinese);
        QCOMPARE(third.Picture().Zoom(), 3);
    }

    void FirstStartPlacesTheWindowAtItsFirstPlace() {
        ClearSettings();
        agk36::shell::DesktopProgram program;
        program.RestoreView(Language::Chinese);
        QCOMPARE(program.Window().pos(), QPoint(200, 50));
        // No zoom remembered: the first run's choice for the screen the window starts on.
        QScreen* screen = QGuiApplication::primaryScreen();
        // The expected value is worked out from the screen the test runs on, so the check holds
        // for a screen of any size or density.
        QCOMPARE(program.Picture().Zoom(), agk36::shell::FirstRunZoom(screen->availableGeometry(),
                                                                      screen->devicePixelRatio()));
    }

    void WindowMovedOffEveryScreenComesBack() {
        ClearSettings();
        QSettings().setValue(agk36::shell::kZoomSetting, 1);
        // Far outside any usual arrangement of screens, so the window must fall back to its first
        // place.
        QSettings().setValue(agk36::shell::kPositionSetting, QPoint(-5000, 9000));
        agk36::shell::DesktopProgram program;
        program.RestoreView(Language::Chinese);
        QCOMPARE(program.Window().pos(), QPoint(200, 50));
    }

    void EarlierViewSettingsAreCarriedOnce() {
        ClearSettings();
        // An earlier version kept the view in Qt's default settings of the desktop program and
        // the port assignments already in the one file.
        QSettings earlier(QSettings::NativeFormat, QSettings::UserScope, QStringLiteral("agk36"),
                          QStringLiteral("Application Generator"));
        // Stands before the clear() below on purpose: a file outside the temporary folder stops
        // the test before anything is erased.
        QVERIFY(earlier.fileName().startsWith(settingsDir_.path()));  // not the user's own
        earlier.clear();
        earlier.setValue(agk36::shell::kZoomSetting, 1);
        earlier.setValue(agk36::shell::kPositionSetting, QPoint(260, 30));
        earlier.setValue(agk36::shell::kLanguageSetting, QStringLiteral("en"));
        // Writes the values to disk now instead of leaving that to the event loop.
        earlier.sync();
        // The one file already holds a port assignment and a language, so carrying over has to
        // work key by key on a file that is not empty.
        agk36::AssignDevice(2, QStringLiteral("/dev/ttyUSB1"));
        QSettings().setValue(agk36::shell::kLanguageSetting, QStringLiteral("zh"));

        // The one file's own value stays; the others come over.
        QCOMPARE(agk36::shell::CarryEarlierViewSettings(), 2);
        {
            agk36::shell::DesktopProgram program;
            // With no language given, the remembered one decides: "zh" from the one file, not "en"
            // from the earlier one.
            program.RestoreView(std::nullopt);
            QCOMPARE(program.Picture().Zoom(), 1);
            QCOMPARE(program.Window().pos(), QPoint(260, 30));
            QCOMPARE(program.View().CurrentLanguage(), Language::Chinese);
            QCOMPARE(agk36::DeviceForPort("COM2"), std::string("/dev/ttyUSB1"));
            // From here the one file says 2, different from both the 1 carried over and the 3
            // written next, so the last checks can tell which value survived.
            program.View().SetZoom(2);
        }

        // Only once: later starts neither overwrite nor bring back what the one file lost.
        earlier.setValue(agk36::shell::kZoomSetting, 3);
        earlier.sync();
        // A missing key is what the first carry filled in; this time it must stay missing.
        QSettings().remove(agk36::shell::kPositionSetting);
        QCOMPARE(agk36::shell::CarryEarlierViewSettings(), 0);
        QCOMPARE(QSettings().value(agk36::shell::kZoomSetting).toInt(), 2);
        QVERIFY(!QSettings().contains(agk36::shell::kPositionSetting));
        earlier.clear();
    }

private:
    // Checks that zoom, window, picture, mask and stored setting all agree. A QCOMPARE failing in
    // here marks the test as failed but returns only from this helper, so the calling test runs
    // on.
    static void MainWindowCheck(agk36::shell::DesktopProgram& program, int zoom) {
        QCOMPARE(program.Picture().Zoom(), zoom);
        QCOMPARE(program.Window().size(), QSize(180 * zoom, 400 * zoom));
        QCOMPARE(program.Picture().geometry(), QRect(0, 0, 180 * zoom, 400 * zoom));
        // Cut to the case at that size.
        QVERIFY(!program.Window().mask().contains(QPoint(zoom, zoom)));
        QVERIFY(program.Window().mask().contains(QPoint(90 * zoom, 200 * zoom)));
        QVERIFY(program.Window().mask().contains(QPoint(90 * zoom, 396 * zoom)));
        // Read at once after each change, so the zoom has to be stored when it is chosen and not
        // only when the program ends.
        QCOMPARE(QSettings().value(agk36::shell::kZoomSetting).toInt(), zoom);
    }
};

// Supplies a main() with a QApplication, which widgets need. The moc output is included below
// because the Q_OBJECT class is defined in this source file and not in a header.
QTEST_MAIN(ViewTest)
#include "ViewTest.moc"
