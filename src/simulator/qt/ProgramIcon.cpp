#include "ProgramIcon.h"

#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>

#include "ArtworkPalette.h"

namespace agk36::simqt {

QPixmap PaintProgramIcon(int size) {
    QPixmap pixmap(size, size);
    pixmap.fill(Qt::transparent);
    QPainter p(&pixmap);
    p.setRenderHint(QPainter::Antialiasing, true);
    // Drawn on a 64-unit grid and scaled, so every size keeps the same proportions.
    p.scale(size / 64.0, size / 64.0);

    // A scan beam leaving the terminal's head.
    QLinearGradient beam(32, 0, 32, 10);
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
            const QRectF key(19 + 9.5 * column, 39.5 + 5.5 * row, 7, 4);
            const bool enter = row == 3 && column == 2;
            p.setBrush(enter ? QColor(60, 160, 90) : QColor(226, 229, 233));
            p.drawRoundedRect(key, 1.2, 1.2);
        }
    }
    return pixmap;
}

QIcon ProgramIcon() {
    QIcon icon;
    for (int size : {16, 24, 32, 48, 64, 128, 256}) {
        icon.addPixmap(PaintProgramIcon(size));
    }
    return icon;
}

}  // namespace agk36::simqt
