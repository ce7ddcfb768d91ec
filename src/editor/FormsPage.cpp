#include "FormsPage.h"

#include <QGridLayout>
#include <QPushButton>
#include <QVBoxLayout>

#include "AdvanceDialog.h"
#include "Controls.h"
#include "FormsPageRules.h"
#include "RuleEdit.h"
#include "template/FieldText.h"

namespace agk36::editor {

using namespace forms_id;

namespace {

// The form's own lists, 751 to 756, and the fields they choose.
constexpr std::array<Byte FormRecord::*, 6> kFormListFields = {
    &FormRecord::escTarget, &FormRecord::nextTarget, &FormRecord::dateStamp,
    &FormRecord::timeStamp, &FormRecord::lookupFile, &FormRecord::dataAction,
};

QStringList DataTypeEntries() {
    return {FormsPage::tr("无"),       FormsPage::tr("字符串"),       FormsPage::tr("整数"),
            FormsPage::tr("实数"),     FormsPage::tr("英文字母"),     FormsPage::tr("固定数据"),
            FormsPage::tr("提示"),     FormsPage::tr("参考索引文件"), FormsPage::tr("延续上一行"),
            FormsPage::tr("布尔值"),   FormsPage::tr("计数器")};
}

QStringList LookupFieldEntries() {
    QStringList entries{FormsPage::tr("无")};
    entries << NumberedEntries(FormsPage::tr("字段 "), 8);
    entries << NumberedEntries(FormsPage::tr("-字段 "), 8);
    entries << NumberedEntries(FormsPage::tr("+字段 "), 8);
    return entries;
}

}  // namespace

FormsPage::FormsPage(EditorContext& context, QWidget* parent) : EditorPage(context, parent) {
    auto* page = new QVBoxLayout(this);

    // The form and its own settings, in two columns.
    auto* top = new QGridLayout;
    top->setHorizontalSpacing(8);
    formList_ = Named(MakeList(NumberedEntries(tr("窗体  "), kFormCount), this), kForm, {});
    const std::array<QStringList, 6> entries = {
        TargetEntries(),
        TargetEntries(),
        {tr("无"), "+yyyy/mm/dd", "+mm/dd/yyyy", "+dd/mm/yyyy", "+yyyymmdd", "+mmddyyyy",
         "+ddmmyyyy", "yyyy/mm/dd+", "mm/dd/yyyy+", "dd/mm/yyyy+", "yyyymmdd+", "mmddyyyy+",
         "ddmmyyyy+"},
        {tr("无"), "+hh:mm:ss", "+hh:mm", "+hhmmss", "+hhmm", "hh:mm:ss+", "hh:mm+", "hhmmss+",
         "hhmm+"},
        {tr("无"), tr("第一索引文件"), tr("第二索引文件"), tr("第三索引文件")},
        {tr("存入数据文件"), tr("更新索引文件"), tr("存入并更新"), tr("往下传递"), tr("输出纪录"),
         tr("输出屏幕")},
    };
    const std::array<QString, 6> labels = {tr("按 Esc 返回："), tr("下 一 项："), tr("日期戳记："),
                                           tr("时间戳记："),    tr("索引文件："), tr("数    据：")};
    for (std::size_t i = 0; i < formLists_.size(); ++i) {
        formLists_[i] = Named(MakeList(entries[i], this), kEscTarget + static_cast<int>(i), {});
    }
    // Reading order: the left column (form, Esc, next), then the right one (stamps, lookup, data).
    top->addWidget(LabelFor(tr("窗体代号："), formList_, this), 0, 0);
    top->addWidget(formList_, 0, 1);
    for (int i = 0; i < 2; ++i) {
        top->addWidget(LabelFor(labels[i], formLists_[i], this), i + 1, 0);
        top->addWidget(formLists_[i], i + 1, 1);
    }
    for (int i = 2; i < 6; ++i) {
        top->addWidget(LabelFor(labels[i], formLists_[i], this), i - 2, 3);
        top->addWidget(formLists_[i], i - 2, 4);
    }
    top->setColumnMinimumWidth(2, 24);
    top->setColumnStretch(5, 1);
    page->addLayout(top);
    page->addSpacing(8);

    // The lines, one row each.
    auto* grid = new QGridLayout;
    grid->setHorizontalSpacing(6);
    grid->setVerticalSpacing(4);
    const QStringList headers = {tr("行  "),     tr("数据类型"), tr("提  示"), tr("输入来源"),
                                 tr("最小长度"), tr("最大长度"), tr("索  引"), tr("数据属性")};
    for (int c = 0; c < headers.size(); ++c) {
        grid->addWidget(new QLabel(headers[c], this), 0, c, Qt::AlignCenter);
    }
    const QStringList sources = {tr("扫描器"), tr("键  盘"), tr("都可以")};
    for (int r = 0; r < kShownLines; ++r) {
        const QString row = QStringLiteral("#%1 ").arg(r + 1);
        Row& w = rows_[static_cast<std::size_t>(r)];
        w.dataType = Named(MakeList(DataTypeEntries(), this), kFirstDataType + r, row + headers[1]);
        w.prompt = Named(new RuleEdit(this), kFirstPrompt + r, row + headers[2].simplified());
        w.prompt->setMinimumWidth(140);
        w.inputSource = Named(MakeList(sources, this), kFirstInputSource + r, row + headers[3]);
        w.minLength = Named(new RuleEdit(this), kFirstMinLength + r, row + headers[4]);
        w.maxLength = Named(new RuleEdit(this), kFirstMaxLength + r, row + headers[5]);
        for (RuleEdit* e : {w.minLength, w.maxLength}) {
            e->setMaximumWidth(56);
            e->setAlignment(Qt::AlignRight);
        }
        w.lookupField = Named(MakeList(LookupFieldEntries(), this), kFirstLookupField + r,
                              row + headers[6].simplified());
        w.advanced = Named(new QPushButton(tr("高级..."), this), kFirstAdvanced + r,
                           row + headers[7] + QLatin1Char(' ') + tr("高级..."));
        grid->addWidget(new QLabel(row.trimmed(), this), r + 1, 0, Qt::AlignCenter);
        grid->addWidget(w.dataType, r + 1, 1);
        grid->addWidget(w.prompt, r + 1, 2);
        grid->addWidget(w.inputSource, r + 1, 3);
        grid->addWidget(w.minLength, r + 1, 4);
        grid->addWidget(w.maxLength, r + 1, 5);
        grid->addWidget(w.lookupField, r + 1, 6);
        grid->addWidget(w.advanced, r + 1, 7);

        const auto line = static_cast<std::size_t>(r);
        connect(w.dataType, &QComboBox::currentIndexChanged, this, [this, r, line](int i) {
            if (!filling_ && i >= 0) {
                Current().dataType[line] = static_cast<Byte>(i);
                EnableRow(r);
            }
        });
        w.prompt->SetTextRule(kPromptLimit, [this, line](const std::string& bytes) {
            SetFieldText(Current().prompt[line], bytes);
        });
        connect(w.inputSource, &QComboBox::currentIndexChanged, this, [this, line](int i) {
            if (!filling_ && i >= 0) {
                Current().inputSource[line] = static_cast<Byte>(i);
            }
        });
        const QString range = tr("0 到 50");
        w.minLength->SetNumberRule(
            [](const std::string& text) { return ReadNumberEdit(text, kLengthRule); },
            [this, line](Byte v) { Current().minLength[line] = v; }, range);
        w.maxLength->SetNumberRule(
            [this, line](const std::string& text) {
                return ReadMaxLength(text, Current().dataType[line]);
            },
            [this, line](Byte v) { Current().maxLength[line] = v; }, range);
        connect(w.lookupField, &QComboBox::currentIndexChanged, this, [this, line](int i) {
            if (!filling_ && i >= 0) {
                Current().indexField[line] = static_cast<Byte>(i);
            }
        });
        connect(w.advanced, &QPushButton::clicked, this, [this, r] { OpenAdvanced(r); });
    }
    grid->setColumnStretch(2, 1);
    page->addLayout(grid);
    page->addStretch();

    connect(formList_, &QComboBox::currentIndexChanged, this, [this](int i) { ChooseForm(i); });
    for (std::size_t i = 0; i < formLists_.size(); ++i) {
        connect(formLists_[i], &QComboBox::currentIndexChanged, this, [this, i](int index) {
            if (!filling_ && index >= 0) {
                Current().*kFormListFields[i] = static_cast<Byte>(index);
            }
        });
    }
}

void FormsPage::Read() {
    forms_ = Tmpl().blocks.forms;
    current_ = 0;
    filling_ = true;
    formList_->setCurrentIndex(0);
    filling_ = false;
    ShowCurrent();
}

void FormsPage::Store() {
    const int systemMenuCount = ApplyForms(Tmpl(), forms_);
    if (Context().formsApplied) {
        Context().formsApplied(systemMenuCount);
    }
}

void FormsPage::ChooseForm(int index) {
    if (filling_ || index < 0 || index == current_) {
        return;
    }
    current_ = index;
    ShowCurrent();
}

void FormsPage::ShowCurrent() {
    filling_ = true;
    for (std::size_t i = 0; i < formLists_.size(); ++i) {
        SelectCode(formLists_[i], Current().*kFormListFields[i]);
    }
    filling_ = false;
    for (int r = 0; r < kShownLines; ++r) {
        FillRow(r);
    }
}

void FormsPage::FillRow(int r) {
    const auto line = static_cast<std::size_t>(r);
    Row& w = rows_[line];
    FormRecord& f = Current();
    filling_ = true;
    SelectCode(w.dataType, f.dataType[line]);
    SelectCode(w.inputSource, f.inputSource[line]);
    SelectCode(w.lookupField, f.indexField[line]);
    filling_ = false;
    // Through the edits' rules: a long prompt is cut, a Boolean line's maximum becomes 1.
    w.prompt->FillBytes(FieldText(f.prompt[line]));
    w.minLength->FillNumber(f.minLength[line]);
    w.maxLength->FillNumber(f.maxLength[line]);
    EnableRow(r);
}

void FormsPage::EnableRow(int r) {
    const auto line = static_cast<std::size_t>(r);
    const RowEnabling on = RowEnablingFor(Current().dataType[line]);
    Row& w = rows_[line];
    w.prompt->setEnabled(on.prompt);
    w.inputSource->setEnabled(on.inputSource);
    w.minLength->setEnabled(on.lengths);
    w.maxLength->setEnabled(on.lengths);
    w.lookupField->setEnabled(on.lookupField);
    w.advanced->setEnabled(on.advanced);
}

void FormsPage::OpenAdvanced(int r) {
    currentRow_ = r;
    AdvanceDialog dialog(Current(), current_ + 1, r, this);
    dialog.exec();
}

}  // namespace agk36::editor
