// Saving from the desktop program, so that a save never fails without a word: a write that
// fails shows a message naming the file and the reason (the old file stays as it was),
// and the save prompt of New, Open and closing stops its command unless the save it asked for
// was written, so the changes are never thrown away without the user choosing No. A Save As
// dialog that the user cancels there goes back to the program with the changes; No to writing
// over a file that changed on disk offers Save As under another name.
#pragma once

#include <string>

#include "seams/Prompts.h"
#include "template/Template.h"

namespace agk36::shell {

enum class SaveOutcome { Saved, Cancelled, Failed };

// Save (saveAs false) or Save As; on success the modified flag is cleared.
SaveOutcome SaveWithReport(Template& t, Prompts& prompts, bool saveAs);

// The save prompt: Yes saves, No goes on, Cancel stops. Returns false when the command that
// asked must stop: after Cancel, and after Yes unless the changes were written (a failed
// write, a cancelled file dialog, No to both the changed file and another name).
bool ConfirmSaveBeforeDiscarding(Template& t, Prompts& prompts);

}  // namespace agk36::shell
