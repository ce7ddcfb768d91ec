#include "FileStamp.h"

#include <algorithm>
#include <filesystem>
#include <system_error>

#include "FileCheck.h"
#include "FileSync.h"

namespace agk36 {

namespace {

// A template file is 10 KB at most; anything far larger is no template, and its size and time
// tell it apart well enough.
constexpr std::size_t kHashLimit = 16 * 1024 * 1024;

}  // namespace

std::uint64_t HashBytes(std::string_view bytes) {
    std::uint64_t hash = 14695981039346656037ULL;
    for (const char c : bytes) {
        hash ^= static_cast<unsigned char>(c);
        hash *= 1099511628211ULL;
    }
    return hash;
}

FileStamp StampFile(const std::string& path) {
    FileStamp stamp;
    if (path.empty() || ReadableFileProblem(path)) {
        return stamp;
    }
    std::error_code error;
    const std::filesystem::path file(path);
    const std::uintmax_t size = std::filesystem::file_size(file, error);
    if (error) {
        return stamp;
    }
    const auto changed = std::filesystem::last_write_time(file, error);
    if (error) {
        return stamp;
    }
    std::string bytes;
    if (ReadFileStart(path, static_cast<std::size_t>(std::min<std::uintmax_t>(size, kHashLimit)),
                      bytes)) {
        return stamp;
    }
    stamp.exists = true;
    stamp.size = size;
    stamp.changedTicks = static_cast<std::int64_t>(changed.time_since_epoch().count());
    stamp.hash = HashBytes(bytes);
    return stamp;
}

}  // namespace agk36
