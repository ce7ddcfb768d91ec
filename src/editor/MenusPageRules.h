// The menus page's decisions, without its widgets: the byte limit of its texts, when the menu's
// name takes input, and the working copy of the menu table that it writes back at the sheet's
// OK. Flag clicks and list choices follow ControlRules.h.
#pragma once

#include <array>
#include <cstddef>

#include "template/Template.h"

namespace agk36::editor {

// The menu's name and its options' names, in code page 936 bytes.
constexpr std::size_t kMenuTextLimit = kPromptLimit;

// The name takes input only while it is shown as the menu's title; hiding it keeps the name.
inline bool TitleEditable(const MenuRecord& menu) {
    return menu.showTitle != 0;
}

struct MenusWorkingCopy {
    std::array<MenuRecord, kMenuCount> menus{};

    static MenusWorkingCopy From(const Template& t);

    // At OK: the ten records replace the menu table whole, all 2500 bytes, the bytes the page
    // does not show (the simulator's place in a menu, the option count) as the copy holds them.
    void Apply(Template& t) const;
};

}  // namespace agk36::editor
