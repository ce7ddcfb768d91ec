/*
 * Paints the program's icon from shapes, with no image files. PaintIcon does the drawing for both
 * entry points: PaintProgramIcon returns a square pixmap of one size, while ProgramIcon returns an
 * icon whose engine repaints at each size it is asked for. The engine holds no state, so its
 * copies are interchangeable.
 */
#include "ProgramIcon.h"

#include <QIconEngine>
#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>
#include <algorithm>

#include "ArtworkPalette.h"

namespace agk36::simqt {

namespace {

// Drawn on a 64-unit grid and scaled into `target`, so every size keeps the same proportions.
void PaintIcon(QPainter& p, const QRectF& target) {
    p.save();
    p.setRenderHint(QPainter::Antialiasing, true);
    // The translation comes before the scale so that it counts in target pixels; the other way
    // round, the offset would be scaled too.
    p.translate(target.topLeft());
    p.scale(target.width() / 64.0, target.height() / 64.0);

    // A scan beam leaving the terminal's head.
    QLinearGradient beam(32, 0, 32, 10);
    // The beam is clear at the top edge and grows stronger towards the head. It reaches down to 8
    // while the body starts at 6, so the body, painted later, covers its lower end.
    beam.setColorAt(0.0, QColor(255, 60, 60, 0));
    beam.setColorAt(1.0, QColor(255, 60, 60, 200));
    QPainterPath beamPath;
    beamPath.moveTo(22, 0);
    beamPath.lineTo(42, 0);
    beamPath.lineTo(36, 8);
    beamPath.lineTo(28, 8);
    beamPath.closeSubpath();
    p.fillPath(beamPath, beam);

    const QRectF body(14, 6, 36, 57);
    QLinearGradient shell(body.left(), 0, body.right(), 0);
    shell.setColorAt(0.0, palette::ShellDark());
    shell.setColorAt(0.3, palette::ShellLight());
    shell.setColorAt(1.0, palette::ShellDark());
    p.setPen(QPen(QColor(16, 18, 22), 1.5));
    p.setBrush(shell);
    p.drawRoundedRect(body, 7, 7);

    // The remaining shapes are filled without an outline, as the body's 1.5-unit pen would swamp
    // them at small sizes: at 16 pixels a key is just 1.75 x 1 pixels.
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(200, 40, 44));
    p.drawRoundedRect(QRectF(24, 8, 16, 3), 1.5, 1.5);

    p.setBrush(palette::Bezel());
    p.drawRoundedRect(QRectF(17, 14, 30, 22), 3, 3);
    p.setBrush(palette::DisplayCyan());
    p.drawRect(QRectF(19.5, 16.5, 25, 17));
    p.setBrush(palette::HighlightBlue());
    p.drawRect(QRectF(21, 22, 22, 4));
    p.setBrush(QColor(30, 40, 50));
    p.drawRect(QRectF(21, 18, 16, 2.5));
    p.drawRect(QRectF(21, 28, 12, 2.5));

    for (int row = 0; row < 4; ++row) {
        for (int column = 0; column < 3; ++column) {
            // The last key, row 3 and column 2, spans 38 to 45 across and 56 to 60 down, inside
            // the body's edges at 50 and 63.
            const QRectF key(19 + 9.5 * column, 39.5 + 5.5 * row, 7, 4);
            const bool enter = row == 3 && column == 2;
            p.setBrush(enter ? QColor(60, 160, 90) : QColor(226, 229, 233));
            p.drawRoundedRect(key, 1.2, 1.2);
        }
    }
    p.restore();
}

// Paints the icon at whatever size is asked for, when it is asked for.
class PaintedIconEngine final : public QIconEngine {
public:
    void paint(QPainter* painter, const QRect& rect, QIcon::Mode, QIcon::State) override {
        // Fits the largest square into the rectangle and centres it, so the icon is not stretched:
        // in 48 x 32 the side is 32 and the left margin 8.
        const int side = std::min(rect.width(), rect.height());
        PaintIcon(*painter, QRectF(rect.x() + (rect.width() - side) / 2.0,
                                   rect.y() + (rect.height() - side) / 2.0, side, side));
    }
    QPixmap pixmap(const QSize& size, QIcon::Mode mode, QIcon::State state) override {
        QPixmap pixmap(size);
        // A new pixmap's contents are undefined, so it is cleared before the icon is painted over
        // it.
        pixmap.fill(Qt::transparent);
        QPainter p(&pixmap);
        paint(&p, QRect(QPoint(0, 0), size), mode, state);
        return pixmap;
    }
    QSize actualSize(const QSize& size, QIcon::Mode, QIcon::State) override { return size; }
    QIconEngine* clone() const override { return new PaintedIconEngine; }
    QString key() const override { return QStringLiteral("agk36-program-icon"); }
};

}  // namespace

QPixmap PaintProgramIcon(int size) {
    QPixmap pixmap(size, size);
    pixmap.fill(Qt::transparent);
    QPainter p(&pixmap);
    PaintIcon(p, QRectF(0, 0, size, size));
    return pixmap;
}

QIcon ProgramIcon() {
    // QIcon takes ownership of the engine and deletes it.
    return QIcon(new PaintedIconEngine);
}

}  // namespace agk36::simqt
