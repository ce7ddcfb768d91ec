// What the barcode settings page decides, without its widgets: the scan mode, the repeated
// reads, the scan time-out and the symbologies to decode. Its store step at the sheet's OK
// touches only those bits; the symbology dialogs and the keyboard wedge dialog write the rest
// of the record at their own OK, so the store step reads the record as it is by then.
#pragma once

#include <array>
#include <optional>
#include <string>
#include <vector>

#include "NumberEdit.h"
#include "SymbologyTable.h"
#include "template/BarcodeSettings.h"

namespace agk36::editor {

constexpr int kScanModeCount = 9;
constexpr int kRepeatCountEntries = 4;

// One row of the page: a symbology's check box and, for those with options, the button that
// opens its parameter dialog.
struct BarcodePageRow {
    int checkId;
    const char* label;  // source text, as the page shows it
    BarcodeField field;
    int buttonId = 0;                             // 0: no parameter button
    const SymbologyDialogSpec* dialog = nullptr;  // the dialog the button opens
};

constexpr int kBarcodePageRowCount = 22;

// The rows in the order of the page's check boxes (101 to 123; 112 is not used).
const std::array<BarcodePageRow, kBarcodePageRowCount>& BarcodePageRows();

class BarcodePageLogic {
public:
    explicit BarcodePageLogic(const BarcodeSettings& settings);

    // List positions, or -1 for a scan mode of 9 to 15 that a damaged file left.
    int scanModeSelection() const;
    void ChooseScanMode(int position);
    int repeatSelection() const { return repeatCount_; }
    void ChooseRepeat(int position);

    std::string timeoutText() const { return std::to_string(scanTimeout_); }
    // What the time-out field shows after the user typed text into it: "0" in place of a text
    // that is not a number, else nothing (the text stays; an empty field too).
    static std::optional<std::string> EchoTimeout(const std::string& text) {
        return EchoNumberText(text);
    }

    bool checked(std::size_t row) const { return checked_.at(row); }
    void SetChecked(std::size_t row, bool on) { checked_.at(row) = on; }

    // The sheet's OK. The time-out is the number in the field, 0 when empty; one byte holds it,
    // so a larger number is stored as 255.
    void Store(BarcodeSettings& settings, const std::string& timeoutText) const;

private:
    int scanMode_;
    bool scanModeChosen_ = false;
    int repeatCount_;
    int scanTimeout_;
    std::vector<bool> checked_;
};

}  // namespace agk36::editor
