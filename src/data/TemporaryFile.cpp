#include "TemporaryFile.h"

#include <atomic>
#include <filesystem>

#include "template/FileSync.h"

namespace agk36::data {

TemporaryFile::~TemporaryFile() {
    Remove();
}

std::error_code TemporaryFile::Create(const std::string& tag) {
    Remove();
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
        std::FILE* f = CreateNewFile(path.string(), 0600, ec);
        if (f == nullptr) {
            if (ec == std::errc::file_exists) {
                continue;
            }
            return ec;
        }
        // CreateNewFile opens for writing only: reopen the same file for reading too.
        std::FILE* both = std::freopen(path.string().c_str(), "w+b", f);
        if (both == nullptr) {
            ec = LastSystemError();
            std::filesystem::remove(path);
            return ec;
        }
        file_ = both;
        path_ = path.string();
        return {};
    }
    return std::make_error_code(std::errc::file_exists);
}

void TemporaryFile::Remove() {
    if (file_ != nullptr) {
        std::fclose(file_);
        file_ = nullptr;
    }
    if (!path_.empty()) {
        std::error_code ec;
        std::filesystem::remove(path_, ec);
        path_.clear();
    }
}

}  // namespace agk36::data
