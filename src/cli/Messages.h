// The language of agk36's messages. They are the system's own Chinese texts unless --lang en
// asks for English (scripts rely on the Chinese texts staying as they are).
#pragma once

#include <string>
#include <string_view>

namespace agk36::cli {

enum class MessageLanguage { Chinese, English };

void SetMessageLanguage(MessageLanguage language);
MessageLanguage CurrentMessageLanguage();

// A message as the user reads it: the text itself, or its English form under --lang en. Texts
// without an English form stay as they are.
std::string Localized(std::string_view text);

}  // namespace agk36::cli
