#include "StartupPage.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

#include "Cp936Text.h"
#include "EditorFont.h"
#include "KeyboardWedgeDialog.h"
#include "SettingsWidgets.h"

namespace agk36::editor {

StartupPage::StartupPage(EditorContext& context, QWidget* parent) : EditorPage(context, parent) {
    setObjectName(QStringLiteral("STARTUPDLG"));
    setWindowTitle(tr("启动及其他"));
    setFont(EditorFont());
}

void StartupPage::Read() {
    if (logic_) {
        return;  // read once, when the page is made
    }
    logic_.emplace(Tmpl());

    auto* layout = new QGridLayout(this);

    // Left column: where the application starts, the separators and the password.
    auto* left = new QVBoxLayout;
    auto* startRow = new QHBoxLayout;
    auto* startLabel = new QLabel(tr("程序起始位置："), this);
    auto* startList = MakeSettingsList(700, startLabel->text(), {tr("窗体 1"), tr("菜单 1")},
                                       logic_->startItemSelection(), this);
    startLabel->setBuddy(startList);
    connect(startList, &QComboBox::activated, this,
            [this](int position) { logic_->ChooseStartItem(position); });
    startRow->addWidget(startLabel);
    startRow->addWidget(startList, 1);
    left->addLayout(startRow);
    left->addWidget(MakeSeparatorBox());
    left->addWidget(MakePasswordRow());

    auto* wedge = new QPushButton(tr("键盘接口设定"), this);
    NameControl(wedge, 201, wedge->text());
    connect(wedge, &QPushButton::clicked, this, [this] {
        // Writes into the template at its own OK.
        KeyboardWedgeDialog dialog(Tmpl(), this);
        dialog.exec();
    });
    left->addWidget(wedge, 0, Qt::AlignLeft);
    left->addWidget(MakeProtectionBox());
    left->addStretch();

    layout->addLayout(left, 0, 0);
    layout->addWidget(MakeSystemSettingsBox(), 0, 1);
}

QWidget* StartupPage::MakeSeparatorBox() {
    auto* box = new QGroupBox(this);
    auto* grid = new QGridLayout(box);

    auto* countLabel = new QLabel(tr("数据字段分隔符号："), box);
    auto* countList = MakeSettingsList(701, countLabel->text(),
                                       {tr("无"), QStringLiteral(" 1 "), QStringLiteral(" 2 ")},
                                       logic_->separatorCount(), box);
    countLabel->setBuddy(countList);
    connect(countList, &QComboBox::activated, this, [this](int count) {
        logic_->ChooseSeparatorCount(count);
        EnableSeparatorEdits();
    });
    grid->addWidget(countLabel, 0, 0, 1, 2);
    grid->addWidget(countList, 0, 2, 1, 2);

    auto* valueLabel = new QLabel(tr("数值："), box);
    auto* symbolLabel = new QLabel(tr("符号："), box);
    grid->addWidget(valueLabel, 1, 0);
    grid->addWidget(symbolLabel, 2, 0);
    for (int which = 0; which < 2; ++which) {
        const Byte separator = logic_->separator(which);
        auto* value =
            new QLineEdit(QString::fromStdString(StartupPageLogic::ValueText(separator)), box);
        NameControl(value, 601 + which, valueLabel->text());
        auto* symbol = new QLineEdit(FromCp936(StartupPageLogic::SymbolText(separator)), box);
        NameControl(symbol, 603 + which, symbolLabel->text());
        value->setMaximumWidth(DialogUnitSize(font(), 30, 0).width());
        symbol->setMaximumWidth(DialogUnitSize(font(), 30, 0).width());
        // Only what the user types reaches the page; the echo into the other edit does not
        // come back.
        connect(value, &QLineEdit::textEdited, this, [this, which](const QString& text) {
            ShowSeparatorEcho(which, logic_->TypeValue(which, text.toStdString()));
        });
        connect(symbol, &QLineEdit::textEdited, this, [this, which](const QString& text) {
            ShowSeparatorEcho(which, logic_->TypeSymbol(which, EncodeCp936(text)));
        });
        valueEdits_[which] = value;
        symbolEdits_[which] = symbol;
        grid->addWidget(value, 1, 1 + which);
        grid->addWidget(symbol, 2, 1 + which);
    }
    valueLabel->setBuddy(valueEdits_[0]);
    symbolLabel->setBuddy(symbolEdits_[0]);

    symbolRefused_ = new QLabel(tr("分隔符号只能是单字节字符"), box);
    symbolRefused_->setObjectName(QStringLiteral("symbolRefused"));
    symbolRefused_->setStyleSheet(QStringLiteral("color: #b00000"));
    symbolRefused_->setWordWrap(true);
    symbolRefused_->hide();
    grid->addWidget(symbolRefused_, 3, 0, 1, 4);

    EnableSeparatorEdits();
    return box;
}

QWidget* StartupPage::MakePasswordRow() {
    auto* row = new QWidget(this);
    auto* grid = new QGridLayout(row);
    grid->setContentsMargins(0, 0, 0, 0);
    auto* label = new QLabel(tr("检查安全密码 (10 位数以内)："), row);
    password_ = new QLineEdit(
        FromCp936(StartupPageLogic::PasswordBytes(Tmpl().blocks.securityPassword)), row);
    NameControl(password_, 605, label->text());
    label->setBuddy(password_);
    // Someone may be looking over the shoulder: dots unless the user asks to see it.
    password_->setEchoMode(QLineEdit::Password);
    auto* reveal = new QCheckBox(tr("显示密码"), row);
    reveal->setObjectName(QStringLiteral("revealPassword"));
    reveal->setAccessibleName(reveal->text());
    connect(reveal, &QCheckBox::toggled, this, [this](bool on) {
        password_->setEchoMode(on ? QLineEdit::Normal : QLineEdit::Password);
    });
    connect(password_, &QLineEdit::textEdited, this, [this](const QString& text) {
        passwordTyped_ = true;
        // Cut after 10 bytes, never inside a double-byte character.
        const auto bytes = EncodeCp936(text);
        std::string kept = bytes ? *bytes : std::string();
        if (!bytes) {
            // A character code page 936 lacks cannot be kept: drop such characters.
            for (const QChar c : text) {
                if (auto one = EncodeCp936(QString(c))) {
                    kept += *one;
                }
            }
        }
        const std::string cut = StartupPageLogic::CutPassword(kept);
        if (!bytes || cut.size() != bytes->size()) {
            const int cursor = password_->cursorPosition();
            password_->setText(FromCp936(cut));
            password_->setCursorPosition(std::min(cursor, int(password_->text().size())));
        }
    });
    grid->addWidget(label, 0, 0, 1, 2);
    grid->addWidget(password_, 1, 0);
    grid->addWidget(reveal, 1, 1);
    return row;
}

QWidget* StartupPage::MakeProtectionBox() {
    auto* box = new QGroupBox(tr("检查安全密码的项目"), this);
    auto* grid = new QGridLayout(box);
    const QString labels[6] = {tr("系统设定"),     tr("编辑数据"),     tr("删除数据"),
                               tr("设定日期时间"), tr("下载系统程序"), tr("下载索引文件")};
    for (int i = 0; i < 6; ++i) {
        auto* check = new QCheckBox(labels[i], box);
        NameControl(check, 101 + i, labels[i]);
        check->setChecked(logic_->Protected(i));
        connect(check, &QCheckBox::clicked, this, [this, check, i] {
            logic_->ToggleProtected(i);
            check->setChecked(logic_->Protected(i));
        });
        grid->addWidget(check, i / 2, i % 2);
    }
    return box;
}

QWidget* StartupPage::MakeSystemSettingsBox() {
    auto* box = new QGroupBox(tr("检查安全密码项目和系统设定初始值"), this);
    auto* grid = new QGridLayout(box);
    const QString labels[kSystemSettingCount] = {tr("设定上传端口"), tr("设定下载端口"),
                                                 tr("设定传输速度"), tr("设定屏幕背光"),
                                                 tr("设定删除数据"), tr("数据笔数提示")};
    const QStringList ports = {QStringLiteral("RS-232 / Cradle"), tr("红外线传输座"),
                               tr("标准 IrDA"), QStringLiteral("Keyboard Wedge")};
    const QStringList entries[kSystemSettingCount] = {
        ports,
        ports.mid(0, 3),
        {QStringLiteral("115200 bps"), QStringLiteral("57600 bps"), QStringLiteral("38400 bps"),
         QStringLiteral("19200 bps"), QStringLiteral("9600 bps")},
        {tr("关闭"), tr("打开")},
        {tr("手动"), tr("自动")},
        {tr("是"), tr("否")},
    };
    for (int i = 0; i < kSystemSettingCount; ++i) {
        auto* check = new QCheckBox(labels[i], box);
        NameControl(check, 107 + i, labels[i]);
        check->setChecked(logic_->SettingProtected(i));
        connect(check, &QCheckBox::clicked, this, [this, check, i] {
            logic_->ToggleSettingProtected(i);
            check->setChecked(logic_->SettingProtected(i));
        });
        auto* list =
            MakeSettingsList(702 + i, labels[i], entries[i], logic_->SettingSelection(i), box);
        connect(list, &QComboBox::activated, this,
                [this, i](int position) { logic_->ChooseSetting(i, position); });
        grid->addWidget(check, i, 0);
        grid->addWidget(list, i, 1);
    }
    grid->setRowStretch(kSystemSettingCount, 1);
    return box;
}

void StartupPage::ShowSeparatorEcho(int which, const SeparatorEcho& echo) {
    if (echo.valueText) {
        valueEdits_[which]->setText(QString::fromStdString(*echo.valueText));
    }
    if (echo.symbolText) {
        symbolEdits_[which]->setText(FromCp936(*echo.symbolText));
    }
    symbolRefused_->setVisible(echo.refused);
}

void StartupPage::EnableSeparatorEdits() {
    for (int which = 0; which < 2; ++which) {
        valueEdits_[which]->setEnabled(logic_->SeparatorEnabled(which));
        symbolEdits_[which]->setEnabled(logic_->SeparatorEnabled(which));
    }
}

void StartupPage::Store() {
    if (!logic_) {
        return;
    }
    std::optional<std::string> password;
    if (passwordTyped_) {
        password = EncodeCp936(password_->text()).value_or(std::string());
    }
    logic_->Apply(Tmpl(), password);
}

}  // namespace agk36::editor
