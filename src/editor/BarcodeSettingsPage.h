// The editor sheet's page "BARCODESETTINGDLG" (条码设定): scan mode, repeated reads, scan
// time-out and the symbologies to decode, each with the button to its parameter dialog. The
// parameter dialogs write at their own OK; the page's store step at the sheet's OK writes only
// the page's own bits (BarcodePageLogic.h).
#pragma once

#include <array>
#include <optional>

#include "BarcodePageLogic.h"
#include "EditorPage.h"

class QBoxLayout;
class QCheckBox;
class QComboBox;
class QGridLayout;
class QPushButton;

namespace agk36::editor {

class RuleEdit;

// The scan settings; the symbologies' check boxes and buttons take theirs from the page's rows.
namespace barcode_id {
constexpr int kScanMode = 701;
constexpr int kRepeatCount = 702;
constexpr int kScanTimeout = 601;
constexpr int kFirstRightRow = 113;  // rows from UPCE on stand in the second column
}  // namespace barcode_id

class BarcodeSettingsPage : public EditorPage {
    Q_OBJECT

public:
    explicit BarcodeSettingsPage(EditorContext& context, QWidget* parent = nullptr);

    // Reads block C into its controls.
    void Read() override;
    // The sheet's OK: the page's own bits of block C.
    void StoreInto(Template& t) const override;
    std::any State() const override;
    void Restore(const std::any& state, const std::any& view) override;

private:
    QBoxLayout* MakeScanRow();
    QGridLayout* MakeSymbologyGrid();
    void Wire();
    void ShowLogic();

    struct WorkingState {
        BarcodePageLogic logic;
        QString timeout;
    };

    std::optional<BarcodePageLogic> logic_;
    QComboBox* scanMode_ = nullptr;
    QComboBox* repeatCount_ = nullptr;
    RuleEdit* timeout_ = nullptr;
    std::array<QCheckBox*, kBarcodePageRowCount> checks_{};
    std::array<QPushButton*, kBarcodePageRowCount> buttons_{};  // nullptr: no parameter dialog
};

}  // namespace agk36::editor
