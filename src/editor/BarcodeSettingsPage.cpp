/*
 * Shows the barcode settings as widgets and passes the user's changes to a BarcodePageLogic, which
 * holds the choices until StoreInto writes them to a template. The constructor builds and connects
 * the widgets, but logic_ stays empty until Read fills it from the current template. ShowLogic
 * then copies the logic's state to the lists and check boxes. State and Restore carry the logic
 * together with the time-out text, because the logic does not follow that text as it is typed.
 */
#include "BarcodeSettingsPage.h"

#include <QCheckBox>
#include <QComboBox>
#include <QCoreApplication>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

#include "ChoiceEntries.h"
#include "Controls.h"
#include "EditorFont.h"
#include "RuleEdit.h"
#include "SymbologyDialog.h"
#include "template/ReaderNames.h"

namespace agk36::editor {

using namespace barcode_id;

BarcodeSettingsPage::BarcodeSettingsPage(EditorContext& context, QWidget* parent)
    : EditorPage(context, parent) {
    setObjectName(QStringLiteral("BARCODESETTINGDLG"));
    setWindowTitle(tr("条码设定"));
    setFont(EditorFont());

    auto* layout = new QVBoxLayout(this);
    layout->addLayout(MakeScanRow());
    layout->addLayout(MakeSymbologyGrid());
    layout->addStretch();
    // Comes last because the handlers use logic_ without testing it, and it is still empty here.
    // Filling the lists first keeps their initial index changes from reaching those handlers.
    Wire();
}

// The scan settings along the top.
QBoxLayout* BarcodeSettingsPage::MakeScanRow() {
    QStringList modes;
    for (const char* mode : kScanModeNames) {
        modes << QString::fromLatin1(mode);
    }
    scanMode_ = Named(MakeList(modes, this), kScanMode, {});
    repeatCount_ = Named(MakeList(ChoiceEntries(kRepeatChoices), this), kRepeatCount, {});
    timeout_ = Named(new RuleEdit(this), kScanTimeout, {});
    timeout_->setMaximumWidth(DialogUnitSize(font(), 30, 0).width());

    auto* row = new QHBoxLayout;
    row->addWidget(LabelFor(tr("扫描模式："), scanMode_, this));
    row->addWidget(scanMode_);
    row->addSpacing(12);
    row->addWidget(LabelFor(tr("重复读取次数："), repeatCount_, this));
    row->addWidget(repeatCount_);
    row->addSpacing(12);
    row->addWidget(LabelFor(tr("扫描时限："), timeout_, this));
    row->addWidget(timeout_);
    row->addWidget(new QLabel(tr("秒"), this));
    row->addStretch();
    return row;
}

// The symbologies in two columns, each parameter button on its check box's row.
QGridLayout* BarcodeSettingsPage::MakeSymbologyGrid() {
    auto* grid = new QGridLayout;
    const auto& rows = BarcodePageRows();
    // Each column counts its own rows, so the second one starts at the top again: check box 113
    // has index 11 in the table but lands in grid row 0, column 3. Buttons go to column 1 or 4,
    // column 2 is the gap between the halves, and column 5 takes the spare width.
    int leftRow = 0;
    int rightRow = 0;
    for (std::size_t i = 0; i < rows.size(); ++i) {
        const BarcodePageRow& row = rows[i];
        const QString label = QCoreApplication::translate("BarcodeSettingsPage", row.label);
        checks_[i] = Named(new QCheckBox(label, this), row.checkId, label);
        const bool right = row.checkId >= kFirstRightRow;
        const int gridRow = right ? rightRow++ : leftRow++;
        const int column = right ? 3 : 0;
        grid->addWidget(checks_[i], gridRow, column);
        if (row.dialog != nullptr) {
            const QString text = tr("设定参数  ...");
            // Named with its symbology: thirteen buttons say the same on the screen.
            buttons_[i] = Named(new QPushButton(text, this), row.buttonId,
                                tr("%1 设定参数").arg(AccessibleLabel(label)));
            grid->addWidget(buttons_[i], gridRow, column + 1);
        }
    }
    grid->setColumnMinimumWidth(2, 24);
    grid->setColumnStretch(5, 1);
    return grid;
}

void BarcodeSettingsPage::Wire() {
    connect(scanMode_, &QComboBox::currentIndexChanged, this,
            [this](int position) { logic_->ChooseScanMode(position); });
    connect(repeatCount_, &QComboBox::currentIndexChanged, this,
            [this](int position) { logic_->ChooseRepeat(position); });
    // The last function gives the number that is really stored for a typed one: 300 becomes 255,
    // the cap that Store applies too.
    timeout_->SetNumberEchoRule(
        &BarcodePageLogic::EchoTimeout, tr("0 到 255"),
        [](unsigned long v) { return static_cast<int>(std::min(v, 255UL)); });
    const auto& rows = BarcodePageRows();
    for (std::size_t i = 0; i < rows.size(); ++i) {
        // The clicked signal comes from the user's action and not from setChecked, so showing the
        // logic's state does not feed back into it.
        connect(checks_[i], &QCheckBox::clicked, this,
                [this, i](bool on) { logic_->SetChecked(i, on); });
        if (const SymbologyDialogSpec* dialog = rows[i].dialog) {
            // The dialog works on the template's record directly and not on logic_. StoreInto
            // therefore has to leave the bits it wrote alone. A button exists exactly where the
            // row has a dialog, so buttons_[i] is not null here.
            connect(buttons_[i], &QPushButton::clicked, this, [this, dialog] {
                RunSymbologyDialog(*dialog, Tmpl().blocks.barcodeSettings, this);
            });
        }
    }
}

void BarcodeSettingsPage::Read() {
    // Reading again would replace logic_ and lose the choices the user has made since.
    if (logic_) {
        return;  // read once, when the sheet makes the page
    }
    logic_.emplace(Tmpl().blocks.barcodeSettings);
    timeout_->Show(QString::fromStdString(logic_->timeoutText()));
    ShowLogic();
}

void BarcodeSettingsPage::ShowLogic() {
    SelectCode(scanMode_, logic_->scanModeSelection());
    SelectCode(repeatCount_, logic_->repeatSelection());
    for (std::size_t i = 0; i < checks_.size(); ++i) {
        ShowChecked(checks_[i], logic_->checked(i));
    }
}

void BarcodeSettingsPage::StoreInto(Template& t) const {
    // A page that was never read has no choices to store, so the template keeps its values.
    if (!logic_) {
        return;
    }
    logic_->Store(t.blocks.barcodeSettings, timeout_->text().toStdString());
}

std::any BarcodeSettingsPage::State() const {
    // Needs a page that has been read, since logic_ is dereferenced unchecked.
    return WorkingState{*logic_, timeout_->text()};
}

void BarcodeSettingsPage::Restore(const std::any& state, const std::any& /*view*/) {
    // The state must come from this page's State; std::any_cast throws on any other type.
    const auto& s = std::any_cast<const WorkingState&>(state);
    logic_ = s.logic;
    timeout_->Show(s.timeout);
    ShowLogic();
}

}  // namespace agk36::editor
