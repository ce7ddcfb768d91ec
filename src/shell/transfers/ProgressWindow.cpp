#include "ProgressWindow.h"

#include <QCloseEvent>
#include <QEvent>
#include <QKeyEvent>
#include <QLabel>
#include <QProgressBar>
#include <QPushButton>
#include <algorithm>

#include "ScreenCentre.h"
#include "link/TransferResult.h"
#include "seams/qt/MessageTranslation.h"

namespace agk36::shell {

namespace {
// The upper part is the terminal's own progress window (about 104 x 40 dialog units): the text
// at the top and the bar 14 pixels from either side at half its height, 20 pixels high. While
// connecting, the stretch under way is told where the bar goes. The Cancel button sits in a row
// of its own below. The window grows wider only for a long port and device name.
constexpr int kClientWidth = 220;
constexpr int kUpperHeight = 64;
constexpr int kBarMargin = 14;
constexpr int kBarHeight = 20;
constexpr int kTextTop = 8;
constexpr int kTextHeight = 18;
constexpr int kButtonRowHeight = 36;

// The second line under "正在连接终端机 (…)...": nothing while the file is checked or the port
// opens, which the first line says already.
Message SecondLine(TransferPhase phase) {
    if (phase == TransferPhase::CheckingFile || phase == TransferPhase::OpeningPort) {
        return {};
    }
    return PhaseMessage(phase, {});
}

}  // namespace

ProgressWindow::ProgressWindow(QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                          Qt::WindowCloseButtonHint | Qt::MSWindowsFixedSizeDialogHint) {
    setObjectName(QString::fromLatin1(kProgressWindowName));
    setModal(false);

    text_ = new QLabel(this);
    text_->setObjectName(QString::fromLatin1(kProgressTextName));

    phase_ = new QLabel(this);
    phase_->setObjectName(QString::fromLatin1(kPhaseTextName));
    phase_->hide();

    bar_ = new QProgressBar(this);
    bar_->setObjectName(QString::fromLatin1(kProgressBarName));
    bar_->setRange(0, 100);
    bar_->setValue(0);
    bar_->setTextVisible(false);

    cancel_ = new QPushButton(this);
    cancel_->setObjectName(QString::fromLatin1(kCancelButtonName));
    SetTexts();
    Arrange();
    connect(cancel_, &QPushButton::clicked, this, &ProgressWindow::RequestCancel);
}

void ProgressWindow::Arrange() {
    int width = kClientWidth;
    if (mode_ == Mode::Connecting) {
        width =
            std::max(width, text_->fontMetrics().horizontalAdvance(text_->text()) + 2 * kBarMargin);
        width = std::max(width,
                         phase_->fontMetrics().horizontalAdvance(phase_->text()) + 2 * kBarMargin);
    }
    // Once wider for this transfer, it stays so: a window that shrinks as it goes on jumps.
    width = std::max(width, isVisible() ? this->width() : 0);
    setFixedSize(width, kUpperHeight + kButtonRowHeight);
    text_->setGeometry(kBarMargin, kTextTop, width - 2 * kBarMargin, kTextHeight);
    bar_->setGeometry(kBarMargin, kUpperHeight / 2, width - 2 * kBarMargin, kBarHeight);
    phase_->setGeometry(bar_->geometry());
    const QSize buttonSize = cancel_->sizeHint().expandedTo(QSize(80, 26));
    cancel_->setGeometry((width - buttonSize.width()) / 2,
                         kUpperHeight + (kButtonRowHeight - buttonSize.height()) / 2 - 2,
                         buttonSize.width(), buttonSize.height());
}

void ProgressWindow::SetTexts() {
    setWindowTitle(receive_ ? tr("接收数据") : tr("下载程序"));
    if (cancelling_) {
        text_->setText(tr("正在取消..."));
    } else if (mode_ == Mode::Connecting && phaseShown_ == TransferPhase::CheckingFile) {
        text_->setText(TranslatedText(Message(MessageId::CheckingLookupFile)));
    } else if (mode_ == Mode::Connecting) {
        text_->setText(
            TranslatedText(Message(MessageId::Connecting, portAndDevice_.toStdString())));
    } else {
        text_->setText(TranslatedText(Message(MessageId::Downloading)));
    }
    phase_->setText(TranslatedText(SecondLine(phaseShown_)));
    phase_->setAccessibleName(phase_->text());
    bar_->setAccessibleName(tr("下载中"));
    cancel_->setText(tr("取消"));
    cancel_->setAccessibleName(tr("取消"));
}

void ProgressWindow::changeEvent(QEvent* event) {
    if (event->type() == QEvent::LanguageChange) {
        SetTexts();
        Arrange();
    }
    QDialog::changeEvent(event);
}

void ProgressWindow::ShowWhereItWas() {
    if (!isVisible()) {
        move(TopLeftCentredOnScreen(size(), parentWidget()));
        show();
        raise();
    }
}

void ProgressWindow::StartConnecting(const QString& portAndDevice, bool receive) {
    // A window left from the last transfer is measured and placed anew; one that showed this
    // transfer's file check stays where it is.
    if (!(isVisible() && mode_ == Mode::Connecting && phaseShown_ == TransferPhase::CheckingFile)) {
        hide();
    }
    portAndDevice_ = portAndDevice;
    receive_ = receive;
    cancelling_ = false;
    cancel_->setEnabled(true);
    mode_ = Mode::Connecting;
    phaseShown_ = TransferPhase::OpeningPort;
    bar_->hide();
    phase_->show();
    SetTexts();
    Arrange();
    ShowWhereItWas();
}

void ProgressWindow::ShowPhase(TransferPhase phase) {
    mode_ = Mode::Connecting;
    phaseShown_ = phase;
    bar_->hide();
    phase_->show();
    SetTexts();
    Arrange();
    ShowWhereItWas();
}

void ProgressWindow::Start() {
    mode_ = Mode::Progress;
    bar_->setValue(0);
    bar_->show();
    phase_->hide();
    if (!cancelling_) {
        cancel_->setEnabled(true);
    }
    SetTexts();
    Arrange();
    ShowWhereItWas();
}

void ProgressWindow::SetPosition(int position) {
    // The data phase sets positions past the end for the last blocks: the bar stays full.
    bar_->setValue(std::clamp(position, 0, 100));
}

int ProgressWindow::Position() const {
    return bar_->value();
}

QString ProgressWindow::Text() const {
    return text_->text();
}

QString ProgressWindow::PhaseText() const {
    return phase_->isVisibleTo(this) ? phase_->text() : QString();
}

void ProgressWindow::RequestCancel() {
    if (!cancel_->isEnabled()) {
        return;  // already asked
    }
    cancel_->setEnabled(false);
    cancelling_ = true;
    SetTexts();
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
