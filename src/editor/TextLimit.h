// Texts of the records are code page 936 bytes with a byte limit. A text that is too long is cut
// after the limit, but never inside a double-byte character: the terminal would show half a
// character as garbage, and an edit cannot show one either. This is the editor's one cutter.
#pragma once

#include <cstddef>
#include <string>

namespace agk36::editor {

// The longest start of `bytes` that fits in `limit` bytes and ends on a character boundary. A
// lead byte without its second byte at the end of the text (a damaged text) is left out too.
std::string CutToByteLimit(const std::string& bytes, std::size_t limit);

}  // namespace agk36::editor
