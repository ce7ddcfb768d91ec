/*
 * Builds the controls that edit one menu at a time and ties them to the working copy in copy_. The
 * constructor lays the controls out and connects them last; Read or Restore then sets copy_ and
 * current_ and calls ShowCurrent. The handlers look up Current() when they run, so one set of
 * connections serves whichever menu is selected, and edits go straight into the working copy.
 * current_ must therefore be right before a text is filled in, since filling runs the text rules,
 * which store into Current().
 */
#include "MenusPage.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QVBoxLayout>

#include "ControlRules.h"
#include "Controls.h"
#include "RuleEdit.h"
#include "template/FieldText.h"

namespace agk36::editor {

using namespace menus_id;

namespace {

// The three data flags, top to bottom.
struct DataFlagRow {
    int id;
    const char* label;
    // A pointer to member, so that one click handler can serve the flags of whichever menu is
    // current.
    Byte MenuRecord::*flag;
};
constexpr std::array<DataFlagRow, 3> kDataFlagRows = {{
    {kSaveTitle, QT_TRANSLATE_NOOP("agk36::editor::MenusPage", "保存菜单名称"),
     &MenuRecord::saveTitle},
    {kSaveItem, QT_TRANSLATE_NOOP("agk36::editor::MenusPage", "保存选择项目"),
     &MenuRecord::saveItem},
    {kPassDown, QT_TRANSLATE_NOOP("agk36::editor::MenusPage", "往下传递"), &MenuRecord::passDown},
}};

// The columns of the option rows, left to right.
enum OptionColumn { kNumberColumn, kTextColumn, kTargetColumn, kOptionColumnCount };
// Indexed by OptionColumn, so the order must match the enum. The number column holds plain labels
// without control ids, hence its 0.
constexpr std::array<RowColumn, kOptionColumnCount> kOptionColumns = {{
    {QT_TRANSLATE_NOOP("agk36::editor::MenusPage", "选项编号"), 0},
    {QT_TRANSLATE_NOOP("agk36::editor::MenusPage", "选项名称"), kFirstItemText},
    {QT_TRANSLATE_NOOP("agk36::editor::MenusPage", "下一项："), kFirstItemTarget},
}};

}  // namespace

MenusPage::MenusPage(EditorContext& context, QWidget* parent) : EditorPage(context, parent) {
    auto* page = new QVBoxLayout(this);
    page->addLayout(MakeMenuRow());
    page->addLayout(MakeNameAndFlags());
    page->addLayout(MakeOptionGrid());
    page->addStretch();
    // Needs the controls in place, and comes after the lists are built so that filling them cannot
    // call the handlers.
    Wire();
}

// Which menu, and where Esc leads.
QBoxLayout* MenusPage::MakeMenuRow() {
    auto* row = new QHBoxLayout;
    menuList_ = Named(MakeList(NumberedEntries(tr("菜单  "), kMenuCount), this), kMenu, {});
    row->addWidget(LabelFor(tr("菜单代号："), menuList_, this));
    row->addWidget(menuList_);
    row->addSpacing(24);
    escList_ = Named(MakeList(TargetEntries(), this), kEscTarget, {});
    row->addWidget(LabelFor(tr("按 Esc 返回："), escList_, this));
    row->addWidget(escList_);
    row->addStretch();
    return row;
}

// The name, and the data flags beside it.
QBoxLayout* MenusPage::MakeNameAndFlags() {
    auto* row = new QHBoxLayout;
    auto* nameBox = new QVBoxLayout;
    showTitle_ = Named(new QCheckBox(tr("显示菜单名称："), this), kShowTitle, tr("显示菜单名称"));
    title_ = Named(new RuleEdit(this), kTitle, tr("菜单名称"));
    title_->setMinimumWidth(150);
    nameBox->addWidget(showTitle_);
    nameBox->addWidget(title_);
    nameBox->addStretch();
    row->addLayout(nameBox);
    row->addSpacing(24);

    auto* data = new QGroupBox(tr("数据"), this);
    auto* dataLayout = new QVBoxLayout(data);
    // Row i of the table fills dataFlags_[i], which Wire and ShowCurrent go through later, so the
    // table and the array need the same length.
    for (std::size_t i = 0; i < kDataFlagRows.size(); ++i) {
        const DataFlagRow& r = kDataFlagRows[i];
        dataFlags_[i] = {Named(new QCheckBox(tr(r.label), data), r.id, tr(r.label)), r.flag};
        dataLayout->addWidget(dataFlags_[i].box);
    }
    row->addWidget(data);
    row->addStretch();
    return row;
}

// The options, one row each: its number, its name and where it leads.
QGridLayout* MenusPage::MakeOptionGrid() {
    auto* grid = new QGridLayout;
    grid->setHorizontalSpacing(8);
    grid->setVerticalSpacing(3);
    AddRowHeaders(grid, kOptionColumns, this);
    const QString textName = tr(kOptionColumns[kTextColumn].header);
    for (int k = 0; k < kMenuItemCount; ++k) {
        OptionRow& row = options_[static_cast<std::size_t>(k)];
        // The ids run on from the column's first: k = 0 gives text 601 and target 701, k = 9 gives
        // 610 and 710.
        row.text = Named(new RuleEdit(this), kOptionColumns[kTextColumn].firstId + k,
                         RowControlName(k, textName));
        row.text->setMinimumWidth(150);
        row.target =
            Named(MakeList(TargetEntries(), this), kOptionColumns[kTargetColumn].firstId + k,
                  RowControlName(k, tr("选项目标")));
        HiddenLabelFor(row.target->accessibleName(), row.target);
        grid->addWidget(new QLabel(RowNumber(k), this), k + 1, kNumberColumn, Qt::AlignCenter);
        grid->addWidget(row.text, k + 1, kTextColumn);
        grid->addWidget(row.target, k + 1, kTargetColumn);
    }
    // The empty column after the last one takes the spare width, so the option columns stay
    // together at the left.
    grid->setColumnStretch(kOptionColumnCount, 1);
    return grid;
}

void MenusPage::Wire() {
    connect(menuList_, &QComboBox::currentIndexChanged, this, [this](int i) {
        if (ChooseRecord(current_, i)) {
            ShowCurrent();
        }
    });
    connect(escList_, &QComboBox::currentIndexChanged, this,
            [this](int i) { ChooseCode(Current().escTarget, i); });
    title_->SetTextRule(kMenuTextLimit,
                        [this](const std::string& bytes) { SetFieldText(Current().title, bytes); });
    // clicked, unlike toggled, is not emitted by setChecked, so showing a record's flags cannot
    // flip them.
    connect(showTitle_, &QCheckBox::clicked, this, [this] {
        ShowChecked(showTitle_, FlipFlag(Current().showTitle));
        title_->setEnabled(TitleEditable(Current()));
    });
    // The box and the member pointer are captured by value, while the record is looked up at the
    // click.
    for (const Flag& f : dataFlags_) {
        connect(f.box, &QCheckBox::clicked, this,
                [this, f] { ShowChecked(f.box, FlipFlag(Current().*f.flag)); });
    }
    for (int k = 0; k < kMenuItemCount; ++k) {
        WireOption(k);
    }
}

void MenusPage::WireOption(int k) {
    // The handlers capture the option's index, not a reference to its record, so they follow a
    // later change of menu.
    const auto item = static_cast<std::size_t>(k);
    options_[item].text->SetTextRule(kMenuTextLimit, [this, item](const std::string& bytes) {
        SetFieldText(Current().itemText[item], bytes);
    });
    connect(options_[item].target, &QComboBox::currentIndexChanged, this,
            [this, item](int i) { ChooseCode(Current().itemTarget[item], i); });
}

// Starts again from the template at menu 0. ShowCurrent is called directly because a list whose
// index does not change emits no signal.
void MenusPage::Read() {
    copy_ = MenusWorkingCopy::From(Tmpl());
    current_ = 0;
    SelectCode(menuList_, 0);
    ShowCurrent();
}

std::any MenusPage::State() const {
    return WorkingState{copy_, current_};
}

// The records come from state but the selected menu from view, so the two may be snapshots of
// different moments. Both must hold a WorkingState, or any_cast throws std::bad_any_cast.
void MenusPage::Restore(const std::any& state, const std::any& view) {
    copy_ = std::any_cast<const WorkingState&>(state).copy;
    current_ = std::any_cast<const WorkingState&>(view).current;
    SelectCode(menuList_, current_);
    ShowCurrent();
}

void MenusPage::ShowTargetNames(const QStringList& entries) {
    RenameEntries(escList_, entries);
    for (const OptionRow& row : options_) {
        RenameEntries(row.target, entries);
    }
}

void MenusPage::ShowCurrent() {
    const MenuRecord& m = Current();
    SelectCode(escList_, m.escTarget);
    ShowChecked(showTitle_, m.showTitle != 0);
    for (const Flag& f : dataFlags_) {
        ShowChecked(f.box, m.*f.flag != 0);
    }
    // The edits fill through their rule, so a longer text a file brought in is cut at once.
    title_->FillBytes(FieldText(m.title));
    // Set here as well as on the click, since each menu has its own showTitle.
    title_->setEnabled(TitleEditable(m));
    for (std::size_t k = 0; k < options_.size(); ++k) {
        SelectCode(options_[k].target, m.itemTarget[k]);
        options_[k].text->FillBytes(FieldText(m.itemText[k]));
    }
}

}  // namespace agk36::editor
