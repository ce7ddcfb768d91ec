// The picture of the terminal: the body and its twenty keys. A left press on a key acts at once
// and shows the key pressed until the button is released; the power key opens the command menu
// (the program's, given to the picture) when it is released, at the key's corner; a right click
// opens the menu at the mouse. A left press anywhere else drags the whole program window: a
// frame follows the mouse, and the window moves to it when the button is released. The PC
// keyboard presses the keys too, each shown pressed while its PC key is held. The picture is
// painted at a zoom of 1, 2 or 3: the artwork is painted afresh at that size, so it stays sharp.
// What the display shows is painted by a subclass, in picture coordinates.
#pragma once

#include <QWidget>
#include <memory>
#include <optional>

#include "KeyLayout.h"
#include "TerminalArtwork.h"

class QMenu;

namespace agk36::simqt {

class DragFrame;

class TerminalPicture : public QWidget {
    Q_OBJECT

public:
    explicit TerminalPicture(QWidget* parent = nullptr);
    ~TerminalPicture() override;

    const TerminalArtwork& Artwork() const { return *artwork_; }

    // The menu the picture opens. An entry chosen in it that carries a number as data() is passed
    // on as commandChosen once the menu has closed; the picture does not know what the numbers
    // mean. Without a menu the power key and the right click open nothing.
    void SetCommandMenu(std::unique_ptr<QMenu> menu);
    QMenu* CommandMenu() const { return menu_.get(); }

    // The key held since the last left press, 0 when none.
    int HeldKey() const { return keyDown_ ? pressedKey_ : 0; }
    // The key whose PC key is held, 0 when none.
    int KeyboardHeldKey() const { return keyboardKey_; }

    // The zoom: 1, 2 or 3 widget pixels per picture pixel (other values count as 1). The widget
    // takes the picture's size times the zoom.
    void SetZoom(int zoom);
    int Zoom() const { return zoom_; }
    // A rectangle or region of the picture in widget coordinates at the current zoom.
    QRect ToWidget(const QRect& pictureRect) const;
    QRegion ToWidget(const QRegion& pictureRegion) const;
    bool Dragging() const { return dragging_; }

    // Forgets a held key or a drag whose button release went elsewhere (to a message box that
    // opened during the press): the key is shown released again and nothing more happens.
    void DropPress();

    // Opens the command menu at the power key's corner, as releasing the power key does.
    void OpenCommandMenuAtPowerKey();

signals:
    // A key was pressed (code 1 to 20); emitted after the pressed image was asked for.
    void keyPressed(int code);
    // The data of the entry chosen in the command menu: a command for the main window.
    void commandChosen(int commandId);

protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void keyReleaseEvent(QKeyEvent* event) override;
    bool event(QEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;

    // A terminal key pressed on the PC keyboard; by default the same as a click on it.
    virtual void PressFromKeyboard(int code);
    // A character typed on the PC keyboard that no terminal key stands for; returns the key to
    // show pressed, 0 when the character does nothing here.
    virtual int TypeFromKeyboard(QChar c);
    // Marks picture coordinates for repainting.
    void UpdatePicture(const QRegion& pictureRegion);

    // Paints the simulated display over the body; the painter is clipped to the region being
    // repainted.
    virtual void PaintDisplay(QPainter& p);

    // The artwork at the density of the screen the window is on.
    const TerminalArtwork& ArtworkForScreen();

private:
    void OpenCommandMenu(const QPoint& globalPos);
    void UpdateKey(int code);
    void ReleaseKeyboardKey();

    std::unique_ptr<TerminalArtwork> artwork_;
    std::unique_ptr<QMenu> menu_;
    std::unique_ptr<DragFrame> dragFrame_;

    int zoom_ = 1;
    int keyboardKey_ = 0;    // the terminal key shown pressed for a held PC key
    int keyboardPcKey_ = 0;  // that PC key
    int keyboardReleases_ = 0;
    int pressedKey_ = 0;
    bool keyDown_ = false;
    bool dragging_ = false;
    KeyPoint keyOrigin_;
    QPoint dragAnchor_;        // global position of the press that started the drag
    QRect windowRectAtPress_;  // the program window's screen rectangle then
    QRect dragRect_;           // where the frame is now
};

}  // namespace agk36::simqt
