/*
 * Edits the template's forms on a working copy, forms_, of which one record at a time, picked by
 * current_, is on screen. The constructor builds the controls and then connects them; Read loads
 * the copy, ShowCurrent and FillLine bring the chosen record into the controls, and the handlers
 * set up in Wire and WireLine write each change into that record. Handlers ask for Current() when
 * they run, so one set of controls and connections serves every form. The template gets the result
 * when Store hands the copy to ApplyForms. State and Restore carry the copy out and back for the
 * sheet's undo steps.
 */
#include "FormsPage.h"

#include <QComboBox>
#include <QGridLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

#include "AdvanceDialog.h"
#include "ChoiceEntries.h"
#include "ControlRules.h"
#include "Controls.h"
#include "FormsPageRules.h"
#include "RuleEdit.h"
#include "template/FieldText.h"

namespace agk36::editor {

using namespace forms_id;

namespace {

// The form's own lists, 751 to 756: their labels and the fields they choose.
struct FormListRow {
    // Only marked for translation here; MakeFormLists passes it through tr() when the label is
    // made.
    const char* label;
    // A pointer to member, so that one loop can show the six fields and one handler body can write
    // them, each on whichever record is current.
    Byte FormRecord::*field;
};
// The order is shared: entry i here goes with list i of FormListEntries and with identifier
// kEscTarget + i, and ShowTargetNames expects the two target lists at 0 and 1. A row moved here
// must be moved there too.
constexpr std::array<FormListRow, kFormListCount> kFormListRows = {{
    {QT_TRANSLATE_NOOP("agk36::editor::FormsPage", "按 Esc 返回："), &FormRecord::escTarget},
    {QT_TRANSLATE_NOOP("agk36::editor::FormsPage", "下 一 项："), &FormRecord::nextTarget},
    {QT_TRANSLATE_NOOP("agk36::editor::FormsPage", "日期戳记："), &FormRecord::dateStamp},
    {QT_TRANSLATE_NOOP("agk36::editor::FormsPage", "时间戳记："), &FormRecord::timeStamp},
    {QT_TRANSLATE_NOOP("agk36::editor::FormsPage", "索引文件："), &FormRecord::lookupFile},
    {QT_TRANSLATE_NOOP("agk36::editor::FormsPage", "数    据："), &FormRecord::dataAction},
}};
// In reading order the first two stand under the form's list, the others in a second column.
constexpr int kLeftFormLists = 2;

// The columns of the line grid, left to right. Line r's control in a column has the column's
// first identifier + r and is named "#n " and the header (n = r + 1).
enum LineColumn {
    // The values serve both as grid columns and as indexes into kLineColumns and the cells of
    // MakeLineGrid, so all three must keep one order.
    kNumberColumn,
    kDataTypeColumn,
    kPromptColumn,
    kInputSourceColumn,
    kMinLengthColumn,
    kMaxLengthColumn,
    kLookupFieldColumn,
    kAdvancedColumn,
    kLineColumnCount
};
// The number column has 0 as its first identifier because its cells are plain labels, which
// MakeLineGrid creates without an identifier.
constexpr std::array<RowColumn, kLineColumnCount> kLineColumns = {{
    {QT_TRANSLATE_NOOP("agk36::editor::FormsPage", "行  "), 0},
    {QT_TRANSLATE_NOOP("agk36::editor::FormsPage", "数据类型"), kFirstDataType},
    {QT_TRANSLATE_NOOP("agk36::editor::FormsPage", "提  示"), kFirstPrompt},
    {QT_TRANSLATE_NOOP("agk36::editor::FormsPage", "输入来源"), kFirstInputSource},
    {QT_TRANSLATE_NOOP("agk36::editor::FormsPage", "最小长度"), kFirstMinLength},
    {QT_TRANSLATE_NOOP("agk36::editor::FormsPage", "最大长度"), kFirstMaxLength},
    {QT_TRANSLATE_NOOP("agk36::editor::FormsPage", "索  引"), kFirstLookupField},
    {QT_TRANSLATE_NOOP("agk36::editor::FormsPage", "数据属性"), kFirstAdvanced},
}};

// Returns the entries in the order of kFormListRows. The position of an entry is what ChooseCode
// receives, so entries can't be reordered freely. In the date list 1 to 6 have the plus in front
// and 7 to 12 the same formats with it behind: "+yyyy/mm/dd" is 1 and "yyyy/mm/dd+" is 7. The time
// list does the same with 1 to 4 and 5 to 8.
std::array<QStringList, kFormListCount> FormListEntries() {
    return {
        TargetEntries(),
        TargetEntries(),
        {FormsPage::tr("无"), "+yyyy/mm/dd", "+mm/dd/yyyy", "+dd/mm/yyyy", "+yyyymmdd", "+mmddyyyy",
         "+ddmmyyyy", "yyyy/mm/dd+", "mm/dd/yyyy+", "dd/mm/yyyy+", "yyyymmdd+", "mmddyyyy+",
         "ddmmyyyy+"},
        {FormsPage::tr("无"), "+hh:mm:ss", "+hh:mm", "+hhmmss", "+hhmm", "hh:mm:ss+", "hh:mm+",
         "hhmmss+", "hhmm+"},
        ChoiceEntries(kLookupFileChoices),
        ChoiceEntries(kDataActionChoices),
    };
}

QStringList DataTypeEntries() {
    return ChoiceEntries(kDataTypeChoices);
}

QStringList InputSourceEntries() {
    return ChoiceEntries(kInputSourceChoices);
}

// Builds 25 entries: position 0 for none, then three blocks of eight, plain at 1 to 8, "-" at 9 to
// 16 and "+" at 17 to 24. The third "-" entry is thus at 1 + 8 + 2 = 11.
QStringList LookupFieldEntries() {
    QStringList entries{FormsPage::tr("无")};
    entries << NumberedEntries(FormsPage::tr("字段 "), 8);
    entries << NumberedEntries(FormsPage::tr("-字段 "), 8);
    entries << NumberedEntries(FormsPage::tr("+字段 "), 8);
    return entries;
}

}  // namespace

// Wire comes last because it connects controls that the two Make calls create; filling the lists
// before that also keeps their first index changes from reaching the handlers. No template data is
// shown until Read runs.
FormsPage::FormsPage(EditorContext& context, QWidget* parent) : EditorPage(context, parent) {
    auto* page = new QVBoxLayout(this);
    page->addLayout(MakeFormLists());
    page->addSpacing(8);
    page->addLayout(MakeLineGrid());
    page->addStretch();
    Wire();
}

// The form and its own settings, in two columns.
QGridLayout* FormsPage::MakeFormLists() {
    auto* top = new QGridLayout;
    top->setHorizontalSpacing(8);
    formList_ = Named(MakeList(NumberedEntries(tr("窗体  "), kFormCount), this), kForm, {});
    const std::array<QStringList, kFormListCount> entries = FormListEntries();
    for (int i = 0; i < kFormListCount; ++i) {
        formLists_[static_cast<std::size_t>(i)] =
            Named(MakeList(entries[static_cast<std::size_t>(i)], this), kEscTarget + i, {});
    }
    // Reading order: the left column (form, Esc, next), then the right one (stamps, lookup, data).
    top->addWidget(LabelFor(tr("窗体代号："), formList_, this), 0, 0);
    top->addWidget(formList_, 0, 1);
    // Lists 0 and 1 go to rows 1 and 2 on the left, below the form's list in row 0. Lists 2 to 5
    // go to rows 0 to 3 on the right, so list 2 stands beside the form's list.
    for (int i = 0; i < kFormListCount; ++i) {
        const bool left = i < kLeftFormLists;
        const int row = left ? i + 1 : i - kLeftFormLists;
        const int column = left ? 0 : 3;
        QComboBox* list = formLists_[static_cast<std::size_t>(i)];
        top->addWidget(LabelFor(tr(kFormListRows[static_cast<std::size_t>(i)].label), list, this),
                       row, column);
        top->addWidget(list, row, column + 1);
    }
    // Column 2 holds no widget and is the gap between the two halves; the empty column 5 takes the
    // spare width, so the lists don't spread out.
    top->setColumnMinimumWidth(2, 24);
    top->setColumnStretch(5, 1);
    return top;
}

// The lines, one row each, under the column headers.
QGridLayout* FormsPage::MakeLineGrid() {
    auto* grid = new QGridLayout;
    grid->setHorizontalSpacing(6);
    grid->setVerticalSpacing(4);
    AddRowHeaders(grid, kLineColumns, this, Qt::AlignCenter);
    for (int r = 0; r < kShownLines; ++r) {
        const Line line = MakeLine(r);
        lines_[static_cast<std::size_t>(r)] = line;
        // The cells must stand in the order of LineColumn, since the index c is also the grid
        // column.
        const std::array<QWidget*, kLineColumnCount> cells = {new QLabel(RowNumber(r), this),
                                                              line.dataType,
                                                              line.prompt,
                                                              line.inputSource,
                                                              line.minLength,
                                                              line.maxLength,
                                                              line.lookupField,
                                                              line.advanced};
        // Grid row 0 holds the headers, hence r + 1. An empty alignment lets a control fill its
        // cell, while the number is centred.
        for (int c = 0; c < kLineColumnCount; ++c) {
            grid->addWidget(cells[static_cast<std::size_t>(c)], r + 1, c,
                            c == kNumberColumn ? Qt::AlignCenter : Qt::Alignment());
        }
    }
    grid->setColumnStretch(kPromptColumn, 1);
    return grid;
}

// Line r's controls, named after their column headers.
FormsPage::Line FormsPage::MakeLine(int r) {
    const auto id = [r](LineColumn c) {
        return kLineColumns[static_cast<std::size_t>(c)].firstId + r;
    };
    const auto name = [r](LineColumn c) {
        return RowControlName(r, tr(kLineColumns[static_cast<std::size_t>(c)].header));
    };
    Line line{};
    line.dataType =
        Named(MakeList(DataTypeEntries(), this), id(kDataTypeColumn), name(kDataTypeColumn));
    line.prompt = Named(new RuleEdit(this), id(kPromptColumn), name(kPromptColumn));
    line.prompt->setMinimumWidth(140);
    line.inputSource = Named(MakeList(InputSourceEntries(), this), id(kInputSourceColumn),
                             name(kInputSourceColumn));
    line.minLength = Named(new RuleEdit(this), id(kMinLengthColumn), name(kMinLengthColumn));
    line.maxLength = Named(new RuleEdit(this), id(kMaxLengthColumn), name(kMaxLengthColumn));
    NarrowNumberEdit(line.minLength, 56);
    NarrowNumberEdit(line.maxLength, 56);
    line.lookupField = Named(MakeList(LookupFieldEntries(), this), id(kLookupFieldColumn),
                             name(kLookupFieldColumn));
    // Runs after Named, as the hidden label takes its text from the list's accessible name.
    for (QComboBox* list : {line.dataType, line.inputSource, line.lookupField}) {
        HiddenLabelFor(list->accessibleName(), list);
    }
    const QString advanced = tr("高级...");
    // The button's own caption is added to its name, after the line number and the column header.
    line.advanced = Named(new QPushButton(advanced, this), id(kAdvancedColumn),
                          name(kAdvancedColumn) + QLatin1Char(' ') + advanced);
    return line;
}

void FormsPage::Wire() {
    // The controls are refilled only when ChooseRecord reports true.
    connect(formList_, &QComboBox::currentIndexChanged, this, [this](int i) {
        if (ChooseRecord(current_, i)) {
            ShowCurrent();
        }
    });
    for (std::size_t i = 0; i < formLists_.size(); ++i) {
        // The index is captured by value, and the record is looked up at each change, so the
        // handler stays right after a switch to another form.
        connect(formLists_[i], &QComboBox::currentIndexChanged, this, [this, i](int position) {
            ChooseCode(Current().*kFormListRows[i].field, position);
        });
    }
    for (int r = 0; r < kShownLines; ++r) {
        WireLine(r);
    }
}

void FormsPage::WireLine(int r) {
    const auto line = static_cast<std::size_t>(r);
    const Line& w = lines_[line];
    // The code is stored first because EnableLine reads the data type from the record, not from
    // the list.
    connect(w.dataType, &QComboBox::currentIndexChanged, this, [this, r, line](int i) {
        ChooseCode(Current().dataType[line], i);
        EnableLine(r);
    });
    w.prompt->SetTextRule(kPromptLimit, [this, line](const std::string& bytes) {
        SetFieldText(Current().prompt[line], bytes);
    });
    connect(w.inputSource, &QComboBox::currentIndexChanged, this,
            [this, line](int i) { ChooseCode(Current().inputSource[line], i); });
    const QString range = tr("0 到 50");
    // The last function gives the edit the value now stored for the line, read at the time of the
    // call.
    w.minLength->SetNumberRule(
        [](const std::string& text) { return ReadNumberEdit(text, kLengthRule); },
        [this, line](Byte v) { Current().minLength[line] = v; }, range,
        [this, line] { return Current().minLength[line]; });
    // The accepted maximum depends on the line's data type, so the type is looked up at each
    // reading rather than fixed when the rule is set.
    w.maxLength->SetNumberRule(
        [this, line](const std::string& text) {
            return ReadMaxLength(text, Current().dataType[line]);
        },
        [this, line](Byte v) { Current().maxLength[line] = v; }, range,
        [this, line] { return Current().maxLength[line]; });
    connect(w.lookupField, &QComboBox::currentIndexChanged, this,
            [this, line](int i) { ChooseCode(Current().indexField[line], i); });
    connect(w.advanced, &QPushButton::clicked, this, [this, r] { OpenAdvanced(r); });
}

// Drops whatever the working copy held and starts at the first form. ShowCurrent is called
// directly because selecting entry 0 in a list already at 0 emits no signal, and the other
// controls would keep their old contents.
void FormsPage::Read() {
    forms_ = Tmpl().blocks.forms;
    current_ = 0;
    SelectCode(formList_, 0);
    ShowCurrent();
}

// ApplyForms returns a system menu count, which is passed on to the owner's callback if one is
// set.
void FormsPage::Store() {
    const int systemMenuCount = ApplyForms(Tmpl(), forms_);
    if (Context().formsApplied) {
        Context().formsApplied(systemMenuCount);
    }
}

// The std::any holds a WorkingState of its own, with all the forms and not just the one on screen.
std::any FormsPage::State() const {
    return WorkingState{forms_, current_};
}

// The data comes from one snapshot and the form to show from the other. With state taken at
// current 1 and view at current 4, the forms return to their values in state while the fifth form
// is shown. Both arguments must hold a WorkingState; an empty std::any makes the cast throw.
void FormsPage::Restore(const std::any& state, const std::any& view) {
    forms_ = std::any_cast<const WorkingState&>(state).forms;
    current_ = std::any_cast<const WorkingState&>(view).current;
    SelectCode(formList_, current_);
    ShowCurrent();
}

void FormsPage::ShowTargetNames(const QStringList& entries) {
    RenameEntries(formLists_[0], entries);  // Esc
    RenameEntries(formLists_[1], entries);  // next
}

// current_ and forms_ must be set before this call, since a handler triggered by the filling
// writes to Current().
void FormsPage::ShowCurrent() {
    for (std::size_t i = 0; i < formLists_.size(); ++i) {
        SelectCode(formLists_[i], Current().*kFormListRows[i].field);
    }
    for (int r = 0; r < kShownLines; ++r) {
        FillLine(r);
    }
}

// Ends with EnableLine because a data type equal to the one already selected triggers no change
// handler, and the line's enabling has to be right in that case too.
void FormsPage::FillLine(int r) {
    const auto line = static_cast<std::size_t>(r);
    const Line& w = lines_[line];
    const FormRecord& f = Current();
    SelectCode(w.dataType, f.dataType[line]);
    SelectCode(w.inputSource, f.inputSource[line]);
    SelectCode(w.lookupField, f.indexField[line]);
    // Through the edits' rules: a long prompt is cut, a Boolean line's maximum becomes 1.
    w.prompt->FillBytes(FieldText(f.prompt[line]));
    w.minLength->FillNumber(f.minLength[line]);
    w.maxLength->FillNumber(f.maxLength[line]);
    EnableLine(r);
}

// Derives the enabling from the stored data type alone; both length edits share one flag.
// Disabling a control here leaves its value in the record untouched.
void FormsPage::EnableLine(int r) {
    const auto line = static_cast<std::size_t>(r);
    const RowEnabling on = RowEnablingFor(Current().dataType[line]);
    const Line& w = lines_[line];
    w.prompt->setEnabled(on.prompt);
    w.inputSource->setEnabled(on.inputSource);
    w.minLength->setEnabled(on.lengths);
    w.maxLength->setEnabled(on.lengths);
    w.lookupField->setEnabled(on.lookupField);
    w.advanced->setEnabled(on.advanced);
}

// The form number is passed counting from 1, the line from 0: the third line of the first form
// gives 1 and 2. exec blocks until the dialog closes; its result isn't used and the page isn't
// refilled afterwards.
void FormsPage::OpenAdvanced(int r) {
    AdvanceDialog dialog(Current(), current_ + 1, r, this);
    dialog.exec();
}

}  // namespace agk36::editor
