/*
 * Shows a running count in a small box that floats above other windows without taking the focus.
 * Start hides the box, sets the count to zero and fixes the size; the first ShowCount after that
 * places and shows it, later ones just repaint it, and End hides it. Pressing the button only
 * emits cancelRequested; the box stays until End or Start is called.
 */
#include "ReceiveStatusBox.h"

#include <QEvent>
#include <QPainter>
#include <QPushButton>
#include <algorithm>

#include "ScreenCentre.h"
#include "seams/qt/MessageTranslation.h"

namespace agk36::shell {

namespace {
constexpr int kCountHeight = 40;
constexpr int kExtraWidth = 20;  // beside the measured text
constexpr int kButtonRowHeight = 32;
const QColor kFieldColour(255, 255, 100);
}  // namespace

ReceiveStatusBox::ReceiveStatusBox(QWidget* near)
    : QWidget(nullptr, Qt::Tool | Qt::FramelessWindowHint | Qt::WindowStaysOnTopHint), near_(near) {
    setObjectName(QString::fromLatin1(kReceiveStatusBoxName));
    setAccessibleName(tr("接收数据"));
    setAttribute(Qt::WA_ShowWithoutActivating);
    cancel_ = new QPushButton(tr("取消"), this);
    cancel_->setObjectName(QStringLiteral("cancelButton"));
    cancel_->setAccessibleName(tr("取消"));
    connect(cancel_, &QPushButton::clicked, this, &ReceiveStatusBox::RequestCancel);
    Start();
}

void ReceiveStatusBox::changeEvent(QEvent* event) {
    // The user switched the language.
    if (event->type() == QEvent::LanguageChange) {
        setAccessibleName(tr("接收数据"));
        cancel_->setText(tr("取消"));
        cancel_->setAccessibleName(tr("取消"));
    }
    QWidget::changeEvent(event);
}

void ReceiveStatusBox::Start() {
    hide();
    count_ = 0;
    cancel_->setEnabled(true);
    // Always the width of the fixed text, so the box does not grow with the count.
    countWidth_ =
        fontMetrics().horizontalAdvance(TranslatedText(Message(MessageId::ReceiveStatus, "0   "))) +
        kExtraWidth;
    const int buttonWidth = cancel_->sizeHint().width() + 8;
    const int width = std::max(countWidth_, buttonWidth);
    // The height is 40 + 32 = 72. The button starts at 43 and is 26 high, which leaves 3 pixels
    // free above and below it.
    setFixedSize(width, kCountHeight + kButtonRowHeight);
    cancel_->setGeometry((width - buttonWidth) / 2, kCountHeight + 3, buttonWidth,
                         kButtonRowHeight - 6);
}

QRect ReceiveStatusBox::CountRect() const {
    return {(width() - countWidth_) / 2, 0, countWidth_, kCountHeight};
}

QString ReceiveStatusBox::Text() const {
    return TranslatedText(Message(MessageId::ReceiveStatus, count_));
}

void ReceiveStatusBox::ShowCount(int count) {
    count_ = count;
    // Placed only while hidden, so the counts that follow do not move a box already on the screen.
    if (!isVisible()) {
        // The count's field sits in the middle of the screen; the button hangs below it.
        const QPoint c = ScreenCentre(near_);
        move(c.x() - width() / 2, c.y() - kCountHeight / 2);
        show();
        raise();
    }
    update();
    emit countShown(count);
}

void ReceiveStatusBox::End() {
    hide();
}

void ReceiveStatusBox::RequestCancel() {
    if (!cancel_->isEnabled()) {
        return;
    }
    // One press asks once: the button stays disabled until Start enables it for the next exchange.
    cancel_->setEnabled(false);
    emit cancelRequested();
}

void ReceiveStatusBox::paintEvent(QPaintEvent* /*event*/) {
    QPainter p(this);
    p.fillRect(rect(), palette().window());
    const QRect field = CountRect();
    p.setPen(Qt::black);
    p.setBrush(kFieldColour);
    // A one-pixel pen draws the right and bottom edges one pixel outside the rectangle, so it is
    // made smaller by one to stay within the field.
    p.drawRect(field.adjusted(0, 0, -1, -1));
    p.drawText(field, Qt::AlignCenter | Qt::TextSingleLine, Text());
    p.setBrush(Qt::NoBrush);
    p.drawRect(rect().adjusted(0, 0, -1, -1));
}

}  // namespace agk36::shell
