#include "LookupPage.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QRadioButton>
#include <QVBoxLayout>

#include "Controls.h"
#include "RuleEdit.h"

namespace agk36::editor {

using namespace lookup_id;

LookupPage::LookupPage(EditorContext& context, QWidget* parent) : EditorPage(context, parent) {
    auto* page = new QVBoxLayout(this);

    // Which file, its record length and number of fields.
    auto* top = new QGridLayout;
    top->setHorizontalSpacing(8);
    fileList_ = Named(MakeList({tr("第一索引文件"), tr("第二索引文件"), tr("第三索引文件")}, this),
                      kFile, {});
    recordLength_ = Named(new RuleEdit(this), kRecordLength, {});
    recordLength_->setMaximumWidth(64);
    recordLength_->setAlignment(Qt::AlignRight);
    QStringList counts;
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
    page->addLayout(top);

    auto* middle = new QHBoxLayout;
    // The fields, one row each.
    auto* grid = new QGridLayout;
    grid->setHorizontalSpacing(10);
    grid->setVerticalSpacing(3);
    const QString fieldHeader = tr("字段");
    const QString startHeader = tr("起始位置");
    const QString indexHeader = tr("索引字段");
    lengthHeader_ = Named(new QLabel(tr("长  度"), this), kLengthHeader, {});
    grid->addWidget(new QLabel(fieldHeader, this), 0, 0, Qt::AlignCenter);
    grid->addWidget(new QLabel(startHeader, this), 0, 1, Qt::AlignCenter);
    grid->addWidget(lengthHeader_, 0, 2, Qt::AlignCenter);
    grid->addWidget(new QLabel(indexHeader, this), 0, 3, Qt::AlignCenter);
    indexGroup_ = new QButtonGroup(this);
    const QString range = tr("0 到 250；用分隔符时整笔数据不超过 250");
    for (int k = 0; k < kLookupFieldCount; ++k) {
        const auto f = static_cast<std::size_t>(k);
        const QString row = QStringLiteral("#%1 ").arg(k + 1);
        auto* start = Named(new RuleEdit(this), kFirstStart + k, row + startHeader);
        auto* length = Named(new RuleEdit(this), kFirstLength + k, row + tr("长度"));
        auto* index = Named(new QRadioButton(this), kFirstIndex + k, row + indexHeader);
        for (RuleEdit* e : {start, length}) {
            e->setMaximumWidth(64);
            e->setAlignment(Qt::AlignRight);
        }
        grid->addWidget(new QLabel(row.trimmed(), this), k + 1, 0, Qt::AlignCenter);
        grid->addWidget(start, k + 1, 1);
        grid->addWidget(length, k + 1, 2);
        grid->addWidget(index, k + 1, 3, Qt::AlignCenter);
        indexGroup_->addButton(index, k);
        starts_[f] = start;
        lengths_[f] = length;
        indexButtons_[f] = index;

        start->SetNumberRule(
            [](const std::string& text) { return ReadNumberEdit(text, kLookupNumberRule); },
            [this, f](Byte v) { Current().fieldStart[f] = v; }, tr("0 到 250"));
        length->SetNumberRule(
            [this, k](const std::string& text) {
                NumberEditResult r = ReadNumberEdit(text, kLookupNumberRule);
                // In the separator form the record is the fields and their separators: a length
                // that would take it beyond 250 bytes is not taken.
                if (r.value && SeparatorChosen() && k < FieldCountOf(Current()) &&
                    !SeparatorLengthFits(Current(), k, *r.value)) {
                    r.value.reset();
                    r.outOfRange = true;
                }
                return r;
            },
            [this, f](Byte v) { Current().fieldLength[f] = v; }, range);
    }
    middle->addLayout(grid);
    middle->addSpacing(24);

    // The form of the file, upload and not-found action.
    auto* right = new QVBoxLayout;
    auto* form = new QGroupBox(tr("字段属性"), this);
    auto* formGrid = new QGridLayout(form);
    fixedForm_ = Named(new QRadioButton(tr("固定长度"), form), kFixedForm, tr("固定长度"));
    separatorForm_ = Named(new QRadioButton(tr("分隔符"), form), kSeparatorForm, tr("分隔符"));
    separator_ = Named(new RuleEdit(form), kSeparator, tr("分隔符 (ASCII)"));
    separator_->setMaximumWidth(56);
    separator_->setAlignment(Qt::AlignRight);
    formGrid->addWidget(fixedForm_, 0, 0, 1, 3);
    formGrid->addWidget(separatorForm_, 1, 0);
    formGrid->addWidget(separator_, 1, 1);
    formGrid->addWidget(new QLabel(QStringLiteral("(ASCII)"), form), 1, 2);
    right->addWidget(form);
    uploadable_ = Named(new QCheckBox(tr("索引文件能上传"), this), kUploadable, tr("索引文件能上传"));
    right->addWidget(uploadable_);
    notFound_ = Named(MakeList({tr("继续"), tr("显示警告信息"), tr("插入到索引文件"),
                                tr("显示警告信息并插入")},
                               this),
                      kNotFound, {});
    right->addWidget(LabelFor(tr("数据不存在怎么办？"), notFound_, this));
    right->addWidget(notFound_);
    right->addStretch();
    middle->addLayout(right);
    middle->addStretch();
    page->addLayout(middle);
    page->addStretch();

    recordLength_->SetNumberRule(
        [](const std::string& text) { return ReadNumberEdit(text, kLookupNumberRule); },
        [this](Byte v) { Current().recordLength = v; }, tr("0 到 250"));
    separator_->SetNumberRule(
        [](const std::string& text) { return ReadNumberEdit(text, kSeparatorRule); },
        [this](Byte v) { copy_.extra.lookupSeparator[static_cast<std::size_t>(current_)] = v; },
        tr("0 到 255"));

    connect(fileList_, &QComboBox::currentIndexChanged, this, [this](int i) {
        if (!filling_ && i >= 0) {
            current_ = i;
            ShowCurrent();
        }
    });
    connect(fieldCount_, &QComboBox::currentIndexChanged, this, [this](int i) {
        if (!filling_ && i >= 0) {
            Current().fieldCount = static_cast<Byte>(i);
            EnableRows();
            RecheckLengths();
        }
    });
    connect(indexGroup_, &QButtonGroup::idClicked, this,
            [this](int k) { Current().indexField = static_cast<Byte>(k); });
    connect(fixedForm_, &QRadioButton::clicked, this, [this] {
        copy_.ChooseFixedForm(current_);
        ShowForm(false);
        RecheckLengths();
    });
    connect(separatorForm_, &QRadioButton::clicked, this, [this] {
        copy_.ChooseSeparatorForm(current_, separator_->text().toStdString());
        ShowForm(true);
        RecheckLengths();
    });
    connect(uploadable_, &QCheckBox::clicked, this, [this] {
        Byte& flag = copy_.extra.lookupUploadable[static_cast<std::size_t>(current_)];
        flag = flag == 0 ? 1 : 0;
        uploadable_->setChecked(flag != 0);
    });
    connect(notFound_, &QComboBox::currentIndexChanged, this, [this](int i) {
        if (!filling_ && i >= 0) {
            copy_.extra.lookupNotFound[static_cast<std::size_t>(current_)] = static_cast<Byte>(i);
        }
    });
}

void LookupPage::Read() {
    copy_ = LookupWorkingCopy::From(Tmpl());
    current_ = 0;
    filling_ = true;
    fileList_->setCurrentIndex(0);
    filling_ = false;
    ShowCurrent();
}

void LookupPage::Store() { copy_.Apply(Tmpl()); }

bool LookupPage::SeparatorChosen() const {
    return copy_.SeparatorForm(current_) || separatorForm_->isChecked();
}

void LookupPage::ShowForm(bool separator) {
    (separator ? separatorForm_ : fixedForm_)->setChecked(true);
    lengthHeader_->setText(separator ? tr("最大长度") : tr("   长度"));
    recordLength_->setEnabled(!separator);
    separator_->setEnabled(separator);
    EnableRows();
}

void LookupPage::ShowCurrent() {
    const auto file = static_cast<std::size_t>(current_);
    const bool separator = copy_.SeparatorForm(current_);
    ShowForm(separator);
    separator_->FillNumber(copy_.extra.lookupSeparator[file]);
    recordLength_->FillNumber(Current().recordLength);
    filling_ = true;
    SelectCode(fieldCount_, Current().fieldCount);
    uploadable_->setChecked(copy_.extra.lookupUploadable[file] != 0);
    SelectCode(notFound_, copy_.extra.lookupNotFound[file]);
    filling_ = false;
    for (std::size_t k = 0; k < kLookupFieldCount; ++k) {
        starts_[k]->FillNumber(Current().fieldStart[k]);
        lengths_[k]->FillNumber(Current().fieldLength[k]);
    }
    // An index field beyond the eighth (a damaged file) selects no button.
    indexGroup_->setExclusive(false);
    for (QRadioButton* b : indexButtons_) {
        b->setChecked(false);
    }
    indexGroup_->setExclusive(true);
    if (Current().indexField < kLookupFieldCount) {
        indexButtons_[Current().indexField]->setChecked(true);
    }
    EnableRows();
}

void LookupPage::RecheckLengths() {
    // Whether a length fits depends on the form and the number of fields: run each length's
    // rule again on what the edit shows, so the marks and the working copy follow.
    for (RuleEdit* length : lengths_) {
        length->Fill(length->text());
    }
}

void LookupPage::EnableRows() {
    const int n = FieldCountOf(Current());
    const bool separator = SeparatorChosen();
    for (int k = 0; k < kLookupFieldCount; ++k) {
        const auto f = static_cast<std::size_t>(k);
        const bool exists = k < n;
        starts_[f]->setEnabled(exists && !separator);
        lengths_[f]->setEnabled(exists);
        indexButtons_[f]->setEnabled(exists);
    }
}

}  // namespace agk36::editor
