#include "FileReplace.h"

#include <atomic>
#include <cstdio>
#include <filesystem>
#include <optional>
#include <system_error>

#include "FileSync.h"

namespace agk36 {

namespace fs = std::filesystem;

namespace {

bool IsReadOnly(fs::perms p) {
    return (p & (fs::perms::owner_write | fs::perms::group_write | fs::perms::others_write)) ==
           fs::perms::none;
}

// Whether this process may write the existing file (root may write anything, so the write
// bits are checked separately).
bool CanOpenForWriting(const fs::path& path) {
    std::FILE* f = std::fopen(path.string().c_str(), "ab");
    if (f == nullptr) {
        return false;
    }
    std::fclose(f);
    return true;
}

fs::path TemporaryNameBeside(const fs::path& target) {
    static std::atomic<unsigned> counter{0};
    const std::string name = "." + target.filename().string() + ".saving-" +
                             std::to_string(SyncProcessId()) + "-" + std::to_string(counter++);
    return target.parent_path() / name;
}

}  // namespace

bool ReplaceFileContents(const std::string& pathText, std::string_view bytes) {
    std::error_code ec;
    fs::path target(pathText);
    if (target.filename().empty()) {
        return false;
    }
    const fs::file_status status = fs::status(target, ec);
    const bool exists = !ec && fs::exists(status);
    std::optional<fs::perms> keepPerms;
    if (exists) {
        if (!fs::is_regular_file(status) || IsReadOnly(status.permissions()) ||
            !CanOpenForWriting(target)) {
            return false;
        }
        // Replace the file a link points at, not the link.
        target = fs::canonical(target, ec);
        if (ec) {
            return false;
        }
        keepPerms = status.permissions();
    }

    const fs::path temp = TemporaryNameBeside(target);
    std::FILE* f = std::fopen(temp.string().c_str(), "wbx");
    if (f == nullptr) {
        return false;
    }
    bool ok = std::fwrite(bytes.data(), 1, bytes.size(), f) == bytes.size();
    ok = std::fflush(f) == 0 && ok;
    ok = ok && SyncFileToDisk(f);
    ok = std::fclose(f) == 0 && ok;
    if (ok && keepPerms) {
        fs::permissions(temp, *keepPerms, ec);
        ok = !ec;
    }
    if (ok) {
        fs::rename(temp, target, ec);
        ok = !ec;
    }
    if (!ok) {
        fs::remove(temp, ec);
        return false;
    }
    SyncDirectoryOf(target.string());
    return true;
}

}  // namespace agk36
