#include "TerminalPicture.h"

#include <QAction>
#include <QKeyEvent>
#include <QMenu>
#include <QMouseEvent>
#include <QPaintEvent>
#include <QPainter>

#include "BodyArtwork.h"
#include "DragFrame.h"
#include "PcKeyboard.h"

namespace agk36::simqt {

TerminalPicture::TerminalPicture(QWidget* parent)
    : QWidget(parent), artwork_(std::make_unique<TerminalArtwork>(devicePixelRatioF())) {
    setObjectName(QStringLiteral("Client"));
    setFixedSize(kPictureWidth, kPictureHeight);
    setAttribute(Qt::WA_OpaquePaintEvent);  // the body covers every pixel
    setCursor(Qt::ArrowCursor);
    setFocusPolicy(Qt::StrongFocus);
}

TerminalPicture::~TerminalPicture() = default;

void TerminalPicture::SetCommandMenu(std::unique_ptr<QMenu> menu) {
    menu_ = std::move(menu);
    if (!menu_) {
        return;
    }
    // The command runs after the menu has closed, as a command of the main window.
    connect(menu_.get(), &QMenu::triggered, this, [this](QAction* action) {
        const QVariant id = action->data();
        if (id.isValid()) {
            QMetaObject::invokeMethod(
                this, [this, id = id.toInt()] { emit commandChosen(id); }, Qt::QueuedConnection);
        }
    });
}

void TerminalPicture::SetZoom(int zoom) {
    if (zoom < 1 || zoom > 3) {
        zoom = 1;
    }
    if (zoom == zoom_) {
        return;
    }
    zoom_ = zoom;
    setFixedSize(kPictureWidth * zoom_, kPictureHeight * zoom_);
    ArtworkForScreen();
    update();
}

QRect TerminalPicture::ToWidget(const QRect& r) const {
    return {r.x() * zoom_, r.y() * zoom_, r.width() * zoom_, r.height() * zoom_};
}

QRegion TerminalPicture::ToWidget(const QRegion& region) const {
    if (zoom_ == 1) {
        return region;
    }
    QRegion out;
    for (const QRect& r : region) {
        out += ToWidget(r);
    }
    return out;
}

void TerminalPicture::UpdatePicture(const QRegion& pictureRegion) {
    update(ToWidget(pictureRegion));
}

const TerminalArtwork& TerminalPicture::ArtworkForScreen() {
    // Painted at the zoom as well as the screen's density: every image keeps one image pixel
    // per device pixel, so nothing is scaled up and blurred.
    const qreal dpr = devicePixelRatioF() * zoom_;
    if (artwork_->DevicePixelRatio() != dpr) {
        artwork_ = std::make_unique<TerminalArtwork>(dpr);
    }
    return *artwork_;
}

void TerminalPicture::paintEvent(QPaintEvent* event) {
    const TerminalArtwork& art = ArtworkForScreen();
    QPainter p(this);
    p.scale(zoom_, zoom_);
    p.drawPixmap(0, 0, art.Body());
    for (int code = 1; code <= kKeyCount; ++code) {
        const KeyPoint at = KeyOrigin(code);
        const QRect keyRect(at.x, at.y, KeyWidth(code), KeyHeight(code));
        if (!event->region().intersects(ToWidget(keyRect))) {
            continue;
        }
        const bool held = (keyDown_ && code == pressedKey_) || code == keyboardKey_;
        p.drawPixmap(at.x, at.y, held ? art.KeyPressed(code) : art.KeyReleased(code));
    }
    PaintDisplay(p);
}

void TerminalPicture::PaintDisplay(QPainter&) {}

void TerminalPicture::UpdateKey(int code) {
    const KeyPoint at = KeyOrigin(code);
    update(ToWidget(QRect(at.x, at.y, KeyWidth(code), KeyHeight(code))));
}

void TerminalPicture::mousePressEvent(QMouseEvent* event) {
    if (event->button() == Qt::RightButton) {
        OpenCommandMenu(event->globalPosition().toPoint());
        return;
    }
    if (event->button() != Qt::LeftButton) {
        return;
    }
    // Picture pixel under the mouse: the zoomed pixels of one picture pixel all hit the same.
    const QPoint at(static_cast<int>(event->position().x()) / zoom_,
                    static_cast<int>(event->position().y()) / zoom_);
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
        OpenCommandMenuAtPowerKey();
    }
}

