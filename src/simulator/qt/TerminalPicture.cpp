#include "TerminalPicture.h"

#include <QAction>
#include <QMenu>
#include <QMouseEvent>
#include <QPaintEvent>
#include <QPainter>

#include "BodyArtwork.h"
#include "CommandMenu.h"
#include "DragFrame.h"

namespace agk36::simqt {

TerminalPicture::TerminalPicture(QWidget* parent)
    : QWidget(parent),
      artwork_(std::make_unique<TerminalArtwork>(devicePixelRatioF())),
      menu_(CreateCommandMenu(this)) {
    setObjectName(QStringLiteral("Client"));
    setFixedSize(kPictureWidth, kPictureHeight);
    setAttribute(Qt::WA_OpaquePaintEvent);  // the body covers every pixel
    setCursor(Qt::ArrowCursor);
    // Run the command after the menu has closed, as a command of the main window.
    connect(menu_.get(), &QMenu::triggered, this, [this](QAction* action) {
        const QVariant id = action->data();
        if (id.isValid()) {
            QMetaObject::invokeMethod(
                this, [this, id = id.toInt()] { emit commandChosen(id); }, Qt::QueuedConnection);
        }
    });
}

TerminalPicture::~TerminalPicture() = default;

const TerminalArtwork& TerminalPicture::ArtworkForScreen() {
    const qreal dpr = devicePixelRatioF();
    if (artwork_->DevicePixelRatio() != dpr) {
        artwork_ = std::make_unique<TerminalArtwork>(dpr);
    }
    return *artwork_;
}

void TerminalPicture::paintEvent(QPaintEvent* event) {
    const TerminalArtwork& art = ArtworkForScreen();
    QPainter p(this);
    p.drawPixmap(0, 0, art.Body());
    for (int code = 1; code <= kKeyCount; ++code) {
        const KeyPoint at = KeyOrigin(code);
        const QRect keyRect(at.x, at.y, KeyWidth(code), KeyHeight(code));
        if (!event->region().intersects(keyRect)) {
            continue;
        }
        const bool held = keyDown_ && code == pressedKey_;
        p.drawPixmap(at.x, at.y, held ? art.KeyPressed(code) : art.KeyReleased(code));
    }
    PaintDisplay(p);
}

void TerminalPicture::PaintDisplay(QPainter&) {}

void TerminalPicture::UpdateKey(int code) {
    const KeyPoint at = KeyOrigin(code);
    update(at.x, at.y, KeyWidth(code), KeyHeight(code));
}

void TerminalPicture::mousePressEvent(QMouseEvent* event) {
    if (event->button() == Qt::RightButton) {
        OpenCommandMenu(event->globalPosition().toPoint());
        return;
    }
    if (event->button() != Qt::LeftButton) {
        return;
    }
    const QPoint at = event->position().toPoint();
    const KeyHit hit = HitTestKey(at.x(), at.y());
    pressedKey_ = hit.code;
    if (hit.code != 0) {
        keyDown_ = true;
        keyOrigin_ = hit.origin;
        UpdateKey(hit.code);
        // A key acts when it goes down, not when it comes up.
        emit keyPressed(hit.code);
        return;
    }
    dragging_ = true;
    windowRectAtPress_ = window()->frameGeometry();
    dragRect_ = windowRectAtPress_;
    dragAnchor_ = event->globalPosition().toPoint();
    if (!dragFrame_) {
        dragFrame_ = std::make_unique<DragFrame>();
    }
    dragFrame_->Place(dragRect_);
    dragFrame_->show();
}

void TerminalPicture::mouseMoveEvent(QMouseEvent* event) {
    if (keyDown_ || !dragging_) {
        return;
    }
    // Global positions: the mouse may be far left of or above the window while it drags.
    const QPoint travel = event->globalPosition().toPoint() - dragAnchor_;
    dragRect_ = windowRectAtPress_.translated(travel);
    dragFrame_->Place(dragRect_);
}

void TerminalPicture::mouseReleaseEvent(QMouseEvent* event) {
    if (event->button() != Qt::LeftButton) {
        return;
    }
    const int released = pressedKey_;
    if (pressedKey_ != 0) {
        keyDown_ = false;
        UpdateKey(pressedKey_);
    } else if (dragging_) {
        const QPoint travel = event->globalPosition().toPoint() - dragAnchor_;
        dragRect_ = windowRectAtPress_.translated(travel);
        dragFrame_->hide();
        window()->move(dragRect_.topLeft());
        window()->show();
    }
    keyDown_ = false;
    dragging_ = false;
    if (released == kPowerKey) {
        OpenCommandMenu(mapToGlobal(QPoint(keyOrigin_.x, keyOrigin_.y)));
    }
}

void TerminalPicture::DropPress() {
    if (keyDown_ && pressedKey_ != 0) {
        UpdateKey(pressedKey_);
    }
    if (dragging_ && dragFrame_) {
        dragFrame_->hide();
    }
    keyDown_ = false;
    dragging_ = false;
    pressedKey_ = 0;
}

void TerminalPicture::OpenCommandMenu(const QPoint& globalPos) {
    // The menu is not modal: it closes itself when the user clicks elsewhere, and its command
    // reaches the main window once it has closed.
    menu_->popup(globalPos);
}

}  // namespace agk36::simqt
