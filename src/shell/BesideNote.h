// A short note that stands beside the terminal, never on its display: the one-time hint about
// the command menu, and what the preview cannot show (lookups are not simulated). It is a small
// frameless window that takes no focus and no clicks away from the program.
#pragma once

#include <QLabel>
#include <QPointer>
#include <QRect>

namespace agk36::shell {

// Where a note of `size` stands beside `terminal` within `area`: left of it when there is room,
// else right of it (unless `avoid`, the editor sheet, stands there), else below, else above.
QPoint NoteBeside(const QRect& terminal, const QSize& size, const QRect& area,
                  const QRect& avoid = QRect());

class BesideNote : public QLabel {
    Q_OBJECT

public:
    explicit BesideNote(QWidget* terminal);

    // Shows the text beside the terminal's window, keeping clear of `avoid`.
    void ShowText(const QString& text, const QRect& avoid = QRect());

private:
    QPointer<QWidget> terminal_;
};

}  // namespace agk36::shell
