/*
 * Shows the start-up settings and passes what the user changes to a StartupPageLogic, which holds
 * the working copy until StoreInto writes it to a template. The constructor builds the widgets and
 * then connects them; Read fills logic_ afterwards, and the handlers rely on it being there. The
 * password is the exception: its text lives in the edit, with passwordTyped_ telling whether it is
 * to be stored. State and Restore carry the logic, the password text and that flag together.
 */
#include "StartupPage.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

#include "ChoiceEntries.h"
#include "Controls.h"
#include "Cp936Text.h"
#include "EditorFont.h"
#include "KeyboardWedgeDialog.h"
#include "RuleEdit.h"

namespace agk36::editor {

using namespace startup_id;

StartupPage::StartupPage(EditorContext& context, QWidget* parent) : EditorPage(context, parent) {
    setObjectName(QStringLiteral("STARTUPDLG"));
    setWindowTitle(tr("启动及其他"));
    setFont(EditorFont());

    // Left column: where the application starts, the separators, the password, the keyboard
    // wedge and the protected functions; right column: the system settings.
    auto* left = new QVBoxLayout;
    // The Make functions also set the member pointers that Wire and ShowLogic use later.
    left->addLayout(MakeStartRow());
    left->addWidget(MakeSeparatorBox());
    left->addWidget(MakePasswordRow());
    wedge_ = Named(new QPushButton(tr("键盘接口设定"), this), kKeyboardWedge, tr("键盘接口设定"));
    left->addWidget(wedge_, 0, Qt::AlignLeft);
    left->addWidget(MakeProtectionBox());
    left->addStretch();
    auto* layout = new QGridLayout(this);
    layout->addLayout(left, 0, 0);
    layout->addWidget(MakeSystemSettingsBox(), 0, 1);
    // Wiring comes last because it needs the widgets to exist, and because filling the lists
    // earlier then reaches no handler while logic_ is still empty.
    Wire();
}

QBoxLayout* StartupPage::MakeStartRow() {
    auto* row = new QHBoxLayout;
    startList_ = Named(MakeList({tr("窗体 1"), tr("菜单 1")}, this), kStartItem, {});
    row->addWidget(LabelFor(tr("程序起始位置："), startList_, this));
    row->addWidget(startList_, 1);
    return row;
}

QWidget* StartupPage::MakeSeparatorBox() {
    auto* box = new QGroupBox(this);
    auto* grid = new QGridLayout(box);
    // The list position is itself the number of separators, 0 to 2, so the handler can pass it on
    // as the count without a table.
    separatorCount_ = Named(MakeList({tr("无"), QStringLiteral(" 1 "), QStringLiteral(" 2 ")}, box),
                            kSeparatorCount, {});
    grid->addWidget(LabelFor(tr("数据字段分隔符号："), separatorCount_, box), 0, 0, 1, 2);
    grid->addWidget(separatorCount_, 0, 2, 1, 2);

    const QString valueLabel = tr("数值：");
    const QString symbolLabel = tr("符号：");
    // Just the width is wanted here, so the height is given as 0 units.
    const int width = DialogUnitSize(font(), 30, 0).width();
    // Column 0 is left for the labels; separator 0 goes to column 1 with identifiers 601 and 603,
    // separator 1 to column 2 with 602 and 604.
    for (int which = 0; which < 2; ++which) {
        auto* value = Named(new RuleEdit(box), kFirstSeparatorValue + which, valueLabel);
        auto* symbol = Named(new RuleEdit(box), kFirstSeparatorSymbol + which, symbolLabel);
        value->setMaximumWidth(width);
        symbol->setMaximumWidth(width);
        valueEdits_[static_cast<std::size_t>(which)] = value;
        symbolEdits_[static_cast<std::size_t>(which)] = symbol;
        grid->addWidget(value, 1, 1 + which);
        grid->addWidget(symbol, 2, 1 + which);
    }
    // These labels are made after the loop because they refer to the first edit of each row.
    grid->addWidget(LabelFor(valueLabel, valueEdits_[0], box), 1, 0);
    grid->addWidget(LabelFor(symbolLabel, symbolEdits_[0], box), 2, 0);
    // One label stands before both columns: each edit is named with its separator's number.
    for (int which = 0; which < 2; ++which) {
        valueEdits_[static_cast<std::size_t>(which)]->setAccessibleName(
            tr("数值 %1").arg(which + 1));
        symbolEdits_[static_cast<std::size_t>(which)]->setAccessibleName(
            tr("符号 %1").arg(which + 1));
    }

    symbolRefused_ = new QLabel(tr("分隔符号只能是单字节字符"), box);
    symbolRefused_->setObjectName(QStringLiteral("symbolRefused"));
    symbolRefused_->setStyleSheet(QStringLiteral("color: #b00000"));
    symbolRefused_->setWordWrap(true);
    // Stays hidden until ShowSeparatorEcho receives a refused symbol.
    symbolRefused_->hide();
    grid->addWidget(symbolRefused_, 3, 0, 1, 4);
    return box;
}

QWidget* StartupPage::MakePasswordRow() {
    auto* row = new QWidget(this);
    auto* grid = new QGridLayout(row);
    grid->setContentsMargins(0, 0, 0, 0);
    password_ = Named(new RuleEdit(row), kPassword, {});
    // Someone may be looking over the shoulder: dots unless the user asks to see it.
    password_->setEchoMode(QLineEdit::Password);
    revealPassword_ = new QCheckBox(tr("显示密码"), row);
    // This box has no number among the identifiers in startup_id, so its object name is a word and
    // Named is not used.
    revealPassword_->setObjectName(QStringLiteral("revealPassword"));
    revealPassword_->setAccessibleName(revealPassword_->text());
    grid->addWidget(LabelFor(tr("检查安全密码 (10 位数以内)："), password_, row), 0, 0, 1, 2);
    grid->addWidget(password_, 1, 0);
    grid->addWidget(revealPassword_, 1, 1);
    return row;
}

QWidget* StartupPage::MakeProtectionBox() {
    auto* box = new QGroupBox(tr("检查安全密码的项目"), this);
    auto* grid = new QGridLayout(box);
    const QStringList labels = ChoiceEntries(kProtectedItemChoices);
    // The index i ties the label, the identifier and the flag in the logic together, so the
    // entries of kProtectedItemChoices must keep the order of the flags. Two boxes share a row: i
    // = 3 lands in row 1, column 1, with identifier 104.
    for (int i = 0; i < kProtectedCount; ++i) {
        auto* check = Named(new QCheckBox(labels[i], box), kFirstProtected + i, labels[i]);
        protectedChecks_[static_cast<std::size_t>(i)] = check;
        grid->addWidget(check, i / 2, i % 2);
    }
    return box;
}

QWidget* StartupPage::MakeSystemSettingsBox() {
    auto* box = new QGroupBox(tr("检查安全密码项目和系统设定初始值"), this);
    auto* grid = new QGridLayout(box);
    const QStringList labels = ChoiceEntries(kSystemSettingChoices);
    const QStringList ports = ChoiceEntries(kUploadPortChoices);
    // The order must match the SystemSetting enum, since i serves both as index here and as
    // setting number in the logic. The download list takes the first 3 port entries, the same
    // count that ChooseSetting accepts for it.
    const QStringList entries[kSystemSettingCount] = {
        ports,
        ports.mid(0, kSystemSettingEntries[kDownloadPort]),
        ChoiceEntries(kSystemSpeedChoices),
        ChoiceEntries(kOnOffChoices),
        ChoiceEntries(kManualAutoChoices),
        ChoiceEntries(kYesNoChoices),
    };
    for (int i = 0; i < kSystemSettingCount; ++i) {
        const auto s = static_cast<std::size_t>(i);
        settingChecks_[s] =
            Named(new QCheckBox(labels[i], box), kFirstSettingProtected + i, labels[i]);
        settingLists_[s] = Named(MakeList(entries[i], box), kFirstSetting + i, labels[i]);
        // The list's own label, so that it is not announced by the group's title.
        HiddenLabelFor(tr("%1 初始值").arg(labels[i]), settingLists_[s]);
        grid->addWidget(settingChecks_[s], i, 0);
        grid->addWidget(settingLists_[s], i, 1);
    }
    // The empty row below the six settings takes the spare height, which keeps them together at
    // the top.
    grid->setRowStretch(kSystemSettingCount, 1);
    return box;
}

void StartupPage::Wire() {
    // currentIndexChanged also fires for changes made by code, and with -1 when nothing is
    // selected; ChooseStartItem ignores that position, so a code the list lacks is kept.
    connect(startList_, &QComboBox::currentIndexChanged, this,
            [this](int position) { logic_->ChooseStartItem(position); });
    WireSeparators();
    WirePassword();
    connect(wedge_, &QPushButton::clicked, this, [this] {
        // Writes into the template at its own OK.
        KeyboardWedgeDialog dialog(Tmpl(), this);
        // exec returns once the dialog is closed, so a local object lives long enough.
        dialog.exec();
    });
    WireProtection();
}

void StartupPage::WireSeparators() {
    // The count has to reach the logic first, because EnableSeparatorEdits asks the logic which
    // edits are on.
    connect(separatorCount_, &QComboBox::currentIndexChanged, this, [this](int count) {
        logic_->ChooseSeparatorCount(count);
        EnableSeparatorEdits();
    });
    // Each separator's two edits follow each other: what the user types into one is echoed into
    // the other, and that echo does not come back.
    for (int which = 0; which < 2; ++which) {
        RuleEdit* value = valueEdits_[static_cast<std::size_t>(which)];
        // The rule returns nothing because ShowSeparatorEcho makes the changes itself, in the
        // typed edit as well as in its partner. Typing 300 leaves the separator as it was and
        // passes a note to MarkNumber; a text that is no number gives an empty note, since
        // TypeValue has already turned it into 0.
        value->SetEchoRule([this, which, value](const QString& text) {
            ShowSeparatorEcho(which, logic_->TypeValue(which, text.toStdString()));
            // A number beyond a byte is not taken: the separator stays, and the edit says so.
            const std::optional<unsigned long> typed = ReadUnsigned(text.toStdString());
            // Twenty nines saturate in ReadUnsigned instead of wrapping, so they too count as
            // above 255.
            value->MarkNumber(tr("0 到 255"),
                              typed && *typed > 255
                                  ? tr("没有采用，保存的仍是 %1").arg(logic_->separator(which))
                                  : QString());
            return std::optional<QString>();
        });
        symbolEdits_[static_cast<std::size_t>(which)]->SetEchoRule(
            [this, which](const QString& text) {
                // Text that cannot be encoded arrives as an empty optional, which TypeSymbol
                // treats as a refusal; an empty text is something else and clears the separator.
                ShowSeparatorEcho(which, logic_->TypeSymbol(which, EncodeCp936(text)));
                return std::optional<QString>();
            });
    }
}

void StartupPage::WirePassword() {
    // The limit counts bytes, not characters: five double-byte characters already fill the 10.
    password_->CountBytes(kPasswordLimit);
    password_->SetEchoRule([this](const QString& text) -> std::optional<QString> {
        // From here on StoreInto writes the password, even if the user types the old text again.
        passwordTyped_ = true;
        // A character code page 936 lacks cannot be kept: such characters are dropped.
        const auto shown =
            StartupPageLogic::EchoPassword(ToCp936Dropping(text), EncodeCp936(text).has_value());
        return shown ? std::optional<QString>(FromCp936(*shown)) : std::nullopt;
    });
    // clicked fires for the user's action and not for setChecked; the echo mode changes how the
    // text is drawn, never the text.
    connect(revealPassword_, &QCheckBox::clicked, this, [this](bool on) {
        password_->setEchoMode(on ? QLineEdit::Normal : QLineEdit::Password);
    });
}

void StartupPage::WireProtection() {
    for (int i = 0; i < kProtectedCount; ++i) {
        QCheckBox* check = protectedChecks_[static_cast<std::size_t>(i)];
        // The box has already switched itself when clicked arrives. Showing the logic's flag again
        // afterwards keeps the two from drifting apart.
        connect(check, &QCheckBox::clicked, this, [this, check, i] {
            logic_->ToggleProtected(i);
            ShowChecked(check, logic_->Protected(i));
        });
    }
    for (int i = 0; i < kSystemSettingCount; ++i) {
        QCheckBox* check = settingChecks_[static_cast<std::size_t>(i)];
        connect(check, &QCheckBox::clicked, this, [this, check, i] {
            logic_->ToggleSettingProtected(i);
            ShowChecked(check, logic_->SettingProtected(i));
        });
        // The position goes through the range check in ChooseSetting, so -1 does not overwrite a
        // stored code.
        connect(settingLists_[static_cast<std::size_t>(i)], &QComboBox::currentIndexChanged, this,
                [this, i](int position) { logic_->ChooseSetting(i, position); });
    }
}

// Takes the working copy from the template and shows it. The logic does not hold the password, so
// it is put into its edit here and not in ShowLogic.
void StartupPage::Read() {
    if (logic_) {
        return;  // read once, when the sheet makes the page
    }
    logic_.emplace(Tmpl());
    password_->Show(FromCp936(StartupPageLogic::PasswordBytes(Tmpl().blocks.securityPassword)));
    ShowLogic();
}

// Redraws the widgets from logic_, for Read and Restore alike, so logic_ must be filled first. The
// password is left to the callers.
void StartupPage::ShowLogic() {
    SelectCode(startList_, logic_->startItemSelection());
    SelectCode(separatorCount_, logic_->separatorCount());
    for (int which = 0; which < 2; ++which) {
        // One byte feeds both edits: 44 shows as "44" and ",", while 9 shows as "9" with an empty
        // symbol.
        const Byte separator = logic_->separator(which);
        valueEdits_[static_cast<std::size_t>(which)]->Show(
            QString::fromStdString(StartupPageLogic::ValueText(separator)));
        symbolEdits_[static_cast<std::size_t>(which)]->Show(
            FromCp936(StartupPageLogic::SymbolText(separator)));
    }
    symbolRefused_->hide();
    EnableSeparatorEdits();
    for (int i = 0; i < kProtectedCount; ++i) {
        ShowChecked(protectedChecks_[static_cast<std::size_t>(i)], logic_->Protected(i));
    }
    for (int i = 0; i < kSystemSettingCount; ++i) {
        ShowChecked(settingChecks_[static_cast<std::size_t>(i)], logic_->SettingProtected(i));
        SelectCode(settingLists_[static_cast<std::size_t>(i)], logic_->SettingSelection(i));
    }
}

// Dereferences logic_ unconditionally, so Read must have run. The result is a copy that later
// typing does not touch.
std::any StartupPage::State() const {
    return WorkingState{*logic_, password_->text(), passwordTyped_};
}

void StartupPage::Restore(const std::any& state, const std::any& /*view*/) {
    // The cast throws std::bad_any_cast unless the state is a WorkingState, as State makes it.
    const auto& s = std::any_cast<const WorkingState&>(state);
    logic_ = s.logic;
    // Going back to a state from before the first typing also brings back the untouched flag, so
    // the record's password is again left alone.
    passwordTyped_ = s.passwordTyped;
    password_->Show(s.password);
    ShowLogic();
}

// Applies what the logic answered to typing; an empty optional leaves that edit alone, so the
// user's text is not disturbed. The notice is shared by both separators and goes away with the
// next echo that is not a refusal.
void StartupPage::ShowSeparatorEcho(int which, const SeparatorEcho& echo) {
    if (echo.valueText) {
        valueEdits_[static_cast<std::size_t>(which)]->Show(QString::fromStdString(*echo.valueText));
    }
    if (echo.symbolText) {
        symbolEdits_[static_cast<std::size_t>(which)]->Show(FromCp936(*echo.symbolText));
    }
    symbolRefused_->setVisible(echo.refused);
}

// With a count of 1 the first pair is on and the second off. Switched-off edits keep their text,
// just as the logic keeps their bytes.
void StartupPage::EnableSeparatorEdits() {
    for (int which = 0; which < 2; ++which) {
        const bool on = logic_->SeparatorEnabled(which);
        valueEdits_[static_cast<std::size_t>(which)]->setEnabled(on);
        symbolEdits_[static_cast<std::size_t>(which)]->setEnabled(on);
    }
}

void StartupPage::StoreInto(Template& t) const {
    // A page that was never read has nothing to store and leaves the template untouched.
    if (!logic_) {
        return;
    }
    std::optional<std::string> password;
    // Nothing and an empty text differ: an untouched edit passes nothing and the record stays,
    // while an edit the user has emptied stores an empty password.
    if (passwordTyped_) {
        password = EncodeCp936(password_->text()).value_or(std::string());
    }
    logic_->Apply(t, password);
}

}  // namespace agk36::editor
