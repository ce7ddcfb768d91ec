/*
 * Lays out the wedge settings and passes each user action to logic_, which took its values from
 * the template when the dialog was constructed. List, check box and radio buttons update logic_ as
 * they are clicked, whereas the two number edits keep their text until accept() hands it over.
 * Only accept() writes to the template, so closing the dialog any other way drops the choices.
 */
#include "KeyboardWedgeDialog.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QRadioButton>
#include <QVBoxLayout>

#include "ControlHelp.h"
#include "Controls.h"
#include "EditorFont.h"
#include "RuleEdit.h"

namespace agk36::editor {

using namespace wedge_id;

KeyboardWedgeDialog::KeyboardWedgeDialog(Template& t, QWidget* owner)
    : QDialog(owner), template_(t), logic_(t) {
    setObjectName(QStringLiteral("KeyboardWedgeDlg"));
    setWindowTitle(tr("键盘接口设定"));
    setFont(EditorFont());

    auto* layout = new QVBoxLayout(this);
    layout->addLayout(MakeTypeAndNumbers());
    layout->addWidget(MakeNewlineBox());
    layout->addWidget(MakeCapsLockBox());
    layout->addStretch();
    AddOkCancelRow(this, layout);
    ApplyHelp(this);
}

// The type to imitate, and the two number edits below it.
QGridLayout* KeyboardWedgeDialog::MakeTypeAndNumbers() {
    auto* grid = new QGridLayout;
    QStringList types;
    for (const char* type : kKeyboardTypeNames) {
        types << QString::fromLatin1(type);
    }
    auto* typeList = Named(MakeList(types, this), kKeyboardType, {});
    SelectCode(typeList, logic_.keyboardTypeSelection());
    // Connected after the stored code is selected, so that showing it does not count as a choice
    // by the user; logic_ treats a chosen type differently from one that was merely read.
    connect(typeList, &QComboBox::currentIndexChanged, this,
            [this](int position) { logic_.ChooseKeyboardType(position); });
    grid->addWidget(LabelFor(tr("键盘/终端 类型"), typeList, this), 0, 0);
    grid->addWidget(typeList, 0, 1, 1, 2);
    charDelay_ = AddNumberRow(grid, 1, kCharDelay, tr("字符传输间隔"), tr("(0 ~ 255 ms)"),
                              logic_.charDelayText());
    timeout_ = AddNumberRow(grid, 2, kTimeout, tr("传输超时时间"), tr("(0 ~ 255 sec)"),
                            logic_.timeoutText());
    return grid;
}

// A number edit, read at OK: anything but a number turns into 0 at once.
RuleEdit* KeyboardWedgeDialog::AddNumberRow(QGridLayout* grid, int row, int id,
                                            const QString& label, const QString& unit,
                                            const std::string& text) {
    auto* edit = Named(new RuleEdit(this), id, {});
    edit->Show(QString::fromStdString(text));
    // The lambda caps large numbers, so 300 counts as 255, the same limit that applies when the
    // text is read at OK. The comparison is made in unsigned long, before the cast to int could
    // change a large value.
    edit->SetNumberEchoRule(&KeyboardWedgeLogic::EchoNumberEdit, tr("0 到 255"),
                            [](unsigned long v) { return static_cast<int>(std::min(v, 255UL)); });
    grid->addWidget(LabelFor(label, edit, this), row, 0);
    grid->addWidget(edit, row, 1);
    grid->addWidget(new QLabel(unit, this), row, 2);
    return edit;
}

QWidget* KeyboardWedgeDialog::MakeNewlineBox() {
    const QString label = tr("纪录尾部添加换行符");
    auto* newline = Named(new QCheckBox(label, this), kAppendNewline, label);
    ShowChecked(newline, logic_.appendNewline());
    // The clicked signal comes from user action, not from setting the box in code.
    connect(newline, &QCheckBox::clicked, this, [this](bool on) { logic_.SetAppendNewline(on); });
    return newline;
}

QGroupBox* KeyboardWedgeDialog::MakeCapsLockBox() {
    auto* box = new QGroupBox(tr("Caps Lock状态"), this);
    auto* row = new QHBoxLayout(box);
    auto* group = new QButtonGroup(this);
    const QString labels[] = {tr("自动检测"), tr("固定大写"), tr("默认设定")};
    for (int i = 0; i < 3; ++i) {
        // The loop index serves three purposes: the offset of the control's identifier, the
        // button's id in the group and the CapsLockState value. The labels must therefore stay in
        // the order of that enum, or the cast in the idClicked handler picks the wrong state.
        auto* radio = Named(new QRadioButton(labels[i], box), kFirstCapsLock + i, labels[i]);
        ShowChecked(radio, logic_.capsLock() == i);
        group->addButton(radio, i);
        row->addWidget(radio);
    }
    connect(group, &QButtonGroup::idClicked, this,
            [this](int state) { logic_.ChooseCapsLock(static_cast<CapsLockState>(state)); });
    return box;
}

// The template is written before the base class closes the dialog, so a caller that sees the
// accepted result finds the new settings in place.
void KeyboardWedgeDialog::accept() {
    logic_.Apply(template_, charDelay_->text().toStdString(), timeout_->text().toStdString());
    QDialog::accept();
}

}  // namespace agk36::editor
