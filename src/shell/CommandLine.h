// agk36-gui's command line: an optional template file to open, "--lang en|zh" for one run's
// language, and --help and --version, which print and end the program before any window opens.
#pragma once

#include <QString>
#include <QStringList>
#include <optional>

#include "Translations.h"

namespace agk36::shell {

struct GuiCommandLine {
    std::optional<Language> language;
    QString file;  // empty: none
    // Set when the program must end at once: --help, --version or a usage error, already
    // printed; the status to end with.
    std::optional<int> exitStatus;
};

// Parses the arguments (the program's name first). Help and version go to stdout, usage errors
// to stderr; texts in the language the program would use.
GuiCommandLine ParseGuiCommandLine(const QStringList& arguments);

}  // namespace agk36::shell
