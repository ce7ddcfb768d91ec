#include "TextLimit.h"

#include "template/FieldText.h"

namespace agk36::editor {

std::string CutToByteLimit(const std::string& bytes, std::size_t limit) {
    std::size_t end = 0;
    while (end < bytes.size()) {
        const std::size_t next = end + (IsDoubleByteLead(static_cast<Byte>(bytes[end])) ? 2 : 1);
        if (next > limit || next > bytes.size()) {
            break;  // over the limit, or half a character at the end of a damaged text
        }
        end = next;
    }
    return bytes.substr(0, end);
}

}  // namespace agk36::editor
