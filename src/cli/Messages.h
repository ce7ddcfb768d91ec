// The language of agk36's messages. They are the system's own Chinese texts unless --lang en
// asks for English (scripts rely on the Chinese texts staying as they are).
#pragma once

#include <string>

#include "seams/Message.h"

namespace agk36::cli {

enum class MessageLanguage { Chinese, English };

// English loads the program's translation, the same one the desktop program uses.
void SetMessageLanguage(MessageLanguage language);
MessageLanguage CurrentMessageLanguage();

// A message as the user reads it on one line: in the chosen language, its values filled in, the
// line breaks a dialog would show turned into spaces.
std::string MessageLine(const Message& message);
// The same keeping its line breaks, for a paragraph of help.
std::string MessageText(const Message& message);

// The name of a stored code from one of the tables of template/ChoiceNames.h, in the chosen
// language.
std::string ChoiceName(const char* name);

}  // namespace agk36::cli
