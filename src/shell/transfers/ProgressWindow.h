// The transfer window, from the first byte on: while the port is opened, the cradle set up and
// the terminal's answer awaited it says "正在连接终端机 (COM1 → /dev/ttyUSB0)..." and which of
// these is under way; once a download's data moves it is the download progress window
// "ProgressDlg" (caption "下载程序", the text "下载中...", a bar from 0 to 100). Its Cancel
// button ends the transfer at the link's next wait. It is not modal: the main window keeps
// painting behind it while the transfer runs on its own thread, and it tells why the command
// menu is out of use meanwhile.
#pragma once

#include <QDialog>

#include "link/TransferObserver.h"

class QLabel;
class QProgressBar;
class QPushButton;

namespace agk36::shell {

// The window's parts by object name, for readers and tests.
constexpr char kProgressWindowName[] = "ProgressDlg";
constexpr char kProgressBarName[] = "progressBar";
constexpr char kProgressTextName[] = "progressText";
constexpr char kPhaseTextName[] = "phaseText";
constexpr char kCancelButtonName[] = "cancelButton";

class ProgressWindow : public QDialog {
    Q_OBJECT

public:
    explicit ProgressWindow(QWidget* parent = nullptr);

    // A transfer begins: shows the window centred on the screen, saying which port and device it
    // connects to (portAndDevice, "COM1 → /dev/ttyUSB0"), with Cancel available. The caption is
    // the download's, or the receive's for a receive.
    void StartConnecting(const QString& portAndDevice, bool receive);
    // A stretch before data moves begins (again, for a new attempt): the window shows it, where
    // it stood, and goes back to connecting if it showed the progress.
    void ShowPhase(TransferPhase phase);

    // The download's data moves: shows the window (in place when it is shown already, else
    // centred on the screen) with the bar at 0 and Cancel available.
    void Start();
    void SetPosition(int position);  // clamped to the range 0 to 100
    int Position() const;

    // Connecting (before data moves), as opposed to showing the progress.
    bool Connecting() const { return mode_ == Mode::Connecting; }
    QString Text() const;
    QString PhaseText() const;

    QProgressBar* Bar() const { return bar_; }
    QPushButton* CancelButton() const { return cancel_; }

signals:
    // Cancel was pressed (or the window's close box used); the transfer ends at the link's next
    // wait and then closes the window.
    void cancelRequested();

protected:
    void changeEvent(QEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;

private:
    enum class Mode { Connecting, Progress };

    void RequestCancel();
    // The texts in the current language; again when the user switches it.
    void SetTexts();
    // Wide enough for the connecting text; the parts placed to fit.
    void Arrange();
    void ShowWhereItWas();

    QLabel* text_;
    QLabel* phase_;
    QProgressBar* bar_;
    QPushButton* cancel_;
    Mode mode_ = Mode::Progress;
    bool receive_ = false;
    bool cancelling_ = false;
    QString portAndDevice_;
    TransferPhase phaseShown_ = TransferPhase::OpeningPort;
};

}  // namespace agk36::shell
