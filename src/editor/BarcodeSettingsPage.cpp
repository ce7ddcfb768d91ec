#include "BarcodeSettingsPage.h"

#include <QCheckBox>
#include <QComboBox>
#include <QCoreApplication>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

#include "EditorFont.h"
#include "SettingsWidgets.h"
#include "SymbologyDialog.h"
#include "template/ReaderNames.h"

namespace agk36::editor {

namespace {
// Rows from UPCE on stand in the second column.
constexpr int kFirstRightRowId = 113;
}  // namespace

BarcodeSettingsPage::BarcodeSettingsPage(EditorContext& context, QWidget* parent)
    : EditorPage(context, parent) {
    setObjectName(QStringLiteral("BARCODESETTINGDLG"));
    setWindowTitle(tr("条码设定"));
    setFont(EditorFont());
}

void BarcodeSettingsPage::Read() {
    if (logic_) {
        return;  // read once, when the page is made
    }
    logic_.emplace(Tmpl().blocks.barcodeSettings);

    auto* layout = new QVBoxLayout(this);

    // The scan settings along the top.
    auto* scanRow = new QHBoxLayout;
    auto* modeLabel = new QLabel(tr("扫描模式："), this);
    QStringList modes;
    for (const char* mode : kScanModeNames) {
        modes << QString::fromLatin1(mode);
    }
    auto* modeList =
        MakeSettingsList(701, modeLabel->text(), modes, logic_->scanModeSelection(), this);
    modeLabel->setBuddy(modeList);
    connect(modeList, &QComboBox::activated, this,
            [this](int position) { logic_->ChooseScanMode(position); });

    auto* repeatLabel = new QLabel(tr("重复读取次数："), this);
    auto* repeatList = MakeSettingsList(
        702, repeatLabel->text(), {tr("不重复"), tr("重复一次"), tr("重复二次"), tr("重复三次")},
        logic_->repeatSelection(), this);
    repeatLabel->setBuddy(repeatList);
    connect(repeatList, &QComboBox::activated, this,
            [this](int position) { logic_->ChooseRepeat(position); });

    auto* timeoutLabel = new QLabel(tr("扫描时限："), this);
    timeout_ = new QLineEdit(QString::fromStdString(logic_->timeoutText()), this);
    NameControl(timeout_, 601, timeoutLabel->text());
    timeoutLabel->setBuddy(timeout_);
    timeout_->setMaximumWidth(DialogUnitSize(font(), 30, 0).width());
    connect(timeout_, &QLineEdit::textEdited, this, [this](const QString& text) {
        if (auto shown = BarcodePageLogic::EchoTimeout(text.toStdString())) {
            timeout_->setText(QString::fromStdString(*shown));
        }
    });

    scanRow->addWidget(modeLabel);
    scanRow->addWidget(modeList);
    scanRow->addSpacing(12);
    scanRow->addWidget(repeatLabel);
    scanRow->addWidget(repeatList);
    scanRow->addSpacing(12);
    scanRow->addWidget(timeoutLabel);
    scanRow->addWidget(timeout_);
    scanRow->addWidget(new QLabel(tr("秒"), this));
    scanRow->addStretch();
    layout->addLayout(scanRow);

    // The symbologies in two columns, each parameter button on its check box's row.
    auto* grid = new QGridLayout;
    const auto& rows = BarcodePageRows();
    int leftRow = 0;
    int rightRow = 0;
    for (std::size_t i = 0; i < rows.size(); ++i) {
        const BarcodePageRow& row = rows[i];
        const QString label = QCoreApplication::translate("BarcodeSettingsPage", row.label);
        auto* check = new QCheckBox(label, this);
        NameControl(check, row.checkId, label);
        check->setChecked(logic_->checked(i));
        connect(check, &QCheckBox::toggled, this,
                [this, i](bool on) { logic_->SetChecked(i, on); });
        const bool right = row.checkId >= kFirstRightRowId;
        const int gridRow = right ? rightRow++ : leftRow++;
        const int column = right ? 3 : 0;
        grid->addWidget(check, gridRow, column);
        if (row.buttonId != 0) {
            auto* button = new QPushButton(tr("设定参数  ..."), this);
            NameControl(button, row.buttonId, button->text());
            const char* dialogName = row.dialogName;
            connect(button, &QPushButton::clicked, this, [this, dialogName] {
                RunSymbologyDialog(dialogName, Tmpl().blocks.barcodeSettings, this);
            });
            grid->addWidget(button, gridRow, column + 1);
        }
    }
    grid->setColumnMinimumWidth(2, 24);
    grid->setColumnStretch(5, 1);
    layout->addLayout(grid);
    layout->addStretch();
}

void BarcodeSettingsPage::Store() {
    if (!logic_) {
        return;
    }
    logic_->Store(Tmpl().blocks.barcodeSettings, timeout_->text().toStdString());
}

}  // namespace agk36::editor
