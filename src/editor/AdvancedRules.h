// The advanced field attributes dialog's decisions: the rules of its number edits and texts,
// and the corrections it makes when it opens and at its OK.
#pragma once

#include "NumberEdit.h"
#include "template/Records.h"

namespace agk36::editor {

// Fixed length and start position: letters become "1"; maximum length: "0". No upper limit:
// the low 8 bits of the number are stored.
constexpr NumberRule kFixedLengthRule{-1, "1"};
constexpr NumberRule kPartialStartRule{-1, "1"};
constexpr NumberRule kPartialLengthRule{-1, "0"};

constexpr int kAttributeTextLimit = 9;  // initial value, prefix, suffix
constexpr int kCheckPrefixLimit = 6;

// Start position 0 becomes 1; a maximum length of 0 or above 50 becomes 50. Runs when the
// dialog opens and at its OK, whether or not partial capture is ticked.
void CorrectPartialCapture(FormRecord& form, int line);

// What the three number edits store while typed: the fixed length its low 8 bits; the start
// position and maximum length the same, and they say what OK will make of a 0 or a length
// above 50.
NumberEditResult ReadFixedLength(const std::string& text);
NumberEditResult ReadPartialStart(const std::string& text);
NumberEditResult ReadPartialLength(const std::string& text);

}  // namespace agk36::editor
