// The terminal picture: its artwork, keys held and released, and dragging the window. The
// command menu it opens is the program's: tests/shell/CommandMenuTest.cpp.
#include <QSignalSpy>
#include <QTest>

#include "simulator/qt/ArtworkPalette.h"
#include "simulator/qt/KeyLayout.h"
#include "simulator/qt/TerminalPicture.h"

using agk36::simqt::KeyOrigin;
using agk36::simqt::TerminalPicture;

namespace {

// Drives a real picture widget with simulated mouse events and compares what it paints, pixel by
// pixel, with the artwork it holds. A press on a key must emit its code at once and show the
// pressed image until release or DropPress. A press elsewhere starts a drag instead: a separate
// frame window follows the mouse, and the picture itself moves on release. The helpers bring grabs
// and artwork to one pixel format and cut out single keys, so images can be compared directly.
QImage Grab(QWidget& w) {
    return w.grab().toImage().convertToFormat(QImage::Format_RGB32);
}

// The copy counts image pixels while KeyRect is in widget coordinates, so the two match when the
// grab has a device pixel ratio of 1.
QImage Part(const QImage& image, const QRect& r) {
    return image.copy(r);
}

// Uses the same format as Grab, since QImage's comparison looks at the format as well as the
// pixels.
QImage KeyImage(const QPixmap& pixmap) {
    return pixmap.toImage().convertToFormat(QImage::Format_RGB32);
}

QRect KeyRect(int code) {
    const auto at = KeyOrigin(code);
    return {at.x, at.y, agk36::simqt::KeyWidth(code), agk36::simqt::KeyHeight(code)};
}

}  // namespace

class TerminalPictureTest : public QObject {
    Q_OBJECT

private slots:
    void ArtworkHasItsSizesAndTheDisplayIsCyan() {
        TerminalPicture picture;
        const auto& art = picture.Artwork();
        QCOMPARE(picture.size(), QSize(180, 400));
        QCOMPARE(art.Body().deviceIndependentSize().toSize(), QSize(180, 400));
        for (int code = 1; code <= 20; ++code) {
            const QSize size = code <= 12 ? QSize(32, 20) : QSize(23, 15);
            QCOMPARE(art.KeyReleased(code).deviceIndependentSize().toSize(), size);
            QCOMPARE(art.KeyPressed(code).deviceIndependentSize().toSize(), size);
            // If both images were equal, the tests that look for a pressed or released key on the
            // picture could not tell the states apart.
            QVERIFY(KeyImage(art.KeyReleased(code)) != KeyImage(art.KeyPressed(code)));
        }
        QCOMPARE(art.CursorCell().deviceIndependentSize().toSize(), QSize(6, 10));
        QCOMPARE(art.HighlightBar().deviceIndependentSize().toSize(), QSize(120, 10));
        QCOMPARE(art.AlphaIndicatorOn().deviceIndependentSize().toSize(), QSize(8, 10));
        QCOMPARE(art.AlphaIndicatorOff().deviceIndependentSize().toSize(), QSize(8, 10));
        QCOMPARE(art.ClockBackground().deviceIndependentSize().toSize(), QSize(127, 10));

        // The display area: every pixel the text rows and the indicator can use is plain cyan.
        const QImage body = art.Body().toImage();
        const QRgb cyan = agk36::simqt::palette::DisplayCyan().rgb();
        // Covers columns 25 to 153 and rows 52 to 132. QCOMPARE leaves the test at the first pixel
        // that differs.
        for (int y = 52; y < 133; ++y) {
            for (int x = 25; x < 154; ++x) {
                QCOMPARE(body.pixel(x, y), cyan);
            }
        }
        QCOMPARE(art.ClockBackground().toImage().pixel(60, 5), cyan);
        QCOMPARE(art.AlphaIndicatorOff().toImage().pixel(4, 5), cyan);
    }

    void ArtworkIsPaintedAtTheScreensDensity() {
        // At ratio 2 the pixmaps hold twice the pixels each way: the 180 x 400 body becomes 360 x
        // 800, and the 23 x 15 key becomes 46 x 30.
        agk36::simqt::TerminalArtwork art(2.0);
        QCOMPARE(art.Body().size(), QSize(360, 800));
        QCOMPARE(art.Body().devicePixelRatio(), 2.0);
        QCOMPARE(art.KeyPressed(20).size(), QSize(46, 30));
    }

    void PressedKeyIsShownUntilReleaseAndActsOnPress() {
        TerminalPicture picture;
        picture.show();
        QSignalSpy keys(&picture, &TerminalPicture::keyPressed);
        const QImage released = KeyImage(picture.Artwork().KeyReleased(5));
        const QImage pressed = KeyImage(picture.Artwork().KeyPressed(5));
        QCOMPARE(Part(Grab(picture), KeyRect(5)), released);

        // Key 5 starts at (75, 263), so this point is 5 right and 7 down inside it.
        QTest::mousePress(&picture, Qt::LeftButton, {}, QPoint(80, 270));
        QCOMPARE(keys.count(), 1);
        QCOMPARE(keys.at(0).at(0).toInt(), 5);
        QCOMPARE(picture.HeldKey(), 5);
        const QImage held = Grab(picture);
        QCOMPARE(Part(held, KeyRect(5)), pressed);
        // The left neighbour must stay released, which catches a pressed image drawn for the wrong
        // key.
        QCOMPARE(Part(held, KeyRect(4)), KeyImage(picture.Artwork().KeyReleased(4)));

        QTest::mouseRelease(&picture, Qt::LeftButton, {}, QPoint(80, 270));
        QCOMPARE(keys.count(), 1);  // the release does not act again
        QCOMPARE(picture.HeldKey(), 0);
        QCOMPARE(Part(Grab(picture), KeyRect(5)), released);
    }

