// Which key a press at a picture point lands on, edges included.
#include <QTest>

#include "simulator/qt/KeyLayout.h"

using agk36::simqt::HitTestKey;
using agk36::simqt::KeyOrigin;

// Pins down the mapping from picture coordinates to key codes 1 to 20, with 0 for a miss. A table
// of points feeds one check that compares the code from HitTestKey and, for a hit, the origin it
// reports with KeyOrigin's. A separate loop holds KeyOrigin itself to written-out positions, so
// the two functions cannot agree on a wrong place unnoticed.
class KeyLayoutTest : public QObject {
    Q_OBJECT

private slots:
    void HitTest_data() {
        QTest::addColumn<int>("x");
        QTest::addColumn<int>("y");
        QTest::addColumn<int>("code");
        // Upper block: keys 32 x 20 from (30, 235), pitch 45 x 28.
        QTest::newRow("key 1, first clickable pixel") << 31 << 236 << 1;
        // Column 30 and row 235 are part of the key images but miss here, while key 5 answers at
        // its own corner (75, 263): the strip is lost at the block's outer edge, not at inner
        // keys.
        QTest::newRow("upper block's left column") << 30 << 240 << 0;
        QTest::newRow("upper block's top row") << 40 << 235 << 0;
        QTest::newRow("key 1, last clickable column") << 60 << 240 << 1;
        QTest::newRow("key 1, last image column") << 61 << 240 << 0;
        QTest::newRow("key 1, last clickable row") << 40 << 253 << 1;
        QTest::newRow("key 1, last image row") << 40 << 254 << 0;
        QTest::newRow("gap between keys 1 and 2") << 68 << 240 << 0;
        QTest::newRow("key 2") << 76 << 236 << 2;
        QTest::newRow("key 5's top-left corner") << 75 << 263 << 5;
        QTest::newRow("key 12's top-left corner") << 120 << 319 << 12;
        // Key 12 ends at row 336, 17 below its origin, though key 1 reaches 18 below its own (253
        // - 235): the block's bottom edge cuts in first.
        QTest::newRow("key 12, last row of the block") << 150 << 336 << 12;
        QTest::newRow("below the upper block") << 150 << 337 << 0;
        QTest::newRow("key 12, last image column") << 151 << 330 << 0;
        // Lower block: keys 23 x 15 from (33, 347), pitch 31 x 23.
        QTest::newRow("lower block's top row") << 40 << 347 << 0;
        // Unlike in the upper block, the left column counts: x = 33 hits, while row 347 still
        // misses.
        QTest::newRow("key 13, first clickable pixel") << 33 << 348 << 13;
        QTest::newRow("key 13, last clickable pixel") << 54 << 360 << 13;
        QTest::newRow("key 13, last image column") << 55 << 355 << 0;
        QTest::newRow("key 13, last image row") << 40 << 361 << 0;
        QTest::newRow("left of the lower block") << 32 << 355 << 0;
        QTest::newRow("key 15") << 96 << 350 << 15;
        QTest::newRow("key 16") << 130 << 352 << 16;
        QTest::newRow("key 17's top-left corner") << 33 << 370 << 17;
        QTest::newRow("key 18") << 70 << 375 << 18;
        QTest::newRow("key 19") << 100 << 375 << 19;
        QTest::newRow("power key's top-left corner") << 126 << 370 << 20;
        QTest::newRow("power key, last clickable pixel") << 147 << 382 << 20;
        QTest::newRow("power key, last image column") << 148 << 380 << 0;
        QTest::newRow("power key, last image row") << 140 << 383 << 0;
        QTest::newRow("the display") << 60 << 80 << 0;
        QTest::newRow("the body's corner") << 2 << 2 << 0;
        QTest::newRow("left of the window") << -5 << 240 << 0;
    }

    void HitTest() {
        QFETCH(int, x);
        QFETCH(int, y);
        QFETCH(int, code);
        const agk36::simqt::KeyHit hit = HitTestKey(x, y);
        QCOMPARE(hit.code, code);
        // A miss has no key to compare with, so its origin is left unchecked.
        if (code != 0) {
            QCOMPARE(hit.origin, KeyOrigin(code));
        }
    }

    void EveryKeyIsHitJustInsideItsCorner() {
        const int expectedX[] = {30, 75,  120, 30, 75, 120, 30, 75, 120, 30,
                                 75, 120, 33,  64, 95, 126, 33, 64, 95,  126};
        const int expectedY[] = {235, 235, 235, 263, 263, 263, 291, 291, 291, 319,
                                 319, 319, 347, 347, 347, 347, 370, 370, 370, 370};
        for (int code = 1; code <= 20; ++code) {
            const agk36::simqt::KeyPoint at = KeyOrigin(code);
            QCOMPARE(at.x, expectedX[code - 1]);
            QCOMPARE(at.y, expectedY[code - 1]);
            // One pixel in from the corner, because the origin itself misses for keys on a block's
            // excluded edge, such as key 1 at (30, 235).
            QCOMPARE(HitTestKey(at.x + 1, at.y + 1).code, code);
        }
    }
};

QTEST_APPLESS_MAIN(KeyLayoutTest)
#include "KeyLayoutTest.moc"
