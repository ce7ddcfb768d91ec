// A file of the program's own in the system's temporary folder, removed when it goes.
#pragma once

#include <cstdio>
#include <string>
#include <system_error>

namespace agk36::data {

class TemporaryFile {
public:
    TemporaryFile() = default;
    ~TemporaryFile();
    TemporaryFile(const TemporaryFile&) = delete;
    TemporaryFile& operator=(const TemporaryFile&) = delete;

    // Creates a new, empty file for reading and writing ("agk36-<tag>-PID-N.tmp"), readable by
    // this user only. The error when it cannot.
    std::error_code Create(const std::string& tag);
    std::FILE* get() const { return file_; }
    const std::string& path() const { return path_; }
    // Closes and removes the file.
    void Remove();

private:
    std::FILE* file_ = nullptr;
    std::string path_;
};

}  // namespace agk36::data
