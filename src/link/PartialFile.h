// TARGET.partial: where the records a receive had acknowledged are kept when the receive does
// not end well. The terminal may delete a record once it is acknowledged, so this file is only
// ever added to, never replaced.
//
// Each batch is one line that says when and why it was kept and how many records follow, then
// the records, each ended by CR LF as in the received file:
//
//     # agk36 2026-12-15 08:30:00 - 5 records kept from a failed receive
//     A001,5
//     ...
//
// The line starts with "#", which people and most data tools know as a note, holds only ASCII
// (the records are code page 936; an ASCII line reads the same in any encoding the file is
// opened in) and no comma, semicolon or tab, so a spreadsheet that splits the records at their
// field separator keeps it whole in one cell of its own row.
#pragma once

#include <string>

#include "seams/Clock.h"

#include "data/NoteLine.h"
#include "seams/Message.h"

namespace agk36 {

// How the records of a batch came to be kept.
enum class AsideReason { Failed, Cancelled, Recovered };

// Every batch line starts with this.
inline constexpr const auto& kBatchLineStart = data::kNoteLineStart;

// "# agk36 2026-12-15 08:30:00 - 5 records kept from a failed receive\r\n".
std::string BatchLine(AsideReason reason, int records, const LocalTime& when);

struct AsideResult {
    int added = 0;    // records added now
    int inFile = 0;   // records the file holds afterwards (batch lines not counted)
    Message problem;  // why nothing could be added; empty when done

    bool ok() const { return problem.empty(); }
};

// Adds the whole records of the file source (everything up to its last CR LF; a torn piece
// after it is left out) to partialPath, after a batch line. A new partial file is created with
// the permissions 0600 from the start; an existing one keeps its own and is only added to (one
// that does not end with a line end gets one first, so the batch line starts a line). When a
// write fails the partial file is cut back to what it held before (removed when it was new), so
// it never ends with a torn record. Source is not changed. A source without a whole record adds
// nothing, not even the batch line.
AsideResult AddRecordsToPartial(const std::string& source, const std::string& partialPath,
                                AsideReason reason, const LocalTime& when);

// The records a partial file holds: its lines ended by CR LF that are not batch lines.
int CountPartialRecords(const std::string& partialPath);

}  // namespace agk36
