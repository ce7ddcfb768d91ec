/*
 * Finds a free place next to the terminal's window and shows a frameless label there. ShowText
 * sizes the label first, then NoteBeside tries four places in turn and falls back to one pushed
 * inside the screen.
 */
#include "BesideNote.h"

#include <QGuiApplication>
#include <QScreen>

namespace agk36::shell {

namespace {

constexpr int kGap = 8;
constexpr int kNoteWidth = 200;

}  // namespace

QPoint NoteBeside(const QRect& terminal, const QSize& size, const QRect& area, const QRect& avoid) {
    const auto fits = [&](const QRect& r) { return area.contains(r) && !r.intersects(avoid); };
    // right() and bottom() are the last pixels inside a QRect, hence the + 1. For a terminal at
    // left 100 and 200 wide, a 200 wide note would start at -108 on the left, off a screen
    // beginning at 0, so it goes right, at 299 + 1 + 8 = 308.
    const QRect candidates[] = {
        QRect(QPoint(terminal.left() - kGap - size.width(), terminal.top() + terminal.height() / 8),
              size),
        QRect(QPoint(terminal.right() + 1 + kGap, terminal.top() + terminal.height() / 8), size),
        QRect(QPoint(terminal.left(), terminal.bottom() + 1 + kGap), size),
        QRect(QPoint(terminal.left(), terminal.top() - kGap - size.height()), size),
    };
    for (const QRect& r : candidates) {
        if (fits(r)) {
            return r.topLeft();
        }
    }
    // Nowhere free: inside the screen, over the terminal's body rather than off the screen.
    QRect r = candidates[0];
    // std::clamp needs its upper limit not below its lower one; std::max ensures that when the
    // note is larger than the area.
    r.moveLeft(
        std::clamp(r.left(), area.left(), std::max(area.left(), area.right() + 1 - r.width())));
    r.moveTop(
        std::clamp(r.top(), area.top(), std::max(area.top(), area.bottom() + 1 - r.height())));
    return r.topLeft();
}

BesideNote::BesideNote(QWidget* terminal)
    : QLabel(terminal, Qt::Tool | Qt::FramelessWindowHint | Qt::WindowDoesNotAcceptFocus),
      terminal_(terminal) {
    setObjectName(QStringLiteral("besideNote"));
    setAttribute(Qt::WA_ShowWithoutActivating);
    setWordWrap(true);
    setMargin(8);
    setFixedWidth(kNoteWidth);
    setStyleSheet(QStringLiteral(
        "QLabel { background: #fffbe0; color: #3a3000; border: 1px solid #c8b560; }"));
}

void BesideNote::ShowText(const QString& text, const QRect& avoid) {
    setText(text);
    setAccessibleName(text);
    adjustSize();
    if (terminal_) {
        const QRect frame = terminal_->frameGeometry();
        QScreen* screen = terminal_->screen();
        // With no screen the area is the terminal's own frame, so no place beside it fits and the
        // note lands over the terminal.
        const QRect area = screen != nullptr ? screen->availableGeometry() : frame;
        move(NoteBeside(frame, size(), area, avoid));
    }
    show();
    raise();
}

}  // namespace agk36::shell
