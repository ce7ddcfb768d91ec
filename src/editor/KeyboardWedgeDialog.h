// The keyboard wedge dialog "KeyboardWedgeDlg": the keyboard or terminal type to imitate, the
// pause between characters, the transmission time-out, a line break after each record and the
// Caps Lock state. OK writes into the template at once; the editor sheet's Cancel does not undo
// it. The numeric keypad, digit and Shift/Caps Lock settings are not shown (the terminal's
// maker hid them), so they are no widgets here and their bits stay as they are. What it decides
// is in KeyboardWedgeLogic.h.
#pragma once

#include <QDialog>

#include "KeyboardWedgeLogic.h"

class QGridLayout;
class QGroupBox;

namespace agk36::editor {

class RuleEdit;

namespace wedge_id {
constexpr int kKeyboardType = 701;
constexpr int kCharDelay = 601;
constexpr int kTimeout = 602;
constexpr int kAppendNewline = 102;
constexpr int kFirstCapsLock = 407;  // 407 to 409, in the order of CapsLockState
}  // namespace wedge_id

class KeyboardWedgeDialog : public QDialog {
    Q_OBJECT

public:
    KeyboardWedgeDialog(Template& t, QWidget* owner = nullptr);

    void accept() override;

private:
    QGridLayout* MakeTypeAndNumbers();
    RuleEdit* AddNumberRow(QGridLayout* grid, int row, int id, const QString& label,
                           const QString& unit, const std::string& text);
    QWidget* MakeNewlineBox();
    QGroupBox* MakeCapsLockBox();

    Template& template_;
    KeyboardWedgeLogic logic_;
    RuleEdit* charDelay_ = nullptr;
    RuleEdit* timeout_ = nullptr;
};

}  // namespace agk36::editor
