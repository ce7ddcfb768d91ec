#include "AdvanceDialog.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

#include "AdvancedRules.h"
#include "Controls.h"
#include "EditorFont.h"
#include "RuleEdit.h"
#include "template/FieldText.h"

namespace agk36::editor {

using namespace advance_id;

AdvanceDialog::AdvanceDialog(FormRecord& form, int formNumber, int row, QWidget* owner)
    : QDialog(owner), form_(form), backup_(form), line_(static_cast<std::size_t>(row)) {
    setObjectName(QStringLiteral("AdvanceDlg"));
    setWindowTitle(tr("资料属性"));
    setFont(EditorFont());
    const std::size_t k = line_;
    // Partial capture shows sensible values from the start; Cancel puts back what was there.
    CorrectPartialCapture(form_, row);

    auto* layout = new QVBoxLayout(this);
    auto* which = new QHBoxLayout;
    auto* formNumberText = Named(new QLabel(QString::number(formNumber), this), kFormNumber, {});
    auto* lineNumberText = Named(new QLabel(QString::number(row + 1), this), kLineNumber, {});
    which->addWidget(LabelFor(tr("窗体 #"), formNumberText, this));
    which->addWidget(formNumberText);
    which->addSpacing(24);
    which->addWidget(LabelFor(tr("行 #"), lineNumberText, this));
    which->addWidget(lineNumberText);
    which->addStretch();
    layout->addLayout(which);

    // Data field attributes.
    auto* field = new QGroupBox(tr("数据字段属性"), this);
    auto* fieldGrid = new QGridLayout(field);
    auto* fixedOn = Named(new QCheckBox(tr("固定长度"), field), kFixedLengthOn, tr("固定长度"));
    auto* fixedLength = Named(new RuleEdit(field), kFixedLength, tr("固定长度"));
    fixedLength->setMaximumWidth(56);
    auto* padMode = Named(MakeList({tr("左对齐 (补空格)"), tr("右对齐 (补空格)"), tr("左对齐 (补 0)"),
                                    tr("右对齐 (补 0)")},
                                   field),
                          kPadMode, tr("对齐方式"));
    fieldGrid->addWidget(fixedOn, 0, 0);
    fieldGrid->addWidget(fixedLength, 0, 1);
    fieldGrid->addWidget(padMode, 1, 0, 1, 2);
    struct TextRow {
        int boxId;
        const char* label;
        int editId;
        Byte* flag;
        std::array<Byte, 10>* text;
    };
    const std::array<TextRow, 3> textRows = {{
        {kInitialValueOn, QT_TR_NOOP("设定初始值"), kInitialValue, &form_.initialValueOn[k],
         &form_.initialValue[k]},
        {kPrefixOn, QT_TR_NOOP("加入前缀码"), kPrefix, &form_.prefixOn[k], &form_.prefix[k]},
        {kSuffixOn, QT_TR_NOOP("加入后缀码"), kSuffix, &form_.suffixOn[k], &form_.suffix[k]},
    }};
    std::array<RuleEdit*, 3> textEdits{};
    for (std::size_t i = 0; i < textRows.size(); ++i) {
        const TextRow& t = textRows[i];
        auto* box = Named(new QCheckBox(tr(t.label), field), t.boxId, tr(t.label));
        auto* edit = Named(new RuleEdit(field), t.editId, tr(t.label));
        edit->setMinimumWidth(110);
        fieldGrid->addWidget(box, static_cast<int>(i) + 2, 0);
        fieldGrid->addWidget(edit, static_cast<int>(i) + 2, 1);
        std::array<Byte, 10>* target = t.text;
        edit->SetTextRule(kAttributeTextLimit,
                          [target](const std::string& bytes) { SetFieldText(*target, bytes); });
        textEdits[i] = edit;
        toggles_.push_back({box, t.flag, {edit}});
    }
    layout->addWidget(field);

    // Barcode reading settings.
    auto* reading = new QGroupBox(tr("条码阅读设定"), this);
    auto* readingGrid = new QGridLayout(reading);
    auto* partialOn = Named(new QCheckBox(tr("截取部分条码"), reading), kPartialOn, tr("截取部分条码"));
    auto* partialStart = Named(new RuleEdit(reading), kPartialStart, {});
    auto* partialLength = Named(new RuleEdit(reading), kPartialLength, {});
    partialStart->setMaximumWidth(56);
    partialLength->setMaximumWidth(56);
    readingGrid->addWidget(partialOn, 0, 0, 1, 2);
    readingGrid->addWidget(LabelFor(tr("起始位置："), partialStart, reading), 1, 0);
    readingGrid->addWidget(partialStart, 1, 1);
    readingGrid->addWidget(LabelFor(tr("最大长度："), partialLength, reading), 2, 0);
    readingGrid->addWidget(partialLength, 2, 1);
    auto* checkOn = Named(new QCheckBox(tr("检验前缀码"), reading), kCheckPrefixOn, tr("检验前缀码"));
    auto* checkPrefix = Named(new RuleEdit(reading), kCheckPrefix, tr("检验前缀码"));
    checkPrefix->setMinimumWidth(80);
    readingGrid->addWidget(checkOn, 3, 0);
    readingGrid->addWidget(checkPrefix, 3, 1);
    auto* lineFeed = Named(MakeList({tr("不自动换行 "), tr("扫描 & 换行"), tr("换行 & 扫描")}, reading),
                           kLineFeedMode, {});
    readingGrid->addWidget(LabelFor(tr("自动换行"), lineFeed, reading), 4, 0);
    readingGrid->addWidget(lineFeed, 4, 1);
    readingGrid->setColumnStretch(2, 1);
    layout->addWidget(reading);

    auto* buttons = new QDialogButtonBox(this);
    auto* ok = Named(buttons->addButton(tr("确定"), QDialogButtonBox::AcceptRole), kOk, tr("确定"));
    auto* cancel =
        Named(buttons->addButton(tr("取消"), QDialogButtonBox::RejectRole), kCancel, tr("取消"));
    ok->setDefault(true);
    Q_UNUSED(cancel);
    connect(buttons, &QDialogButtonBox::accepted, this, &AdvanceDialog::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &AdvanceDialog::reject);
    layout->addWidget(buttons);

    toggles_.insert(toggles_.begin(), {fixedOn, &form_.fixedLengthOn[k], {fixedLength, padMode}});
    toggles_.push_back({partialOn, &form_.partialOn[k], {partialStart, partialLength}});
    toggles_.push_back({checkOn, &form_.checkPrefixOn[k], {checkPrefix}});

    // Fill in, through the same rules the typing goes through.
    fixedLength->SetNumberRule([](const std::string& t) { return ReadNumberEdit(t, kFixedLengthRule); },
                               [this, k](Byte v) { form_.fixedLength[k] = v; }, {});
    partialStart->SetNumberRule([](const std::string& t) { return ReadNumberEdit(t, kPartialStartRule); },
                                [this, k](Byte v) { form_.partialStart[k] = v; }, {});
    partialLength->SetNumberRule(
        [](const std::string& t) { return ReadNumberEdit(t, kPartialLengthRule); },
        [this, k](Byte v) { form_.partialLength[k] = v; }, {});
    checkPrefix->SetTextRule(kCheckPrefixLimit,
                             [this, k](const std::string& bytes) { SetFieldText(form_.checkPrefix[k], bytes); });
    fixedLength->FillNumber(form_.fixedLength[k]);
    SelectCode(padMode, form_.padMode[k]);
    textEdits[0]->FillBytes(FieldText(form_.initialValue[k]));
    textEdits[1]->FillBytes(FieldText(form_.prefix[k]));
    textEdits[2]->FillBytes(FieldText(form_.suffix[k]));
    partialStart->FillNumber(form_.partialStart[k]);
    partialLength->FillNumber(form_.partialLength[k]);
    checkPrefix->FillBytes(FieldText(form_.checkPrefix[k]));
    SelectCode(lineFeed, form_.lineFeedMode[k]);
    connect(padMode, &QComboBox::currentIndexChanged, this, [this, k](int i) {
        if (i >= 0) {
            form_.padMode[k] = static_cast<Byte>(i);
        }
    });
    connect(lineFeed, &QComboBox::currentIndexChanged, this, [this, k](int i) {
        if (i >= 0) {
            form_.lineFeedMode[k] = static_cast<Byte>(i);
        }
    });
    for (std::size_t i = 0; i < toggles_.size(); ++i) {
        Toggle& t = toggles_[i];
        t.box->setChecked(*t.flag != 0);
        for (QWidget* w : t.controls) {
            w->setEnabled(*t.flag != 0);
        }
        connect(t.box, &QCheckBox::clicked, this, [this, i] { Flip(toggles_[i]); });
    }
}

void AdvanceDialog::Flip(Toggle& toggle) {
    *toggle.flag = *toggle.flag == 0 ? 1 : 0;
    toggle.box->setChecked(*toggle.flag != 0);
    for (QWidget* w : toggle.controls) {
        w->setEnabled(*toggle.flag != 0);
    }
}

void AdvanceDialog::accept() {
    CorrectPartialCapture(form_, static_cast<int>(line_));
    QDialog::accept();
}

void AdvanceDialog::reject() {
    form_ = backup_;
    QDialog::reject();
}

}  // namespace agk36::editor
