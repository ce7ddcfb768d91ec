/*
 * Draws one key at a time with vector painting, so the same code serves at different pixel
 * densities. PaintKey takes the key's row from a fixed table, lays down the shadow or the recess,
 * then the cap with its gradient, and passes the cap's rectangle to PaintLegend. PaintLegend
 * places the symbol and text relative to that rectangle, so the legend moves with a pressed cap.
 * The table's order has to match the key codes, and its letters have to match the taps that
 * TapsForCharacter returns.
 */
#include "KeyArtwork.h"

#include <QFont>
#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>

#include "ArtworkPalette.h"
#include "KeyLayout.h"

namespace agk36::simqt {

namespace {

enum class Cap { Digit, Enter, Function, Power };
enum class Symbol { None, EnterArrow, UpArrow, DownArrow, PowerSign };

// One row of the face table. A key shows either text or a symbol: rows with a symbol leave main
// empty, and PaintLegend stops after the symbol for them. The ink is a function pointer, so its
// QColor is made when the legend is painted and the table holds plain constants.
struct KeyFace {
    const char* main;     // digit or legend
    const char* letters;  // the letters a multi-tap press gives, on digit keys
    Cap cap;
    Symbol symbol;
    QColor (*ink)();  // legend colour
};

QColor DarkInk() {
    return {24, 27, 33};
}
QColor LightInk() {
    return {238, 241, 245};
}
QColor AlphaInk() {
    return {255, 196, 90};
}
QColor FunctionInk() {
    return {140, 200, 255};
}
QColor EscInk() {
    return {255, 140, 130};
}

// Indexed by key code - 1.
const KeyFace kFaces[kKeyCount] = {
    {"7", "ABC", Cap::Digit, Symbol::None, DarkInk},
    {"8", "DEF", Cap::Digit, Symbol::None, DarkInk},
    {"9", "GHI", Cap::Digit, Symbol::None, DarkInk},
    {"4", "JKL", Cap::Digit, Symbol::None, DarkInk},
    {"5", "MNO", Cap::Digit, Symbol::None, DarkInk},
    {"6", "PQR", Cap::Digit, Symbol::None, DarkInk},
    {"1", "STU", Cap::Digit, Symbol::None, DarkInk},
    {"2", "VWX", Cap::Digit, Symbol::None, DarkInk},
    {"3", "YZ*", Cap::Digit, Symbol::None, DarkInk},
    {"0", "+$/", Cap::Digit, Symbol::None, DarkInk},
    {".", "-%:", Cap::Digit, Symbol::None, DarkInk},
    {"", "", Cap::Enter, Symbol::EnterArrow, LightInk},
    {"BS", "", Cap::Function, Symbol::None, LightInk},
    {"SP", "", Cap::Function, Symbol::None, LightInk},
    {"", "", Cap::Function, Symbol::UpArrow, LightInk},
    {"", "", Cap::Function, Symbol::DownArrow, LightInk},
    {"Alpha", "", Cap::Function, Symbol::None, AlphaInk},
    {"FN", "", Cap::Function, Symbol::None, FunctionInk},
    {"ESC", "", Cap::Function, Symbol::None, EscInk},
    {"", "", Cap::Power, Symbol::PowerSign, LightInk},
};

// The size is in pixels of the painter's coordinates, not points, so legends keep their proportion
// to the cap whatever the screen's font resolution.
QFont FaceFont(int pixelSize, bool bold) {
    QFont f(QStringLiteral("DejaVu Sans"));
    f.setPixelSize(pixelSize);
    f.setBold(bold);
    f.setHintingPreference(QFont::PreferFullHinting);
    return f;
}

// Sets the gradient's two ends and the outline. There is no default case, so a new Cap value needs
// its own case here; without one the caller's colours stay invalid.
void CapColours(Cap cap, QColor& top, QColor& bottom, QColor& edge) {
    switch (cap) {
        case Cap::Digit:
            top = QColor(242, 244, 246);
            bottom = QColor(196, 201, 208);
            edge = QColor(120, 126, 136);
            break;
        case Cap::Enter:
            top = QColor(96, 186, 122);
            bottom = QColor(38, 128, 70);
            edge = QColor(20, 70, 38);
            break;
        case Cap::Function:
            top = QColor(112, 119, 130);
            bottom = QColor(70, 76, 86);
            edge = QColor(28, 31, 36);
            break;
        case Cap::Power:
            top = QColor(232, 92, 80);
            bottom = QColor(168, 36, 30);
            edge = QColor(92, 16, 14);
            break;
    }
}

// Works outward from the centre of the cap with fixed offsets, so a symbol keeps its size on upper
// and lower keys alike. It changes the painter's pen and brush and does not restore them;
// PaintLegend sets its own pen before drawing text.
void PaintSymbol(QPainter& p, Symbol symbol, const QRectF& face, const QColor& ink) {
    const QPointF c = face.center();
    QPen pen(ink, 1.6, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin);
    switch (symbol) {
        case Symbol::None:
            return;
        case Symbol::EnterArrow: {
            // A return arrow: down from the upper right, then left to an arrowhead.
            p.setPen(pen);
            p.setBrush(Qt::NoBrush);
            QPainterPath stem;
            stem.moveTo(c.x() + 6, c.y() - 5);
            stem.lineTo(c.x() + 6, c.y() + 2);
            // The stem ends at 5 left of the centre, inside the head that spans 7.5 to 3, so its
            // round end is hidden under the filled triangle.
            stem.lineTo(c.x() - 5, c.y() + 2);
            p.drawPath(stem);
            QPainterPath head;
            head.moveTo(c.x() - 7.5, c.y() + 2);
            head.lineTo(c.x() - 3, c.y() - 1.5);
            head.lineTo(c.x() - 3, c.y() + 5.5);
            head.closeSubpath();
            p.setPen(Qt::NoPen);
            p.setBrush(ink);
            p.drawPath(head);
            return;
        }
        case Symbol::UpArrow:
        case Symbol::DownArrow: {
            // The sign flips the triangle vertically: for UpArrow d is -1, which puts the tip 3.5
            // above the centre and the base 2.5 below it.
            const double d = symbol == Symbol::UpArrow ? -1 : 1;
            QPainterPath tri;
            tri.moveTo(c.x(), c.y() + 3.5 * d);
            tri.lineTo(c.x() - 4.5, c.y() - 2.5 * d);
            tri.lineTo(c.x() + 4.5, c.y() - 2.5 * d);
            tri.closeSubpath();
            p.setPen(Qt::NoPen);
            p.setBrush(ink);
            p.drawPath(tri);
            return;
        }
        case Symbol::PowerSign: {
            pen.setWidthF(1.4);
            p.setPen(pen);
            p.setBrush(Qt::NoBrush);
            const QRectF ring(c.x() - 4, c.y() - 3.5, 8, 8);
            // Qt counts arc angles in sixteenths of a degree, anticlockwise from three o'clock.
            // Starting at 120 and sweeping 300 degrees ends at 60, which leaves a 60-degree gap at
            // the top for the vertical stroke.
            p.drawArc(ring, 120 * 16, 300 * 16);
            p.drawLine(QPointF(c.x(), c.y() - 5), QPointF(c.x(), c.y() - 0.5));
            return;
        }
    }
}

void PaintLegend(QPainter& p, const KeyFace& face, const QRectF& cap, bool upper) {
    const QColor ink = face.ink();
    PaintSymbol(p, face.symbol, cap, ink);
    if (face.main[0] == '\0') {
        return;
    }
    p.setPen(ink);
    if (upper && face.letters[0] != '\0') {
        // Digit to the left, large; the multi-tap letters to the right, small.
        p.setFont(FaceFont(13, true));
        p.drawText(QRectF(cap.left() + 2, cap.top(), 13, cap.height()), Qt::AlignCenter,
                   QString::fromLatin1(face.main));
        // The letters' box starts 13 pixels from the cap's left edge and ends one short of its
        // right edge: 16 pixels on a 30-pixel cap. The small condensed face is there to fit three
        // letters into it.
        QFont letters = FaceFont(7, false);
        letters.setStretch(QFont::SemiCondensed);
        letters.setFamily(QStringLiteral("DejaVu Sans Condensed"));
        p.setFont(letters);
        p.setPen(QColor(70, 76, 88));
        p.drawText(QRectF(cap.left() + 13, cap.top(), cap.width() - 14, cap.height()),
                   Qt::AlignCenter, QString::fromLatin1(face.letters));
        return;
    }
    const QString text = QString::fromLatin1(face.main);
    // Legends of more than three characters get the smaller size: "Alpha" is set at 6 pixels,
    // "ESC" at 7.
    p.setFont(FaceFont(text.size() > 3 ? 6 : 7, true));
    p.drawText(cap, Qt::AlignCenter, text);
}

}  // namespace

void PaintKey(QPainter& p, int code, bool pressed) {
    // The table is indexed with code - 1, so codes outside 1 to 20 must leave before the lookup.
    if (code < 1 || code > kKeyCount) {
        return;
    }
    const KeyFace& face = kFaces[code - 1];
    const bool upper = code < kFirstLowerKey;
    // One pixel less than the image each way, leaving room for the shadow or the shift. An upper
    // key's 32 x 20 image gives 31 x 19 here.
    const double w = KeyWidth(code) - 1;
    const double h = KeyHeight(code) - 1;
    const double radius = upper ? 4 : 3;

    p.save();
    p.setRenderHint(QPainter::Antialiasing, true);
    p.setRenderHint(QPainter::TextAntialiasing, true);

    QColor top, bottom, edge;
    CapColours(face.cap, top, bottom, edge);
    const QPointF shift = pressed ? QPointF(1, 1) : QPointF(0, 0);
    if (pressed) {
        // Pushed down into the plate: the gap it leaves at the top and left is a rounded
        // recess in shadow, the shape of the cap, so no square corner shows around it.
        QPainterPath recess;
        recess.addRoundedRect(QRectF(0, 0, w + 1, h + 1), radius + 0.5, radius + 0.5);
        p.fillPath(recess, palette::KeyShadow());
        // The cap is also darkened a little, to about 89% of its brightness.
        top = top.darker(112);
        bottom = bottom.darker(112);
    } else {
        QPainterPath shadow;
        shadow.addRoundedRect(QRectF(1, 1, w, h), radius, radius);
        p.fillPath(shadow, palette::KeyShadow());
    }

    // The half-pixel inset centres the one-pixel outline on whole pixels. For an upper key the
    // outline covers x from 0 to 31 when released and from 1 to 32 when pressed, so it still fits
    // the 32-pixel image.
    const QRectF cap = QRectF(0.5, 0.5, w - 1, h - 1).translated(shift);
    QLinearGradient fill(0, cap.top(), 0, cap.bottom());
    fill.setColorAt(0.0, top);
    fill.setColorAt(1.0, bottom);
    p.setPen(QPen(edge, 1));
    p.setBrush(fill);
    p.drawRoundedRect(cap, radius, radius);
    if (!pressed) {
        // The light catches the cap's upper edge.
        p.setPen(QPen(QColor(255, 255, 255, 90), 1));
        p.drawLine(QPointF(cap.left() + radius, cap.top() + 1),
                   QPointF(cap.right() - radius, cap.top() + 1));
    }
    PaintLegend(p, face, cap, upper);
    p.restore();
}

}  // namespace agk36::simqt
