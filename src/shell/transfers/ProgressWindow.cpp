#include "ProgressWindow.h"

#include <QCloseEvent>
#include <QEvent>
#include <QKeyEvent>
#include <QLabel>
#include <QProgressBar>
#include <QPushButton>
#include <algorithm>

#include "ScreenCentre.h"
#include "seams/qt/MessageTranslation.h"

namespace agk36::shell {

namespace {
// The upper part is the terminal's own progress window (about 104 x 40 dialog units): the text
// at the top and the bar 14 pixels from either side at half its height, 20 pixels high. The
// Cancel button sits in a row of its own below.
constexpr int kClientWidth = 220;
constexpr int kUpperHeight = 64;
constexpr int kBarMargin = 14;
constexpr int kBarHeight = 20;
constexpr int kButtonRowHeight = 36;
}  // namespace

ProgressWindow::ProgressWindow(QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                          Qt::WindowCloseButtonHint | Qt::MSWindowsFixedSizeDialogHint) {
    setObjectName(QString::fromLatin1(kProgressWindowName));
    setModal(false);
    setFixedSize(kClientWidth, kUpperHeight + kButtonRowHeight);

    text_ = new QLabel(this);
    text_->setObjectName(QString::fromLatin1(kProgressTextName));
    text_->setGeometry(kBarMargin, 8, kClientWidth - 2 * kBarMargin, 18);

    bar_ = new QProgressBar(this);
    bar_->setObjectName(QString::fromLatin1(kProgressBarName));
    bar_->setRange(0, 100);
    bar_->setValue(0);
    bar_->setTextVisible(false);
    bar_->setGeometry(kBarMargin, kUpperHeight / 2, kClientWidth - 2 * kBarMargin, kBarHeight);

    cancel_ = new QPushButton(this);
    cancel_->setObjectName(QString::fromLatin1(kCancelButtonName));
    SetTexts();
    const QSize buttonSize = cancel_->sizeHint().expandedTo(QSize(80, 26));
    cancel_->setGeometry((kClientWidth - buttonSize.width()) / 2,
                         kUpperHeight + (kButtonRowHeight - buttonSize.height()) / 2 - 2,
                         buttonSize.width(), buttonSize.height());
    connect(cancel_, &QPushButton::clicked, this, &ProgressWindow::RequestCancel);
}

void ProgressWindow::SetTexts() {
    setWindowTitle(tr("下载程序"));
    text_->setText(cancel_->isEnabled() ? TranslatedText(Message(MessageId::Downloading))
                                        : tr("正在取消..."));
    bar_->setAccessibleName(tr("下载中"));
    cancel_->setText(tr("取消"));
    cancel_->setAccessibleName(tr("取消"));
}

void ProgressWindow::changeEvent(QEvent* event) {
    if (event->type() == QEvent::LanguageChange) {
        SetTexts();
    }
    QDialog::changeEvent(event);
}

void ProgressWindow::Start() {
    bar_->setValue(0);
    cancel_->setEnabled(true);
    text_->setText(TranslatedText(Message(MessageId::Downloading)));
    move(TopLeftCentredOnScreen(size(), parentWidget()));
    show();
    raise();
}

void ProgressWindow::SetPosition(int position) {
    // The data phase sets positions past the end for the last blocks: the bar stays full.
    bar_->setValue(std::clamp(position, 0, 100));
}

int ProgressWindow::Position() const {
    return bar_->value();
}

void ProgressWindow::RequestCancel() {
    if (!cancel_->isEnabled()) {
        return;  // already asked
    }
    cancel_->setEnabled(false);
    text_->setText(tr("正在取消..."));
    emit cancelRequested();
}

void ProgressWindow::closeEvent(QCloseEvent* event) {
    // The close box means Cancel; the window goes when the transfer has ended.
    if (isVisible()) {
        event->ignore();
        RequestCancel();
        return;
    }
    QDialog::closeEvent(event);
}

void ProgressWindow::keyPressEvent(QKeyEvent* event) {
    // Esc would reject (hide) a dialog; here it is the Cancel button.
    if (event->key() == Qt::Key_Escape) {
        RequestCancel();
        return;
    }
    QDialog::keyPressEvent(event);
}

}  // namespace agk36::shell
