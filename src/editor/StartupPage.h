// The editor sheet's page "STARTUPDLG" (启动及其他): start item, field separators, security
// password with the functions it protects, initial system settings, and the way to the keyboard
// wedge dialog. It reads the template when it is made and writes back when the sheet's OK asks
// it to store.
#pragma once

#include <array>
#include <optional>

#include "EditorPage.h"
#include "StartupPageLogic.h"

class QLabel;
class QLineEdit;

namespace agk36::editor {

class StartupPage : public EditorPage {
    Q_OBJECT

public:
    explicit StartupPage(EditorContext& context, QWidget* parent = nullptr);

    // Takes its copies of blocks B, G and H and makes its controls.
    void Read() override;
    // The sheet's OK: the page's blocks B, G, H and I.
    void Store() override;

private:
    QWidget* MakeSeparatorBox();
    QWidget* MakePasswordRow();
    QWidget* MakeProtectionBox();
    QWidget* MakeSystemSettingsBox();
    void ShowSeparatorEcho(int which, const SeparatorEcho& echo);
    void EnableSeparatorEdits();

    std::optional<StartupPageLogic> logic_;
    std::array<QLineEdit*, 2> valueEdits_{};
    std::array<QLineEdit*, 2> symbolEdits_{};
    QLabel* symbolRefused_ = nullptr;
    QLineEdit* password_ = nullptr;
    bool passwordTyped_ = false;
};

}  // namespace agk36::editor
