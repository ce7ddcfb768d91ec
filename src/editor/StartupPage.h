// The editor sheet's page "STARTUPDLG" (启动及其他): start item, field separators, security
// password with the functions it protects, initial system settings, and the way to the keyboard
// wedge dialog. It reads the template when the sheet makes it and writes back when the sheet's
// OK asks it to store; what it decides is in StartupPageLogic.h.
#pragma once

#include <array>
#include <optional>

#include "EditorPage.h"
#include "StartupPageLogic.h"

class QBoxLayout;
class QCheckBox;
class QComboBox;
class QLabel;
class QPushButton;

namespace agk36::editor {

class RuleEdit;

namespace startup_id {
constexpr int kStartItem = 700;
constexpr int kSeparatorCount = 701;
constexpr int kFirstSeparatorValue = 601;   // 601 and 602
constexpr int kFirstSeparatorSymbol = 603;  // 603 and 604
constexpr int kPassword = 605;
constexpr int kKeyboardWedge = 201;
constexpr int kFirstProtected = 101;         // 101 to 106, the protected functions
constexpr int kFirstSettingProtected = 107;  // 107 to 112, the protected system settings
constexpr int kFirstSetting = 702;           // 702 to 707, their initial values
}  // namespace startup_id

class StartupPage : public EditorPage {
    Q_OBJECT

public:
    explicit StartupPage(EditorContext& context, QWidget* parent = nullptr);

    // Takes its copies of blocks B, G and H and shows them.
    void Read() override;
    // The sheet's OK: the page's blocks B, G, H and I.
    void StoreInto(Template& t) const override;
    std::any State() const override;
    void Restore(const std::any& state, const std::any& view) override;

private:
    static constexpr int kProtectedCount = 6;

    QBoxLayout* MakeStartRow();
    QWidget* MakeSeparatorBox();
    QWidget* MakePasswordRow();
    QWidget* MakeProtectionBox();
    QWidget* MakeSystemSettingsBox();
    void Wire();
    void WireSeparators();
    void WirePassword();
    void WireProtection();
    void ShowSeparatorEcho(int which, const SeparatorEcho& echo);
    void EnableSeparatorEdits();
    void ShowLogic();

    struct WorkingState {
        StartupPageLogic logic;
        QString password;
        bool passwordTyped;
    };

    std::optional<StartupPageLogic> logic_;
    QComboBox* startList_ = nullptr;
    QComboBox* separatorCount_ = nullptr;
    std::array<RuleEdit*, 2> valueEdits_{};
    std::array<RuleEdit*, 2> symbolEdits_{};
    QLabel* symbolRefused_ = nullptr;
    RuleEdit* password_ = nullptr;
    QCheckBox* revealPassword_ = nullptr;
    bool passwordTyped_ = false;
    QPushButton* wedge_ = nullptr;
    std::array<QCheckBox*, kProtectedCount> protectedChecks_{};
    std::array<QCheckBox*, kSystemSettingCount> settingChecks_{};
    std::array<QComboBox*, kSystemSettingCount> settingLists_{};
};

}  // namespace agk36::editor
