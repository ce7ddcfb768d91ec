// The files a receive leaves: their permissions, the records a killed receive left behind, and
// no torn record when the disk fills up. Each killed or size-limited receive runs in a child
// process of its own against the virtual terminal.
#include <gtest/gtest.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <csignal>
#include <filesystem>
#include <functional>
#include <regex>
#include <string>
#include <vector>

#include "LinkRig.h"
#include "link/InterruptedReceives.h"
#include "support/TempDir.h"

namespace agk36::testing {
namespace {

namespace fs = std::filesystem;

unsigned ModeOf(const std::string& path) {
    struct stat info {};
    EXPECT_EQ(stat(path.c_str(), &info), 0) << path;
    return info.st_mode & 0777u;
}

std::vector<std::string> Names(const fs::path& folder) {
    std::vector<std::string> names;
    for (const auto& e : fs::directory_iterator(folder)) {
        names.push_back(e.path().filename().string());
    }
    std::sort(names.begin(), names.end());
    return names;
}

// The partial file without its batch lines (each must have the batch line's form), and the
// batch lines without their date and time.
std::pair<std::vector<std::string>, std::string> SplitPartial(const std::string& path) {
    static const std::regex kLine(
        "# agk36 [0-9]{4}-[0-9]{2}-[0-9]{2} [0-9]{2}:[0-9]{2}:[0-9]{2} - ([^\r\n]*)\r\n");
    std::vector<std::string> lines;
    std::string records;
    const std::string contents = ReadBytes(path);
    for (std::size_t start = 0; start < contents.size();) {
        std::size_t end = contents.find("\r\n", start);
        end = end == std::string::npos ? contents.size() : end + 2;
        const std::string line = contents.substr(start, end - start);
        std::smatch m;
        if (std::regex_match(line, m, kLine)) {
            lines.push_back(m[1]);
        } else {
            records += line;
        }
        start = end;
    }
    return {lines, records};
}

std::vector<std::vector<Byte>> NumberedRecords(const std::string& stem, int n, int width = 0) {
    std::vector<std::vector<Byte>> records;
    for (int i = 0; i < n; ++i) {
        std::string text = stem + std::to_string(i);
        if (static_cast<int>(text.size()) < width) {
            text += std::string(static_cast<std::size_t>(width) - text.size(), '.');
        }
        records.push_back(Bytes(text));
    }
    return records;
}

// Runs body in a child process; the child's exit status, or -signal when a signal ended it.
int InChild(const std::function<int()>& body) {
    const pid_t child = fork();
    if (child == 0) {
        _exit(body());
    }
    int status = 0;
    EXPECT_EQ(waitpid(child, &status, 0), child);
    return WIFSIGNALED(status) ? -WTERMSIG(status) : WEXITSTATUS(status);
}

// Sets the file mode mask for one test and puts the old one back.
class MaskGuard {
public:
    explicit MaskGuard(mode_t mask) : old_(umask(mask)) {}
    ~MaskGuard() { umask(old_); }

private:
    mode_t old_;
};

// --- Permissions ---

struct PermissionCase {
    const char* name;
    int existingMode;  // of the file received over; -1: none
    bool throughLink;  // the name given is a symbolic link to that file
    unsigned expectedMode;
};

void PrintTo(const PermissionCase& c, std::ostream* os) {
    *os << c.name;
}

class ReceivePermissions : public ::testing::TestWithParam<PermissionCase> {};

TEST_P(ReceivePermissions, TheReceivedFileKeepsThePermissionsOfTheOneItReplaces) {
    const PermissionCase& c = GetParam();
    const MaskGuard mask(022);  // a plain new file would be readable by everyone
    TempDir dir;
    const std::string real = dir.File("real.txt");
    std::string given = real;
    if (c.existingMode >= 0) {
        WriteBytes(real, "old\r\n");
        fs::permissions(real, static_cast<fs::perms>(c.existingMode));
    }
    if (c.throughLink) {
        given = dir.File("link.txt");
        fs::create_symlink(real, given);
    }
    LinkRig rig(TerminalBehaviour{.records = {Bytes("a")}});
    // The temporary file is private from the moment it exists; the received file has the
    // permissions of the one it replaced.
    std::vector<unsigned> modesAtCreation;
    rig.link->SetRecordFileCreator(
        [&](const std::string& path, unsigned permissions, std::error_code& error) {
            auto file = CreateRecordFile(path, permissions, error);
            modesAtCreation.push_back(ModeOf(path));
            return file;
        });
    ASSERT_TRUE(rig.link->ReceiveData(rig.Port(), given).ok());
    EXPECT_EQ(modesAtCreation, std::vector<unsigned>{0600u});
    EXPECT_EQ(ReadBytes(real), "a\r\n");
    EXPECT_EQ(ModeOf(real), c.expectedMode);
    if (c.throughLink) {
        EXPECT_TRUE(fs::is_symlink(given));
    }
}

INSTANTIATE_TEST_SUITE_P(Files, ReceivePermissions,
                         ::testing::Values(PermissionCase{"New", -1, false, 0600u},
                                           PermissionCase{"Over0600", 0600, false, 0600u},
                                           PermissionCase{"Over0640", 0640, false, 0640u},
                                           PermissionCase{"Over0600ThroughALink", 0600, true,
                                                          0600u}),
                         [](const auto& info) { return info.param.name; });

TEST(PartialFile, ANewOneIsPrivateAndAPrivateOneIsAddedTo) {
    const MaskGuard mask(022);
    TempDir dir;
    const std::string out = dir.File("data.txt");
    for (const int receive : {1, 2}) {
        SCOPED_TRACE(receive);
        LinkRig rig(TerminalBehaviour{.records = {Bytes("a"), Bytes("b")}, .quietAfterRecords = 1});
        const TransferResult result = rig.link->ReceiveData(rig.Port(), out);
        ASSERT_EQ(result.keptPath, out + ".partial");
        EXPECT_EQ(result.keptInFile, receive);
        EXPECT_EQ(ModeOf(out + ".partial"), 0600u);
    }
}

// --- A receive that was killed ---

// A terminal that sends its records one by one, and kills the process that receives them as soon
// as it has been told of killAfter records: nothing of that process may run after that.
class KillingTerminal : public FunctionPeer {
public:
    KillingTerminal(std::vector<std::vector<Byte>> records, int killAfter)
        : FunctionPeer([this](std::span<const Byte> bytes, const PcLineState&, std::uint64_t now,
                              PeerOutput& out) { Answer(bytes, now, out); }),
          records_(std::move(records)),
          killAfter_(killAfter) {}

private:
    void Answer(std::span<const Byte> bytes, std::uint64_t now, PeerOutput& out) {
        const std::string text(bytes.begin(), bytes.end());
        if (text == "READ\r") {
            out.Send(now + 5, AsBytes("ACK\r"));
            out.Send(now + 10, MakeRecordFrame(0, records_[0]));
        } else if (text == "ACK\r") {
            if (++acknowledged_ == killAfter_) {
                std::raise(SIGKILL);
            }
            const std::size_t next = static_cast<std::size_t>(acknowledged_);
            if (next < records_.size()) {
                out.Send(now + 5, MakeRecordFrame(acknowledged_ % 10, records_[next]));
            } else {
                out.Send(now + 5, AsBytes("OVER\r"));
            }
        }
    }

