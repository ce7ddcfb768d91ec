// Where the display's parts land on the picture: text rows in 6-pixel cells, the highlight bar one
// pixel below its row, the cursor cell under the text, the indicator and the clock row.
#include <QPainter>
#include <QStringEncoder>
#include <QTest>
#include <functional>

#include "simulator/qt/ArtworkPalette.h"
#include "simulator/qt/DisplayPainter.h"
#include "simulator/qt/DisplayText.h"
#include "simulator/qt/TerminalPicture.h"

using agk36::simqt::DisplayPainter;

namespace {

// A picture whose display shows what the test paints.
class PaintedPicture : public agk36::simqt::TerminalPicture {
public:
    std::function<void(DisplayPainter&)> paint;

protected:
    void PaintDisplay(QPainter& p) override {
        DisplayPainter d(p, ArtworkForScreen());
        if (paint) {
            paint(d);
        }
    }
};

QByteArray Gbk(const char* utf8) {
    QStringEncoder encoder("GBK");
    return encoder(QString::fromUtf8(utf8));
}

std::string_view View(const QByteArray& bytes) {
    return {bytes.constData(), size_t(bytes.size())};
}

QImage Render(const std::function<void(DisplayPainter&)>& paint) {
    PaintedPicture picture;
    picture.paint = paint;
    return picture.grab().toImage().convertToFormat(QImage::Format_RGB32);
}

QRgb Cyan() {
    return agk36::simqt::palette::DisplayCyan().rgb();
}
QRgb BarBlue() {
    return agk36::simqt::palette::HighlightBlue().rgb();
}

// The bounding box of the pixels in `area` that differ from `background`.
QRect InkBox(const QImage& image, const QRect& area, QRgb background) {
    QRect box;
    for (int y = area.top(); y <= area.bottom(); ++y) {
        for (int x = area.left(); x <= area.right(); ++x) {
            if (image.pixel(x, y) != background) {
                box |= QRect(x, y, 1, 1);
            }
        }
    }
    return box;
}

const QRect kDisplay(25, 45, 130, 95);

}  // namespace

class DisplayPainterTest : public QObject {
    Q_OBJECT

private slots:
    void HighlightBarIsOnePixelBelowItsRowAndTwentyCellsWide() {
        const QImage image = Render([](DisplayPainter& d) { d.PaintRow(2, "", true); });
        // Row 2's text starts at y = 72: the bar covers y 73 to 82, x 26 to 145.
        QCOMPARE(InkBox(image, kDisplay, Cyan()), QRect(26, 73, 120, 10));
        QCOMPARE(image.pixel(26, 73), BarBlue());
        QCOMPARE(image.pixel(145, 82), BarBlue());
    }

    void RowsHaveTheirCellsAndHighlightedTextIsWhite() {
        const QByteArray text = Gbk("1. 收");  // '1', '.', ' ', then a character of two cells
        const QImage image = Render([&](DisplayPainter& d) {
            d.PaintRow(0, View(text), false);
            d.PaintRow(3, View(text), true);
        });
        // Row 0: ink from the first cell, the Chinese character in cells 3 and 4.
        const QRect row0 = InkBox(image, QRect(25, 50, 130, 12), Cyan());
        QVERIFY(row0.left() >= 26 && row0.left() <= 28);
        QVERIFY(row0.right() >= 26 + 6 * 4 && row0.right() <= 26 + 6 * 5 - 1);
        QVERIFY(!InkBox(image, QRect(26 + 6 * 3, 52, 6, 10), Cyan()).isEmpty());
        QVERIFY(!InkBox(image, QRect(26 + 6 * 4, 52, 6, 10), Cyan()).isEmpty());
        QVERIFY(InkBox(image, QRect(26 + 6 * 2, 52, 6, 10), Cyan()).isEmpty());  // the blank
        // Row 3 highlighted: white text over the blue bar.
        int white = 0;
        for (int x = 26; x < 56; ++x) {
            for (int y = 83; y < 92; ++y) {
                white += qGray(image.pixel(x, y)) > 200 ? 1 : 0;
            }
        }
        QVERIFY(white > 10);
    }

