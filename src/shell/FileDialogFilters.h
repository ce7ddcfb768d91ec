// File-type filters for Qt's file dialogs. A template saved on another system may be called
// x.atc or X.Atc, so every pattern matches its letters in any case; the dialog still shows the
// filter's own description.
#pragma once

#include <QString>
#include <QStringList>
#include <string>
#include <vector>

#include "seams/Prompts.h"

namespace agk36::shell {

// "*.ATC" becomes "*.[Aa][Tt][Cc]".
QString CaseInsensitivePattern(const std::string& pattern);

// One name filter per entry: the description in the reader's language, then the case-free pattern
// in parentheses, which the dialog reads and hides when told to hide filter details.
QStringList NameFilters(const std::vector<FileFilter>& filters);

}  // namespace agk36::shell
