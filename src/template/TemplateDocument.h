// Open, Save and Save As of the template document, with the decisions around their dialogs.
// The dialogs themselves come through the prompts interface.
#pragma once

#include <string>

#include "Template.h"
#include "seams/Prompts.h"

namespace agk36 {

// The patterns of the file dialogs' filters.
constexpr char kAtcFilterPattern[] = "*.ATC";
constexpr char kAtxFilterPattern[] = "*.ATX";

// Asks for a file and loads it. True when a file was loaded: the file name is then kept and the
// modified flag cleared. Otherwise (the dialog cancelled, or the file refused with a message
// that names it and the reason) nothing changes, the file name included.
bool OpenTemplate(Template& t, Prompts& prompts);
// The same for a file already chosen (the command line, the recent files).
bool OpenTemplateFile(Template& t, Prompts& prompts, const std::string& path);

// Writes the template to its file; asks for a name first when it has none or came from an
// English-edition file. When another program changed the file since it was opened or last
// saved, asks before writing over it. True when the file was written; the template then counts
// as unchanged. Says nothing of a failed write: when whyNot is given, it gets the reason (it
// stays empty when the user turned the save down).
bool SaveTemplate(Template& t, Prompts& prompts, Message* whyNot = nullptr);

// Asks for a new name (".ATC" appended when missing) and writes the template there.
bool SaveTemplateAs(Template& t, Prompts& prompts, Message* whyNot = nullptr);

// The bytes the modified flag compares: the template file's, without the bytes the simulator
// and the program image keep in the records while the application runs (each menu's option
// count, selected option and top row, each form's last input line and cursor line). Trying the
// application is not a change of the design.
std::string DesignBytes(const TemplateBlocks& blocks);

// The template as it is now counts as unchanged: the bytes the modified flag compares with.
void MarkUnchanged(Template& t);

// The modified flag: whether the template's bytes differ from those last opened, saved or made
// new. Undoing a change back to them clears it again.
void UpdateModified(Template& t);

// Whether the template's file changed on disk since it was opened or last saved (by size, time
// of last change and the hash of its bytes). A file that is gone has not changed.
bool FileChangedOnDisk(const Template& t);

// The name a Save As writes to: the chosen path, with ".ATC" appended unless it already ends
// in .atc in any letter case.
std::string WithAtcExtension(const std::string& path);

// The save prompt: Yes saves (whatever the result), No goes on, Cancel stops. Returns false when
// the command that asked must stop. Asks nothing when the template is not modified.
bool ConfirmDiscardOrSave(Template& t, Prompts& prompts);

// New: clears the modified flag and the file name and resets blocks B and D to J; the new
// template counts as unchanged.
void NewTemplate(Template& t);

}  // namespace agk36
