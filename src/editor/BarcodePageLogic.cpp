/*
 * Holds the working copy of the barcode page's own settings between loading and OK. The
 * constructor copies them out of the record, the Choose functions and SetChecked change only the
 * copy, and Store writes it back. The row table ties a check box to its record field, and a row's
 * index is also its index in checked_. The time-out is the exception: its edited text stays in the
 * widget and is handed to Store, while scanTimeout_ keeps the loaded number.
 */
#include "BarcodePageLogic.h"

#include <QtGlobal>

namespace agk36::editor {

namespace b = barcode;

// The position in this table matters, not just the ids: checked_ is filled in this order and the
// page indexes its widgets the same way. Where a row has a button, its id is the check box's id
// plus 100, as with 119 and 219. The doubled ampersand in the EAN13 label is how Qt shows a single
// one in a button text.
const std::array<BarcodePageRow, kBarcodePageRowCount>& BarcodePageRows() {
    static constexpr std::array<BarcodePageRow, kBarcodePageRowCount> rows{{
        {.checkId = 101,
         .label = "Code 39",
         .field = b::enableCode39,
         .buttonId = 201,
         .dialog = &symbology::kCode39},
        {.checkId = 102,
         .label = "Italy  Pharmacode",
         .field = b::enableItalyPharmacode,
         .buttonId = 202,
         .dialog = &symbology::kItalyPharmacode},
        {.checkId = 103,
         .label = "French  Pharmacode",
         .field = b::enableFrenchPharmacode,
         .buttonId = 203,
         .dialog = &symbology::kFrenchPharmacode},
        {.checkId = 104,
         .label = "Industrial 25",
         .field = b::enableIndustrial25,
         .buttonId = 204,
         .dialog = &symbology::kIndustrial25},
        {.checkId = 105,
         .label = "Interleave 25",
         .field = b::enableInterleave25,
         .buttonId = 205,
         .dialog = &symbology::kInterleave25},
        {.checkId = 106,
         .label = "Matrix 25",
         .field = b::enableMatrix25,
         .buttonId = 206,
         .dialog = &symbology::kMatrix25},
        {.checkId = 107,
         .label = "Codabar",
         .field = b::enableCodabar,
         .buttonId = 207,
         .dialog = &symbology::kCodabar},
        {.checkId = 108,
         .label = "MSI",
         .field = b::enableMsi,
         .buttonId = 208,
         .dialog = &symbology::kMsi},
        {.checkId = 109,
         .label = "Plessey",
         .field = b::enablePlessey,
         .buttonId = 209,
         .dialog = &symbology::kPlessey},
        {.checkId = 110, .label = "Code 93", .field = b::enableCode93},
        {.checkId = 111, .label = "Code 128", .field = b::enableCode128},
        {.checkId = 113,
         .label = "UPCE",
         .field = b::enableUpce,
         .buttonId = 213,
         .dialog = &symbology::kUpce},
        {.checkId = 114, .label = "UPCE  Addon 2", .field = b::enableUpceAddon2},
        {.checkId = 115, .label = "UPCE  Addon 5", .field = b::enableUpceAddon5},
        {.checkId = 116,
         .label = "EAN8",
         .field = b::enableEan8,
         .buttonId = 216,
         .dialog = &symbology::kEan8},
        {.checkId = 117, .label = "EAN8  Addon 2", .field = b::enableEan8Addon2},
        {.checkId = 118, .label = "EAN8  Addon 5", .field = b::enableEan8Addon5},
        {.checkId = 119,
         .label = "EAN13  &&  UPCA",
         .field = b::enableEan13Upca,
         .buttonId = 219,
         .dialog = &symbology::kEan13},
        {.checkId = 120, .label = "EAN13  Addon 2", .field = b::enableEan13Addon2},
        {.checkId = 121, .label = "EAN13  Addon 5", .field = b::enableEan13Addon5},
        {.checkId = 122,
         .label = QT_TRANSLATE_NOOP("BarcodeSettingsPage", "读取反相条码"),
         .field = b::readInverted},
        {.checkId = 123,
         .label = "Telepen",
         .field = b::enableTelepen,
         .buttonId = 223,
         .dialog = &symbology::kTelepen},
    }};
    return rows;
}

BarcodePageLogic::BarcodePageLogic(const BarcodeSettings& settings)
    : scanMode_(settings.Get(b::scanMode)),
      repeatCount_(settings.Get(b::repeatCount)),
      scanTimeout_(settings.Get(b::scanTimeout)) {
    for (const auto& row : BarcodePageRows()) {
        // Appending in table order makes checked_[i] belong to rows[i], which Store relies on. A
        // nonzero field counts as ticked.
        checked_.push_back(settings.Get(row.field) != 0);
    }
}

int BarcodePageLogic::scanModeSelection() const {
    // A loaded mode of 12 gives -1 here but stays 12 in scanMode_, so Store can still tell that it
    // lies beyond the list.
    return scanMode_ < kScanModeCount ? scanMode_ : -1;
}

void BarcodePageLogic::ChooseScanMode(int position) {
    // Position -1, a list without a selection, must not count as a choice. Otherwise showing a
    // damaged mode could set scanModeChosen_ and let Store replace the mode.
    if (position >= 0 && position < kScanModeCount) {
        scanMode_ = position;
        scanModeChosen_ = true;
    }
}

void BarcodePageLogic::ChooseRepeat(int position) {
    if (position >= 0 && position < kRepeatCountEntries) {
        repeatCount_ = position;
    }
}

void BarcodePageLogic::Store(BarcodeSettings& settings, const std::string& timeoutText) const {
    // A scan mode beyond the list stays as the file gave it unless the user chose one.
    if (scanModeChosen_ || scanMode_ < kScanModeCount) {
        settings.Set(b::scanMode, static_cast<unsigned>(scanMode_));
    }
    // Unlike the scan mode, the repeat count is written without a check, since ChooseRepeat
    // accepts only 0 to 3 and anything else leaves the loaded value.
    settings.Set(b::repeatCount, static_cast<unsigned>(repeatCount_));
    settings.Set(b::scanTimeout, ByteFromText(timeoutText));
    const auto& rows = BarcodePageRows();
    for (std::size_t i = 0; i < rows.size(); ++i) {
        settings.Set(rows[i].field, checked_[i] ? 1 : 0);
    }
}

}  // namespace agk36::editor
