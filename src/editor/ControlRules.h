// What a click on a flag's check box and a choice in a drop-down list do: the same on every page
// and dialog of the editor, so they are written once.
#pragma once

#include "template/Records.h"

namespace agk36::editor {

// A flag counts as set when it is not 0 (a file may hold any byte there); a click makes a set
// flag 0 and a clear one 1. Returns whether the flag is set now, which its box then shows.
inline bool FlipFlag(Byte& flag) {
    flag = flag == 0 ? 1 : 0;
    return flag != 0;
}

// A list's position is the code it stores; no entry (-1) stores nothing.
inline void ChooseCode(Byte& code, int position) {
    if (position >= 0) {
        code = static_cast<Byte>(position);
    }
}

// The list that chooses which record a page shows (form, menu, lookup file): its position is the
// record; no entry (-1) keeps the one shown. Returns whether the page shows another record now.
inline bool ChooseRecord(int& shown, int position) {
    if (position < 0 || position == shown) {
        return false;
    }
    shown = position;
    return true;
}

}  // namespace agk36::editor
