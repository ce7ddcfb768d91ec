/*
 * Copies the whole menu table out of a template and back, changing no byte.
 */
#include "MenusPageRules.h"

namespace agk36::editor {

MenusWorkingCopy MenusWorkingCopy::From(const Template& t) {
    MenusWorkingCopy copy;
    copy.menus = t.blocks.menus;
    return copy;
}

void MenusWorkingCopy::Apply(Template& t) const {
    t.blocks.menus = menus;
}

}  // namespace agk36::editor
