// The program's own note lines in a received data file: a line that starts "# agk36 " says when
// and why records were kept aside (a failed receive, a recovery). It is no record, and every
// reader of records skips it; any other line, however it looks, is a record.
#pragma once

#include <string_view>

namespace agk36::data {

inline constexpr char kNoteLineStart[] = "# agk36 ";

// Whether a line (without its line end) is one of the program's note lines.
constexpr bool IsNoteLine(std::string_view line) {
    return line.substr(0, sizeof(kNoteLineStart) - 1) == kNoteLineStart;
}

}  // namespace agk36::data
