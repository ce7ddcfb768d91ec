// The editor sheet's page "BARCODESETTINGDLG" (条码设定): scan mode, repeated reads, scan
// time-out and the symbologies to decode, each with the button to its parameter dialog. The
// parameter dialogs write at their own OK; the page's store step at the sheet's OK writes only
// the page's own bits.
#pragma once

#include <optional>

#include "BarcodePageLogic.h"
#include "EditorPage.h"

class QLineEdit;

namespace agk36::editor {

class BarcodeSettingsPage : public EditorPage {
    Q_OBJECT

public:
    explicit BarcodeSettingsPage(EditorContext& context, QWidget* parent = nullptr);

    // Reads block C into its controls.
    void Read() override;
    // The sheet's OK: the page's own bits of block C.
    void Store() override;

private:
    std::optional<BarcodePageLogic> logic_;
    QLineEdit* timeout_ = nullptr;
};

}  // namespace agk36::editor
