// What keeps received records from being lost, doubled or read by others: the checks made before
// the terminal is asked for anything, the lock that makes one receive the only writer of a data
// file, files planted by another user beside it, and a kill at every step of finishing a
// receive. Kills and other users run in child processes of their own.
#include <grp.h>
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <csignal>
#include <filesystem>
#include <fstream>
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "LinkRig.h"
#include "link/InterruptedReceives.h"
#include "link/PartialFile.h"
#include "link/ReceiveTarget.h"
#include "support/TempDir.h"

namespace agk36::testing {
namespace {

namespace fs = std::filesystem;

// Used as user and group number alike, so no account has to be looked up.
constexpr uid_t kNobody = 65534;

std::vector<std::string> Names(const fs::path& folder) {
    std::vector<std::string> names;
    for (const auto& e : fs::directory_iterator(folder)) {
        names.push_back(e.path().filename().string());
    }
    // directory_iterator gives the entries in no fixed order, so they are sorted to make two
    // listings comparable. Hidden names are listed too, which lets the tests see lock and
    // receiving files left behind.
    std::sort(names.begin(), names.end());
    return names;
}

// Runs body in a child process; its exit status, or -signal when a signal ended it.
int InChild(const std::function<int()>& body) {
    const pid_t child = fork();
    if (child == 0) {
        // _exit, not exit: the child is a copy of the test process, and the exit handlers and
        // buffered output it inherited must not run or be written a second time.
        _exit(body());
    }
    int status = 0;
    EXPECT_EQ(waitpid(child, &status, 0), child);
    // An exit status lies between 0 and 255, so a negative result can only mean a signal; SIGKILL
    // gives -9.
    return WIFSIGNALED(status) ? -WTERMSIG(status) : WEXITSTATUS(status);
}

// How often each record line appears in the files, note and batch lines left out.
std::map<std::string, int> RecordCounts(const std::vector<std::string>& files) {
    std::map<std::string, int> counts;
    for (const std::string& file : files) {
        const std::string bytes = ReadBytes(file);
        // Each key keeps its line end, so a record cut off in the middle, or one without its line
        // end, counts as a different line. For "n0\r\nn1" the first pass gives "n0\r\n" and moves
        // start to 4; the second finds no line end, takes "n1" up to the end of the file and stops
        // the loop. A record that stands in two of the files counts 2.
        for (std::size_t start = 0; start < bytes.size();) {
            std::size_t end = bytes.find("\r\n", start);
            end = end == std::string::npos ? bytes.size() : end + 2;
            const std::string line = bytes.substr(start, end - start);
            // rfind with position 0 looks at the start of the line only, so this is a test for a
            // prefix.
            if (line.rfind(kBatchLineStart, 0) != 0) {
                ++counts[line];
            }
            start = end;
        }
    }
    return counts;
}

std::vector<std::vector<Byte>> Records(const std::string& stem, int n) {
    std::vector<std::vector<Byte>> records;
    for (int i = 0; i < n; ++i) {
        // Records carry no line end here, as Records("r", 3) gives r0, r1 and r2. In the data file
        // each of them is followed by "\r\n".
        records.push_back(Bytes(stem + std::to_string(i)));
    }
    return records;
}

// --- Checked before the terminal is asked ---

struct CheckFirstCase {
    const char* name;
    std::function<void(const TempDir&, const std::string& out)> prepare;
    const char* outName;  // relative to the folder
    const char* reasonContains;
};

// GoogleTest finds this by the type of its argument and prints the case's name in place of the raw
// bytes of the object.
void PrintTo(const CheckFirstCase& c, std::ostream* os) {
    *os << c.name;
}

class CheckFirst : public ::testing::TestWithParam<CheckFirstCase> {};

// Both modes run one after the other on the same folder, so the Append run also relies on the
// Replace run having left everything as prepare made it. The refusal must come before the first
// read request: a record the terminal has seen acknowledged could not be asked for again if the
// file then failed.
TEST_P(CheckFirst, TheTerminalIsNeverAskedForRecordsThatCouldNotBeKept) {
    const CheckFirstCase& c = GetParam();
    TempDir dir;
    const std::string out = dir.File(c.outName);
    c.prepare(dir, out);
    const std::vector<std::string> before = Names(dir.Path());
    // Some cases have a folder or nothing at all at this path, and there are no bytes to compare
    // then.
    const std::string bytesBefore = fs::is_regular_file(out) ? ReadBytes(out) : "";
    for (const ExistingData existing : {ExistingData::Replace, ExistingData::Append}) {
        LinkRig rig(TerminalBehaviour{.records = Records("r", 3)});
        rig.link->SetReceiveLockWait(0);
        const TransferResult result =
            rig.link->ReceiveData(rig.Port(), out, CancelledRecords::Keep, existing);
        EXPECT_FALSE(result.ok());
        EXPECT_EQ(rig.terminal.log().readRequests, 0);
        EXPECT_EQ(rig.terminal.log().recordsAcknowledged, 0);
        EXPECT_NE(ChineseText(result.reason).find(c.reasonContains), std::string::npos)
            << ChineseText(result.reason);
        EXPECT_EQ(Names(dir.Path()), before) << "nothing is left beside it";
        if (fs::is_regular_file(out)) {
            EXPECT_EQ(ReadBytes(out), bytesBefore);
        }
    }
}

// The read-only case has no skip for root, whom mode bits do not keep from opening a file for
// writing. When the tests run as root, the refusal therefore cannot rest on a failed open alone.
// In the last case the data file does not exist and the fault lies with the partial file, so the
// reason must name that one.
INSTANTIATE_TEST_SUITE_P(
    Targets, CheckFirst,
    ::testing::Values(
        CheckFirstCase{"ReadOnly",
                       [](const TempDir&, const std::string& out) {
                           WriteBytes(out, "old\r\n");
                           fs::permissions(out, fs::perms::owner_read | fs::perms::group_read |
                                                    fs::perms::others_read);
                       },
                       "data.txt", "文件是只读的"},
        CheckFirstCase{"AFolder",
                       [](const TempDir&, const std::string& out) { fs::create_directory(out); },
                       "data.txt", "这是一个文件夹"},
        CheckFirstCase{"FolderMissing", [](const TempDir&, const std::string&) {},
                       "missing/data.txt", "No such file or directory"},
        CheckFirstCase{"PartialOpenToOthers",
                       [](const TempDir&, const std::string& out) {
                           WriteBytes(out + ".partial", "older\r\n");
                           fs::permissions(out + ".partial",
                                           fs::perms::owner_read | fs::perms::owner_write |
                                               fs::perms::group_read | fs::perms::others_read);
                       },
                       "data.txt", "data.txt.partial"}),
    [](const auto& info) { return info.param.name; });

TEST(ReceiveLock, ASecondReceiveIntoTheSameFileIsRefusedBeforeItAsksAndWorksOnceTheFirstEnds) {
    TempDir dir;
    const std::string out = dir.File("data.txt");
    WriteBytes(out, "old\r\n");
    // Another receive into the same file, reached through a link too: the file is one.
    const std::string link = dir.File("link.txt");
    fs::create_symlink(out, link);
    // Held through a pointer so that the test can let go of the lock halfway, with reset. Holder
    // and receiver share one process here, so the lock must also keep out a second taker in the
    // same process.
    auto first = std::make_unique<ReceiveLock>();
    ASSERT_TRUE(first->Take(out, out, 0).ok());
    for (const std::string& name : {out, link}) {
        LinkRig rig(TerminalBehaviour{.records = Records("r", 3)});
        // The first lock is held all through the loop, so this wait runs out and the receive is
        // refused.
        rig.link->SetReceiveLockWait(200);
        const TransferResult refused =
            rig.link->ReceiveData(rig.Port(), name, CancelledRecords::Keep, ExistingData::Append);
        EXPECT_EQ(refused.outcome, TransferOutcome::FileNotCreated);
        // The message gives the name the caller used, link.txt in the second round, although both
        // names lead to the same lock.
        EXPECT_EQ(refused.reason, Message(MessageId::ReceiveLocked, name));
        EXPECT_EQ(rig.terminal.log().readRequests, 0);
    }
    EXPECT_EQ(ReadBytes(out), "old\r\n");
    first.reset();
    LinkRig rig(TerminalBehaviour{.records = Records("r", 3)});
    const TransferResult result =
        rig.link->ReceiveData(rig.Port(), out, CancelledRecords::Keep, ExistingData::Append);
    ASSERT_TRUE(result.ok()) << ChineseText(result.reason);
    EXPECT_EQ(ReadBytes(out), "old\r\nr0\r\nr1\r\nr2\r\n");
    // The rig still exists at this point, so the lock, partial and receiving files have to be gone
    // when ReceiveData returns, not when the link is destroyed.
    EXPECT_EQ(Names(dir.Path()), (std::vector<std::string>{"data.txt", "link.txt"}));
}

// --- A kill at every step of finishing a receive ---

struct KillCase {
    const char* name;
    // The child kills itself when the receive reports this step.
    ReceiveStep step;
    ExistingData existing;
    int quietAfter;                           // -1: the terminal sends all five records and "OVER"
    std::optional<ReceiveStep> recoveryStep;  // the first recovery is killed there too
    const char* addedMeanwhile = "";          // to the partial file after the kill, by someone else
};

void PrintTo(const KillCase& c, std::ostream* os) {
    *os << c.name;
}

class KillAtStep : public ::testing::TestWithParam<KillCase> {};

// A child is killed at c.step, for some cases a second child is killed during its recovery, and
// then the parent recovers to the end. What counts is that the data file and the partial file
// together hold each record once; which of the two holds the new records is left open.
TEST_P(KillAtStep, RecoveryGivesEveryAcknowledgedRecordExactlyOnce) {
    const KillCase& c = GetParam();
    TempDir dir;
    const std::string out = dir.File("data.txt");
    const std::string partial = out + ".partial";
    WriteBytes(out, "old0\r\nold1\r\n");
    // Called in the child processes only, so the hook is gone with them and the parent's own
    // recovery runs without one. SIGKILL cannot be caught: no destructor and no cleanup runs, and
    // the files stay exactly as they were at that step.
    const auto killAt = [](ReceiveStep wanted) {
        SetReceiveStepHook([wanted](ReceiveStep step) {
            if (step == wanted) {
                std::raise(SIGKILL);
            }
        });
    };
    // Five when the terminal sends everything, else the number after which it goes quiet: with
    // quietAfter 3 these are n0, n1 and n2.
    const int acknowledged = c.quietAfter < 0 ? 5 : c.quietAfter;
    const int killed = InChild([&] {
        killAt(c.step);
        LinkRig rig(
            TerminalBehaviour{.records = Records("n", 5), .quietAfterRecords = c.quietAfter});
        const TransferResult result =
            rig.link->ReceiveData(rig.Port(), out, CancelledRecords::Keep, c.existing);
        return result.count == acknowledged ? 0 : 1;  // never reached when the step came
    });
    // Had the hook not fired, the child would have ended with 0 or 1. The check keeps a case from
    // passing without any kill.
    ASSERT_EQ(killed, -SIGKILL) << "the step was never reached";
    if (c.recoveryStep) {
        const int recoveryKilled = InChild([&] {
            killAt(*c.recoveryStep);
            RecoverInterruptedReceives(out, partial, LocalTime{});
            return 0;
        });
        ASSERT_EQ(recoveryKilled, -SIGKILL) << "the recovery's step was never reached";
    }
    if (*c.addedMeanwhile != '\0') {
        std::ofstream(partial, std::ios::binary | std::ios::app) << c.addedMeanwhile;
    }
    // The next receive's recovery, here on its own.
    const RecoveredRecords recovered = RecoverInterruptedReceives(out, partial, LocalTime{});
    EXPECT_TRUE(recovered.problems.empty());

    std::map<std::string, int> expected{{"old0\r\n", 1}, {"old1\r\n", 1}};
    // The line that closes the added batch has no entry here, because RecordCounts leaves such
    // lines out.
    if (*c.addedMeanwhile != '\0') {
        expected["other0\r\n"] = 1;
        expected["other1\r\n"] = 1;
        expected["other2\r\n"] = 1;
        expected["other3\r\n"] = 1;
    }
    for (int i = 0; i < acknowledged; ++i) {
        expected["n" + std::to_string(i) + "\r\n"] = 1;
    }
    // Comparing whole maps catches every kind of damage at once: a lost record has no entry, a
    // doubled one counts 2, and a torn one shows up under a key that is not expected.
    EXPECT_EQ(RecordCounts({out, partial}), expected);
    // The old records stay where they were, first.
    EXPECT_EQ(ReadBytes(out).substr(0, 12), "old0\r\nold1\r\n");
    for (const std::string& name : Names(dir.Path())) {
        EXPECT_EQ(name.find(".receiving-"), std::string::npos) << name;
    }
    // Nothing is left for another recovery, which adds nothing.
    const RecoveredRecords again = RecoverInterruptedReceives(out, partial, LocalTime{});
    // Recovery must be repeatable. If it left its work marked as open, each later receive would
    // add the same records again.
    EXPECT_EQ(again.records, 0);
    EXPECT_EQ(RecordCounts({out, partial}), expected);
}

// The steps that join new records to old ones are tried with Append. The cases with 3 end as
// failed receives, whose records are kept in the partial file. In the last case the added text is
// longer than the three kept records, so a recovery that went by the file's length alone would
// take them for written and lose them.
INSTANTIATE_TEST_SUITE_P(
    Steps, KillAtStep,
    ::testing::Values(
        KillCase{"ReplaceRecordsClosed", ReceiveStep::RecordsClosed, ExistingData::Replace, -1,
                 std::nullopt},
        KillCase{"AppendRecordsClosed", ReceiveStep::RecordsClosed, ExistingData::Append, -1,
                 std::nullopt},
        KillCase{"AppendJoinWritten", ReceiveStep::JoinWritten, ExistingData::Append, -1,
                 std::nullopt},
        KillCase{"AppendJoinNoted", ReceiveStep::JoinNoted, ExistingData::Append, -1, std::nullopt},
        KillCase{"AppendJoinRenamed", ReceiveStep::JoinRenamed, ExistingData::Append, -1,
                 std::nullopt},
        KillCase{"FailedKeptNoted", ReceiveStep::KeptNoted, ExistingData::Append, 3, std::nullopt},
        KillCase{"FailedKeptWritten", ReceiveStep::KeptWritten, ExistingData::Append, 3,
                 std::nullopt},
        KillCase{"AppendJoinNotedThenRecoveryKeptNoted", ReceiveStep::JoinNoted,
                 ExistingData::Append, -1, ReceiveStep::KeptNoted},
        KillCase{"AppendRecordsClosedThenRecoveryKeptWritten", ReceiveStep::RecordsClosed,
                 ExistingData::Append, -1, ReceiveStep::KeptWritten},
        // Another batch went into the partial file after the note and before the recovery:
        // the file is longer than the note said, but these records are not in it.
        KillCase{"FailedKeptNotedThenAnotherBatch", ReceiveStep::KeptNoted, ExistingData::Append, 3,
                 std::nullopt,
                 "other0\r\nother1\r\nother2\r\nother3\r\n"
                 "# agk36 2026-12-15 08:30:00 - 4 records kept from a failed receive\r\n"}),
    [](const auto& info) { return info.param.name; });

// --- Files planted beside the data file by another user ---

enum class Planted {
    PartialLinkToPrivateFile,  // OUT.partial -> a file of the user's in a 0700 folder
    PartialOpenToOthers,       // the user's own OUT.partial, 0644
    PartialOfAnotherUser,      // OUT.partial, 0600, another user's
    LockLinkToPrivateFile,     // .OUT.lock -> that file
    ReceivingLinkToSecret,     // .OUT.receiving-N-0 -> that file, and another's 0666 partial
    ReceivingOpenToOthers,     // the user's own .OUT.receiving-N-0, 0644
    ReceivingOfAnotherUser,    // .OUT.receiving-N-0, 0600, another user's
};

struct PlantedCase {
    const char* name;
    Planted planted;
    bool asNobody;  // the receive runs as an unprivileged user; else as the test's user
};

void PrintTo(const PlantedCase& c, std::ostream* os) {
    *os << c.name;
}

class PlantedFiles : public ::testing::TestWithParam<PlantedCase> {};

// Drops this (child) process to the unprivileged user for good.
bool BecomeNobody() {
    // The order matters: once the user is changed, the process may no longer change its groups, so
    // the supplementary groups go first, then the group, then the user. Real, effective and saved
    // numbers are all set, which leaves no way back to root.
    return setgroups(0, nullptr) == 0 && setresgid(kNobody, kNobody, kNobody) == 0 &&
           setresuid(kNobody, kNobody, kNobody) == 0;
}

// The parent plants the file, a child runs the receive or the recovery, and the parent then checks
// that folder, planted file and private file are as before. The child is needed because
// BecomeNobody cannot be undone.
TEST_P(PlantedFiles, AreRefusedAndNothingIsReadOrWrittenThroughThem) {
    const PlantedCase& c = GetParam();
    const bool root = geteuid() == 0;
    if (c.asNobody && !root) {
        GTEST_SKIP() << "only root can run the receive as another user";
    }
    const bool foreign = c.planted == Planted::PartialOfAnotherUser ||
                         c.planted == Planted::ReceivingOfAnotherUser ||
                         c.planted == Planted::ReceivingLinkToSecret;
    if (foreign && !root) {
        GTEST_SKIP() << "only root can make a file another user's";
    }
    // The two are always different when the test runs as root: user 65534 against other 0, or user
    // 0 against other 65534. Without root, other is not used, since the cases that need it were
    // skipped above.
    const uid_t user = c.asNobody ? kNobody : geteuid();
    const uid_t other = c.asNobody ? 0 : kNobody;
    const auto own = [](const std::string& path, uid_t uid) {
        // lchown changes a link itself. chown would follow it and give the private file to the
        // other user.
        ASSERT_EQ(lchown(path.c_str(), uid, uid), 0) << path;
    };

    TempDir dir;
    fs::permissions(dir.Path(), fs::perms::all);  // both users may make files here
    const std::string out = dir.File("data.txt");
    const std::string partial = out + ".partial";
    const std::string folder = dir.File("private");
    const std::string secret = folder + "/secret.txt";
    fs::create_directory(folder);
    WritePrivateBytes(secret, "SECRET\r\n");
    fs::permissions(folder, fs::perms::owner_all);
    // The private file belongs to the user the receive runs as, who could therefore read and write
    // it through a link. Missing permission cannot be what stops the receive; the link has to be
    // noticed.
    if (root) {
        own(folder, user);
        own(secret, user);
    }
    const std::string receiving = dir.File(ReceivingName("data.txt", 999999999, 0));
    std::string plantedPath;
    // Set for the files that an interrupted receive would have left. Those cases call the recovery
    // directly, the others go through ReceiveData.
    bool recover = false;
    switch (c.planted) {
        case Planted::PartialLinkToPrivateFile:
            plantedPath = partial;
            fs::create_symlink(secret, partial);
            break;
        case Planted::PartialOpenToOthers:
            plantedPath = partial;
            WriteBytes(partial, "older\r\n");
            fs::permissions(partial, static_cast<fs::perms>(0644));
            break;
        case Planted::PartialOfAnotherUser:
            plantedPath = partial;
            WritePrivateBytes(partial, "older\r\n");
            break;
        case Planted::LockLinkToPrivateFile:
            plantedPath = dir.File(ReceiveLockName("data.txt"));
            fs::create_symlink(secret, plantedPath);
            break;
        case Planted::ReceivingLinkToSecret:
            plantedPath = receiving;
            recover = true;
            fs::create_symlink(secret, receiving);
            // This partial file is where recovered records would go. It is open to everyone and
            // belongs to the other user, so a recovery that followed the link would show the
            // private text to others. The mode is set after the file is written because the umask
            // can take bits away when it is created.
            WriteBytes(partial, "");
            fs::permissions(partial, static_cast<fs::perms>(0666));
            own(partial, other);
            break;
        case Planted::ReceivingOpenToOthers:
            plantedPath = receiving;
            recover = true;
            WriteBytes(receiving, "theirs\r\n");
            fs::permissions(receiving, static_cast<fs::perms>(0644));
            break;
        case Planted::ReceivingOfAnotherUser:
            plantedPath = receiving;
            recover = true;
            WritePrivateBytes(receiving, "theirs\r\n");
            break;
    }
    if (root) {
        // In the two OpenToOthers cases the file stays the user's own, so its mode is the one
        // thing left to refuse it for.
        const bool plantedByOther = c.planted != Planted::PartialOpenToOthers &&
                                    c.planted != Planted::ReceivingOpenToOthers;
        own(plantedPath, plantedByOther ? other : user);
    }
    // Reading a link would give the bytes of the private file. For links the target is compared
    // further down instead.
    const std::string plantedBytes = fs::is_symlink(plantedPath) ? "" : ReadBytes(plantedPath);
    const std::vector<std::string> before = Names(dir.Path());

    // A failed EXPECT in the child would not reach the parent's results, so each check has its own
    // exit status: 20 for the change of user, 21 and 22 for the recovery, 23 to 25 for the
    // receive. The number the parent reports tells which one failed.
    const int status = InChild([&] {
        if (c.asNobody && !BecomeNobody()) {
            return 20;
        }
        if (recover) {
            const RecoveredRecords r = RecoverInterruptedReceives(out, partial, LocalTime{});
            // The planted file must be reported once and add no record; passing over it in silence
            // counts as a failure too.
            if (r.records != 0 || r.problems.size() != 1) {
                return 21;
            }
            return ChineseText(r.problems[0]).find(plantedPath) != std::string::npos ? 0 : 22;
        }
        LinkRig rig(TerminalBehaviour{.records = Records("r", 3), .quietAfterRecords = 2});
        rig.link->SetReceiveLockWait(0);
        const TransferResult result = rig.link->ReceiveData(rig.Port(), out);
        if (result.outcome != TransferOutcome::FileNotCreated) {
            return 23;
        }
        if (rig.terminal.log().readRequests != 0) {
            return 24;
        }
        return ChineseText(result.reason).find(plantedPath) != std::string::npos ? 0 : 25;
    });
    EXPECT_EQ(status, 0);
    EXPECT_EQ(ReadBytes(secret), "SECRET\r\n");
    EXPECT_EQ(Names(dir.Path()), before);
    if (fs::is_symlink(plantedPath)) {
        EXPECT_EQ(fs::read_symlink(plantedPath), secret);
    } else {
        EXPECT_EQ(ReadBytes(plantedPath), plantedBytes);
    }
    if (c.planted == Planted::ReceivingLinkToSecret) {
        EXPECT_EQ(ReadBytes(partial), "") << "the secret was copied where others can read it";
    }
}

std::vector<PlantedCase> PlantedCases() {
    const std::vector<std::pair<const char*, Planted>> kinds = {
        {"PartialLinkToPrivateFile", Planted::PartialLinkToPrivateFile},
        {"PartialOpenToOthers", Planted::PartialOpenToOthers},
        {"PartialOfAnotherUser", Planted::PartialOfAnotherUser},
        {"LockLinkToPrivateFile", Planted::LockLinkToPrivateFile},
        {"ReceivingLinkToSecret", Planted::ReceivingLinkToSecret},
        {"ReceivingOpenToOthers", Planted::ReceivingOpenToOthers},
        {"ReceivingOfAnotherUser", Planted::ReceivingOfAnotherUser},
    };
    // The cases keep bare pointers from c_str(), so the strings must live until the tests have
    // run, hence static. They must not move either: a short string may hold its characters inside
    // itself, and a growing vector would leave the pointers dangling. The reserve below covers 7
    // kinds times 2 users, 14 names. A second call clears the vector and so invalidates the cases
    // of the first.
    static std::vector<std::string> names;  // the cases point into it
    names.clear();
    names.reserve(kinds.size() * 2);
    std::vector<PlantedCase> cases;
    for (const bool asNobody : {false, true}) {
        for (const auto& [name, planted] : kinds) {
            names.push_back(std::string(name) + (asNobody ? "AsNobody" : "AsTestUser"));
            cases.push_back({names.back().c_str(), planted, asNobody});
        }
    }
    return cases;
}

INSTANTIATE_TEST_SUITE_P(Files, PlantedFiles, ::testing::ValuesIn(PlantedCases()),
                         [](const auto& info) { return std::string(info.param.name); });

// A link as the data file: followed to a file of the user's own, refused to another's.
TEST(PlantedFiles, ADataFileLinkToAnotherUsersFileIsRefused) {
    if (geteuid() != 0) {
        GTEST_SKIP() << "only root can make a file another user's";
    }
    TempDir dir;
    const std::string theirs = dir.File("theirs.txt");
    WriteBytes(theirs, "theirs\r\n");
    ASSERT_EQ(chown(theirs.c_str(), kNobody, kNobody), 0);
    // The mode lets everyone write and the test runs as root, so opening the file would succeed.
    // Its owner is what the refusal has to go by.
    fs::permissions(theirs, fs::perms::all);
    const std::string out = dir.File("data.txt");
    fs::create_symlink(theirs, out);
    LinkRig rig(TerminalBehaviour{.records = Records("r", 3)});
    const TransferResult result = rig.link->ReceiveData(rig.Port(), out);
    EXPECT_EQ(result.outcome, TransferOutcome::FileNotCreated);
    EXPECT_EQ(result.reason, Message(MessageId::CannotCreateFileBecause,
                                     Message(MessageId::ReasonLinkToOthersFile)));
    EXPECT_EQ(rig.terminal.log().readRequests, 0);
    EXPECT_EQ(ReadBytes(theirs), "theirs\r\n");
}

// --- Several ports ---

TEST(SeveralPortFiles, LongNamesKeepHiddenNamesOfTheirOwnAndRecoveryFindsEveryPortsFile) {
    const std::string stem(240, 'n');
    const std::string one = stem + "-COM1.TXT";
    const std::string two = stem + "-COM2.TXT";
    // These names have 240 + 9 = 249 characters, which fits the usual limit of 255 for a file
    // name. With ".receiving-" and the numbers added they would not fit, so the hidden name has to
    // be shortened.
    EXPECT_LE(ReceivingName(one, 4194304, 4000000000u).size(), 255u);
    const std::string a = ReceivingName(one, 7, 0);
    const std::string b = ReceivingName(two, 7, 0);
    // The last four characters are the "-7-0" of the two numbers. What comes before must still
    // differ, although the long names are the same for their first 240 characters and more;
    // otherwise two ports would share one file.
    EXPECT_NE(a.substr(0, a.size() - 4), b.substr(0, b.size() - 4));

    TempDir dir;
    WritePrivateBytes(dir.File(ReceivingName("OUT-COM3.TXT", 999999999, 0)), "c3\r\n");
    WritePrivateBytes(dir.File(ReceivingName("OUT-2.TXT", 999999999, 1)), "p2\r\n");
    WritePrivateBytes(dir.File(ReceivingName("OTHER-1.TXT", 999999999, 0)), "x\r\n");
    WriteBytes(dir.File(two), "");
    WritePrivateBytes(dir.File(ReceivingName(two, 999999999, 0)), "long\r\n");
    // The result names the data files, not the hidden files beside them, and OUT-COM3.TXT and
    // OUT-2.TXT do not exist themselves. OTHER-1.TXT has another stem and stays out. The order is
    // that of the names, "2" before "C", and not that in which the files were made.
    const std::vector<std::string> found = PortTargetsWithLeftovers(dir.Folder(), "OUT", ".TXT");
    EXPECT_EQ(found, (std::vector<std::string>{dir.File("OUT-2.TXT"), dir.File("OUT-COM3.TXT")}));
    EXPECT_EQ(PortTargetsWithLeftovers(dir.Folder(), stem, ".TXT"),
              std::vector<std::string>{dir.File(two)});
}

}  // namespace
}  // namespace agk36::testing
