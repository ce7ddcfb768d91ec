// The PC keyboard on the terminal: which PC key presses which terminal key, and how a typed
// letter or sign is entered the way a person enters it on the terminal (Alpha on, then the key
// tapped once, twice or three times). Decided without a window, so it is tested on its own.
#pragma once

#include <QString>
#include <Qt>

namespace agk36::simqt {

// The terminal key (1 to 20) a PC key presses, 0 when it presses none: the digits and "." on
// the main keys and on the keypad, Enter, Backspace, Space, Up, Down, Tab for Alpha, F2 for FN,
// Esc, and the PC's Menu key or F10 for the power key's command menu. Keys held with Ctrl, Alt
// or Meta are left to the program's shortcuts.
int TerminalKeyForPcKey(int qtKey, Qt::KeyboardModifiers modifiers);

// Whether a terminal key repeats while its PC key is held (moving and deleting only).
bool RepeatsWhenHeld(int terminalKey);

// A letter or sign on the terminal's digit keys: the key and how many taps it takes in letter
// mode. Lower-case letters count as capitals (the terminal has no others). key is 0 for any
// other character.
struct LetterTaps {
    int key = 0;
    int taps = 0;
};
LetterTaps TapsForCharacter(QChar c);

// One line per key for the About box and the keyboard help: "PC key", "terminal key".
struct KeyHelpLine {
    const char* pcKey;
    const char* terminalKey;
};
// The lines, ending with a line of two null pointers.
const KeyHelpLine* KeyboardHelp();

}  // namespace agk36::simqt
