/*
 * Gives the file operations whose details differ between Windows and POSIX one set of functions:
 * durable flushing and renaming, exclusive creation, locking, process checks and file identity. On
 * Windows, system codes become error codes of a category of their own that still compare with
 * std::errc, so callers need no platform cases. A stream is flushed by its caller before
 * SyncFileToDisk, whereas TruncateFile flushes by itself. Files opened for the program's own use
 * are checked through the open handle rather than by name, so the object checked is the object
 * used.
 */
#include "FileSync.h"

#include <algorithm>
#include <cerrno>
#include <cstdint>
#include <filesystem>
#include <string>

#include "FilePath.h"

#ifdef _WIN32
#include <fcntl.h>
#include <io.h>
#include <windows.h>
#else
#include <fcntl.h>
#include <signal.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>
#endif

namespace agk36 {

// Has to be called straight after the failure, since further library calls may change errno.
std::error_code LastSystemError() {
    return {errno, std::generic_category()};
}

std::uintmax_t SpaceAvailableBeside(const std::string& path) {
    // The folder is asked about, as the file itself may not exist yet. A bare name has no parent
    // part and means the current folder.
    std::filesystem::path folder = PathFromUtf8(path).parent_path();
    if (folder.empty()) {
        folder = ".";
    }
    std::error_code ec;
    const std::filesystem::space_info space = std::filesystem::space(folder, ec);
    // Unknown space reads as unlimited, so a caller comparing sizes does not refuse a write merely
    // because the query failed.
    return ec ? UINTMAX_MAX : space.available;
}

#ifdef _WIN32
StandardErrorSilenced::StandardErrorSilenced() {
    // Text written so far belongs on the real error output, so it is flushed before the switch.
    std::fflush(stderr);
    saved_ = _dup(2);
    const int sink = _open("NUL", _O_WRONLY);
    // Without a saved copy the output could not be restored, so it is then left alone. The switch
    // is made on the descriptor and so holds for the whole process, including code that bypasses
    // stderr.
    if (saved_ >= 0 && sink >= 0) {
        _dup2(sink, 2);
    }
    if (sink >= 0) {
        _close(sink);
    }
}

StandardErrorSilenced::~StandardErrorSilenced() {
    // Whatever was buffered during the silence must go to the null device before the old output
    // comes back.
    std::fflush(stderr);
    if (saved_ >= 0) {
        _dup2(saved_, 2);
        _close(saved_);
    }
}
#else
StandardErrorSilenced::StandardErrorSilenced() {
    std::fflush(stderr);
    saved_ = dup(2);
    // The close-on-exec flag does not pass to the copy made by dup2, so a child process started
    // meanwhile still has an error output, a silent one.
    const int sink = open("/dev/null", O_WRONLY | O_CLOEXEC);
    if (saved_ >= 0 && sink >= 0) {
        dup2(sink, 2);
    }
    if (sink >= 0) {
        close(sink);
    }
}

StandardErrorSilenced::~StandardErrorSilenced() {
    std::fflush(stderr);
    if (saved_ >= 0) {
        dup2(saved_, 2);
        close(saved_);
    }
}
#endif

#ifdef _WIN32

namespace {

// ERROR_DISK_QUOTA_EXCEEDED, which MinGW's headers lack.
constexpr unsigned long kDiskQuotaExceeded = 1295;

// The errno value a Windows error means; 0 when none fits.
int ErrnoForWindowsError(unsigned long code) {
    // Codes that call for the same message share a value: an exceeded quota counts as a full disk,
    // and a file mapped by a program as one in use.
    switch (code) {
        case ERROR_FILE_NOT_FOUND:
        case ERROR_PATH_NOT_FOUND:
        case ERROR_INVALID_DRIVE:
        case ERROR_BAD_NETPATH:
        case ERROR_BAD_NET_NAME:
        case ERROR_BAD_PATHNAME:
            return ENOENT;
        case ERROR_ACCESS_DENIED:
        case ERROR_NETWORK_ACCESS_DENIED:
            return EACCES;
        case ERROR_SHARING_VIOLATION:
        case ERROR_LOCK_VIOLATION:
        case ERROR_USER_MAPPED_FILE:
            return EBUSY;
        case ERROR_FILE_EXISTS:
        case ERROR_ALREADY_EXISTS:
            return EEXIST;
        case ERROR_DISK_FULL:
        case ERROR_HANDLE_DISK_FULL:
        case kDiskQuotaExceeded:
            return ENOSPC;
        case ERROR_WRITE_PROTECT:
            return EROFS;
        case ERROR_FILENAME_EXCED_RANGE:
            return ENAMETOOLONG;
        case ERROR_DIRECTORY:
            return ENOTDIR;
        case ERROR_INVALID_NAME:
        case ERROR_INVALID_PARAMETER:
            return EINVAL;
        case ERROR_NOT_SAME_DEVICE:
            return EXDEV;
        case ERROR_DIR_NOT_EMPTY:
            return ENOTEMPTY;
        case ERROR_NOT_ENOUGH_MEMORY:
        case ERROR_OUTOFMEMORY:
            return ENOMEM;
        case ERROR_CRC:
        case ERROR_READ_FAULT:
        case ERROR_WRITE_FAULT:
        case ERROR_GEN_FAILURE:
            return EIO;
        default:
            // Callers handle the zero themselves: the category keeps the original code, and
            // SetErrnoFromWindows uses EIO.
            return 0;
    }
}

// Keeps the original Windows number, and with it the system's text, while comparisons with
// std::errc go through default_error_condition. Code 32, a sharing violation, thus equals
// device_or_resource_busy.
class WindowsErrorCategory final : public std::error_category {
public:
    const char* name() const noexcept override { return "windows"; }

