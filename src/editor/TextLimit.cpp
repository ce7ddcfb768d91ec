#include "TextLimit.h"

namespace agk36::editor {

std::string CutToByteLimit(const std::string& bytes, std::size_t limit) {
    std::size_t end = 0;
    while (end < bytes.size()) {
        // 0x81 to 0xFE lead a double-byte character; everything else is one byte.
        const auto b = static_cast<unsigned char>(bytes[end]);
        const std::size_t width = (b >= 0x81 && b <= 0xFE) ? 2 : 1;
        if (end + width > limit) {
            break;
        }
        end += width;
    }
    return bytes.substr(0, end < bytes.size() ? end : bytes.size());
}

}  // namespace agk36::editor
