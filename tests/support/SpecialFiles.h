// Things with a file's name that are not files: a named pipe that nobody writes to (an ordinary
// open or read of it waits for ever) and a device. Tests use them to show such names are refused
// before anything waits on them, on every system.
#pragma once

#include <string>

#include "support/TempDir.h"

#ifdef _WIN32
#include <windows.h>
#else
#include <sys/stat.h>
#endif

namespace agk36::testing {

// A device: /dev/zero, whose reading never ends; NUL on Windows.
inline std::string DevicePath() {
#ifdef _WIN32
    return "NUL";
#else
    return "/dev/zero";
#endif
}

// A named pipe without a writer: a FIFO in dir, or on Windows a pipe whose server never writes
// (\\.\pipe\...). It lasts as long as the object.
class NamedPipe {
public:
    explicit NamedPipe(const TempDir& dir, const std::string& name = "pipe") {
#ifdef _WIN32
        (void)dir;
        path_ = "\\\\.\\pipe\\agk36-test-" + std::to_string(GetCurrentProcessId()) + "-" + name;
        const std::wstring wide(path_.begin(), path_.end());
        server_ = CreateNamedPipeW(wide.c_str(), PIPE_ACCESS_INBOUND, PIPE_TYPE_BYTE | PIPE_WAIT,
                                   PIPE_UNLIMITED_INSTANCES, 0, 0, 0, nullptr);
        made_ = server_ != INVALID_HANDLE_VALUE;
#else
        path_ = dir.File(name);
        made_ = ::mkfifo(path_.c_str(), 0600) == 0;
#endif
    }
    ~NamedPipe() {
#ifdef _WIN32
        if (made_) {
            CloseHandle(server_);
        }
#endif
    }
    NamedPipe(const NamedPipe&) = delete;
    NamedPipe& operator=(const NamedPipe&) = delete;

    bool made() const {
        return made_;
    }
    const std::string& path() const {
        return path_;
    }

private:
    std::string path_;
    bool made_ = false;
#ifdef _WIN32
    HANDLE server_ = INVALID_HANDLE_VALUE;
#endif
};

}  // namespace agk36::testing
