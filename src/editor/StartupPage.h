// The editor sheet's page "STARTUPDLG" (启动及其他): start item, field separators, security
// password with the functions it protects, initial system settings, and the way to the keyboard
// wedge dialog. It reads the template when it is made and writes back when the sheet's OK asks
// it to store.
#pragma once

#include <QWidget>
#include <array>

#include "StartupPageLogic.h"

class QLabel;
class QLineEdit;

namespace agk36::editor {

class StartupPage : public QWidget {
    Q_OBJECT

public:
    explicit StartupPage(Template& t, QWidget* parent = nullptr);

    // The sheet's OK: the page's blocks B, G, H and I.
    void Store();

    const StartupPageLogic& logic() const { return logic_; }

private:
    QWidget* MakeSeparatorBox();
    QWidget* MakePasswordRow();
    QWidget* MakeProtectionBox();
    QWidget* MakeSystemSettingsBox();
    void ShowSeparatorEcho(int which, const SeparatorEcho& echo);
    void EnableSeparatorEdits();

    Template& template_;
    StartupPageLogic logic_;
    std::array<QLineEdit*, 2> valueEdits_{};
    std::array<QLineEdit*, 2> symbolEdits_{};
    QLabel* symbolRefused_ = nullptr;
    QLineEdit* password_ = nullptr;
    bool passwordTyped_ = false;
};

}  // namespace agk36::editor
