// Saving from the desktop program, so that a save never fails without a word: a write that
// fails shows a message naming the file and the reason (the old file stays as it was),
// and the save prompt of New, Open and closing stops its command when the save it asked for
// failed, so the changes are not thrown away. A Save As dialog that the user cancels is not a
// failure: the command goes on as before.
#pragma once

#include <string>

#include "seams/Prompts.h"
#include "template/Template.h"

namespace agk36::shell {

enum class SaveOutcome { Saved, Cancelled, Failed };

// Save (saveAs false) or Save As; on success the modified flag is cleared.
SaveOutcome SaveWithReport(Template& t, Prompts& prompts, bool saveAs);

// The save prompt: Yes saves, No goes on, Cancel stops. Returns false when the command that
// asked must stop: after Cancel, and after Yes when the write failed.
bool ConfirmSaveBeforeDiscarding(Template& t, Prompts& prompts);

}  // namespace agk36::shell
