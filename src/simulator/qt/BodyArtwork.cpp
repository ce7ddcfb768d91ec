/*
 * Paints the fixed picture of the terminal's case from vector shapes and gradients. PaintBody runs
 * the helpers from back to front: the shell, the scan window, the display glass, the printed band
 * and the keypad plate. They share one painter and leave its pen, brush and font changed, so their
 * order matters, and PaintBody gives the caller its own state back at the end. BodyOutline serves
 * both the shell's painting and the region.
 */
#include "BodyArtwork.h"

#include <QFont>
#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>

#include "ArtworkPalette.h"

namespace agk36::simqt {

namespace {

// The cyan display area covers the eight text rows, the alphabet indicator right of them and a
// margin the terminal's glass shows around them.
constexpr QRectF kBezel(10.5, 30.5, 159, 120);
// Whole coordinates, as this is filled without a pen; the outlined shapes sit on half pixels so
// that a one-pixel line covers whole pixels. The area ends at x = 161 and y = 141.
constexpr QRectF kDisplayArea(19, 43, 142, 98);
constexpr QRectF kKeypadPlate(21.5, 226.5, 137, 166);

// Sized in pixels, not points, so the labels keep to picture coordinates whatever the device's
// resolution.
QFont LabelFont(int pixelSize, bool bold) {
    QFont f(QStringLiteral("DejaVu Sans"));
    f.setPixelSize(pixelSize);
    f.setBold(bold);
    f.setHintingPreference(QFont::PreferFullHinting);
    return f;
}

// Fills the outline twice, side shading and then a translucent sheen, and strokes it. drawPath
// also fills with the current brush and none is set here, so the painter must arrive without one:
// run after PaintScanner, the lamp's gradient would cover the shell.
void PaintShell(QPainter& p) {
    const QPainterPath outline = BodyOutline();
    QLinearGradient side(0, 0, kPictureWidth, 0);
    side.setColorAt(0.0, palette::ShellDark());
    side.setColorAt(0.12, palette::ShellLight());
    side.setColorAt(0.55, palette::ShellLight().darker(112));
    side.setColorAt(0.9, palette::ShellDark());
    side.setColorAt(1.0, palette::ShellDark().darker(120));
    p.fillPath(outline, side);

    // A soft sheen on the upper half, as a moulded case catches the light.
    QLinearGradient sheen(0, 0, 0, kPictureHeight);
    sheen.setColorAt(0.0, QColor(255, 255, 255, 40));
    sheen.setColorAt(0.35, QColor(255, 255, 255, 8));
    sheen.setColorAt(1.0, QColor(0, 0, 0, 40));
    p.fillPath(outline, sheen);

    p.setPen(QPen(palette::ShellRim(), 1));
    p.drawPath(outline);
    p.setPen(QPen(QColor(0, 0, 0, 110), 1));
    QPainterPath inner;
    // Two pixels further in than the outline, so the radius drops from 18 to 16 and the corners
    // stay concentric.
    inner.addRoundedRect(QRectF(2.5, 2.5, kPictureWidth - 5, kPictureHeight - 5), 16, 16);
    p.drawPath(inner);
}

void PaintScanner(QPainter& p) {
    // The scan window at the head of the terminal.
    const QRectF window(52.5, 5.5, 75, 9);
    QLinearGradient glass(0, window.top(), 0, window.bottom());
    glass.setColorAt(0.0, QColor(120, 20, 24));
    glass.setColorAt(0.5, QColor(200, 40, 44));
    glass.setColorAt(1.0, QColor(90, 12, 16));
    p.setPen(QPen(QColor(15, 16, 19), 1));
    p.setBrush(glass);
    p.drawRoundedRect(window, 4, 4);
    p.setPen(QPen(QColor(255, 190, 190, 150), 1));
    p.drawLine(QPointF(58, 8), QPointF(122, 8));

    // Status light: green, as when the terminal is on.
    QRadialGradient led(QPointF(151, 21), 4);
    led.setColorAt(0.0, QColor(190, 255, 190));
    led.setColorAt(0.6, QColor(40, 190, 70));
    led.setColorAt(1.0, QColor(10, 70, 25));
    p.setPen(QPen(QColor(15, 16, 19), 1));
    p.setBrush(led);
    p.drawEllipse(QPointF(151, 21), 3, 3);

    p.setFont(LabelFont(9, true));
    p.setPen(palette::Label());
    p.drawText(QRectF(16, 15, 60, 12), Qt::AlignLeft | Qt::AlignVCenter, QStringLiteral("K36"));
}

void PaintDisplayBezel(QPainter& p) {
    QLinearGradient bezel(0, kBezel.top(), 0, kBezel.bottom());
    bezel.setColorAt(0.0, palette::Bezel().lighter(135));
    bezel.setColorAt(0.1, palette::Bezel());
    bezel.setColorAt(1.0, palette::Bezel().darker(115));
    p.setPen(QPen(QColor(10, 11, 13), 1));
    p.setBrush(bezel);
    p.drawRoundedRect(kBezel, 9, 9);

    // A plain cyan glass: the clock row and the alphabet indicator are drawn on the same colour.
    p.setPen(Qt::NoPen);
    p.setBrush(palette::DisplayCyan());
    p.drawRect(kDisplayArea);
    p.setPen(QPen(QColor(8, 9, 11), 1));
    p.setBrush(Qt::NoBrush);
    // Grown by half a pixel, the line falls on the pixels just outside the cyan instead of over
    // its edge.
    p.drawRect(kDisplayArea.adjusted(-0.5, -0.5, 0.5, 0.5));
}

void PaintMiddleBand(QPainter& p) {
    p.setFont(LabelFont(15, true));
    p.setPen(QColor(232, 236, 240));
    p.drawText(QRectF(0, 158, kPictureWidth, 20), Qt::AlignCenter, QStringLiteral("K36"));
    QFont small = LabelFont(6, false);
    small.setLetterSpacing(QFont::AbsoluteSpacing, 1.2);
    p.setFont(small);
    p.setPen(palette::Label());
    p.drawText(QRectF(0, 178, kPictureWidth, 9), Qt::AlignCenter, QStringLiteral("DATA COLLECTOR"));

    // Speaker slots.
    p.setPen(Qt::NoPen);
    for (int i = 0; i < 5; ++i) {
        // Left edges run from 66 to 106 in steps of 10, each slot with a faint light strip under
        // it.
        const QRectF slot(66 + 10 * i, 200, 4, 14);
        p.setBrush(QColor(16, 18, 21));
        p.drawRoundedRect(slot, 2, 2);
        p.setBrush(QColor(255, 255, 255, 28));
        p.drawRect(QRectF(slot.left() + 0.5, slot.bottom(), 3, 1));
    }
}

void PaintKeypadPlate(QPainter& p) {
    QLinearGradient plate(0, kKeypadPlate.top(), 0, kKeypadPlate.bottom());
    plate.setColorAt(0.0, palette::KeypadPlate().darker(125));
    plate.setColorAt(0.04, palette::KeypadPlate());
    plate.setColorAt(1.0, palette::KeypadPlate().darker(108));
    p.setPen(QPen(QColor(22, 24, 28), 1));
    p.setBrush(plate);
    p.drawRoundedRect(kKeypadPlate, 10, 10);
    p.setPen(QPen(QColor(255, 255, 255, 30), 1));
    p.drawLine(QPointF(30, 392), QPointF(150, 392));

    // The power key's labels: PWR in the gap above it, Menu below it.
    p.setFont(LabelFont(6, true));
    p.setPen(QColor(236, 120, 110));
    // Both label boxes centre on x = 137.5: 126 + 23 / 2 here and 120 + 35 / 2 for the one below.
    p.drawText(QRectF(126, 362, 23, 8), Qt::AlignCenter, QStringLiteral("PWR"));
    p.setFont(LabelFont(6, false));
    p.setPen(palette::Label());
    p.drawText(QRectF(120, 385, 35, 8), Qt::AlignCenter, QStringLiteral("Menu"));
}

}  // namespace

QPainterPath BodyOutline() {
    QPainterPath path;
    // Half a pixel in on each side, so the one-pixel rim lies wholly within the 180 x 400 picture
    // instead of being cut at its edge.
    path.addRoundedRect(QRectF(0.5, 0.5, kPictureWidth - 1, kPictureHeight - 1), 18, 18);
    return path;
}

// Flattens the curves to a polygon and rounds it to whole pixels, since a region has no partial
// coverage. The result is in unscaled picture units.
QRegion BodyRegion() {
    return QRegion(BodyOutline().toFillPolygon().toPolygon());
}

void PaintBody(QPainter& p) {
    p.save();
    p.setRenderHint(QPainter::Antialiasing, true);
    p.setRenderHint(QPainter::TextAntialiasing, true);
    PaintShell(p);
    PaintScanner(p);
    PaintDisplayBezel(p);
    PaintMiddleBand(p);
    PaintKeypadPlate(p);
    p.restore();
}

}  // namespace agk36::simqt
