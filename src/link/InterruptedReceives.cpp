#include "InterruptedReceives.h"

#include <atomic>
#include <cstdlib>
#include <filesystem>
#include <mutex>
#include <optional>
#include <set>
#include <system_error>
#include <vector>

#include "PartialFile.h"
#include "template/FilePath.h"
#include "template/FileSync.h"

namespace agk36 {

namespace fs = std::filesystem;

namespace {

constexpr std::size_t kNameLimit = 255;
constexpr char kReceivingTag[] = ".receiving-";
// Room for the dot, the tag, a process id, a dash and a counter around the name.
constexpr std::size_t kSuffixRoom = 1 + sizeof(kReceivingTag) - 1 + 20 + 1 + 10;

std::mutex inUseMutex;
std::set<std::string>& InUse() {
    static std::set<std::string> names;  // by file name: the process id and counter make it unique
    return names;
}

bool IsInUse(const std::string& name) {
    const std::lock_guard lock(inUseMutex);
    return InUse().count(name) != 0;
}

// ".NAME.receiving-": the start of every temporary name of the target.
std::string ReceivingNamePrefix(const std::string& targetName) {
    std::string name = targetName;
    if (name.size() + kSuffixRoom > kNameLimit) {
        std::size_t keep = kNameLimit - kSuffixRoom;
        // Never cut a UTF-8 character in half.
        while (keep > 0 && (static_cast<unsigned char>(name[keep]) & 0xC0) == 0x80) {
            --keep;
        }
        name.resize(keep);
    }
    return "." + name + kReceivingTag;
}

// The process id in "PID-N" after the prefix; nothing when the rest is not of that form.
std::optional<long> ProcessIdIn(const std::string& rest) {
    const std::size_t dash = rest.find('-');
    if (dash == std::string::npos || dash == 0 || dash > 18 || dash + 1 == rest.size() ||
        rest.find_first_not_of("0123456789") != dash ||
        rest.find_first_not_of("0123456789", dash + 1) != std::string::npos) {
        return std::nullopt;
    }
    return std::strtol(rest.substr(0, dash).c_str(), nullptr, 10);
}

}  // namespace

std::string ReceivingName(const std::string& targetName, long pid, unsigned counter) {
    return ReceivingNamePrefix(targetName) + std::to_string(pid) + "-" + std::to_string(counter);
}

std::string NextReceivingName(const std::string& targetName) {
    static std::atomic<unsigned> counter{0};
    return ReceivingName(targetName, SyncProcessId(), counter++);
}

void MarkReceivingFileInUse(const std::string& path, bool inUse) {
    const std::string name = Utf8FromPath(PathFromUtf8(path).filename());
    const std::lock_guard lock(inUseMutex);
    if (inUse) {
        InUse().insert(name);
    } else {
        InUse().erase(name);
    }
}

RecoveredRecords RecoverInterruptedReceives(const std::string& target,
                                            const std::string& partialPath, const LocalTime& now) {
    RecoveredRecords result;
    result.partialPath = partialPath;
    const fs::path targetPath = PathFromUtf8(target);
    const fs::path folder =
        targetPath.parent_path().empty() ? fs::path(".") : targetPath.parent_path();
    const std::string prefix = ReceivingNamePrefix(Utf8FromPath(targetPath.filename()));
    const long self = SyncProcessId();

    std::vector<fs::path> leftovers;
    std::error_code ec;
    for (fs::directory_iterator it(folder, ec), end; !ec && it != end; it.increment(ec)) {
        const std::string name = Utf8FromPath(it->path().filename());
        if (name.size() <= prefix.size() || name.compare(0, prefix.size(), prefix) != 0) {
            continue;
        }
        const std::optional<long> pid = ProcessIdIn(name.substr(prefix.size()));
        if (!pid) {
            continue;
        }
        const bool gone = *pid == self ? !IsInUse(name) : !ProcessIsRunning(*pid);
        std::error_code typeError;
        if (gone && it->is_regular_file(typeError)) {
            leftovers.push_back(it->path());
        }
    }

    for (const fs::path& leftover : leftovers) {
        // Taken over under a name of this process first, so that two receives starting at
        // the same moment never both add the same records; if this process is killed in turn,
        // the next one finds the file again.
        const fs::path taken =
            folder / PathFromUtf8(NextReceivingName(Utf8FromPath(targetPath.filename())));
        const std::string takenName = Utf8FromPath(taken);
        MarkReceivingFileInUse(takenName, true);
        std::error_code renameError;
        fs::rename(leftover, taken, renameError);
        if (renameError) {
            MarkReceivingFileInUse(takenName, false);
            continue;  // another receive took it, or it went
        }
        const AsideResult added =
            AddRecordsToPartial(takenName, partialPath, AsideReason::Recovered, now);
        if (added.ok()) {
            std::error_code removeError;
            fs::remove(taken, removeError);
            result.records += added.added;
            result.inFile = added.inFile;
        } else {
            result.problems.push_back(
                Message(MessageId::RecoveryFailed, takenName, partialPath, added.problem));
        }
        MarkReceivingFileInUse(takenName, false);
    }
    return result;
}

}  // namespace agk36
