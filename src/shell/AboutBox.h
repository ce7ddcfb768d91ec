// The About box: the program's icon, name and version, and an OK button.
#pragma once

#include <QDialog>

namespace agk36::shell {

class AboutBox : public QDialog {
    Q_OBJECT

public:
    explicit AboutBox(QWidget* parent = nullptr);
};

}  // namespace agk36::shell
