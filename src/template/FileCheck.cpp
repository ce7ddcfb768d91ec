#include "FileCheck.h"

#include <filesystem>
#include <system_error>

namespace agk36 {

namespace fs = std::filesystem;

std::optional<std::string> ReadableFileProblem(const std::string& path) {
    std::error_code ec;
    const fs::file_status status = fs::status(path, ec);
    switch (status.type()) {
        case fs::file_type::regular:
            return std::nullopt;
        case fs::file_type::not_found:
            return std::string("no such file");
        case fs::file_type::directory:
            return std::string("is a folder");
        case fs::file_type::fifo:
            return std::string("is a named pipe, not a file");
        case fs::file_type::character:
        case fs::file_type::block:
            return std::string("is a device, not a file");
        case fs::file_type::socket:
            return std::string("is a socket, not a file");
        default:
            break;
    }
    if (ec) {
        return ec.message();
    }
    return std::string("is not a regular file");
}

}  // namespace agk36
