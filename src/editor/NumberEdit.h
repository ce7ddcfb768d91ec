// The editor's one number reader, and what its number edits store when their text changes.
// Each edit of the forms, menus and lookup pages and the advanced dialog has its own rule for
// text that is not a number (it becomes "0" or "1") and for numbers above its limit (not taken);
// the settings pages read their edits at OK, a number above 255 as 255.
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "template/Records.h"

namespace agk36::editor {

// A text of decimal digits only, at least one. However long the text, the value saturates at the
// largest unsigned long rather than wrapping round, and the low byte is the number's own.
struct DecimalNumber {
    unsigned long value;
    Byte lowByte;  // the number modulo 256
};
std::optional<DecimalNumber> ReadDecimal(std::string_view text);

// The value of a number text; nothing for an empty text or one holding anything but digits.
std::optional<unsigned long> ReadUnsigned(std::string_view text);

// The byte an edit of 0 to 255 stores: a larger number gives 255, an empty text or one that is
// not a number gives 0.
Byte ByteFromText(std::string_view text);

// What a settings number edit shows after the user typed text into it: "0" in place of a text
// that is neither empty nor a number, else nothing (the text stays).
std::optional<std::string> EchoNumberText(std::string_view text);

struct NumberRule {
    int limit;                // numbers above it are not taken; -1: no limit, the low 8 bits count
    const char* replacement;  // what replaces a text that is not a number: "0" or "1"
};

struct NumberEditResult {
    std::optional<Byte> value;        // what to store; nothing when the number is not taken
    std::optional<std::string> text;  // what to put back into the edit, when it must change
    // The number is not stored as it reads: above the limit (not taken), beyond a byte (its low
    // 8 bits taken), or one that OK will store as another (`stores`). The edit keeps it, marked.
    bool outOfRange = false;
    std::optional<Byte> stores;  // what OK will store instead of the value, when it corrects it
};

// A text of decimal digits only is a number; an empty edit stores 0 and stays empty.
NumberEditResult ReadNumberEdit(const std::string& text, NumberRule rule);

}  // namespace agk36::editor
