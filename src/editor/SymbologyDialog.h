// Any of the thirteen symbology parameter dialogs, built from its row of the symbology table:
// its radio groups, check boxes and length fields. OK writes the dialog's own bits into the
// barcode settings at once; Cancel, Esc and the close box write nothing.
#pragma once

#include <QDialog>
#include <memory>
#include <vector>

#include "SymbologyDialogLogic.h"

class QLabel;
class QLineEdit;

namespace agk36::editor {

class SymbologyDialog : public QDialog {
    Q_OBJECT

public:
    SymbologyDialog(const SymbologyDialogSpec& spec, BarcodeSettings& settings,
                    QWidget* owner = nullptr);

    const SymbologyDialogLogic& logic() const { return logic_; }

    void accept() override;

protected:
    void showEvent(QShowEvent* event) override;

private:
    void ShowLengthLabels();

    BarcodeSettings& settings_;
    SymbologyDialogLogic logic_;
    QLabel* length1Label_ = nullptr;
    QLabel* length2Label_ = nullptr;
    bool placed_ = false;
};

// Opens the dialog of that name modally; false when the name is none of the thirteen.
bool RunSymbologyDialog(const char* name, BarcodeSettings& settings, QWidget* owner);

}  // namespace agk36::editor
