// The system's reason for a failed file operation, put after the message the user knows.
#pragma once

#include <string>
#include <system_error>

#include "seams/Message.h"
#include "template/FileSync.h"  // LastSystemError

namespace agk36 {

// "无法打开文件!! (No such file or directory)": the message with the system's reason when
// there is one (because), the message alone (plain) when there is none.
inline Message WithSystemError(MessageId plain, MessageId because, const std::error_code& error) {
    if (!error) {
        return Message(plain);
    }
    return Message(because, error.message());
}

}  // namespace agk36
