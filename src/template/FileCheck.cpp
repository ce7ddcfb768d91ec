#include "FileCheck.h"

#include <filesystem>
#include <system_error>

#include "FilePath.h"

#ifdef _WIN32
#include <windows.h>

#include "FileSync.h"
#endif

namespace agk36 {

#ifdef _WIN32

namespace {

// Asking for no access opens a file, a folder, a device ("NUL", "COM1", "CON.ATC" on older
// Windows) or a pipe ("\\.\pipe\...") at once, without reading it.
HANDLE OpenToLookAt(const std::string& path) {
    return CreateFileW(WidePath(path).c_str(), 0,
                       FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE, nullptr,
                       OPEN_EXISTING, FILE_FLAG_BACKUP_SEMANTICS, nullptr);
}

}  // namespace

bool PathExists(const std::string& path) {
    const HANDLE h = OpenToLookAt(path);
    if (h == INVALID_HANDLE_VALUE) {
        return WindowsError(GetLastError()) != std::errc::no_such_file_or_directory;
    }
    CloseHandle(h);
    return true;
}

std::optional<std::string> ReadableFileProblem(const std::string& path) {
    // Its type says what it is.
    const HANDLE h = OpenToLookAt(path);
    if (h == INVALID_HANDLE_VALUE) {
        const std::error_code error = WindowsError(GetLastError());
        if (error == std::errc::no_such_file_or_directory) {
            return std::string("no such file");
        }
        if (error == std::errc::device_or_resource_busy) {
            return std::string("in use by another program");
        }
        return error.message();
    }
    std::optional<std::string> problem;
    switch (GetFileType(h)) {
        case FILE_TYPE_DISK: {
            BY_HANDLE_FILE_INFORMATION info{};
            if (GetFileInformationByHandle(h, &info) &&
                (info.dwFileAttributes & FILE_ATTRIBUTE_DIRECTORY) != 0) {
                problem = "is a folder";
            }
            break;
        }
        case FILE_TYPE_PIPE:
            problem = "is a named pipe, not a file";
            break;
        case FILE_TYPE_CHAR:
            problem = "is a device, not a file";
            break;
        default:
            problem = "is not a regular file";
            break;
    }
    CloseHandle(h);
    return problem;
}

#else

bool PathExists(const std::string& path) {
    std::error_code ec;
    return std::filesystem::exists(PathFromUtf8(path), ec);
}

std::optional<std::string> ReadableFileProblem(const std::string& path) {
    namespace fs = std::filesystem;
    std::error_code ec;
    const fs::file_status status = fs::status(PathFromUtf8(path), ec);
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

#endif

}  // namespace agk36