    void PressedImageIsTheFaceShiftedByOnePixel() {
        // The cap's legend moves one pixel right and down: the released image's inside,
        // shifted, matches the pressed one's wherever the legend is (away from the shading).
        TerminalPicture picture;
        const QImage released = KeyImage(picture.Artwork().KeyReleased(1));
        const QImage pressed = KeyImage(picture.Artwork().KeyPressed(1));
        int legendPixels = 0;
        for (int y = 4; y < 16; ++y) {
            for (int x = 3; x < 14; ++x) {
                // The pressed image gets a looser limit, 100 against 80, so a slightly lighter
                // shade there still counts as legend.
                if (qGray(released.pixel(x, y)) < 80) {  // the dark digit 7
                    ++legendPixels;
                    QVERIFY(qGray(pressed.pixel(x + 1, y + 1)) < 100);
                }
            }
        }
        // Without this count, a released image with no pixel darker than 80 would pass with
        // nothing compared.
        QVERIFY(legendPixels > 10);
    }

    void DropPressShowsTheKeyReleased() {
        TerminalPicture picture;
        picture.show();
        QTest::mousePress(&picture, Qt::LeftButton, {}, QPoint(40, 240));
        QCOMPARE(picture.HeldKey(), 1);
        // No mouse release is sent, so DropPress alone has to clear the held key and bring back
        // its released image.
        picture.DropPress();
        QCOMPARE(picture.HeldKey(), 0);
        QCOMPARE(Part(Grab(picture), KeyRect(1)), KeyImage(picture.Artwork().KeyReleased(1)));
    }

    void DragMovesTheWindowByTheMousesTravel_data() {
        QTest::addColumn<QPoint>("press");
        QTest::addColumn<QPoint>("release");
        // Key 1's image ends at column 61 and key 2 starts at 75, so x = 65 is on neither. The
        // halfway point (80, 265) lies on key 5, which must not act during a drag.
        QTest::newRow("gap between keys") << QPoint(65, 245) << QPoint(95, 285);
        // Column 61 is drawn as part of key 1 but is not clickable, so a press there drags.
        QTest::newRow("last column of a key") << QPoint(61, 240) << QPoint(71, 230);
        QTest::newRow("left of and above the window") << QPoint(10, 10) << QPoint(-40, -25);
    }

    void DragMovesTheWindowByTheMousesTravel() {
        QFETCH(QPoint, press);
        QFETCH(QPoint, release);
        TerminalPicture picture;
        picture.move(300, 120);
        picture.show();
        QVERIFY(QTest::qWaitForWindowExposed(&picture));
        // Read back after the window is exposed, since the window system may place it elsewhere
        // than asked.
        const QPoint start = picture.pos();
        QSignalSpy keys(&picture, &TerminalPicture::keyPressed);

        QTest::mousePress(&picture, Qt::LeftButton, {}, press);
        QVERIFY(picture.Dragging());
        QTest::mouseMove(&picture, (press + release) / 2);
        QCOMPARE(picture.pos(), start);  // the window waits for the release
        QTest::mouseMove(&picture, release);
        QTest::mouseRelease(&picture, Qt::LeftButton, {}, release);

        QCOMPARE(keys.count(), 0);
        QVERIFY(!picture.Dragging());
        // The window stayed still during the drag, so press and release share one coordinate
        // origin. The first row travels (30, 40): a start of (300, 120) ends at (330, 160).
        QCOMPARE(picture.pos(), start + (release - press));
    }

    void DragFrameFollowsTheMouse() {
        TerminalPicture picture;
        // Without a title bar or border, pos() and the frame's geometry can be compared with the
        // same numbers.
        picture.setWindowFlag(Qt::FramelessWindowHint);  // as the program's window is
        picture.move(300, 120);
        picture.show();
        QVERIFY(QTest::qWaitForWindowExposed(&picture));
        QTest::mousePress(&picture, Qt::LeftButton, {}, QPoint(10, 200));
        QWidget* frame = nullptr;
        // The frame is a top-level window of its own, found by object name. The list includes
        // hidden windows too, so visibility is checked separately.
        for (QWidget* w : QApplication::topLevelWidgets()) {
            if (w->objectName() == QStringLiteral("dragFrame")) {
                frame = w;
            }
        }
        QVERIFY(frame != nullptr);
        QVERIFY(frame->isVisible());
        QCOMPARE(frame->geometry(), QRect(300, 120, 180, 400));
        // Only its border belongs to the frame: the window under it stays visible.
        QVERIFY(frame->mask().contains(QPoint(0, 0)));
        // (179, 399) is the last pixel of a 180 x 400 window, so two opposite corners are in the
        // mask while the middle is not.
        QVERIFY(frame->mask().contains(QPoint(179, 399)));
        QVERIFY(!frame->mask().contains(QPoint(90, 200)));
        // The mouse travels (-30, 30) from the press at (10, 200), taking the frame from (300,
        // 120) to (270, 150).
        QTest::mouseMove(&picture, QPoint(-20, 230));
        QCOMPARE(frame->geometry(), QRect(270, 150, 180, 400));
        QTest::mouseRelease(&picture, Qt::LeftButton, {}, QPoint(-20, 230));
        // The pointer is used again after the release, so the frame must be hidden by then but not
        // yet deleted.
        QVERIFY(!frame->isVisible());
        QCOMPARE(picture.pos(), QPoint(270, 150));
    }
};

// Widgets and pixmaps need a running application object, which this macro creates before the
// tests.
QTEST_MAIN(TerminalPictureTest)
#include "TerminalPictureTest.moc"