    std::vector<std::vector<Byte>> records_;
    int killAfter_;
    int acknowledged_ = 0;
};

TEST(InterruptedReceive, TheNextReceiveAddsTheRecordsOfAKilledOneToThePartialFile) {
    TempDir dir;
    const std::string out = dir.File("data.txt");
    WriteBytes(out, "old\r\n");
    const int killed = InChild([&] {
        KillingTerminal terminal(NumberedRecords("r", 8), 5);
        LinkRig rig(&terminal);
        rig.link->ReceiveData(rig.Port(), out);
        return 0;  // never reached
    });
    ASSERT_EQ(killed, -SIGKILL);
    // The killed receive's temporary file holds the five records the terminal was told of.
    // Its lock file stays too; the system let go of the lock itself.
    const std::vector<std::string> afterKill = Names(dir.Path());
    ASSERT_EQ(afterKill.size(), 3u);
    EXPECT_EQ(afterKill[0], ".data.txt.lock");
    EXPECT_EQ(afterKill[2], "data.txt");
    EXPECT_EQ(afterKill[1].rfind(".data.txt.receiving-", 0), 0u) << afterKill[1];
    EXPECT_EQ(ReadBytes(dir.File(afterKill[1])), "r0\r\nr1\r\nr2\r\nr3\r\nr4\r\n");

    // What the next receive must leave alone: a receive into the same file that still runs
    // (process 1 always does), and one into another file.
    const std::string running = ReceivingName("data.txt", 1, 0);
    const std::string otherFile = ReceivingName("other.txt", 999999999, 0);
    WriteBytes(dir.File(running), "live\r\n");
    WriteBytes(dir.File(otherFile), "other\r\n");

    LinkRig rig(TerminalBehaviour{.records = {Bytes("n1"), Bytes("n2")}});
    rig.prompts.fileNames = {out};
    rig.prompts.answers = {Answer::No, Answer::No};  // replace data.txt; do not view it
    const TransferResult result = rig.Receive();
    EXPECT_TRUE(result.ok());
    EXPECT_EQ(result.recovered.records, 5);
    EXPECT_EQ(ReadBytes(out), "n1\r\nn2\r\n");
    const auto [lines, records] = SplitPartial(out + ".partial");
    EXPECT_EQ(lines, std::vector<std::string>{"5 records recovered from an interrupted receive"});
    EXPECT_EQ(records, "r0\r\nr1\r\nr2\r\nr3\r\nr4\r\n");
    // After the question about the file there, it says so first, then tells how the receive
    // itself went.
    ASSERT_EQ(rig.prompts.messages.size(), 3u);
    EXPECT_EQ(rig.prompts.messages[0].message.id, MessageId::AppendOrReplaceQuestion);
    EXPECT_EQ(rig.prompts.messages[1].message,
              Message(MessageId::RecoveredKept, 5, out + ".partial", 5));
    EXPECT_EQ(rig.prompts.messages[2].message.id, MessageId::ReceiveDoneQuestion);
    EXPECT_EQ(Names(dir.Path()),
              (std::vector<std::string>{running, otherFile, "data.txt", "data.txt.partial"}));
    EXPECT_EQ(ReadBytes(dir.File(running)), "live\r\n");

    // Nothing is left to recover the next time.
    const RecoveredRecords again = RecoverInterruptedReceives(out, out + ".partial", LocalTime{});
    EXPECT_EQ(again.records, 0);
    EXPECT_TRUE(again.problems.empty());
}

// --- A full disk ---

// A receive whose writes hit a file-size limit midway (as on a full disk), in a child process;
// records of 30 bytes with their CR LF.
struct FullDiskCase {
    const char* name;
    std::string olderPartial;  // empty: none
    rlim_t limit;
    TerminalBehaviour terminal;
    TransferOutcome outcome;
};

void PrintTo(const FullDiskCase& c, std::ostream* os) {
    *os << c.name;
}

class FullDisk : public ::testing::TestWithParam<FullDiskCase> {};

TEST_P(FullDisk, NoTornRecordIsLeftAndTheAcknowledgedOnesAreRecoveredLater) {
    const FullDiskCase& c = GetParam();
    TempDir dir;
    const std::string out = dir.File("data.txt");
    const std::string partial = out + ".partial";
    if (!c.olderPartial.empty()) {
        WritePrivateBytes(partial, c.olderPartial);
    }
    const int status = InChild([&] {
        rlimit limit{c.limit, RLIM_INFINITY};
        std::signal(SIGXFSZ, SIG_IGN);  // a write past the limit fails instead of ending us
        if (setrlimit(RLIMIT_FSIZE, &limit) != 0) {
            return 10;
        }
        LinkRig rig(c.terminal);
        const TransferResult result = rig.link->ReceiveData(rig.Port(), out);
        if (result.outcome != c.outcome) {
            return 11;
        }
        if (result.count != 3 || rig.terminal.log().recordsAcknowledged != 3) {
            return 12;
        }
        // The partial file could not take them: they stay in the temporary file, and the
        // result says so.
        if (result.keptProblem.empty() || result.keptPath == partial) {
            return 13;
        }
        return 0;
    });
    ASSERT_EQ(status, 0);
    // The partial file is as it was: nothing torn was added (a new one is not there at all).
    if (c.olderPartial.empty()) {
        EXPECT_FALSE(fs::exists(partial));
    } else {
        EXPECT_EQ(ReadBytes(partial), c.olderPartial);
    }
    // The temporary file holds the three acknowledged records, whole, and at most the note of
    // where they were to go (cut short where the limit hit it), which is no record.
    std::vector<std::string> names = Names(dir.Path());
    names.erase(std::remove(names.begin(), names.end(), "data.txt.partial"), names.end());
    names.erase(std::remove(names.begin(), names.end(), ".data.txt.lock"), names.end());
    ASSERT_EQ(names.size(), 1u);
    const std::string held = ReadBytes(dir.File(names[0]));
    ASSERT_GE(held.size(), 90u);
    const std::string left = held.substr(0, 90);
    EXPECT_EQ(std::count(left.begin(), left.end(), '\n'), 3);
    EXPECT_EQ(left.substr(left.size() - 2), "\r\n");
    if (held.size() > 90) {
        EXPECT_EQ(held.substr(90, 8), "# agk36 ");
    }

    // With room again, the next receive (here only its recovery) adds them.
    const RecoveredRecords recovered = RecoverInterruptedReceives(out, partial, LocalTime{});
    EXPECT_EQ(recovered.records, 3);
    EXPECT_TRUE(recovered.problems.empty());
    const std::string now = ReadBytes(partial);
    EXPECT_EQ(now.substr(0, c.olderPartial.size()), c.olderPartial);
    EXPECT_EQ(now.substr(now.size() - left.size()), left);
    EXPECT_EQ(Names(dir.Path()), std::vector<std::string>{"data.txt.partial"});
}

INSTANTIATE_TEST_SUITE_P(
    Limits, FullDisk,
    ::testing::Values(
        // The fourth record does not fit the received file: it is cut off again and not
        // acknowledged; the new partial file does not fit the batch either.
        FullDiskCase{"ReceivedFileFillsUp",
                     "",
                     100,
                     {.records = NumberedRecords("rec", 8, 28)},
                     TransferOutcome::WriteFailed},
        // The receive times out after three records; the older partial file fills up midway
        // through the batch and is cut back to what it held.
        FullDiskCase{"PartialFileFillsUp",
                     std::string(148, 'o') + "\r\n",
                     250,
                     {.records = NumberedRecords("rec", 8, 28), .quietAfterRecords = 3},
                     TransferOutcome::ReceiveTimedOut}),
    [](const auto& info) { return info.param.name; });

}  // namespace
}  // namespace agk36::testing
