// The texts that the parts without Qt (the template document, the transfers, the simulator's
// message boxes) hand to the prompts, translated at the edge like every other text of the
// desktop program. The Chinese text is the key; numbers inside a text (a record count) are
// matched as %1, %2, ... so one translation serves every count.
#pragma once

#include <QString>
#include <string>

namespace agk36::shell {

QString TranslateCoreText(const std::string& text);

}  // namespace agk36::shell
