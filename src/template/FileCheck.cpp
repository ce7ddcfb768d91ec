/*
 * Tells what a path names without reading a byte of it, and gives the reason when it is not a
 * regular file. On Windows a handle is opened with no access asked, and the verdict comes from its
 * type and attributes or, when the open fails, from the error code. Elsewhere std::filesystem
 * supplies the status, following links. The answer holds only for the moment of the check, so a
 * caller still has to handle an open that fails later.
 */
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
    // Full sharing keeps this look from clashing with programs that have the file open. The backup
    // flag is what lets CreateFileW return a handle to a folder. The caller closes the handle.
    return CreateFileW(WidePath(path).c_str(), 0,
                       FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE, nullptr,
                       OPEN_EXISTING, FILE_FLAG_BACKUP_SEMANTICS, nullptr);
}

}  // namespace

bool PathExists(const std::string& path) {
    const HANDLE h = OpenToLookAt(path);
    if (h == INVALID_HANDLE_VALUE) {
        // Any failure other than a missing name means that something is there: a file that denies
        // access still exists.
        return WindowsError(GetLastError()) != std::errc::no_such_file_or_directory;
    }
    CloseHandle(h);
    return true;
}

std::optional<Message> ReadableFileProblem(const std::string& path) {
    // Its type says what it is.
    const HANDLE h = OpenToLookAt(path);
    if (h == INVALID_HANDLE_VALUE) {
        const std::error_code error = WindowsError(GetLastError());
        if (error == std::errc::no_such_file_or_directory) {
            return Message(MessageId::ReasonNoSuchFile);
        }
        if (error == std::errc::device_or_resource_busy) {
            return Message(MessageId::ReasonInUse);
        }
        return Message::Verbatim(error.message());
    }
    std::optional<Message> problem;
    switch (GetFileType(h)) {
        case FILE_TYPE_DISK: {
            BY_HANDLE_FILE_INFORMATION info{};
            // A folder's handle is of the disk type too, so only the attributes tell it from a
            // file.
            if (GetFileInformationByHandle(h, &info) &&
                (info.dwFileAttributes & FILE_ATTRIBUTE_DIRECTORY) != 0) {
                problem = Message(MessageId::ReasonIsFolder);
            }
            break;
        }
        case FILE_TYPE_PIPE:
            problem = Message(MessageId::ReasonNamedPipe);
            break;
        case FILE_TYPE_CHAR:
            problem = Message(MessageId::ReasonDevice);
            break;
        default:
            problem = Message(MessageId::ReasonNotRegularFile);
            break;
    }
    CloseHandle(h);
    return problem;
}

#else

bool PathExists(const std::string& path) {
    std::error_code ec;
    // With ec passed, a failing lookup does not throw.
    return std::filesystem::exists(PathFromUtf8(path), ec);
}

std::optional<Message> ReadableFileProblem(const std::string& path) {
    namespace fs = std::filesystem;
    std::error_code ec;
    const fs::file_status status = fs::status(PathFromUtf8(path), ec);
    // The type is judged before ec, because a missing file can set ec as well and should get the
    // catalogue's reason, not the system's text.
    switch (status.type()) {
        case fs::file_type::regular:
            return std::nullopt;
        case fs::file_type::not_found:
            return Message(MessageId::ReasonNoSuchFile);
        case fs::file_type::directory:
            return Message(MessageId::ReasonIsFolder);
        case fs::file_type::fifo:
            return Message(MessageId::ReasonNamedPipe);
        case fs::file_type::character:
        case fs::file_type::block:
            return Message(MessageId::ReasonDevice);
        case fs::file_type::socket:
            return Message(MessageId::ReasonSocket);
        default:
            break;
    }
    if (ec) {
        return Message::Verbatim(ec.message());
    }
    return Message(MessageId::ReasonNotRegularFile);
}

#endif

}  // namespace agk36