    // The system's text, in the language of the user's Windows.
    std::string message(int code) const override {
        wchar_t* text = nullptr;
        // The system allocates the text, hence the LocalFree below. Inserts are ignored because no
        // arguments are supplied for placeholders such as %1.
        const DWORD n = FormatMessageW(FORMAT_MESSAGE_ALLOCATE_BUFFER | FORMAT_MESSAGE_FROM_SYSTEM |
                                           FORMAT_MESSAGE_IGNORE_INSERTS,
                                       nullptr, static_cast<DWORD>(code), 0,
                                       reinterpret_cast<wchar_t*>(&text), 0, nullptr);
        std::wstring wide = n > 0 && text != nullptr ? std::wstring(text, n) : std::wstring();
        LocalFree(text);
        // Without its line end and full stop: it stands in brackets after our own message.
        while (!wide.empty() &&
               (wide.back() == L'\n' || wide.back() == L'\r' || wide.back() == L' ' ||
                wide.back() == L'.' || wide.back() == L'\x3002')) {
            wide.pop_back();
        }
        // A UTF-16 unit needs at most three bytes in UTF-8, and a surrogate pair takes four for
        // its two units, so the buffer always suffices.
        std::string utf8(wide.size() * 3, '\0');
        const int size =
            WideCharToMultiByte(CP_UTF8, 0, wide.data(), static_cast<int>(wide.size()), utf8.data(),
                                static_cast<int>(utf8.size()), nullptr, nullptr);
        utf8.resize(size > 0 ? static_cast<std::size_t>(size) : 0);
        // With no text for the code, the number at least is shown, as in "Windows error 1295".
        return utf8.empty() ? "Windows error " + std::to_string(code) : utf8;
    }

