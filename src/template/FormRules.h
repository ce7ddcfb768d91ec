// Rules that keep the form table consistent for the program image and the simulator.
#pragma once

#include "Template.h"

namespace agk36 {

// Brings every form into the state the program image and the simulator rely on: lines 5 to 8
// removed from compact forms, maximum lengths at most 50, minimum not above maximum, no prompt
// or lookup field on empty and continuation lines, no lookup field on fixed, prompt-only and
// counter lines.
void NormalizeForms(Template& t);

// Gives continuation lines the maximum length that is left of their data line, clears the
// attributes a continuation line cannot have, and returns the size of the simulator's system
// menu: 8 when lookup file 1 is defined (record length and field count), else 7.
int DeriveContinuations(Template& t);

// The number (1 to 8) of the last line that takes input (string, integer, real, letters,
// Boolean or counter), 0 when there is none.
Byte LastInputLine(const FormRecord& form);

// Whether a line of this data type takes input from the user: string, integer, real, letters
// or Boolean.
bool IsDataEntryType(Byte dataType);

}  // namespace agk36
