// Number edits of the settings pages and dialogs: what counts as a number, and the byte a
// typed number becomes.
#pragma once

#include <optional>
#include <string_view>

#include "template/Records.h"

namespace agk36::editor {

// The value of a text made of decimal digits only. Values too large for the type saturate,
// so "99999999999999999999" reads as a very large number rather than wrapping round. Nothing
// for an empty text or one holding anything but digits.
std::optional<unsigned long> ReadUnsigned(std::string_view text);

// The byte an edit of 0 to 255 stores: a larger number gives 255, an empty text or one that is
// not a number gives 0.
Byte ByteFromText(std::string_view text);

}  // namespace agk36::editor
