#include "InterruptedReceives.h"

#include <atomic>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <mutex>
#include <optional>
#include <set>
#include <system_error>
#include <vector>

#include "PartialFile.h"
#include "template/FilePath.h"
#include "template/FileReplace.h"
#include "template/FileSync.h"

namespace agk36 {

namespace fs = std::filesystem;

namespace {

constexpr std::size_t kNameLimit = 255;
constexpr char kReceivingTag[] = ".receiving-";
constexpr char kLockTag[] = ".lock";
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
    return "." + ShortenedName(targetName, kNameLimit - kSuffixRoom) + kReceivingTag;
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

std::string ReceiveLockName(const std::string& targetName) {
    return "." + ShortenedName(targetName, kNameLimit - 1 - (sizeof kLockTag - 1)) + kLockTag;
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
        // A link is never taken, whatever it points at.
        if (gone && fs::is_regular_file(it->symlink_status(typeError))) {
            leftovers.push_back(it->path());
        } else if (gone && fs::is_symlink(it->symlink_status(typeError))) {
            result.problems.push_back(
                Message(MessageId::RecoveryFailed, Utf8FromPath(it->path()), partialPath,
                        Message(MessageId::OwnFileRefused, Utf8FromPath(it->path()),
                                Message(MessageId::ReasonIsLink))));
        }
    }

    for (const fs::path& leftover : leftovers) {
        // Another user's file, or one that others may read, is not ours to read or move.
        const std::string leftoverName = Utf8FromPath(leftover);
        if (const OwnFile looked = OpenOwnFile(leftoverName, OwnFileAccess::Read);
            looked.file != nullptr) {
            std::fclose(looked.file);
        } else {
            if (looked.problem != OwnFileProblem::System ||
                looked.error != std::errc::no_such_file_or_directory) {
                result.problems.push_back(Message(MessageId::RecoveryFailed, leftoverName,
                                                  partialPath,
                                                  OwnFileProblemMessage(leftoverName, looked)));
            }
            continue;
        }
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
        // A receive killed after its join's rename: the records are in the target already.
        if (RecordsJoinedInto(takenName, target)) {
            std::error_code removeError;
            fs::remove(taken, removeError);
            MarkReceivingFileInUse(takenName, false);
            continue;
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

std::vector<std::string> PortTargetsWithLeftovers(const std::string& folderText,
                                                  const std::string& stem,
                                                  const std::string& extension) {
    const fs::path folder = folderText.empty() ? fs::path(".") : PathFromUtf8(folderText);
    const std::string start = stem + "-";
    const auto isPortName = [&](const std::string& name) {
        return name.size() > start.size() + extension.size() && name.rfind(start, 0) == 0 &&
               name.compare(name.size() - extension.size(), extension.size(), extension) == 0;
    };
    std::vector<std::string> names;
    std::error_code ec;
    for (fs::directory_iterator it(folder, ec), end; !ec && it != end; it.increment(ec)) {
        names.push_back(Utf8FromPath(it->path().filename()));
    }
    std::set<std::string> targets;
    for (const std::string& name : names) {
        // ".STEM-PORT.EXT.receiving-PID-N"
        const std::size_t tag = name.rfind(kReceivingTag);
        if (name.size() > 1 && name[0] == '.' && tag != std::string::npos &&
            ProcessIdIn(name.substr(tag + sizeof kReceivingTag - 1))) {
            const std::string target = name.substr(1, tag - 1);
            if (isPortName(target)) {
                targets.insert(target);
            }
            continue;
        }
        // A target whose hidden names are cut: its temporary files start with its prefix.
        if (isPortName(name)) {
            const std::string prefix = ReceivingNamePrefix(name);
            for (const std::string& other : names) {
                if (other.size() > prefix.size() && other.compare(0, prefix.size(), prefix) == 0) {
                    targets.insert(name);
                    break;
                }
            }
        }
    }
    std::vector<std::string> paths;
    for (const std::string& target : targets) {
        paths.push_back(Utf8FromPath(folder / PathFromUtf8(target)));
    }
    return paths;
}

}  // namespace agk36
