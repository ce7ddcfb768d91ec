/*
 * Binds each control directly to one line's entries in the caller's FormRecord, so there is no
 * step that gathers the values on OK. The Attach functions show the stored value and pass later
 * edits back to it, while AddToggle ties a check box to a flag byte and to the controls that the
 * flag enables. Accepting only corrects the partial capture once more; rejecting copies the whole
 * backup over the form. The callbacks hold references into that form, so it must outlive the
 * dialog.
 */
#include "AdvanceDialog.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QVBoxLayout>
#include <array>

#include "AdvancedRules.h"
#include "ControlHelp.h"
#include "ControlRules.h"
#include "Controls.h"
#include "EditorFont.h"
#include "RuleEdit.h"
#include "template/FieldText.h"

namespace agk36::editor {

using namespace advance_id;

namespace {

// The three texts of the data field, each switched on by its check box.
struct TextRow {
    // The pointers to members name a field of FormRecord without a form, so one loop in
    // MakeFieldBox can build all three rows.
    int boxId;
    const char* label;
    int editId;
    FormRecord::PerLine FormRecord::*flag;
    FormRecord::TextPerLine<10> FormRecord::*text;
};
// The order here is the order on screen. The labels are only marked for translation in this table;
// tr looks them up when the dialog is built.
constexpr std::array<TextRow, 3> kTextRows = {{
    {kInitialValueOn, QT_TRANSLATE_NOOP("agk36::editor::AdvanceDialog", "设定初始值"),
     kInitialValue, &FormRecord::initialValueOn, &FormRecord::initialValue},
    {kPrefixOn, QT_TRANSLATE_NOOP("agk36::editor::AdvanceDialog", "加入前缀码"), kPrefix,
     &FormRecord::prefixOn, &FormRecord::prefix},
    {kSuffixOn, QT_TRANSLATE_NOOP("agk36::editor::AdvanceDialog", "加入后缀码"), kSuffix,
     &FormRecord::suffixOn, &FormRecord::suffix},
}};

// The edit keeps `text` by its rule, and shows what it holds now.
template <std::size_t N>
void AttachText(RuleEdit* edit, std::size_t limit, std::array<Byte, N>& text) {
    // The callback keeps a reference to the array inside the form, not a copy, so each accepted
    // edit lands in the record.
    edit->SetTextRule(limit, [&text](const std::string& bytes) { SetFieldText(text, bytes); });
    edit->FillBytes(FieldText(text));
}

}  // namespace

// backup_ is copied before the body runs, so it holds the form as it was before
// CorrectPartialCapture touches it. row counts from 0 and indexes the per-line arrays.
AdvanceDialog::AdvanceDialog(FormRecord& form, int formNumber, int row, QWidget* owner)
    : QDialog(owner), form_(form), backup_(form), line_(static_cast<std::size_t>(row)) {
    setObjectName(QStringLiteral("AdvanceDlg"));
    setWindowTitle(tr("资料属性"));
    setFont(EditorFont());
    // Partial capture shows sensible values from the start; Cancel puts back what was there.
    CorrectPartialCapture(form_, row);

    auto* layout = new QVBoxLayout(this);
    layout->addLayout(MakeWhichLine(formNumber, row));
    layout->addWidget(MakeFieldBox());
    layout->addWidget(MakeReadingBox());
    AddOkCancelRow(this, layout);
    ApplyHelp(this);
}

// Which form and line the attributes are for.
QBoxLayout* AdvanceDialog::MakeWhichLine(int formNumber, int row) {
    auto* which = new QHBoxLayout;
    auto* formNumberText = Named(new QLabel(QString::number(formNumber), this), kFormNumber, {});
    auto* lineNumberText = Named(new QLabel(QString::number(row + 1), this), kLineNumber, {});
    which->addWidget(LabelFor(tr("窗体 #"), formNumberText, this));
    which->addWidget(formNumberText);
    which->addSpacing(24);
    which->addWidget(LabelFor(tr("行 #"), lineNumberText, this));
    which->addWidget(lineNumberText);
    which->addStretch();
    return which;
}

// Data field attributes: fixed length with its padding, initial value, prefix and suffix.
QGroupBox* AdvanceDialog::MakeFieldBox() {
    auto* field = new QGroupBox(tr("数据字段属性"), this);
    auto* grid = new QGridLayout(field);
    auto* fixedOn = Named(new QCheckBox(tr("固定长度"), field), kFixedLengthOn, tr("固定长度"));
    auto* fixedLength = Named(new RuleEdit(field), kFixedLength, tr("固定长度"));
    fixedLength->setMaximumWidth(56);
    // ChooseCode is given only the position in this list, so reordering the entries would change
    // which code a choice stores.
    auto* padMode = Named(MakeList({tr("左对齐 (补空格)"), tr("右对齐 (补空格)"),
                                    tr("左对齐 (补 0)"), tr("右对齐 (补 0)")},
                                   field),
                          kPadMode, tr("对齐方式"));
    HiddenLabelFor(padMode->accessibleName(), padMode);
    grid->addWidget(fixedOn, 0, 0);
    grid->addWidget(fixedLength, 0, 1);
    grid->addWidget(padMode, 1, 0, 1, 2);
    AttachNumber(fixedLength, &ReadFixedLength, tr("0 到 255"), &FormRecord::fixedLength);
    AttachList(padMode, &FormRecord::padMode);
    // Both controls follow the one flag: with the fixed length off, the alignment cannot be chosen
    // either.
    AddToggle(fixedOn, &FormRecord::fixedLengthOn, {fixedLength, padMode});

    for (std::size_t i = 0; i < kTextRows.size(); ++i) {
        const TextRow& t = kTextRows[i];
        auto* box = Named(new QCheckBox(tr(t.label), field), t.boxId, tr(t.label));
        auto* edit = Named(new RuleEdit(field), t.editId, tr(t.label));
        edit->setMinimumWidth(110);
        // Grid rows 0 and 1 hold the fixed length and its alignment, so the three texts take rows
        // 2, 3 and 4.
        grid->addWidget(box, static_cast<int>(i) + 2, 0);
        grid->addWidget(edit, static_cast<int>(i) + 2, 1);
        AttachText(edit, kAttributeTextLimit, (form_.*t.text)[line_]);
        AddToggle(box, t.flag, {edit});
    }
    return field;
}

// Barcode reading settings: partial capture, the prefix to check and the line feed.
QGroupBox* AdvanceDialog::MakeReadingBox() {
    auto* reading = new QGroupBox(tr("条码阅读设定"), this);
    auto* grid = new QGridLayout(reading);
    auto* partialOn =
        Named(new QCheckBox(tr("截取部分条码"), reading), kPartialOn, tr("截取部分条码"));
    auto* partialStart = Named(new RuleEdit(reading), kPartialStart, {});
    auto* partialLength = Named(new RuleEdit(reading), kPartialLength, {});
    partialStart->setMaximumWidth(56);
    partialLength->setMaximumWidth(56);
    grid->addWidget(partialOn, 0, 0, 1, 2);
    grid->addWidget(LabelFor(tr("起始位置："), partialStart, reading), 1, 0);
    grid->addWidget(partialStart, 1, 1);
    grid->addWidget(LabelFor(tr("最大长度："), partialLength, reading), 2, 0);
    grid->addWidget(partialLength, 2, 1);
    auto* checkOn =
        Named(new QCheckBox(tr("检验前缀码"), reading), kCheckPrefixOn, tr("检验前缀码"));
    auto* checkPrefix = Named(new RuleEdit(reading), kCheckPrefix, tr("检验前缀码"));
    checkPrefix->setMinimumWidth(80);
    grid->addWidget(checkOn, 3, 0);
    grid->addWidget(checkPrefix, 3, 1);
    auto* lineFeed =
        Named(MakeList({tr("不自动换行 "), tr("扫描 & 换行"), tr("换行 & 扫描")}, reading),
              kLineFeedMode, {});
    grid->addWidget(LabelFor(tr("自动换行"), lineFeed, reading), 4, 0);
    grid->addWidget(lineFeed, 4, 1);
    // Column 2 holds nothing and takes the spare width, which keeps the labels and edits together
    // on the left.
    grid->setColumnStretch(2, 1);

    // The range is only text for the user; the Read function decides about the input, so a change
    // to one needs the same change in the other.
    AttachNumber(partialStart, &ReadPartialStart, tr("1 到 255"), &FormRecord::partialStart);
    AttachNumber(partialLength, &ReadPartialLength, tr("1 到 50"), &FormRecord::partialLength);
    AddToggle(partialOn, &FormRecord::partialOn, {partialStart, partialLength});
    AttachText(checkPrefix, kCheckPrefixLimit, form_.checkPrefix[line_]);
    AddToggle(checkOn, &FormRecord::checkPrefixOn, {checkPrefix});
    AttachList(lineFeed, &FormRecord::lineFeedMode);
    return reading;
}

// The edit stores into the line's byte of `field` by its rule, and shows what it holds now.
void AdvanceDialog::AttachNumber(RuleEdit* edit, NumberEditResult (*read)(const std::string&),
                                 const QString& range, PerLine FormRecord::*field) {
    // Refers to the byte in the form itself. The lambda's capture therefore stays valid after this
    // method returns, for as long as the form lives.
    Byte& value = (form_.*field)[line_];
    edit->SetNumberRule(
        read, [&value](Byte v) { value = v; }, range);
    edit->FillNumber(value);
}

void AdvanceDialog::AttachList(QComboBox* list, PerLine FormRecord::*field) {
    Byte& code = (form_.*field)[line_];
    // The stored code is selected before the signal is connected, so showing it cannot write back
    // to the form.
    SelectCode(list, code);
    connect(list, &QComboBox::currentIndexChanged, this,
            [&code](int position) { ChooseCode(code, position); });
}

void AdvanceDialog::AddToggle(QCheckBox* box, PerLine FormRecord::*flag,
                              std::vector<QWidget*> controls) {
    toggles_.push_back({box, flag, std::move(controls)});
    // The callback captures the index and not a reference, because later calls grow toggles_ and
    // may move its elements. Toggles are never removed, so an index stays good.
    const std::size_t i = toggles_.size() - 1;
    ShowToggle(toggles_[i]);
    // Qt sends clicked for a user's action but not for setChecked, so updating the box from the
    // record does not flip the flag again.
    connect(box, &QCheckBox::clicked, this, [this, i] { Flip(toggles_[i]); });
}

// By now Qt has already changed the box. The record's flag is flipped and the box is then set from
// it, so the record decides what is shown.
void AdvanceDialog::Flip(const Toggle& toggle) {
    FlipFlag((form_.*toggle.flag)[line_]);
    ShowToggle(toggle);
}

void AdvanceDialog::ShowToggle(const Toggle& toggle) {
    const bool on = (form_.*toggle.flag)[line_] != 0;
    ShowChecked(toggle.box, on);
    // Switching an attribute off only disables its controls; their values stay in the record and
    // are there again when it is switched back on.
    for (QWidget* w : toggle.controls) {
        w->setEnabled(on);
    }
}

void AdvanceDialog::accept() {
    // The partial capture fields may have been edited since the constructor corrected them, so
    // they are corrected again before the form is left to the caller.
    CorrectPartialCapture(form_, static_cast<int>(line_));
    QDialog::accept();
}

// Escape and the window's close button also arrive here, so they undo the edits just as Cancel
// does. The copy covers all lines of the form, not only line_.
void AdvanceDialog::reject() {
    form_ = backup_;
    QDialog::reject();
}

}  // namespace agk36::editor
