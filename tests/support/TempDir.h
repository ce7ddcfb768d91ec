// A fresh folder for a test's files, removed with everything in it at the end. Names are UTF-8,
// as everywhere in the core.
#pragma once

#include <filesystem>
#include <fstream>
#include <random>
#include <string>

#include "template/FilePath.h"

namespace agk36::testing {

class TempDir {
public:
    TempDir() {
        std::random_device rd;
        path_ = std::filesystem::temp_directory_path() /
                ("agk36-test-" + std::to_string(rd()) + std::to_string(rd()));
        std::filesystem::create_directories(path_);
    }
    ~TempDir() {
        std::error_code ec;
        std::filesystem::permissions(path_, std::filesystem::perms::owner_all,
                                     std::filesystem::perm_options::add, ec);
        std::filesystem::remove_all(path_, ec);
    }
    TempDir(const TempDir&) = delete;
    TempDir& operator=(const TempDir&) = delete;

    std::string File(const std::string& name) const {
        return Utf8FromPath(path_ / std::u8string(name.begin(), name.end()));
    }
    std::string Folder() const { return Utf8FromPath(path_); }
    const std::filesystem::path& Path() const { return path_; }

private:
    std::filesystem::path path_;
};

inline void WriteBytes(const std::string& path, const std::string& bytes) {
    std::ofstream(PathFromUtf8(path), std::ios::binary)
        .write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
}

// A file the program keeps for itself (a partial file, a receive's temporary file) as the
// program makes it: readable and writable by its owner only.
inline void WritePrivateBytes(const std::string& path, const std::string& bytes) {
    WriteBytes(path, bytes);
    std::filesystem::permissions(PathFromUtf8(path), std::filesystem::perms::owner_read |
                                                         std::filesystem::perms::owner_write);
}

inline std::string ReadBytes(const std::string& path) {
    std::ifstream in(PathFromUtf8(path), std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), {});
}

}  // namespace agk36::testing
