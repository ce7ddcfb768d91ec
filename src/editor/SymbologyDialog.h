// Any of the thirteen symbology parameter dialogs, built from its description in the symbology
// table: its radio groups, check boxes and length fields. OK writes the dialog's own bits into
// the barcode settings at once; Cancel, Esc and the close box write nothing.
#pragma once

#include <QDialog>

#include "SymbologyDialogLogic.h"

class QLabel;

namespace agk36::editor {

class RuleEdit;

// The length group's controls; the radio groups and check boxes take theirs from the table.
namespace symbology_id {
constexpr int kLength1Label = 501;
constexpr int kLength2Label = 502;
constexpr int kLength1 = 601;
constexpr int kLength2 = 602;
}  // namespace symbology_id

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
    QWidget* MakeRadioGroup(std::size_t g);
    QWidget* MakeCheck(std::size_t c);
    QWidget* MakeLengthBox();
    void ShowLengthLabels();

    BarcodeSettings& settings_;
    SymbologyDialogLogic logic_;
    QLabel* length1Label_ = nullptr;
    QLabel* length2Label_ = nullptr;
    bool placed_ = false;
};

// Opens the dialog modally; it writes at its own OK.
void RunSymbologyDialog(const SymbologyDialogSpec& spec, BarcodeSettings& settings, QWidget* owner);

}  // namespace agk36::editor
