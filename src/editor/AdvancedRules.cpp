#include "AdvancedRules.h"

namespace agk36::editor {

void CorrectPartialCapture(FormRecord& form, int line) {
    if (form.partialStart[line] == 0) {
        form.partialStart[line] = 1;
    }
    if (form.partialLength[line] == 0 || form.partialLength[line] > kMaxFieldLength) {
        form.partialLength[line] = kMaxFieldLength;
    }
}

}  // namespace agk36::editor