    void EachRowStartsAtItsOwnLine() {
        for (int row = 0; row < 8; ++row) {
            const QImage image = Render([row](DisplayPainter& d) { d.PaintRow(row, "H", false); });
            const QRect ink = InkBox(image, kDisplay, Cyan());
            QVERIFY2(ink.top() >= 52 + 10 * row && ink.bottom() <= 52 + 10 * row + 9,
                     qPrintable(QStringLiteral("row %1: ink %2..%3")
                                    .arg(row)
                                    .arg(ink.top())
                                    .arg(ink.bottom())));
            QVERIFY(ink.left() >= 26 && ink.right() <= 31);
        }
    }

    void CursorCellIsUnderTheCharacter() {
        const QImage image = Render([](DisplayPainter& d) {
            d.PaintCursor(4, 3);
            d.PaintRow(4, "abcW", false);
        });
        const QRect cell(26 + 6 * 3, 52 + 40, 6, 10);
        QCOMPARE(InkBox(image, QRect(25, 88, 130, 16), Cyan()).left(), 26);  // the text
        // The checker: the cell's first pixel is blue and its neighbour cyan, away from the
        // glyph; the W is drawn over it, in black.
        const QImage only = Render([](DisplayPainter& d) { d.PaintCursor(4, 3); });
        QCOMPARE(InkBox(only, kDisplay, Cyan()), cell);
        QCOMPARE(only.pixel(cell.topLeft()), agk36::simqt::palette::CursorBlue().rgb());
        QCOMPARE(only.pixel(cell.topLeft() + QPoint(1, 0)), Cyan());
        int black = 0;
        for (int y = cell.top(); y <= cell.bottom(); ++y) {
            for (int x = cell.left(); x <= cell.right(); ++x) {
                black += qGray(image.pixel(x, y)) < 40 ? 1 : 0;
            }
        }
        QVERIFY(black > 4);
    }

    void AlphaIndicatorIsRightOfTheTextColumns() {
        const QImage on = Render([](DisplayPainter& d) { d.PaintAlphaIndicator(true); });
        const QRect ink = InkBox(on, kDisplay, Cyan());
        QVERIFY(!ink.isEmpty());
        QVERIFY(QRect(146, 114, 8, 10).contains(ink));
        const QImage off = Render([](DisplayPainter& d) { d.PaintAlphaIndicator(false); });
        QVERIFY(InkBox(off, kDisplay, Cyan()).isEmpty());
    }

    void ClockCoversRowSeven() {
        const char clock[] = "DEC  9,  8:5   00012";
        const QImage over = Render([&](DisplayPainter& d) {
            d.PaintRow(7, "XXXXXXXXXXXXXXXXXXXX", false);
            d.PaintClock(clock);
        });
        const QImage alone = Render([&](DisplayPainter& d) { d.PaintClock(clock); });
        // Nothing of row 7's own text shows through the clock's background.
        const QRect clockRow(26, 122, 127, 10);
        QCOMPARE(over.copy(clockRow), alone.copy(clockRow));
        QVERIFY(!InkBox(alone, QRect(26, 122, 6, 10), Cyan()).isEmpty());              // D
        QVERIFY(!InkBox(alone, QRect(26 + 6 * 19, 122, 6, 10), Cyan()).isEmpty());     // 2
        QVERIFY(InkBox(alone, QRect(26 + 6 * 3 + 1, 122, 10, 10), Cyan()).isEmpty());  // blanks
    }

    void PendingLetterIsOnTheCursorCell() {
        const QImage image = Render([](DisplayPainter& d) { d.PaintPendingLetter(2, 7, 'B'); });
        const QRect ink = InkBox(image, kDisplay, Cyan());
        // The checker fills the cell; the letter's edge may reach one pixel into the next.
        QCOMPARE(ink.topLeft(), QPoint(26 + 42, 72));
        QCOMPARE(ink.bottom(), 81);
        QVERIFY(ink.right() <= 26 + 42 + 6);
        // White on the filled cell, so it reads at the display's small size.
        int white = 0;
        for (int y = 72; y < 82; ++y) {
            for (int x = 68; x < 74; ++x) {
                white += qGray(image.pixel(x, y)) > 200 ? 1 : 0;
            }
        }
        QVERIFY(white >= 5);
        QCOMPARE(image.pixel(68, 72), agk36::simqt::palette::CursorBlue().rgb());
    }

