// The program image: the whole template in the terminal's own layout, 10500 bytes, built right
// before every download attempt.
#pragma once

#include <array>

#include "template/Template.h"

namespace agk36 {

constexpr int kProgramImageSize = 10500;
using ProgramImage = std::array<Byte, kProgramImageSize>;

// The template's second format, built in two steps. First the template is brought into the
// state the terminal reads: forms normalised, each menu's option count and each form's last
// input line written back, and the block J marker set.
void PrepareTemplateForImage(Template& t);

// Then the image is built from the prepared template; it does not change it. Never fails.
ProgramImage BuildProgramImage(const Template& t);
// A template that is not const may not be prepared yet: prepare it first and pass it as const,
// or use BuildDownloadImage.
ProgramImage BuildProgramImage(Template& t) = delete;

// Both steps, as every download attempt does them.
ProgramImage BuildDownloadImage(Template& t);

// A prefix or suffix code list ("13 10") turned into the zero-terminated bytes the terminal
// expects, in place. A text holding anything but digits and blanks is left as it is.
void ConvertCodeList(std::array<Byte, 10>& field);

}  // namespace agk36
