// The rules of the template that the program image, the simulator and the readable summary all
// follow: which data types take input, a prompt or a lookup field; how many options a menu
// shows; the last input line of a form; the size of the terminal's system menu; and the
// normalisation that keeps the form table consistent.
#pragma once

#include <array>

#include "Template.h"

namespace agk36 {

// Whether a line of this data type takes input from the user: string, integer, real, letters
// or Boolean.
bool IsDataEntryType(Byte dataType);
// Whether a line of this type counts as an input line for the form's end (the data entry types
// and the counter).
bool IsInputLineType(Byte dataType);
// Empty and continuation lines carry no prompt.
bool TakesNoPrompt(Byte dataType);
// Nor do they, fixed data, prompt-only and counter lines carry a lookup field.
bool TakesNoLookupField(Byte dataType);

// Clears what a line's type cannot carry: its prompt and its lookup field.
void ClearAttributesByType(FormRecord& form);

// The number (1 to 8) of the last line that takes input, 0 when there is none.
Byte LastInputLine(const FormRecord& form);

// How many characters of a menu's title and options the terminal shows: 15 in the compact
// layout, else 20.
int MenuTextWidth(const MenuRecord& menu);
// Whether a menu text holds a visible character (above blank) before its end or width.
bool HasVisibleCharacter(const std::array<Byte, 21>& text, int width);
// The options of a menu the terminal lists: those with a visible character within the width.
Byte CountMenuItems(const MenuRecord& menu);

// The size of the terminal's system menu: 8 when lookup file 1 is defined (record length and
// field count), else 7.
int SystemMenuSize(const TemplateBlocks& blocks);

// Writes each menu's option count and each form's last input line into the template, as the
// terminal and the simulator read them.
void WriteMenuCountsAndLastInputLines(Template& t);

// Brings every form into the state the program image and the simulator rely on: lines 5 to 8
// removed from compact forms, maximum lengths at most 50, minimum not above maximum, and what a
// line's type cannot carry cleared (ClearAttributesByType).
void NormalizeForms(Template& t);

// Gives continuation lines the maximum length that is left of their data line, clears the
// attributes a continuation line cannot have, and returns the size of the simulator's system
// menu (SystemMenuSize).
int DeriveContinuations(Template& t);

}  // namespace agk36
