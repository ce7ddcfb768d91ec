// The outline that follows the mouse while the program window is being dragged: a borderless
// window cut to a two-pixel frame, dark outside and light inside so it shows on any background.
// The program window moves to it when the button is released.
#pragma once

#include <QWidget>

namespace agk36::simqt {

class DragFrame : public QWidget {
    Q_OBJECT

public:
    DragFrame();

    // Places the frame's outer edge along `rect` (screen coordinates).
    void Place(const QRect& rect);

protected:
    void paintEvent(QPaintEvent* event) override;
};

}  // namespace agk36::simqt
