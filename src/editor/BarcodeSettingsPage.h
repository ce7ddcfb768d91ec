// The editor sheet's page "BARCODESETTINGDLG" (条码设定): scan mode, repeated reads, scan
// time-out and the symbologies to decode, each with the button to its parameter dialog. The
// parameter dialogs write at their own OK; the page's store step at the sheet's OK writes only
// the page's own bits.
#pragma once

#include <QWidget>

#include "BarcodePageLogic.h"
#include "template/Template.h"

class QLineEdit;

namespace agk36::editor {

class BarcodeSettingsPage : public QWidget {
    Q_OBJECT

public:
    explicit BarcodeSettingsPage(Template& t, QWidget* parent = nullptr);

    // The sheet's OK.
    void Store();

private:
    Template& template_;
    BarcodePageLogic logic_;
    QLineEdit* timeout_ = nullptr;
};

}  // namespace agk36::editor
