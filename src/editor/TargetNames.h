// What the target lists say about each target: the form's or menu's name, or that it is empty,
// so that "窗体  2" reads "窗体  2 — 库位" and the user need not remember which is which.
#pragma once

#include <array>
#include <string>

#include "template/Template.h"

namespace agk36::editor {

struct TargetName {
    std::string name;    // code page 936 bytes; empty when the target has none
    bool empty = false;  // a form without any line, a menu without any option
};

// For every target code 0 to 20 (0, the main menu, has neither). A form is named by its first
// prompt, without the colon and blanks around it; a menu by its name.
std::array<TargetName, kLastTarget + 1> TargetNames(const TemplateBlocks& blocks);

}  // namespace agk36::editor