    std::error_condition default_error_condition(int code) const noexcept override {
        if (const int e = ErrnoForWindowsError(static_cast<unsigned long>(code))) {
            return {e, std::generic_category()};
        }
        // A code without a counterpart is its own condition and equals no std::errc value.
        return {code, *this};
    }
};

void SetErrnoFromWindows(DWORD code) {
    const int e = ErrnoForWindowsError(code);
    // After a failure errno must not be 0, which would read as success.
    errno = e != 0 ? e : EIO;
}

// A C library stream on a handle of ours; the handle is closed with it.
std::FILE* StreamOnHandle(HANDLE handle, std::error_code& error) {
    // On success the descriptor takes over the handle. So CloseHandle is right only when this call
    // fails; afterwards _close closes the handle too, and doing both would close it twice.
    const int fd = _open_osfhandle(reinterpret_cast<intptr_t>(handle), _O_WRONLY | _O_BINARY);
    if (fd < 0) {
        error = LastSystemError();
        CloseHandle(handle);
        return nullptr;
    }
    std::FILE* f = _fdopen(fd, "wb");
    if (f == nullptr) {
        error = LastSystemError();
        _close(fd);
        return nullptr;
    }
    error = {};
    return f;
}

bool IsFolder(const std::wstring& wide) {
    const DWORD attributes = GetFileAttributesW(wide.c_str());
    // The failure value has all bits set, including the folder bit, so it must be ruled out first.
    return attributes != INVALID_FILE_ATTRIBUTES && (attributes & FILE_ATTRIBUTE_DIRECTORY) != 0;
}

// Why a file could not be replaced when Windows only says "access denied": another program has
// it open. Either it does not let others remove it, or it does, and this process may remove it,
// but Windows never replaces a file that is open.
bool HeldByAnotherProgram(const std::wstring& wide) {
    // The answer makes sense only after a replace was denied: a file that nobody holds opens here
    // as well and also gives true.
    const HANDLE h =
        CreateFileW(wide.c_str(), DELETE, FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE,
                    nullptr, OPEN_EXISTING, FILE_FLAG_BACKUP_SEMANTICS, nullptr);
    if (h == INVALID_HANDLE_VALUE) {
        return GetLastError() == ERROR_SHARING_VIOLATION;
    }
    CloseHandle(h);
    return true;
}

// Ten tries have nine pauses between them, so a held file delays the caller by about 450 ms at
// most.
constexpr int kMoveTries = 10;
constexpr DWORD kMoveRetryMs = 50;

}  // namespace

std::error_code WindowsError(unsigned long code) {
    // Error categories are compared by address, so there must be one object, and it has to outlive
    // the codes that refer to it.
    static const WindowsErrorCategory category;
    return {static_cast<int>(code), category};
}

// Covers only what the system already holds; bytes still in the stream's buffer need an fflush
// first.
bool SyncFileToDisk(std::FILE* f) {
    const HANDLE h = reinterpret_cast<HANDLE>(_get_osfhandle(_fileno(f)));
    if (h == INVALID_HANDLE_VALUE) {
        errno = EBADF;
        return false;
    }
    if (!FlushFileBuffers(h)) {
        SetErrnoFromWindows(GetLastError());
        return false;
    }
    return true;
}

void SyncDirectoryOf(const std::string& path) {
    // Windows cannot open a folder to flush it; MOVEFILE_WRITE_THROUGH makes the rename durable.
    (void)path;
}

long SyncProcessId() {
    return static_cast<long>(GetCurrentProcessId());
}

bool ProcessIsRunning(long pid) {
    // Such an id names no process that could be asked about. True is the cautious answer, as a
    // caller deletes files when told the process is gone.
    if (pid <= 0) {
        return true;
    }
    const HANDLE h = OpenProcess(PROCESS_QUERY_LIMITED_INFORMATION | SYNCHRONIZE, FALSE,
                                 static_cast<DWORD>(pid));
    if (h == nullptr) {
        // No such process; any other failure (another user's process) cannot tell.
        return GetLastError() != ERROR_INVALID_PARAMETER;
    }
    // A process handle becomes signalled when the process ends, and an ended process can still be
    // opened while others hold handles to it. A wait of zero that times out means it is running.
    const bool running = WaitForSingleObject(h, 0) == WAIT_TIMEOUT;
    CloseHandle(h);
    return running;
}

std::error_code ReadFileStart(const std::string& path, std::size_t limit, std::string& bytes) {
    bytes.clear();
    const std::wstring wide = WidePath(path);
    // Opening returns at once for a pipe or a device too; they are refused before any read.
    const HANDLE h = CreateFileW(wide.c_str(), GENERIC_READ,
                                 FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE, nullptr,
                                 OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL, nullptr);
    if (h == INVALID_HANDLE_VALUE) {
        const DWORD code = GetLastError();
        // Opening a folder without the backup flag fails with the same code as a forbidden file,
        // so the attributes decide between them.
        if (code == ERROR_ACCESS_DENIED && IsFolder(wide)) {
            return std::make_error_code(std::errc::is_a_directory);
        }
        return WindowsError(code);
    }
    if (GetFileType(h) != FILE_TYPE_DISK) {
        CloseHandle(h);
        return std::make_error_code(std::errc::invalid_argument);
    }
    bytes.resize(limit);
    std::size_t got = 0;
    while (got < limit) {
        // ReadFile takes a 32-bit count, so large requests go in pieces of at most 1 GiB; a limit
        // of 2.5 GiB takes at least three reads.
        const DWORD want = static_cast<DWORD>(std::min<std::size_t>(limit - got, 1u << 30));
        DWORD n = 0;
        if (!ReadFile(h, bytes.data() + got, want, &n, nullptr)) {
            const std::error_code error = WindowsError(GetLastError());
            CloseHandle(h);
            bytes.clear();
            return error;
        }
        // The end of the file before the limit is no error; bytes is cut to what was read.
        if (n == 0) {
            break;
        }
        got += n;
    }
    CloseHandle(h);
    bytes.resize(got);
    return {};
}

unsigned NewFilePermissions() {
    // Only the write bits matter on Windows, where CreateNewFile turns them into the read-only
    // attribute or none.
    return 0666;
}

std::FILE* CreateNewFile(const std::string& path, unsigned permissions, std::error_code& error) {
    const std::wstring wide = WidePath(path);
    // 0600 & 0222 leaves 0200, a normal file; 0444 leaves 0, a read-only one. The handle made at
    // creation can still write to a read-only file.
    const DWORD attributes =
        (permissions & 0222u) == 0 ? FILE_ATTRIBUTE_READONLY : FILE_ATTRIBUTE_NORMAL;
    // Others may read it while it is written (a virus scanner does), not write or remove it.
    const HANDLE h = CreateFileW(wide.c_str(), GENERIC_WRITE, FILE_SHARE_READ, nullptr, CREATE_NEW,
                                 attributes, nullptr);
    if (h == INVALID_HANDLE_VALUE) {
        const DWORD code = GetLastError();
        // The reason is given twice because OpenFile drops the error code and its callers read
        // errno.
        SetErrnoFromWindows(code);
        error = WindowsError(code);
        return nullptr;
    }
    return StreamOnHandle(h, error);
}

std::error_code CheckCanWrite(const std::string& path) {
    // Asking for append access tests the right to write without changing the contents, and
    // OPEN_EXISTING keeps a missing file from being created.
    const HANDLE h = CreateFileW(WidePath(path).c_str(), FILE_APPEND_DATA,
                                 FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE, nullptr,
                                 OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL, nullptr);
    if (h == INVALID_HANDLE_VALUE) {
        return WindowsError(GetLastError());
    }
    CloseHandle(h);
    return {};
}

OwnFile OpenOwnFile(const std::string& path, OwnFileAccess access) {
    OwnFile result;
    const std::wstring wide = WidePath(path);
    const DWORD want = access == OwnFileAccess::Read ? GENERIC_READ : GENERIC_READ | GENERIC_WRITE;
    // Others may open it too (a second receive tries the lock), never remove it under us.
    const DWORD share = FILE_SHARE_READ | FILE_SHARE_WRITE;
    // A reparse point (a symbolic link, a junction) is opened as itself, never followed.
    const DWORD flags = FILE_ATTRIBUTE_NORMAL | FILE_FLAG_OPEN_REPARSE_POINT;
    HANDLE h = INVALID_HANDLE_VALUE;
    // Creating comes first and an existing file is the fallback, so created is known from the open
    // itself. Asking beforehand whether the file exists would leave a gap in which that could
    // change.
    if (access != OwnFileAccess::Read) {
        h = CreateFileW(wide.c_str(), want, share, nullptr, CREATE_NEW, flags, nullptr);
        if (h != INVALID_HANDLE_VALUE) {
            result.created = true;
        } else if (GetLastError() != ERROR_FILE_EXISTS && GetLastError() != ERROR_ALREADY_EXISTS) {
            result.problem = OwnFileProblem::System;
            result.error = WindowsError(GetLastError());
            return result;
        }
    }
    if (h == INVALID_HANDLE_VALUE) {
        h = CreateFileW(wide.c_str(), want, share, nullptr, OPEN_EXISTING, flags, nullptr);
        if (h == INVALID_HANDLE_VALUE) {
            const DWORD code = GetLastError();
            result.problem = code == ERROR_ACCESS_DENIED && IsFolder(wide)
                                 ? OwnFileProblem::NotRegular
                                 : OwnFileProblem::System;
            result.error = WindowsError(code);
            return result;
        }
    }
    // The checks use the handle, so swapping the name afterwards changes nothing about the file in
    // use.
    BY_HANDLE_FILE_INFORMATION info{};
    if (!GetFileInformationByHandle(h, &info)) {
        result.problem = OwnFileProblem::System;
        result.error = WindowsError(GetLastError());
    } else if ((info.dwFileAttributes & FILE_ATTRIBUTE_REPARSE_POINT) != 0) {
        result.problem = OwnFileProblem::Link;
    } else if ((info.dwFileAttributes & FILE_ATTRIBUTE_DIRECTORY) != 0 ||
               GetFileType(h) != FILE_TYPE_DISK) {
        result.problem = OwnFileProblem::NotRegular;
    }
    if (result.problem != OwnFileProblem::None) {
        CloseHandle(h);
        return result;
    }
    // The descriptor's flags and the stream's mode below must agree for each kind of access.
    const int openFlags = _O_BINARY | (access == OwnFileAccess::Read     ? _O_RDONLY
                                       : access == OwnFileAccess::Append ? _O_RDWR | _O_APPEND
                                                                         : _O_RDWR);
    const int fd = _open_osfhandle(reinterpret_cast<intptr_t>(h), openFlags);
    if (fd < 0) {
        result.problem = OwnFileProblem::System;
        result.error = LastSystemError();
        CloseHandle(h);
        return result;
    }
    result.file = _fdopen(fd, access == OwnFileAccess::Read     ? "rb"
                              : access == OwnFileAccess::Append ? "a+b"
                                                                : "r+b");
    if (result.file == nullptr) {
        result.problem = OwnFileProblem::System;
        result.error = LastSystemError();
        // The descriptor owns the handle by now, so closing it is enough.
        _close(fd);
    }
    return result;
}

std::error_code TryLockFile(std::FILE* f) {
    const HANDLE h = reinterpret_cast<HANDLE>(_get_osfhandle(_fileno(f)));
    // Zeroed, this means offset 0: the lock covers the file's first byte. Windows allows locking
    // bytes beyond the end, so an empty file can be locked too.
    OVERLAPPED at{};
    if (LockFileEx(h, LOCKFILE_EXCLUSIVE_LOCK | LOCKFILE_FAIL_IMMEDIATELY, 0, 1, 0, &at)) {
        return {};
    }
    const DWORD code = GetLastError();
    // Either code means that somebody else holds the lock. It is reported as "try again", the same
    // as elsewhere, so that a caller can tell it from a real failure.
    if (code == ERROR_LOCK_VIOLATION || code == ERROR_IO_PENDING) {
        return std::make_error_code(std::errc::resource_unavailable_try_again);
    }
    return WindowsError(code);
}

void UnlockAndRemoveLockFile(std::FILE* f, const std::string& path) {
    // The stream is closed first because OpenOwnFile does not share the right to delete, so the
    // file could not be removed while open. If another process still has it open, it simply stays.
    std::fclose(f);
    DeleteFileW(WidePath(path).c_str());
}

bool OwnedByUser(const std::string& path) {
    (void)path;
    // Ownership is not examined on Windows; the answer does not depend on the path.
    return true;
}

bool TruncateFile(std::FILE* f, std::uintmax_t size) {
    // Bytes still buffered would otherwise be written after the cut and lengthen the file again.
    if (std::fflush(f) != 0) {
        return false;
    }
    const HANDLE h = reinterpret_cast<HANDLE>(_get_osfhandle(_fileno(f)));
    LARGE_INTEGER at{};
    at.QuadPart = static_cast<LONGLONG>(size);
    // Every write of ours seeks to where it writes first, so the handle's position may move.
    if (!SetFilePointerEx(h, at, nullptr, FILE_BEGIN) || !SetEndOfFile(h)) {
        SetErrnoFromWindows(GetLastError());
        return false;
    }
    return true;
}

namespace {

std::string IdentityOfHandle(HANDLE h) {
    BY_HANDLE_FILE_INFORMATION info{};
    // An empty result means the identity is unknown, so two empty results must not be taken for
    // the same file.
    if (h == INVALID_HANDLE_VALUE || !GetFileInformationByHandle(h, &info)) {
        return {};
    }
    // The index is unique only within a volume, hence the serial number before it. Its halves form
    // one 64-bit number: high 1 and low 5 give 4294967301.
    return std::to_string(info.dwVolumeSerialNumber) + "-" +
           std::to_string((static_cast<unsigned long long>(info.nFileIndexHigh) << 32) |
                          info.nFileIndexLow);
}

}  // namespace

std::string FileIdentity(const std::string& path) {
    // No access is asked, so a file that others have open can be identified too, and the backup
    // flag admits folders.
    const HANDLE h = CreateFileW(WidePath(path).c_str(), 0,
                                 FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE, nullptr,
                                 OPEN_EXISTING, FILE_FLAG_BACKUP_SEMANTICS, nullptr);
    if (h == INVALID_HANDLE_VALUE) {
        return {};
    }
    std::string identity = IdentityOfHandle(h);
    CloseHandle(h);
    return identity;
}

std::string FileIdentity(std::FILE* f) {
    // Follows the open file, not its name: a difference from the path's identity shows that the
    // name now leads to another file.
    return IdentityOfHandle(reinterpret_cast<HANDLE>(_get_osfhandle(_fileno(f))));
}

std::error_code MoveIntoPlace(const std::string& from, const std::string& to) {
    const std::wstring wideFrom = WidePath(from);
    const std::wstring wideTo = WidePath(to);
    DWORD code = ERROR_SUCCESS;
    for (int attempt = 1;; ++attempt) {
        // One rename that replaces the old file; it returns once the change is on the disk.
        if (MoveFileExW(wideFrom.c_str(), wideTo.c_str(),
                        MOVEFILE_REPLACE_EXISTING | MOVEFILE_WRITE_THROUGH)) {
            return {};
        }
        code = GetLastError();
        // These codes may come from a program that holds the file only briefly, so they are worth
        // another try. Anything else fails at once.
        const bool held = code == ERROR_ACCESS_DENIED || code == ERROR_SHARING_VIOLATION ||
                          code == ERROR_LOCK_VIOLATION;
        if (!held || attempt == kMoveTries) {
            break;
        }
        Sleep(kMoveRetryMs);
    }
    // Windows says "access denied" when the old file is open elsewhere; say what it is.
    if (code == ERROR_ACCESS_DENIED && HeldByAnotherProgram(wideTo)) {
        // WriteErrorReason then says that the file is in use instead of blaming missing
        // permission.
        code = ERROR_SHARING_VIOLATION;
    }
    return WindowsError(code);
}

#else

bool SyncFileToDisk(std::FILE* f) {
    // The caller must have flushed the stream, since fsync knows nothing of the library's buffer.
    return fsync(fileno(f)) == 0;
}

// A rename changes the folder, not the file, so the folder needs its own fsync for the new name to
// survive a power cut. Failures are ignored: the rename has already happened.
void SyncDirectoryOf(const std::string& path) {
    std::filesystem::path dir = std::filesystem::path(path).parent_path();
    if (dir.empty()) {
        dir = ".";
    }
    const int fd = open(dir.c_str(), O_RDONLY | O_DIRECTORY);
    if (fd >= 0) {
        fsync(fd);
        close(fd);
    }
}

long SyncProcessId() {
    return static_cast<long>(getpid());
}

bool ProcessIsRunning(long pid) {
    // Besides naming no single process, zero and negative ids make kill address whole process
    // groups.
    if (pid <= 0) {
        return true;
    }
    // Signal 0 delivers nothing and only checks. A failure other than ESRCH, such as EPERM for
    // another user's process, means that it exists.
    return kill(static_cast<pid_t>(pid), 0) == 0 || errno != ESRCH;
}

std::error_code ReadFileStart(const std::string& path, std::size_t limit, std::string& bytes) {
    bytes.clear();
    // O_NONBLOCK: opening a named pipe without a writer, or a terminal, returns at once.
    const int fd = open(path.c_str(), O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC);
    if (fd < 0) {
        return LastSystemError();
    }
    struct stat info {};
    if (fstat(fd, &info) != 0 || !S_ISREG(info.st_mode)) {
        const std::error_code error = S_ISDIR(info.st_mode)
                                          ? std::make_error_code(std::errc::is_a_directory)
                                          : std::make_error_code(std::errc::invalid_argument);
        close(fd);
        return error;
    }
    bytes.resize(limit);
    std::size_t got = 0;
    while (got < limit) {
        const ssize_t n = read(fd, bytes.data() + got, limit - got);
        // A signal interrupted the read before any data came; that is no failure, so it is tried
        // again.
        if (n < 0 && errno == EINTR) {
            continue;
        }
        if (n < 0) {
            const std::error_code error = LastSystemError();
            close(fd);
            bytes.clear();
            return error;
        }
        // The file ended before the limit, which is fine: bytes shrinks to the part read.
        if (n == 0) {
            break;
        }
        got += static_cast<std::size_t>(n);
    }
    close(fd);
    bytes.resize(got);
    return {};
}

unsigned NewFilePermissions() {
    // The mask can only be read by setting it; it is put back at once.
    const mode_t mask = umask(077);
    // The mask belongs to the whole process. With 077 in force, a file that another thread creates
    // in this instant comes out too private rather than too open.
    umask(mask);
    // With the common mask 022 this gives 0644.
    return 0666u & ~static_cast<unsigned>(mask);
}

std::FILE* CreateNewFile(const std::string& path, unsigned permissions, std::error_code& error) {
    // O_EXCL makes creation fail when the name exists in any form, even as a link that leads
    // nowhere.
    const int fd = open(path.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC,
                        static_cast<mode_t>(permissions & 0777u));
    if (fd < 0) {
        error = LastSystemError();
        return nullptr;
    }
    // The mode given to open is narrowed by the file mode mask; the bits asked for are set.
    fchmod(fd, static_cast<mode_t>(permissions & 0777u));
    std::FILE* f = fdopen(fd, "wb");
    if (f == nullptr) {
        error = LastSystemError();
        // fdopen leaves the descriptor open when it fails, so it is closed here.
        close(fd);
        return nullptr;
    }
    error = {};
    return f;
}

std::error_code CheckCanWrite(const std::string& path) {
    // Append mode leaves the contents alone but would create a missing file, so the path must
    // exist. ReplaceFileUsing calls this only for a file it has found.
    std::FILE* f = std::fopen(path.c_str(), "ab");
    if (f == nullptr) {
        return LastSystemError();
    }
    std::fclose(f);
    return {};
}

OwnFile OpenOwnFile(const std::string& path, OwnFileAccess access) {
    OwnFile result;
    // O_NONBLOCK: a named pipe put in its place cannot make the open wait.
    const int flags = O_NOFOLLOW | O_CLOEXEC | O_NOCTTY | O_NONBLOCK |
                      (access == OwnFileAccess::Read     ? O_RDONLY
                       : access == OwnFileAccess::Append ? O_RDWR | O_APPEND
                                                         : O_RDWR);
    int fd = -1;
    if (access != OwnFileAccess::Read) {
        // O_EXCL never follows a link either.
        fd = open(path.c_str(), flags | O_CREAT | O_EXCL, 0600);
        if (fd >= 0) {
            result.created = true;
            fchmod(fd, 0600);  // past the file mode mask
        } else if (errno != EEXIST) {
            result.problem = OwnFileProblem::System;
            result.error = LastSystemError();
            return result;
        }
    }
    // Reached without a descriptor when only reading is wanted or when the file was there already.
    // A missing file is therefore an error for a reader.
    if (fd < 0) {
        fd = open(path.c_str(), flags);
        if (fd < 0) {
            const int e = errno;
            // With O_NOFOLLOW, a link as the last part of the path fails with ELOOP.
            result.problem = e == ELOOP ? OwnFileProblem::Link : OwnFileProblem::System;
            result.error = {e, std::generic_category()};
            return result;
        }
    }
    struct stat info {};
    if (fstat(fd, &info) != 0) {
        result.problem = OwnFileProblem::System;
        result.error = LastSystemError();
    } else if (!S_ISREG(info.st_mode)) {
        result.problem = OwnFileProblem::NotRegular;
    } else if (info.st_uid != geteuid()) {
        result.problem = OwnFileProblem::OtherOwner;
    } else if ((info.st_mode & 077) != 0) {
        // No bit for the group or others may be set: 0600 & 077 is 0 and passes, 0640 & 077 is 040
        // and is refused.
        result.problem = OwnFileProblem::OpenToOthers;
    }
    if (result.problem == OwnFileProblem::None) {
        // Not waiting was wanted only for the open; reads and writes on the stream should behave
        // normally.
        fcntl(fd, F_SETFL, fcntl(fd, F_GETFL) & ~O_NONBLOCK);
        result.file = fdopen(fd, access == OwnFileAccess::Read     ? "rb"
                                 : access == OwnFileAccess::Append ? "a+b"
                                                                   : "r+b");
        if (result.file == nullptr) {
            result.problem = OwnFileProblem::System;
            result.error = LastSystemError();
        }
    }
    // One place closes the descriptor for a refused file and for a failed fdopen. On success the
    // stream owns it.
    if (result.file == nullptr) {
        close(fd);
    }
    return result;
}

std::error_code TryLockFile(std::FILE* f) {
    // The lock belongs to this open of the file, so a second open conflicts even within the same
    // process. It ends when the stream is closed.
    while (flock(fileno(f), LOCK_EX | LOCK_NB) != 0) {
        if (errno == EINTR) {
            continue;
        }
        if (errno == EWOULDBLOCK) {
            return std::make_error_code(std::errc::resource_unavailable_try_again);
        }
        return LastSystemError();
    }
    return {};
}

void UnlockAndRemoveLockFile(std::FILE* f, const std::string& path) {
    // The name goes while the lock is still held. Closing first would let another process lock the
    // file and then lose its name to this unlink.
    unlink(path.c_str());
    std::fclose(f);
}

bool TruncateFile(std::FILE* f, std::uintmax_t size) {
    // The flush comes first so that no buffered bytes land after the cut.
    return std::fflush(f) == 0 && ftruncate(fileno(f), static_cast<off_t>(size)) == 0;
}

bool OwnedByUser(const std::string& path) {
    struct stat info {};
    // A path that cannot be examined, a missing one included, counts as the user's own; only a
    // file seen to have another owner gives false.
    return stat(path.c_str(), &info) != 0 || info.st_uid == geteuid();
}

std::string FileIdentity(const std::string& path) {
    struct stat info {};
    if (stat(path.c_str(), &info) != 0) {
        return {};
    }
    // Inode numbers repeat across file systems, so the device is part of the identity.
    return std::to_string(info.st_dev) + "-" + std::to_string(info.st_ino);
}

std::string FileIdentity(std::FILE* f) {
    struct stat info {};
    if (fstat(fileno(f), &info) != 0) {
        return {};
    }
    return std::to_string(info.st_dev) + "-" + std::to_string(info.st_ino);
}

std::error_code MoveIntoPlace(const std::string& from, const std::string& to) {
    // rename replaces the old name in one step.
    std::error_code error;
    // On failure the old target stays and its folder is not synced. Only the target's folder is
    // synced, which covers the source name as well when the two lie side by side, as in
    // ReplaceFileUsing.
    std::filesystem::rename(from, to, error);
    if (!error) {
        SyncDirectoryOf(to);
    }
    return error;
}

#endif

}  // namespace agk36
