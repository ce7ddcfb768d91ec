// The menus page "MENUDLG": ten menus, each with a name shown as its title or not, ten options
// with their targets, the Esc target and three data flags. It edits a working copy of the menu
// table (MenusPageRules.h) and writes it back, all 2500 bytes, at the sheet's OK.
#pragma once

#include <array>

#include "EditorPage.h"
#include "MenusPageRules.h"

class QBoxLayout;
class QCheckBox;
class QComboBox;
class QGridLayout;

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
    void StoreInto(Template& t) const override { copy_.Apply(t); }
    std::any State() const override;
    void Restore(const std::any& state, const std::any& view) override;
    int PreviewTarget() const override { return kFirstMenuTarget + current_; }
    void ShowTargetNames(const QStringList& entries) override;

    const std::array<MenuRecord, kMenuCount>& WorkingCopy() const { return copy_.menus; }

private:
    // A data flag of the menu and its check box.
    struct Flag {
        QCheckBox* box;
        Byte MenuRecord::*flag;
    };
    struct OptionRow {
        RuleEdit* text;
        QComboBox* target;
    };

    QBoxLayout* MakeMenuRow();
    QBoxLayout* MakeNameAndFlags();
    QGridLayout* MakeOptionGrid();
    void Wire();
    void WireOption(int k);

    MenuRecord& Current() { return copy_.menus[static_cast<std::size_t>(current_)]; }
    void ShowCurrent();

    struct WorkingState {
        MenusWorkingCopy copy;
        int current;
    };

    MenusWorkingCopy copy_;
    int current_ = 0;

    QComboBox* menuList_ = nullptr;
    QComboBox* escList_ = nullptr;
    QCheckBox* showTitle_ = nullptr;
    RuleEdit* title_ = nullptr;
    std::array<Flag, 3> dataFlags_{};  // 102 to 104
    std::array<OptionRow, kMenuItemCount> options_{};
};

}  // namespace agk36::editor
