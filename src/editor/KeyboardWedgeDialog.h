// The keyboard wedge dialog "KeyboardWedgeDlg": the keyboard or terminal type to imitate, the
// pause between characters, the transmission time-out, a line break after each record and the
// Caps Lock state. OK writes into the template at once; the editor sheet's Cancel does not undo
// it. The numeric keypad, digit and Shift/Caps Lock settings are not shown (the terminal's
// maker hid them), so they are no widgets here and their bits stay as they are.
#pragma once

#include <QDialog>

#include "KeyboardWedgeLogic.h"

class QLineEdit;

namespace agk36::editor {

class KeyboardWedgeDialog : public QDialog {
    Q_OBJECT

public:
    KeyboardWedgeDialog(Template& t, QWidget* owner = nullptr);

    void accept() override;

private:
    Template& template_;
    KeyboardWedgeLogic logic_;
    QLineEdit* charDelay_;
    QLineEdit* timeout_;
};

}  // namespace agk36::editor
