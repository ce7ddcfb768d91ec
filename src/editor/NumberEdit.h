// What a number edit of the editor stores when its text changes. Each edit has its own rule for
// text that is not a number (it becomes "0" or "1") and for numbers above its limit (not taken).
#pragma once

#include <optional>
#include <string>

#include "template/Records.h"

namespace agk36::editor {

struct NumberRule {
    int limit;                // numbers above it are not taken; -1: no limit, the low 8 bits count
    const char* replacement;  // what replaces a text that is not a number: "0" or "1"
};

struct NumberEditResult {
    std::optional<Byte> value;        // what to store; nothing when the number is not taken
    std::optional<std::string> text;  // what to put back into the edit, when it must change
    bool outOfRange = false;          // a number above the limit: the edit keeps it, marked
};

// A text of decimal digits only is a number; an empty edit stores 0 and stays empty.
NumberEditResult ReadNumberEdit(const std::string& text, NumberRule rule);

// Whether a text is an unsigned decimal number (digits only, at least one).
bool IsDecimalNumber(const std::string& text);

}  // namespace agk36::editor