    // Tall Chinese characters, Latin capitals and descenders, each row on its own and next to
    // others, plain and highlighted, at every zoom: a row's ink stays inside the lines the widget
    // repaints for it and, highlighted, inside the bar with a line of bar above it; consecutive
    // rows keep at least one blank line between them.
    void GlyphsAreNeverClippedAndRowsNeverTouchAtEveryZoom() {
        const QByteArray text = Gbk("量餐籍鼎 Shipping|Qg");
        for (int zoom = 1; zoom <= 3; ++zoom) {
            const auto render = [zoom](const std::function<void(DisplayPainter&)>& paint) {
                PaintedPicture picture;
                picture.SetZoom(zoom);
                picture.paint = paint;
                return picture.grab().toImage().convertToFormat(QImage::Format_RGB32);
            };
            const auto device = [zoom](const QRect& r) {
                return QRect(r.x() * zoom, r.y() * zoom, r.width() * zoom, r.height() * zoom);
            };
            const QRect display = device(kDisplay);
            for (const int row : {0, 3, 6}) {
                const QString where = QStringLiteral("zoom %1 row %2").arg(zoom).arg(row);
                const QImage plain =
                    render([&](DisplayPainter& d) { d.PaintRow(row, View(text), false); });
                const QRect ink = InkBox(plain, display, Cyan());
                QVERIFY2(ink.height() >= 7 * zoom, qPrintable(where));  // not shrunk to nothing
                QVERIFY2(device(agk36::simqt::RowRepaintRect(row)).contains(ink),
                         qPrintable(where));
                // Shifted by a row the ink would leave a blank line between.
                QVERIFY2(ink.height() <= 10 * zoom - 1, qPrintable(where));

                const QImage lit =
                    render([&](DisplayPainter& d) { d.PaintRow(row, View(text), true); });
                const QRect bar = device(QRect(26, 52 + 10 * row + 1, 120, 10));
                QCOMPARE(InkBox(lit, display, Cyan()), bar);  // nothing outside the bar
                const QRect letters = InkBox(lit, bar, BarBlue());
                QVERIFY2(letters.top() >= bar.top() + zoom, qPrintable(where));
                // The same glyphs as on the plain row: the bar cuts nothing off.
                QCOMPARE(letters.top(), ink.top());
                QCOMPARE(letters.bottom(), ink.bottom());
            }
            // Rows painted together: a blank line between each row's ink and the next's.
            const QImage all = render([&](DisplayPainter& d) {
                for (int row = 0; row < 7; ++row) {
                    d.PaintRow(row, View(text), false);
                }
            });
            int bands = 0;
            bool inInk = false;
            for (int y = display.top(); y <= display.bottom(); ++y) {
                const bool ink =
                    !InkBox(all, QRect(display.left(), y, display.width(), 1), Cyan()).isEmpty();
                bands += ink && !inInk ? 1 : 0;
                inInk = ink;
            }
            QCOMPARE(bands, 7);  // seven separate bands of ink
        }
    }

    void BytesThatAreNoCharacterShowAsBlanks() {
        // A lead byte at the row's end, control bytes, and a pair that is not a character.
        const char bytes[] = {'\x01', 'A', '\x81', '\x7f', '\xfe'};
        const auto cells = agk36::simqt::SplitCells(std::string_view(bytes, sizeof bytes));
        QCOMPARE(cells.size(), size_t(4));
        QVERIFY(cells[0].text.isEmpty());
        QCOMPARE(cells[1].text, QStringLiteral("A"));
        QCOMPARE(cells[2].column, 2);
        QCOMPARE(cells[2].cells, 2);
        QVERIFY(cells[2].text.isEmpty());
        QCOMPARE(cells[3].column, 4);
        QVERIFY(cells[3].text.isEmpty());
        const auto chinese = agk36::simqt::SplitCells(View(Gbk("收集")));
        QCOMPARE(chinese.size(), size_t(2));
        QCOMPARE(chinese[1].column, 2);
        QCOMPARE(chinese[1].text, QStringLiteral("集"));
    }
};

QTEST_MAIN(DisplayPainterTest)
#include "DisplayPainterTest.moc"
