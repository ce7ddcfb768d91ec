// The receive status box: a small frameless box, always on top, in the middle of the screen,
// that counts the records as they arrive ("Data received : %d") on a light yellow field, with a
// Cancel button below the count. It appears with the first stored record and goes when the
// exchange ends.
#pragma once

#include <QWidget>

class QPushButton;

namespace agk36::shell {

constexpr char kReceiveStatusBoxName[] = "ReceiveStatusBox";

class ReceiveStatusBox : public QWidget {
    Q_OBJECT

public:
    // `near` names the screen to centre on (the main window's); it does not own the box.
    explicit ReceiveStatusBox(QWidget* near = nullptr);

    // The exchange begins: the size is measured from the fixed text "Data received : 0   ";
    // nothing is shown yet.
    void Start();
    // Shows the box (the first time) with the count.
    void ShowCount(int count);
    // The exchange is over: the box goes.
    void End();

    int Count() const { return count_; }
    // The text as it is drawn.
    QString Text() const;
    // The count's field, in the box's own coordinates.
    QRect CountRect() const;
    QPushButton* CancelButton() const { return cancel_; }

signals:
    void cancelRequested();
    // The count was shown (for readers of the screen and for tests).
    void countShown(int count);

protected:
    void changeEvent(QEvent* event) override;
    void paintEvent(QPaintEvent* event) override;

private:
    void RequestCancel();

    QWidget* near_;
    QPushButton* cancel_;
    int count_ = 0;
    int countWidth_ = 0;
};

}  // namespace agk36::shell
