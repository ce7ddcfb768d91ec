// The download progress window "ProgressDlg": caption "下载程序", the text "下载中...", a bar
// from 0 to 100 moved by the data phase, and a Cancel button. It is not modal: the main window
// keeps painting behind it while the transfer runs on its own thread.
#pragma once

#include <QDialog>

class QLabel;
class QProgressBar;
class QPushButton;

namespace agk36::shell {

// The window's parts by object name, for readers and tests.
constexpr char kProgressWindowName[] = "ProgressDlg";
constexpr char kProgressBarName[] = "progressBar";
constexpr char kProgressTextName[] = "progressText";
constexpr char kCancelButtonName[] = "cancelButton";

class ProgressWindow : public QDialog {
    Q_OBJECT

public:
    explicit ProgressWindow(QWidget* parent = nullptr);

    // Shows the window centred on the screen with the bar at 0 and Cancel available.
    void Start();
    void SetPosition(int position);  // clamped to the range 0 to 100
    int Position() const;

    QProgressBar* Bar() const { return bar_; }
    QPushButton* CancelButton() const { return cancel_; }

signals:
    // Cancel was pressed (or the window's close box used); the transfer ends after the packet in
    // flight and then closes the window.
    void cancelRequested();

protected:
    void changeEvent(QEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;

private:
    void RequestCancel();
    // The texts in the current language; again when the user switches it.
    void SetTexts();

    QLabel* text_;
    QProgressBar* bar_;
    QPushButton* cancel_;
};

}  // namespace agk36::shell
