// The menus page "MENUDLG": ten menus, each with a name shown as its title or not, ten options
// with their targets, the Esc target and three data flags. It edits a working copy of the menu
// table and writes it back, all 2500 bytes, at the sheet's OK.
#pragma once

#include <array>

#include "EditorPage.h"

class QCheckBox;
class QComboBox;

namespace agk36::editor {

class RuleEdit;

namespace menus_id {
constexpr int kMenu = 700;
constexpr int kEscTarget = 751;
constexpr int kShowTitle = 101;
constexpr int kTitle = 691;
constexpr int kSaveTitle = 102;
constexpr int kSaveItem = 103;
constexpr int kPassDown = 104;
constexpr int kFirstItemText = 601;    // 601 to 610
constexpr int kFirstItemTarget = 701;  // 701 to 710
}  // namespace menus_id

class MenusPage : public EditorPage {
    Q_OBJECT

public:
    explicit MenusPage(EditorContext& context, QWidget* parent = nullptr);

    void Read() override;
    void Store() override;

    const std::array<MenuRecord, kMenuCount>& WorkingCopy() const { return menus_; }

private:
    MenuRecord& Current() { return menus_[static_cast<std::size_t>(current_)]; }
    void ChooseMenu(int index);
    void ShowCurrent();
    void FlipFlag(Byte& flag, QCheckBox* box);

    std::array<MenuRecord, kMenuCount> menus_{};
    int current_ = 0;
    bool filling_ = false;

    QComboBox* menuList_;
    QComboBox* escList_;
    QCheckBox* showTitle_;
    RuleEdit* title_;
    QCheckBox* saveTitle_;
    QCheckBox* saveItem_;
    QCheckBox* passDown_;
    std::array<RuleEdit*, kMenuItemCount> itemTexts_{};
    std::array<QComboBox*, kMenuItemCount> itemTargets_{};
};

}  // namespace agk36::editor
