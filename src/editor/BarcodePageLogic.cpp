#include "BarcodePageLogic.h"

#include <QtGlobal>

#include "SettingsNumbers.h"

namespace agk36::editor {

namespace b = barcode;

const std::vector<BarcodePageRow>& BarcodePageRows() {
    static const std::vector<BarcodePageRow> rows{
        {101, "Code 39", b::enableCode39, 201, "Code39Dlg"},
        {102, "Italy  Pharmacode", b::enableItalyPharmacode, 202, "ItalyPharmaDlg"},
        {103, "French  Pharmacode", b::enableFrenchPharmacode, 203, "FrenchPharmaDlg"},
        {104, "Industrial 25", b::enableIndustrial25, 204, "Industrial25Dlg"},
        {105, "Interleave 25", b::enableInterleave25, 205, "Interleave25Dlg"},
        {106, "Matrix 25", b::enableMatrix25, 206, "Matrix25Dlg"},
        {107, "Codabar", b::enableCodabar, 207, "CodabarDlg"},
        {108, "MSI", b::enableMsi, 208, "MSIDlg"},
        {109, "Plessey", b::enablePlessey, 209, "PlesseyDlg"},
        {110, "Code 93", b::enableCode93, 0, nullptr},
        {111, "Code 128", b::enableCode128, 0, nullptr},
        {113, "UPCE", b::enableUpce, 213, "UPCEDlg"},
        {114, "UPCE  Addon 2", b::enableUpceAddon2, 0, nullptr},
        {115, "UPCE  Addon 5", b::enableUpceAddon5, 0, nullptr},
        {116, "EAN8", b::enableEan8, 216, "EAN8Dlg"},
        {117, "EAN8  Addon 2", b::enableEan8Addon2, 0, nullptr},
        {118, "EAN8  Addon 5", b::enableEan8Addon5, 0, nullptr},
        {119, "EAN13  &&  UPCA", b::enableEan13Upca, 219, "EAN13Dlg"},
        {120, "EAN13  Addon 2", b::enableEan13Addon2, 0, nullptr},
        {121, "EAN13  Addon 5", b::enableEan13Addon5, 0, nullptr},
        {122, QT_TRANSLATE_NOOP("BarcodeSettingsPage", "读取反相条码"), b::readInverted, 0,
         nullptr},
        {123, "Telepen", b::enableTelepen, 223, "TelepenDlg"},
    };
    return rows;
}

BarcodePageLogic::BarcodePageLogic(const BarcodeSettings& settings)
    : scanMode_(settings.Get(b::scanMode)),
      repeatCount_(settings.Get(b::repeatCount)),
      scanTimeout_(settings.Get(b::scanTimeout)) {
    for (const auto& row : BarcodePageRows()) {
        checked_.push_back(settings.Get(row.field) != 0);
    }
}

int BarcodePageLogic::scanModeSelection() const {
    return scanMode_ < kScanModeCount ? scanMode_ : -1;
}

void BarcodePageLogic::ChooseScanMode(int position) {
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

std::optional<std::string> BarcodePageLogic::EchoTimeout(const std::string& text) {
    if (!text.empty() && !ReadUnsigned(text)) {
        return "0";
    }
    return std::nullopt;
}

void BarcodePageLogic::Store(BarcodeSettings& settings, const std::string& timeoutText) const {
    // A scan mode beyond the list stays as the file gave it unless the user chose one.
    if (scanModeChosen_ || scanMode_ < kScanModeCount) {
        settings.Set(b::scanMode, static_cast<unsigned>(scanMode_));
    }
    settings.Set(b::repeatCount, static_cast<unsigned>(repeatCount_));
    settings.Set(b::scanTimeout, ByteFromText(timeoutText));
    const auto& rows = BarcodePageRows();
    for (std::size_t i = 0; i < rows.size(); ++i) {
        settings.Set(rows[i].field, checked_[i] ? 1 : 0);
    }
}

}  // namespace agk36::editor
