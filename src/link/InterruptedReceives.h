// The temporary files receives write beside their target, and the records a receive that was
// killed left in one.
//
// A receive writes to ".NAME.receiving-PID-N" in the target's folder (NAME the target's name, PID
// the process, N a counter of the process). When the process is killed, that file holds the
// records the terminal was told it had sent. The next receive into the same target (or
// agk36 receive --recover) finds such files whose process is gone and adds their records to
// TARGET.partial; the file of a receive that still runs is never touched.
#pragma once

#include <string>
#include <vector>

#include "TransferResult.h"
#include "seams/Clock.h"

namespace agk36 {

// The temporary name for a receive into targetName by process pid, its counter-th. The name
// stays within the 255 bytes a name may have: a long target name is cut (never inside a UTF-8
// character) and given a hash of the whole, so the names of two targets never mix.
std::string ReceivingName(const std::string& targetName, long pid, unsigned counter);
// A fresh temporary name for this process.
std::string NextReceivingName(const std::string& targetName);
// The lock file beside the target: ".NAME.lock" (NAME cut as above).
std::string ReceiveLockName(const std::string& targetName);

// While a receive of this process writes a temporary file, recovery leaves it alone; one that
// this process no longer uses (its records could not be added to the partial file) is recovered
// like a killed process's.
void MarkReceivingFileInUse(const std::string& path, bool inUse);

// Adds the records of every temporary file of target (the target's name after following links,
// as ReceiveTarget resolves it) whose receive is gone to partialPath, one batch each, and
// removes the files. A file whose note says its records were joined into target as it is now
// adds nothing. Only this user's own regular files that nobody else may read are read; a link
// or another's file stays untouched, and the result names it and says why, as it does for a
// file whose records cannot be added. The caller holds the target's lock (ReceiveLock).
RecoveredRecords RecoverInterruptedReceives(const std::string& target,
                                            const std::string& partialPath, const LocalTime& now);

// The names of the targets in folder whose temporary files a receive left, that start with
// stem + "-" and end with extension: the files of the receives of several ports into
// STEM-PORT.EXT. A name too long to read back from its temporary name is found when the
// target itself is there.
std::vector<std::string> PortTargetsWithLeftovers(const std::string& folder,
                                                  const std::string& stem,
                                                  const std::string& extension);

}  // namespace agk36
