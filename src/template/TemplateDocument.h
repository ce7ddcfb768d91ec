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
// modified flag cleared. Otherwise the blocks are unchanged and the file name is empty.
bool OpenTemplate(Template& t, Prompts& prompts);

// Writes the template to its file; asks for a name first when it has none or came from an
// English-edition file. True when the file was written. Does not touch the modified flag.
bool SaveTemplate(Template& t, Prompts& prompts);

// Asks for a new name (".ATC" appended when missing) and writes the template there.
bool SaveTemplateAs(Template& t, Prompts& prompts);

// The name a Save As writes to: the chosen path, with ".ATC" appended unless it already ends
// in .atc in any letter case.
std::string WithAtcExtension(const std::string& path);

// The save prompt: Yes saves (whatever the result), No goes on, Cancel stops. Returns false when
// the command that asked must stop. Asks nothing when the template is not modified.
bool ConfirmDiscardOrSave(Template& t, Prompts& prompts);

// New: clears the modified flag and the file name and resets blocks B and D to J.
void NewTemplate(Template& t);

}  // namespace agk36
