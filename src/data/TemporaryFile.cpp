/*
 * Creates a uniquely named file in the temporary folder and owns it until Remove or the destructor
 * closes and deletes it. Create calls Remove first, so one object holds at most one file, and
 * path_ is set only once creation has succeeded.
 */
#include "TemporaryFile.h"

#include <atomic>
#include <filesystem>

#include "template/FilePath.h"
#include "template/FileSync.h"

namespace agk36::data {

TemporaryFile::~TemporaryFile() {
    Remove();
}

std::error_code TemporaryFile::Create(const std::string& tag) {
    Remove();
    // Shared by all objects in the process and atomic, so two threads get different numbers; the
    // process id in the name keeps running programs apart.
    static std::atomic<unsigned> counter{0};
    std::error_code ec;
    const std::filesystem::path folder = std::filesystem::temp_directory_path(ec);
    if (ec) {
        return ec;
    }
    for (int tries = 0; tries < 100; ++tries) {
        const std::filesystem::path path =
            folder / ("agk36-" + tag + "-" + std::to_string(SyncProcessId()) + "-" +
                      std::to_string(counter++) + ".tmp");
        const std::string name = Utf8FromPath(path);
        std::FILE* f = CreateNewFile(name, 0600, ec);
        if (f == nullptr) {
            if (ec == std::errc::file_exists) {
                continue;
            }
            return ec;
        }
        // CreateNewFile opens for writing only: open the same file for reading too ("r+b" never
        // creates a file).
        std::fclose(f);
        std::FILE* both = OpenFile(name, "r+b");
        if (both == nullptr) {
            // Taken before remove, which may change the system's last error. path_ is not set yet,
            // so Remove would not delete this file.
            const std::error_code error = LastSystemError();
            std::filesystem::remove(path, ec);
            return error ? error : std::make_error_code(std::errc::io_error);
        }
        file_ = both;
        path_ = name;
        return {};
    }
    return std::make_error_code(std::errc::file_exists);
}

void TemporaryFile::Remove() {
    // Closed before it is deleted, since Windows can refuse to delete an open file.
    if (file_ != nullptr) {
        std::fclose(file_);
        file_ = nullptr;
    }
    if (!path_.empty()) {
        std::error_code ec;
        std::filesystem::remove(PathFromUtf8(path_), ec);
        path_.clear();
    }
}

}  // namespace agk36::data
