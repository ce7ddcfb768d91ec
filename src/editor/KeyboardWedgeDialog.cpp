#include "KeyboardWedgeDialog.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

#include "EditorFont.h"
#include "SettingsWidgets.h"

namespace agk36::editor {

KeyboardWedgeDialog::KeyboardWedgeDialog(Template& t, QWidget* owner)
    : QDialog(owner), template_(t), logic_(t) {
    setObjectName(QStringLiteral("KeyboardWedgeDlg"));
    setWindowTitle(tr("键盘接口设定"));
    setFont(EditorFont());

    auto* layout = new QVBoxLayout(this);
    auto* grid = new QGridLayout;

    QStringList types;
    for (const char* type : kKeyboardTypeNames) {
        types << QString::fromLatin1(type);
    }
    auto* typeLabel = new QLabel(tr("键盘/终端 类型"), this);
    auto* typeList =
        MakeSettingsList(701, typeLabel->text(), types, logic_.keyboardTypeSelection(), this);
    typeLabel->setBuddy(typeList);
    connect(typeList, &QComboBox::activated, this,
            [this](int position) { logic_.ChooseKeyboardType(position); });
    grid->addWidget(typeLabel, 0, 0);
    grid->addWidget(typeList, 0, 1, 1, 2);

    // The two number edits: anything but a number turns into 0 at once.
    const auto addNumberEdit = [&](int row, int id, const QString& label, const QString& unit,
                                   const std::string& text) {
        auto* caption = new QLabel(label, this);
        auto* edit = new QLineEdit(QString::fromStdString(text), this);
        NameControl(edit, id, label);
        caption->setBuddy(edit);
        connect(edit, &QLineEdit::textEdited, this, [edit](const QString& typed) {
            if (auto shown = KeyboardWedgeLogic::EchoNumberEdit(typed.toStdString())) {
                edit->setText(QString::fromStdString(*shown));
            }
        });
        grid->addWidget(caption, row, 0);
        grid->addWidget(edit, row, 1);
        grid->addWidget(new QLabel(unit, this), row, 2);
        return edit;
    };
    charDelay_ =
        addNumberEdit(1, 601, tr("字符传输间隔"), tr("(0 ~ 255 ms)"), logic_.charDelayText());
    timeout_ = addNumberEdit(2, 602, tr("传输超时时间"), tr("(0 ~ 255 sec)"), logic_.timeoutText());
    layout->addLayout(grid);

    auto* newline = new QCheckBox(tr("纪录尾部添加换行符"), this);
    NameControl(newline, 102, newline->text());
    newline->setChecked(logic_.appendNewline());
    connect(newline, &QCheckBox::toggled, this, [this](bool on) { logic_.SetAppendNewline(on); });
    layout->addWidget(newline);

    auto* capsBox = new QGroupBox(tr("Caps Lock状态"), this);
    auto* capsLayout = new QHBoxLayout(capsBox);
    auto* caps = new QButtonGroup(this);
    const std::pair<int, QString> capsButtons[] = {
        {407, tr("自动检测")}, {408, tr("固定大写")}, {409, tr("默认设定")}};
    for (int i = 0; i < 3; ++i) {
        auto* radio = new QRadioButton(capsButtons[i].second, capsBox);
        NameControl(radio, capsButtons[i].first, capsButtons[i].second);
        radio->setChecked(logic_.capsLock() == i);
        caps->addButton(radio, i);
        capsLayout->addWidget(radio);
    }
    connect(caps, &QButtonGroup::idClicked, this,
            [this](int state) { logic_.ChooseCapsLock(static_cast<CapsLockState>(state)); });
    layout->addWidget(capsBox);

    AddOkCancelRow(this, layout);
}

void KeyboardWedgeDialog::accept() {
    logic_.Apply(template_, charDelay_->text().toStdString(), timeout_->text().toStdString());
    QDialog::accept();
}

}  // namespace agk36::editor
