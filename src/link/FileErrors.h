// The system's reason for a failed file operation, put after the message the user knows.
#pragma once

#include <string>
#include <system_error>

#include "template/FileSync.h"  // LastSystemError

namespace agk36 {

// "无法打开文件!! (No such file or directory)"; the text alone when there is no error.
inline std::string WithSystemError(const std::string& text, const std::error_code& error) {
    if (!error) {
        return text;
    }
    return text + " (" + error.message() + ")";
}

}  // namespace agk36
