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
//
// The partial file, a receive's temporary file and its lock are files the receive keeps for
// itself: they are opened without following a link, and only when they are regular files of
// this user that nobody else may read or write (OpenOwnFile); anything else is refused with a
// message that names the file and says why.
//
// Moving records out of a receive's temporary file happens in steps that a kill may cut
// anywhere. Before each step that puts its records somewhere else, the temporary file gets a
// note line ("# agk36 joined ..." or "# agk36 kept ...", on the disk first) that says where they
// go: a recovery after a kill reads it and adds nothing that is there already, so every record
// ends up exactly once. Note lines are never records: reading records skips every line that
// starts with "# agk36 ", and only those.
#pragma once

#include <cstdint>
#include <functional>
#include <string>

#include "data/NoteLine.h"
#include "seams/Clock.h"
#include "seams/Message.h"
#include "template/FileSync.h"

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
// it never ends with a torn record. Source loses a torn piece after its last whole record (the
// terminal was never told of it) and gets a note of where its records went; when its note says
// they are in partialPath already, nothing is added again (added 0), and a batch that a kill
// cut short is cut back and written again. A source without a whole record adds nothing, not
// even the batch line.
AsideResult AddRecordsToPartial(const std::string& source, const std::string& partialPath,
                                AsideReason reason, const LocalTime& when);

// The records a partial file holds: its lines ended by CR LF that are not batch lines.
int CountPartialRecords(const std::string& partialPath);

// Why the file the receive keeps for itself at path, as OpenOwnFile found it, is not used:
// OwnFileRefused naming it, or the system's reason when the open failed.
Message OwnFileProblemMessage(const std::string& path, const OwnFile& opened);

// Notes in the receive's temporary file source that its records are joined into the file with
// this identity (FileIdentity), which is then at least size bytes long.
std::error_code NoteJoined(const std::string& source, const std::string& identity,
                           std::uintmax_t size);
// Whether source's last join note names target as it is now: the join's rename took place, and
// its records are in target.
bool RecordsJoinedInto(const std::string& source, const std::string& target);

// The steps of finishing a receive where a kill leaves files behind: the tests end the process
// at each of them (as a kill would) and check what a recovery makes of what is left.
enum class ReceiveStep {
    RecordsClosed,  // the temporary file is complete and closed
    JoinWritten,    // appending: the target's bytes and the records are in the joined file
    JoinNoted,      // appending: the join note is in the temporary file
    JoinRenamed,    // appending: the joined file has taken the target's place
    KeptNoted,      // keeping aside: the note is in the temporary file
    KeptWritten,    // keeping aside: the records are in the partial file
};
using ReceiveStepHook = std::function<void(ReceiveStep)>;
// For the tests only; nothing is called when no hook is set.
void SetReceiveStepHook(ReceiveStepHook hook);
void ReachReceiveStep(ReceiveStep step);

}  // namespace agk36
