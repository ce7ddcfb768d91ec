#include "FileSync.h"

#include <cerrno>
#include <filesystem>

#ifdef _WIN32
#include <io.h>
#include <process.h>

#include <fstream>
#else
#include <fcntl.h>
#include <signal.h>
#include <sys/stat.h>
#include <unistd.h>
#endif

namespace agk36 {

bool SyncFileToDisk(std::FILE* f) {
#ifdef _WIN32
    return _commit(_fileno(f)) == 0;
#else
    return fsync(fileno(f)) == 0;
#endif
}

void SyncDirectoryOf(const std::string& path) {
#ifndef _WIN32
    std::filesystem::path dir = std::filesystem::path(path).parent_path();
    if (dir.empty()) {
        dir = ".";
    }
    const int fd = open(dir.c_str(), O_RDONLY | O_DIRECTORY);
    if (fd >= 0) {
        fsync(fd);
        close(fd);
    }
#else
    (void)path;
#endif
}

long SyncProcessId() {
#ifdef _WIN32
    return _getpid();
#else
    return static_cast<long>(getpid());
#endif
}

bool ProcessIsRunning(long pid) {
#ifdef _WIN32
    (void)pid;
    return true;
#else
    if (pid <= 0) {
        return true;
    }
    return kill(static_cast<pid_t>(pid), 0) == 0 || errno != ESRCH;
#endif
}

std::error_code LastSystemError() {
    return {errno, std::generic_category()};
}

std::error_code ReadFileStart(const std::string& path, std::size_t limit, std::string& bytes) {
    bytes.clear();
#ifdef _WIN32
    std::error_code ec;
    if (!std::filesystem::is_regular_file(path, ec)) {
        return ec ? ec : std::make_error_code(std::errc::invalid_argument);
    }
    std::ifstream in(path, std::ios::binary);
    if (!in) {
        return std::make_error_code(std::errc::permission_denied);
    }
    bytes.resize(limit);
    in.read(bytes.data(), static_cast<std::streamsize>(limit));
    bytes.resize(static_cast<std::size_t>(in.gcount()));
    return {};
#else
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
        if (n < 0 && errno == EINTR) {
            continue;
        }
        if (n < 0) {
            const std::error_code error = LastSystemError();
            close(fd);
            bytes.clear();
            return error;
        }
        if (n == 0) {
            break;
        }
        got += static_cast<std::size_t>(n);
    }
    close(fd);
    bytes.resize(got);
    return {};
#endif
}

unsigned NewFilePermissions() {
#ifdef _WIN32
    return 0666;
#else
    // The mask can only be read by setting it; it is put back at once.
    const mode_t mask = umask(077);
    umask(mask);
    return 0666u & ~static_cast<unsigned>(mask);
#endif
}

std::FILE* CreateNewFile(const std::string& path, unsigned permissions, std::error_code& error) {
#ifdef _WIN32
    (void)permissions;
    std::FILE* f = std::fopen(path.c_str(), "wbx");
    error = f == nullptr ? LastSystemError() : std::error_code();
    return f;
#else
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
        close(fd);
        return nullptr;
    }
    error = {};
    return f;
#endif
}

}  // namespace agk36
