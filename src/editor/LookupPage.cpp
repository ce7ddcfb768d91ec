/*
 * Shows one lookup file at a time and edits it in copy_, which reaches the template through
 * StoreInto. The handlers look up the record through current_ when they run, so one wiring serves
 * whichever file is chosen, and current_ must be set before the controls are filled. ShowCurrent
 * fills the page after a read, a change of file or a restore. A change of form or field count also
 * decides which rows are open and which lengths fit, so those handlers change the copy first, then
 * enable the rows, then recheck the lengths.
 */
#include "LookupPage.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QRadioButton>
#include <QVBoxLayout>

#include "ChoiceEntries.h"
#include "ControlRules.h"
#include "Controls.h"
#include "RuleEdit.h"

namespace agk36::editor {

using namespace lookup_id;

namespace {

// The columns of the field grid, left to right: the header and the first identifier (field k's
// control has it + k). The length column's header changes with the form; its edits are named
// "#n 长度".
enum FieldColumn { kNumberColumn, kStartColumn, kLengthColumn, kIndexColumn, kFieldColumnCount };
// Indexed by FieldColumn, so the entries must keep the order of that enum. The texts are only
// marked for translation here; tr() translates them when the grid is built.
constexpr std::array<RowColumn, kFieldColumnCount> kFieldColumns = {{
    {QT_TRANSLATE_NOOP("agk36::editor::LookupPage", "字段"), 0},
    {QT_TRANSLATE_NOOP("agk36::editor::LookupPage", "起始位置"), kFirstStart},
    {QT_TRANSLATE_NOOP("agk36::editor::LookupPage", "长  度"), kFirstLength},
    {QT_TRANSLATE_NOOP("agk36::editor::LookupPage", "索引字段"), kFirstIndex},
}};

}  // namespace

LookupPage::LookupPage(EditorContext& context, QWidget* parent) : EditorPage(context, parent) {
    auto* page = new QVBoxLayout(this);
    page->addLayout(MakeFileRows());
    auto* middle = new QHBoxLayout;
    middle->addLayout(MakeFieldGrid());
    middle->addSpacing(24);
    middle->addLayout(MakeFormColumn());
    middle->addStretch();
    page->addLayout(middle);
    page->addStretch();
    // Wiring comes last because it connects controls that the three Make methods create.
    Wire();
}

// Which file, its record length and number of fields.
QGridLayout* LookupPage::MakeFileRows() {
    auto* top = new QGridLayout;
    top->setHorizontalSpacing(8);
    fileList_ = Named(MakeList({tr("第一索引文件"), tr("第二索引文件"), tr("第三索引文件")}, this),
                      kFile, {});
    recordLength_ = Named(new RuleEdit(this), kRecordLength, {});
    NarrowNumberEdit(recordLength_, 64);
    QStringList counts;
    // The list runs from 0 to kLookupFieldCount inclusive, so a position is itself the field count
    // and needs no conversion when it is stored or shown.
    for (int n = 0; n <= kLookupFieldCount; ++n) {
        counts << QStringLiteral(" %1").arg(n);
    }
    fieldCount_ = Named(MakeList(counts, this), kFieldCount, {});
    top->addWidget(LabelFor(tr("文件名："), fileList_, this), 0, 0);
    top->addWidget(fileList_, 0, 1);
    top->addWidget(LabelFor(tr("每笔数据长度："), recordLength_, this), 1, 0);
    top->addWidget(recordLength_, 1, 1, Qt::AlignLeft);
    top->addWidget(LabelFor(tr("字段数目："), fieldCount_, this), 2, 0);
    top->addWidget(fieldCount_, 2, 1, Qt::AlignLeft);
    top->setColumnStretch(2, 1);
    return top;
}

// The fields, one row each, under the column headers.
QGridLayout* LookupPage::MakeFieldGrid() {
    auto* grid = new QGridLayout;
    grid->setHorizontalSpacing(10);
    grid->setVerticalSpacing(3);
    const std::vector<QLabel*> headers = AddRowHeaders(grid, kFieldColumns, this, Qt::AlignCenter);
    lengthHeader_ = Named(headers[kLengthColumn], kLengthHeader, {});
    // The index buttons sit on the page itself, so this group keeps them to one choice across the
    // rows. A button's id is its row counted from 0, which is also the value kept in indexField.
    indexGroup_ = new QButtonGroup(this);
    const QString startName = tr(kFieldColumns[kStartColumn].header);
    const QString lengthName = tr("长度");
    const QString indexName = tr(kFieldColumns[kIndexColumn].header);
    for (int k = 0; k < kLookupFieldCount; ++k) {
        FieldRow& row = fields_[static_cast<std::size_t>(k)];
        row.start = Named(new RuleEdit(this), kFirstStart + k, RowControlName(k, startName));
        row.length = Named(new RuleEdit(this), kFirstLength + k, RowControlName(k, lengthName));
        row.index = Named(new QRadioButton(this), kFirstIndex + k, RowControlName(k, indexName));
        NarrowNumberEdit(row.start, 64);
        NarrowNumberEdit(row.length, 64);
        indexGroup_->addButton(row.index, k);
        grid->addWidget(new QLabel(RowNumber(k), this), k + 1, kNumberColumn, Qt::AlignCenter);
        grid->addWidget(row.start, k + 1, kStartColumn);
        grid->addWidget(row.length, k + 1, kLengthColumn);
        grid->addWidget(row.index, k + 1, kIndexColumn, Qt::AlignCenter);
    }
    return grid;
}

// The form of the file, upload and not-found action.
QBoxLayout* LookupPage::MakeFormColumn() {
    auto* column = new QVBoxLayout;
    auto* form = new QGroupBox(tr("字段属性"), this);
    auto* formGrid = new QGridLayout(form);
    // Both buttons have the group box as parent, and Qt makes radio buttons with the same parent
    // exclusive, so they need no button group.
    fixedForm_ = Named(new QRadioButton(tr("固定长度"), form), kFixedForm, tr("固定长度"));
    separatorForm_ = Named(new QRadioButton(tr("分隔符"), form), kSeparatorForm, tr("分隔符"));
    separator_ = Named(new RuleEdit(form), kSeparator, tr("分隔符 (ASCII)"));
    NarrowNumberEdit(separator_, 56);
    formGrid->addWidget(fixedForm_, 0, 0, 1, 3);
    formGrid->addWidget(separatorForm_, 1, 0);
    formGrid->addWidget(separator_, 1, 1);
    formGrid->addWidget(new QLabel(QStringLiteral("(ASCII)"), form), 1, 2);
    column->addWidget(form);
    uploadable_ =
        Named(new QCheckBox(tr("索引文件能上传"), this), kUploadable, tr("索引文件能上传"));
    column->addWidget(uploadable_);
    notFound_ = Named(MakeList(ChoiceEntries(kNotFoundChoices), this), kNotFound, {});
    column->addWidget(LabelFor(tr("数据不存在怎么办？"), notFound_, this));
    column->addWidget(notFound_);
    column->addStretch();
    return column;
}

void LookupPage::Wire() {
    WireFileRows();
    for (int k = 0; k < kLookupFieldCount; ++k) {
        WireField(k);
    }
    connect(indexGroup_, &QButtonGroup::idClicked, this,
            [this](int k) { ChooseCode(Current().indexField, k); });
    WireFormColumn();
}

void LookupPage::WireFileRows() {
    connect(fileList_, &QComboBox::currentIndexChanged, this, [this](int i) {
        // The page is refilled only when ChooseRecord reports true; otherwise the controls stay as
        // they are.
        if (ChooseRecord(current_, i)) {
            ShowCurrent();
        }
    });
    recordLength_->SetNumberRule(
        [](const std::string& text) { return ReadNumberEdit(text, kLookupNumberRule); },
        [this](Byte v) { Current().recordLength = v; }, tr("0 到 250"),
        [this] { return Current().recordLength; });
    // The count affects the total in the separator form. Three fields of 80 take 240 + 2
    // separators = 242; opening a fourth of 10 makes it 250 + 3 = 253, over the limit of 250, so
    // the lengths must be checked again.
    connect(fieldCount_, &QComboBox::currentIndexChanged, this, [this](int i) {
        ChooseCode(Current().fieldCount, i);
        EnableRows();
        RecheckLengths();
    });
}

void LookupPage::WireFormColumn() {
    connect(fixedForm_, &QRadioButton::clicked, this, [this] {
        // The copy changes before the page does, because the rows and length checks that follow
        // depend on the form now in force.
        copy_.ChooseFixedForm(current_);
        ShowForm(false);
        RecheckLengths();
    });
    connect(separatorForm_, &QRadioButton::clicked, this, [this] {
        // The text in the separator edit is read at this moment; if it gives no usable separator,
        // 0 is stored, yet the page still shows the separator form.
        copy_.ChooseSeparatorForm(current_, separator_->text().toStdString());
        ShowForm(true);
        RecheckLengths();
    });
    separator_->SetNumberRule([](const std::string& text) { return ReadSeparatorEdit(text); },
                              [this](Byte v) { copy_.extra.lookupSeparator[CurrentFile()] = v; },
                              tr("0 到 255"),
                              [this] { return copy_.extra.lookupSeparator[CurrentFile()]; });
    connect(uploadable_, &QCheckBox::clicked, this, [this] {
        // The stored flag is flipped and the box is then set from the result, so the box follows
        // the copy rather than its own state.
        ShowChecked(uploadable_, FlipFlag(copy_.extra.lookupUploadable[CurrentFile()]));
    });
    connect(notFound_, &QComboBox::currentIndexChanged, this,
            [this](int i) { ChooseCode(copy_.extra.lookupNotFound[CurrentFile()], i); });
}

void LookupPage::WireField(int k) {
    const auto f = static_cast<std::size_t>(k);
    fields_[f].start->SetNumberRule(
        [](const std::string& text) { return ReadNumberEdit(text, kLookupNumberRule); },
        [this, f](Byte v) { Current().fieldStart[f] = v; }, tr("0 到 250"),
        [this, f] { return Current().fieldStart[f]; });
    // The rule needs the whole record, since the other fields' lengths count as well. With lengths
    // 100, 100 and 40, the total is 240 + 2 separators = 242; raising the last to 50 would give
    // 252 and is refused in the separator form, while the fixed form accepts it.
    fields_[f].length->SetNumberRule(
        [this, k](const std::string& text) {
            return ReadFieldLength(text, Current(), k, SeparatorChosen());
        },
        [this, f](Byte v) { Current().fieldLength[f] = v; },
        tr("0 到 250；用分隔符时整笔数据不超过 250"),
        [this, f] { return Current().fieldLength[f]; });
}

void LookupPage::Read() {
    copy_ = LookupWorkingCopy::From(Tmpl());
    current_ = 0;
    SelectCode(fileList_, 0);
    // Called directly because a list already at position 0 sends no change signal, and the page
    // would keep showing the old values.
    ShowCurrent();
}

std::any LookupPage::State() const {
    return WorkingState{copy_, current_};
}

// The data comes from one snapshot and the file to show from another, so the page can return to
// old contents while opening a different file. Both must hold a WorkingState, or any_cast throws.
void LookupPage::Restore(const std::any& state, const std::any& view) {
    copy_ = std::any_cast<const WorkingState&>(state).copy;
    current_ = std::any_cast<const WorkingState&>(view).current;
    SelectCode(fileList_, current_);
    ShowCurrent();
}

// The button's state is passed along with the copy because the two can differ: after the separator
// form is chosen with an unusable text, the copy holds separator 0 while the button stays checked.
bool LookupPage::SeparatorChosen() const {
    return copy_.ShowsSeparatorForm(current_, separatorForm_->isChecked());
}

void LookupPage::ShowForm(bool separator) {
    // The button must be set before EnableRows runs below, as that asks SeparatorChosen, which
    // reads the button.
    ShowChecked(separator ? separatorForm_ : fixedForm_, true);
    lengthHeader_->setText(separator ? tr("最大长度") : tr("   长度"));
    // Just one of these two edits is open at a time: the record length is typed in the fixed form
    // and computed in the other, where the separator is needed instead.
    recordLength_->setEnabled(!separator);
    separator_->setEnabled(separator);
    EnableRows();
}

void LookupPage::ShowCurrent() {
    const std::size_t file = CurrentFile();
    // The form comes first, so that whatever asks SeparatorChosen while the edits are filled gets
    // the new file's form and not the previous one's.
    ShowForm(copy_.SeparatorForm(current_));
    separator_->FillNumber(copy_.extra.lookupSeparator[file]);
    recordLength_->FillNumber(Current().recordLength);
    SelectCode(fieldCount_, Current().fieldCount);
    ShowChecked(uploadable_, copy_.extra.lookupUploadable[file] != 0);
    SelectCode(notFound_, copy_.extra.lookupNotFound[file]);
    for (std::size_t k = 0; k < fields_.size(); ++k) {
        fields_[k].start->FillNumber(Current().fieldStart[k]);
        fields_[k].length->FillNumber(Current().fieldLength[k]);
    }
    // An index field beyond the eighth (a damaged file) selects no button.
    indexGroup_->setExclusive(false);
    for (std::size_t k = 0; k < fields_.size(); ++k) {
        ShowChecked(fields_[k].index, k == Current().indexField);
    }
    indexGroup_->setExclusive(true);
    EnableRows();
}

void LookupPage::RecheckLengths() {
    // Whether a length fits depends on the form and the number of fields: run each length's
    // rule again on what the edit shows, so the marks and the working copy follow.
    for (const FieldRow& row : fields_) {
        // The shown text is used, not the stored length, so an entry refused earlier is taken once
        // it fits, for example after the field count drops. Rows run from the top, each checked
        // against the stored lengths of the others, so a length taken here counts for the rows
        // below. A length already stored that no longer fits is marked but kept.
        row.length->Fill(row.length->text());
    }
}

void LookupPage::EnableRows() {
    const bool separator = SeparatorChosen();
    for (int k = 0; k < kLookupFieldCount; ++k) {
        // With a count of 3, rows 0 to 2 open and rows 3 to 7 are closed. In the separator form
        // the open rows still have their start closed, because starts are computed when the copy
        // is applied.
        const FieldRowEnabling on = FieldRowEnablingFor(Current(), k, separator);
        const FieldRow& row = fields_[static_cast<std::size_t>(k)];
        row.start->setEnabled(on.start);
        row.length->setEnabled(on.length);
        row.index->setEnabled(on.index);
    }
}

}  // namespace agk36::editor
