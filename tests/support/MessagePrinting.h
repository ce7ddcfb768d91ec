// Messages in test output: their Chinese text, in place of the bytes GoogleTest would print.
#pragma once

#include <ostream>

#include "seams/Message.h"

namespace agk36 {

inline std::ostream& operator<<(std::ostream& out, const Message& message) {
    return out << ChineseText(message);
}

inline void PrintTo(const Message& message, std::ostream* out) {
    *out << ChineseText(message);
}

}  // namespace agk36