void TerminalPicture::OpenCommandMenuAtPowerKey() {
    const KeyPoint at = KeyOrigin(kPowerKey);
    OpenCommandMenu(mapToGlobal(QPoint(at.x * zoom_, at.y * zoom_)));
}

bool TerminalPicture::event(QEvent* event) {
    // Tab is the Alpha key here, not a move to another control.
    if (event->type() == QEvent::KeyPress) {
        auto* key = static_cast<QKeyEvent*>(event);
        if (key->key() == Qt::Key_Tab && TerminalKeyForPcKey(key->key(), key->modifiers()) != 0) {
            keyPressEvent(key);
            return true;
        }
    }
    return QWidget::event(event);
}

void TerminalPicture::keyPressEvent(QKeyEvent* event) {
    const int code = TerminalKeyForPcKey(event->key(), event->modifiers());
    if (event->isAutoRepeat()) {
        // A held key repeats on the terminal only where that helps: moving and deleting.
        if (code != 0 && code == keyboardKey_ && RepeatsWhenHeld(code)) {
            PressFromKeyboard(code);
        } else if (code == 0 && event->text().size() != 1) {
            event->ignore();
        }
        return;
    }
    // A message box that opens during the press takes the key's release (and the focus).
    const int releasesBefore = keyboardReleases_;
    int shown = code;
    if (code != 0) {
        PressFromKeyboard(code);
    } else if (event->text().size() == 1 &&
               !(event->modifiers() & (Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier))) {
        shown = TypeFromKeyboard(event->text().at(0));
    }
    if (shown == 0) {
        event->ignore();
        return;
    }
    if (keyboardReleases_ != releasesBefore) {
        return;
    }
    // The key shows pressed until its PC key comes up (unless a message box took the release).
    if (keyboardKey_ != 0 && keyboardKey_ != shown) {
        UpdateKey(keyboardKey_);
    }
    keyboardKey_ = shown;
    keyboardPcKey_ = event->key();
    UpdateKey(shown);
}

void TerminalPicture::keyReleaseEvent(QKeyEvent* event) {
    if (event->isAutoRepeat() || keyboardKey_ == 0 || event->key() != keyboardPcKey_) {
        event->ignore();
        return;
    }
    const int released = keyboardKey_;
    ReleaseKeyboardKey();
    if (released == kPowerKey) {
        OpenCommandMenuAtPowerKey();
    }
}

void TerminalPicture::focusOutEvent(QFocusEvent* event) {
    // The release of a held PC key goes elsewhere now.
    ReleaseKeyboardKey();
    QWidget::focusOutEvent(event);
}

void TerminalPicture::ReleaseKeyboardKey() {
    if (keyboardKey_ != 0) {
        UpdateKey(keyboardKey_);
    }
    keyboardKey_ = 0;
    keyboardPcKey_ = 0;
    ++keyboardReleases_;
}

void TerminalPicture::PressFromKeyboard(int code) {
    emit keyPressed(code);
}

int TerminalPicture::TypeFromKeyboard(QChar) {
    return 0;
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
    ReleaseKeyboardKey();
}

void TerminalPicture::OpenCommandMenu(const QPoint& globalPos) {
    // The menu is not modal: it closes itself when the user clicks elsewhere, and its command
    // reaches the main window once it has closed.
    if (menu_) {
        menu_->popup(globalPos);
    }
}

}  // namespace agk36::simqt
