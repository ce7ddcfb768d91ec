// The program image: the whole template in the terminal's own layout, 10500 bytes, built right
// before every download attempt.
#pragma once

#include <array>

#include "template/Template.h"

namespace agk36 {

constexpr int kProgramImageSize = 10500;
using ProgramImage = std::array<Byte, kProgramImageSize>;

// Normalises the forms, stores each form's last input line and the block J marker in the
// template, and returns the image. Never fails.
ProgramImage BuildProgramImage(Template& t);

// A prefix or suffix code list ("13 10") turned into the zero-terminated bytes the terminal
// expects, in place. A text holding anything but digits and blanks is left as it is.
void ConvertCodeList(std::array<Byte, 10>& field);

}  // namespace agk36
