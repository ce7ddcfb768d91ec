// The agk36 transfer commands against the virtual terminal on a pseudo-terminal.
#include <gtest/gtest.h>

#include <QProcess>
#include <QProcessEnvironment>
#include <QSettings>
#include <QStringList>
#include <csignal>
#include <filesystem>
#include <fstream>
#include <map>
#include <memory>
#include <random>
#include <regex>
#include <thread>

#include <sys/resource.h>
#include <sys/types.h>

#include "PtyTerminal.h"
#include "link/InterruptedReceives.h"
#include "link/SeveralPorts.h"
#include "link/qt/PortAssignments.h"
#include "link/qt/QtSerialLine.h"
#include "support/ExpectedFrames.h"

namespace agk36::testing {
namespace {

// Result of one finished run of the command. The exitCode of -1 stands for a run that timed out or
// crashed, so it can't be mistaken for the statuses the tests expect: 0 for success, 1 for a
// failed transfer and 2 for wrong options.
struct CommandRun {
    int exitCode = -1;
    std::string out;
    std::string err;
};

// Runs the command to its end and blocks the test's thread meanwhile, so a PtyTerminal has to
// answer without help from that thread. Tests that must act in the middle of a run (send a signal,
// start a second receive) use a QProcess of their own instead. The environment is a parameter
// because AGK36_COMn and XDG_CONFIG_HOME change which device a port name stands for.
CommandRun Agk36(
    const QStringList& args, int timeoutMs = 30000,
    const QProcessEnvironment& environment = QProcessEnvironment::systemEnvironment()) {
    QProcess process;
    process.setProcessEnvironment(environment);
    process.start(AGK36_CLI, args);
    CommandRun run;
    // waitForFinished also returns false when the program could not be started, so a wrong
    // AGK36_CLI ends here too. The second wait, after the kill, reaps the child before the
    // QProcess is destroyed. The failure is added without stopping the test, and the caller gets
    // -1 with empty output.
    if (!process.waitForFinished(timeoutMs)) {
        process.kill();
        process.waitForFinished();
        ADD_FAILURE() << "agk36 did not finish in time";
        return run;
    }
    // exitCode() means nothing after a crash, so it is used for a normal exit alone.
    run.exitCode = process.exitStatus() == QProcess::NormalExit ? process.exitCode() : -1;
    run.out = process.readAllStandardOutput().toStdString();
    run.err = process.readAllStandardError().toStdString();
    return run;
}

// A folder of the test's own, removed afterwards.
class Folder {
public:
    // The random suffix keeps test processes that run at the same time out of each other's
    // folders.
    Folder()
        : path_(std::filesystem::temp_directory_path() /
                ("agk36_pty_" + std::to_string(std::random_device{}()))) {
        std::filesystem::create_directories(path_);
    }
    // Takes subfolders along as well, such as the settings folder one test puts here.
    ~Folder() { std::filesystem::remove_all(path_); }
    QString File(const std::string& name) const {
        return QString::fromStdString((path_ / name).string());
    }
    void Write(const std::string& name, const std::string& bytes) const {
        // The stream is a temporary, so the file is flushed and closed before Write returns and a
        // command started next sees all of it. An existing file is replaced. Binary mode keeps
        // "\r\n" and "\n" exactly as given, which the line-end cases depend on.
        std::ofstream(path_ / name, std::ios::binary) << bytes;
    }
    // A file the program keeps for itself, as it makes them: its owner's only.
    void WritePrivate(const std::string& name, const std::string& bytes) const {
        Write(name, bytes);
        // The default action of permissions() replaces the whole mode, so the result is 0600
        // whatever the umask gave the new file.
        std::filesystem::permissions(
            path_ / name, std::filesystem::perms::owner_read | std::filesystem::perms::owner_write);
    }
    // A missing file reads as an empty string, the same as an empty one. Where the difference
    // matters, the tests ask Exists.
    std::string Read(const std::string& name) const {
        std::ifstream in(path_ / name, std::ios::binary);
        return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    }
    bool Exists(const std::string& name) const { return std::filesystem::exists(path_ / name); }
    // The names of the files in the folder, sorted.
    std::vector<std::string> Files() const {
        std::vector<std::string> names;
        for (const auto& entry : std::filesystem::directory_iterator(path_)) {
            names.push_back(entry.path().filename().string());
        }
        // A directory_iterator gives the entries in no fixed order, and the tests compare the
        // result with literal lists.
        std::sort(names.begin(), names.end());
        return names;
    }
    // The size of the temporary file of a receive into data.txt, 0 while there is none.
    std::uintmax_t ReceivingBytes() const {
        for (const auto& entry : std::filesystem::directory_iterator(path_)) {
            // rfind with position 0 can match at the start alone, so this is a prefix test. What
            // follows the prefix differs from run to run.
            if (entry.path().filename().string().rfind(".data.txt.receiving-", 0) == 0) {
                // The command may rename or remove the file between the listing and this call. The
                // error_code form doesn't throw then, but it returns the largest uintmax_t, which
                // a polling loop would take for a file with plenty of records. Hence 0 on an
                // error.
                std::error_code ec;
                const std::uintmax_t size = entry.file_size(ec);
                return ec ? 0 : size;
            }
        }
        return 0;
    }

private:
    std::filesystem::path path_;
};

QString Device(const PtyTerminal& pty) {
    return QString::fromStdString(pty.devicePath());
}

// The bytes the PC sends in a download up to and including block refusedBlock, with that block
// sent `refusals` times in all. Block n is packets[n + 1], since one packet goes before block 0.
// For (7, 4) that is packets 0 to 8 and then packet 8 three times more, 12 packets together. (104,
// 1) repeats nothing and is what the tests use for a whole download. refusedBlock + 1 must be a
// valid index into packets.
std::vector<Byte> ProgramStream(int refusedBlock, int refusals) {
    // The expected bytes are built from this template and not from t.ATC, so the comparisons hold
    // as long as "agk36 new" writes a template with the same content.
    Template t = ProgramStartTemplate();
    const auto packets = ExpectedProgramPackets(t);
    std::vector<std::vector<Byte>> sent(packets.begin(), packets.begin() + refusedBlock + 2);
    // Starts at 1 because the first sending of the block is already in the copied range.
    for (int i = 1; i < refusals; ++i) {
        sent.push_back(packets[static_cast<std::size_t>(refusedBlock + 1)]);
    }
    return Concat(sent);
}

bool Contains(const std::string& text, const std::string& part) {
    return text.find(part) != std::string::npos;
}

// A partial file without its batch lines ("# agk36 DATE TIME - ..."), each of which must say
// what `batch` says after the time.
std::string RecordsOf(const std::string& partial, const std::vector<std::string>& batches) {
    // The pattern includes the "\r\n", so a batch line that was cut off counts as a record and
    // shows up in the caller's comparison. Static, so that the expression is compiled once.
    static const std::regex kLine(
        "# agk36 [0-9]{4}-[0-9]{2}-[0-9]{2} [0-9]{2}:[0-9]{2}:[0-9]{2} - ([^\r\n]*)\r\n");
    std::string records;
    std::vector<std::string> seen;
    for (std::size_t start = 0; start < partial.size();) {
        std::size_t end = partial.find("\r\n", start);
        // Each piece keeps its line end, so joining the pieces gives the records byte for byte. A
        // last line without "\r\n" runs to the end of the text, and start then equals the size,
        // which ends the loop.
        end = end == std::string::npos ? partial.size() : end + 2;
        const std::string line = partial.substr(start, end - start);
        std::smatch m;
        if (std::regex_match(line, m, kLine)) {
            seen.push_back(m[1]);
        } else {
            records += line;
        }
        start = end;
    }
    // Compares number, order and wording of the batches at once. It is a check that doesn't stop
    // the test, so the records are still returned and compared by the caller.
    EXPECT_EQ(seen, batches);
    return records;
}

// The lines of a command's stderr.
std::vector<std::string> Lines(const std::string& text) {
    std::vector<std::string> lines;
    std::size_t start = 0;
    while (start < text.size()) {
        const std::size_t end = text.find('\n', start);
        // With no further "\n", end is npos and the length is far too large, but substr cuts it at
        // the end of the text. "a\nb\n" and "a\nb" both give {"a", "b"}: a final line end adds no
        // empty line.
        lines.push_back(text.substr(start, end - start));
        start = end == std::string::npos ? text.size() : end + 1;
    }
    return lines;
}

// Times at which the PC's writes equal to text came.
std::vector<std::uint64_t> ArrivalTimes(const PtyTerminal& pty, std::string_view text) {
    std::vector<std::uint64_t> times;
    for (const auto& a : pty.arrivals()) {
        // The whole write has to be equal. An arrival that carries the text together with other
        // bytes isn't counted, so this suits texts that the PC sends alone and then waits on, such
        // as the handshake and "NAK\r".
        if (a.bytes == TextBytes(text)) {
            times.push_back(a.timeMs);
        }
    }
    return times;
}

// Gives each test a new folder that holds a fresh t.ATC, made by the command itself.
class PtyCommand : public ::testing::Test {
protected:
    // A fatal failure in SetUp keeps the test's body from running, so no test goes on without its
    // template.
    void SetUp() override { ASSERT_EQ(Agk36({"new", folder.File("t.ATC")}).exitCode, 0); }
    Folder folder;
};

TEST_F(PtyCommand, DownloadDeliversTheImageThatAgk36ImageWrites) {
    PtyTerminal pty(TerminalBehaviour{.replyDelayMs = 0});
    ASSERT_TRUE(pty.ok());
    const CommandRun run = Agk36({"download", folder.File("t.ATC"), "--port", Device(pty)});
    // The terminal is stopped before its log and its bytes are read and compared.
    pty.Stop();
    EXPECT_EQ(run.exitCode, 0) << run.err;
    EXPECT_TRUE(Contains(run.err, "下载完毕!!"));
    // The image is written by a second, separate command, so the download is checked against what
    // the program itself puts in a file and not just against the test's expectation.
    ASSERT_EQ(Agk36({"image", folder.File("t.ATC"), folder.File("image.bin")}).exitCode, 0);
    const std::string image = folder.Read("image.bin");
    ASSERT_EQ(pty.terminal.log().images.size(), 1u);
    EXPECT_EQ(std::string(pty.terminal.log().images[0].begin(), pty.terminal.log().images[0].end()),
              image);
    // The comparison covers the whole stream from the PC, so an extra handshake, a repeated block
    // or anything sent after the last block would fail here, even though the image arrived intact.
    EXPECT_EQ(pty.FromPc(), ProgramStream(104, 1));
}

TEST_F(PtyCommand, DownloadGoesOnWhenTheThirdHandshakeIsAnswered) {
    // The first two handshakes get no reply and the third one does, so the command has to sit
    // through two full reply windows before the download begins.
    PtyTerminal pty(TerminalBehaviour{
        .replyDelayMs = 0,
        .packetFaults = {{.packet = kHandshakePacket, .kind = ReplyFault::Silent, .times = 2}}});
    ASSERT_TRUE(pty.ok());
    const CommandRun run = Agk36({"download", folder.File("t.ATC"), "--port", Device(pty)});
    pty.Stop();
    EXPECT_EQ(run.exitCode, 0) << run.err;
    const std::vector<std::uint64_t> handshakes = ArrivalTimes(pty, "TARVIN\r");
    // Fatal, because the lines below index three entries.
    ASSERT_EQ(handshakes.size(), 3u);
    // The 10 ms below three seconds allow for small differences in when the terminal's side reads
    // the bytes.
    EXPECT_GE(handshakes[1] - handshakes[0], 2990u);  // the whole reply window
    EXPECT_GE(handshakes[2] - handshakes[1], 2990u);
    EXPECT_EQ(pty.terminal.log().images.size(), 1u);
}

// The fault is used up after four refusals. Without a retry the command gives up after the fourth
// sending of block 7. With one retry the second attempt meets no refusal and succeeds, so both
// outcomes come from the same terminal behaviour.
TEST_F(PtyCommand, ABlockRefusedFourTimesFailsAndRetriesOneStartsOverFromBlockZero) {
    for (int retries : {0, 1}) {
        SCOPED_TRACE(retries);
        PtyTerminal pty(TerminalBehaviour{
            .replyDelayMs = 0,
            .packetFaults = {{.packet = 7, .kind = ReplyFault::Nak, .times = 4}}});
        ASSERT_TRUE(pty.ok());
        const CommandRun run = Agk36({"download", folder.File("t.ATC"), "--port", Device(pty),
                                      "--retries", QString::number(retries)});
        pty.Stop();
        // Each failed attempt is told in one line naming the file.
        EXPECT_TRUE(Contains(
            run.err, "agk36 download: " + folder.File("t.ATC").toStdString() + ": 下载失败!!\n"))
            << run.err;
        // The failed attempt looks the same on the line in both rounds: everything up to block 7,
        // and that block four times.
        std::vector<Byte> expected = ProgramStream(7, 4);
        if (retries == 0) {
            EXPECT_EQ(run.exitCode, 1);
            EXPECT_FALSE(Contains(run.err, "下载完毕!!"));
        } else {
            EXPECT_EQ(run.exitCode, 0) << run.err;
            EXPECT_TRUE(Contains(run.err, "下载完毕!!"));
            // The retry resumes nothing: a whole download, handshake included, follows the failed
            // attempt.
            const std::vector<Byte> whole = ProgramStream(104, 1);
            expected.insert(expected.end(), whole.begin(), whole.end());
        }
        EXPECT_EQ(pty.FromPc(), expected);
    }
}

TEST_F(PtyCommand, LookupFilesGoLineByLine) {
    struct Case {
        const char* name;
        std::string file;
        std::vector<std::string> lines;
    };
    // Blank lines are records of their own, a missing last line end loses nothing, and "\n" counts
    // as much as "\r\n". The UTF-8 text goes out in GBK, two bytes a character: D6 D0 and CE C4.
    // The bytes 6 and 7 of the last case add up to 13, which is 0x0D, the same value as the "\r"
    // that ends the handshake.
    const std::vector<Case> cases{
        {"crlf", "A001,Bolt\r\nA002,Nut\r\n", {"A001,Bolt", "A002,Nut"}},
        {"blank", "A\r\n\r\nB\r\n", {"A", "", "B"}},
        {"no last cr", "A\r\nB", {"A", "B"}},
        {"lf only", "A\nB\n", {"A", "B"}},
        {"utf-8", "\xE4\xB8\xAD\xE6\x96\x87\n", {"\xD6\xD0\xCE\xC4"}},
        {"empty", "", {}},
        {"sum 0x0D", "\x06\x07\r\n", {"\x06\x07"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        folder.Write("lookup.txt", c.file);
        PtyTerminal pty(TerminalBehaviour{.replyDelayMs = 0});
        ASSERT_TRUE(pty.ok());
        const CommandRun run = Agk36({"download-lookup", folder.File("lookup.txt"), "--template",
                                      folder.File("t.ATC"), "--port", Device(pty)});
        pty.Stop();
        EXPECT_EQ(run.exitCode, 0) << run.err;
        // An empty file still gives the handshake and "OVER\r" with nothing between them, and the
        // terminal logs it as one lookup file.
        std::vector<std::vector<Byte>> expected{TextBytes("TARVIN\r")};
        for (const std::string& line : c.lines) {
            expected.push_back(ExpectedLookupFrame(line));
        }
        expected.push_back(TextBytes("OVER\r"));
        EXPECT_EQ(pty.FromPc(), Concat(expected));
        EXPECT_EQ(pty.terminal.log().lookupFiles.size(), 1u);
    }
}

TEST_F(PtyCommand, ALookupLineTooLongIsRefusedBeforeAnythingIsSent) {
    // The bad line comes second, after a good one, so the empty stream below shows that the whole
    // file is checked before even the handshake goes out.
    folder.Write("lookup.txt", "ok\r\n" + std::string(300, 'x') + "\r\n");
    PtyTerminal pty(TerminalBehaviour{.replyDelayMs = 0});
    ASSERT_TRUE(pty.ok());
    const CommandRun run =
        Agk36({"download-lookup", folder.File("lookup.txt"), "--port", Device(pty)});
    pty.Stop();
    EXPECT_EQ(run.exitCode, 1);
    EXPECT_TRUE(Contains(run.err, "第 2 行太长 (300 字节")) << run.err;
    EXPECT_TRUE(pty.FromPc().empty());
}

// The same four records are tried against two layouts, each first without and then with --force.
// Without it the command names the misfits by line and sends nothing; with it all four records go
// out, misfits included.
TEST_F(PtyCommand, LookupRecordsThatDoNotFitTheLayoutAreRefusedByLineUnlessForced) {
    // Lookup file 1: fixed records of 6 bytes. Lookup file 2: two fields of at most 4 and 2
    // bytes, "|" between them.
    std::string t = folder.Read("t.ATC");
    // Positions in the binary template. The entry of the second lookup file lies 19 bytes after
    // that of the first, so its two field sizes, 4 and 2, go to offsets 11 and 12 within that
    // entry. If the template's layout changes, these numbers have to change with it.
    constexpr std::size_t kLookupTable = 8545;
    constexpr std::size_t kLookupSeparators = 8634 + 2;
    t[kLookupTable] = 6;
    t[kLookupTable + 1] = 1;
    t[kLookupTable + 19 + 1] = 2;
    t[kLookupTable + 19 + 11] = 4;
    t[kLookupTable + 19 + 12] = 2;
    t[kLookupSeparators + 1] = '|';
    folder.Write("t.ATC", t);
    folder.Write("lookup.txt", "123456\n1234567\nA|B\nABCDE|B|C\n");
    struct Case {
        const char* lookup;
        std::vector<std::string> refused;
    };
    const std::vector<Case> cases{
        {"1",
         {"有 2 笔数据不符合第 1 索引文件的格式, 文件没有下载!!",
          "第 2 行: 长 7 字节, 每笔数据最多 6 字节", "第 4 行: 长 9 字节, 每笔数据最多 6 字节"}},
        {"2",
         {"有 3 笔数据不符合第 2 索引文件的格式, 文件没有下载!!",
          "第 1 行: 字段 1 长 6 字节, 最多 4 字节", "第 2 行: 字段 1 长 7 字节, 最多 4 字节",
          "第 4 行: 3 个字段, 最多 2 个"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.lookup);
        for (const bool force : {false, true}) {
            PtyTerminal pty(TerminalBehaviour{.replyDelayMs = 0});
            ASSERT_TRUE(pty.ok());
            QStringList args{"download-lookup", folder.File("lookup.txt"),
                             "--template",      folder.File("t.ATC"),
                             "--lookup",        c.lookup,
                             "--port",          Device(pty)};
            if (force) {
                args << "--force";
            }
            const CommandRun run = Agk36(args);
            pty.Stop();
            if (force) {
                EXPECT_EQ(run.exitCode, 0) << run.err;
                ASSERT_EQ(pty.terminal.log().lookupFiles.size(), 1u);
                // The count is of records: a forced download drops none and cuts none in two.
                EXPECT_EQ(pty.terminal.log().lookupFiles[0].size(), 4u);
                continue;
            }
            EXPECT_EQ(run.exitCode, 1);
            const std::string prefix =
                "agk36 download-lookup: " + folder.File("lookup.txt").toStdString() + ": ";
            // stderr is compared as a whole: the count line, one line per misfit in file order,
            // and the hint about --force, each with the command and file in front. An added
            // message would fail here.
            std::string expected;
            for (const std::string& line : c.refused) {
                expected += prefix + line + "\n";
            }
            expected += prefix + "用 --force 照样全部下载\n";
            EXPECT_EQ(run.err, expected);
            EXPECT_TRUE(pty.FromPc().empty());
        }
    }
}

// One terminal with its faults, what data.txt must hold after the receive, and what the PC must
// have answered.
struct ReceiveCase {
    const char* name;
    TerminalBehaviour terminal;
    std::string file;
    std::vector<std::string> answers;  // after "READ\r"
};

TEST_F(PtyCommand, ReceiveStoresEachRecordOnceAndAnswersEveryFrame) {
    auto records = [](std::initializer_list<const char*> texts) {
        std::vector<std::vector<Byte>> r;
        for (const char* t : texts) {
            r.push_back(TextBytes(t));
        }
        return r;
    };
    // A repeated record is acknowledged again but stored once: two records, three "ACK\r". A frame
    // with a bad sum gets "NAK\r" and is stored when it comes again intact. An empty record is a
    // record and leaves an empty line.
    const std::vector<ReceiveCase> cases{
        {"empty record",
         {.replyDelayMs = 0, .records = records({"", "x"})},
         "\r\nx\r\n",
         {"ACK\r", "ACK\r"}},
        {"repeat",
         {.replyDelayMs = 0,
          .records = records({"a", "b"}),
          .recordFaults = {{.record = 0, .kind = RecordFaultKind::Repeat}}},
         "a\r\nb\r\n",
         {"ACK\r", "ACK\r", "ACK\r"}},
        {"bad sum",
         {.replyDelayMs = 0,
          .records = records({"a"}),
          .recordFaults = {{.record = 0, .kind = RecordFaultKind::BadSum, .times = 1}}},
         "a\r\n",
         {"NAK\r", "ACK\r"}},
        {"wrap",
         {.replyDelayMs = 0,
          .records = records({"0", "1", "2", "3", "4", "5", "6", "7", "8", "9", "10", "11"})},
         "0\r\n1\r\n2\r\n3\r\n4\r\n5\r\n6\r\n7\r\n8\r\n9\r\n10\r\n11\r\n",
         std::vector<std::string>(12, "ACK\r")},
    };
    for (const ReceiveCase& c : cases) {
        SCOPED_TRACE(c.name);
        PtyTerminal pty(c.terminal);
        ASSERT_TRUE(pty.ok());
        const CommandRun run = Agk36({"receive", folder.File("data.txt"), "--port", Device(pty)});
        pty.Stop();
        EXPECT_EQ(run.exitCode, 0) << run.err;
        // Each stored record ends in one "\n", so counting them gives the number the command must
        // print. "\r\nx\r\n" counts as 2, the empty record included, and the repeat case prints 2
        // although three frames came.
        const int lines = static_cast<int>(std::count(c.file.begin(), c.file.end(), '\n'));
        EXPECT_EQ(run.out, std::to_string(lines) + "\n");
        // data.txt is still there from the case before. Without --append a successful receive
        // replaces it, so nothing old may be left in front.
        EXPECT_EQ(folder.Read("data.txt"), c.file);
        std::string expected = "READ\r";
        for (const std::string& a : c.answers) {
            expected += a;
        }
        // Compared as one run of bytes, so a missing, extra or misplaced answer fails.
        const std::vector<Byte> fromPc = pty.FromPc();
        EXPECT_EQ(std::string(fromPc.begin(), fromPc.end()), expected);
    }
}

// The second round appends to what the first one left, so the final comparison checks order as
// well as content.
TEST_F(PtyCommand, AppendAddsTheRecordsToTheFileThatIsThere) {
    folder.Write("data.txt", "monday\r\n");
    for (const char* day : {"tuesday", "wednesday"}) {
        PtyTerminal pty(TerminalBehaviour{.replyDelayMs = 0, .records = {TextBytes(day)}});
        ASSERT_TRUE(pty.ok());
        const CommandRun run =
            Agk36({"receive", folder.File("data.txt"), "--append", "--port", Device(pty)});
        pty.Stop();
        EXPECT_EQ(run.exitCode, 0) << run.err;
        // The number printed is that of this receive, not of the records now in the file.
        EXPECT_EQ(run.out, "1\n");
    }
    EXPECT_EQ(folder.Read("data.txt"), "monday\r\ntuesday\r\nwednesday\r\n");
}

// With no records set, the terminal ends the transfer right away. That counts as a failure, and no
// empty data.txt is left behind.
TEST_F(PtyCommand, OverBeforeAnyRecordReceivesNothing) {
    PtyTerminal pty(TerminalBehaviour{.replyDelayMs = 0});
    ASSERT_TRUE(pty.ok());
    const CommandRun run = Agk36({"receive", folder.File("data.txt"), "--port", Device(pty)});
    pty.Stop();
    EXPECT_EQ(run.exitCode, 1);
    EXPECT_TRUE(Contains(run.err, "没有接收到任何数据!!"));
    EXPECT_FALSE(folder.Exists("data.txt"));
}

TEST_F(PtyCommand, SilenceMidReceiveGetsTenNaksHalfASecondApartAndTheRecordsAreKeptAside) {
    // Three records are there to send but the terminal falls silent after two. These two have been
    // acknowledged and the terminal may not send them again, so they must not be lost with the
    // failed receive.
    PtyTerminal pty(TerminalBehaviour{.replyDelayMs = 0,
                                      .records = {TextBytes("a"), TextBytes("b"), TextBytes("c")},
                                      .quietAfterRecords = 2});
    ASSERT_TRUE(pty.ok());
    const CommandRun run = Agk36({"receive", folder.File("data.txt"), "--port", Device(pty)});
    pty.Stop();
    EXPECT_EQ(run.exitCode, 1);
    // The target name is reserved for complete receives; the rest goes to data.txt.partial.
    EXPECT_FALSE(folder.Exists("data.txt"));
    // The failure, then where the records went with both counts, each on a line of its own.
    const std::string prefix = "agk36 receive: " + folder.File("data.txt").toStdString() + ": ";
    EXPECT_EQ(Lines(run.err),
              (std::vector<std::string>{prefix + "超时!!",
                                        prefix + "已确认接收的 2 笔数据已添加到 " +
                                            folder.File("data.txt.partial").toStdString() +
                                            " (文件中现有 2 笔数据)"}));
    EXPECT_EQ(RecordsOf(folder.Read("data.txt.partial"), {"2 records kept from a failed receive"}),
              "a\r\nb\r\n");
    const std::vector<std::uint64_t> naks = ArrivalTimes(pty, "NAK\r");
    // Fatal, because front() and back() below need entries. Ten NAKs have nine gaps between them.
    ASSERT_EQ(naks.size(), 10u);
    // Arrival times carry the reading thread's own delays on a busy machine: one late reading
    // makes the next gap look short. The NAKs are never a burst, and together they span the
    // nine half seconds.
    for (std::size_t i = 1; i < naks.size(); ++i) {
        EXPECT_GE(naks[i] - naks[i - 1], 250u) << i;
    }
    // 9 times 490 is 4410 ms, 10 ms less per gap than the nominal 4500.
    EXPECT_GE(naks.back() - naks.front(), 9u * 490u);
}

// Both signals must lead to the same orderly end: the command closes up, moves what was
// acknowledged to the partial file and exits by itself with status 1.
TEST_F(PtyCommand, ASignalDuringAReceiveClosesThePortAndKeepsTheAcknowledgedRecords) {
    for (int signal : {SIGINT, SIGTERM}) {
        SCOPED_TRACE(signal);
        // The old content must survive, since a receive that was stopped may not replace the
        // target.
        folder.Write("data.txt", "old data\r\n");
        // The round before left its partial file. Were it still there, the new records would be
        // added to it, and the total in the message would no longer equal the number kept this
        // time.
        std::filesystem::remove(folder.File("data.txt.partial").toStdString());
        // Enough records, slowly enough, that the signal comes in the middle.
        PtyTerminal pty(TerminalBehaviour{
            .replyDelayMs = 10,
            .records = std::vector<std::vector<Byte>>(3000, TextBytes("record"))});
        ASSERT_TRUE(pty.ok());
        QProcess process;
        // Started directly and not through Agk36, which would return only after the command had
        // ended.
        process.start(AGK36_CLI, {"receive", folder.File("data.txt"), "--port", Device(pty)});
        ASSERT_TRUE(process.waitForStarted());
        // Five records or more are in the temporary file beside the target.
        for (int i = 0; i < 1000 && folder.ReceivingBytes() < 5 * 8; ++i) {
            std::this_thread::sleep_for(std::chrono::milliseconds(10));
        }
        // The loop also ends when its time is up, so the condition is checked once more before the
        // signal is sent.
        ASSERT_GE(folder.ReceivingBytes(), 5u * 8u);
        ::kill(static_cast<pid_t>(process.processId()), signal);
        ASSERT_TRUE(process.waitForFinished(10000));
        pty.Stop();
        const std::string err = process.readAllStandardError().toStdString();
        // NormalExit means the program handled the signal and returned. A process that the signal
        // itself had ended would be reported as CrashExit.
        EXPECT_EQ(process.exitStatus(), QProcess::NormalExit);
        EXPECT_EQ(process.exitCode(), 1);
        // One line says it was stopped, how many records were kept and where (the command
        // line cannot ask).
        std::smatch said;
        const std::string partial = folder.File("data.txt.partial").toStdString();
        // regex_match has to cover all of stderr, so a second line fails. The groups point into
        // err, which therefore has to stay unchanged while `said` is in use.
        ASSERT_TRUE(std::regex_match(
            err, said,
            std::regex("agk36 receive: .*data.txt: 已取消。已确认接收的 ([0-9]+) 笔数据已添加到 "
                       "(.*) \\(文件中现有 ([0-9]+) 笔数据\\)\n")))
            << err;
        const int kept = std::stoi(said[1]);
        EXPECT_EQ(said[2], partial);
        // The partial file is new in this round, so the records now in it are those just added.
        EXPECT_EQ(said[3], said[1]);
        // The terminal was told of exactly those records.
        EXPECT_EQ(pty.terminal.log().recordsAcknowledged, kept);
        // The two bounds prove that the signal came in the middle: after the five records waited
        // for and before the last of the 3000.
        EXPECT_GE(kept, 5);
        EXPECT_LT(kept, 3000);
        std::string expected;
        for (int i = 0; i < kept; ++i) {
            expected += "record\r\n";
        }
        EXPECT_EQ(RecordsOf(folder.Read("data.txt.partial"),
                            {std::to_string(kept) + " records kept from a cancelled receive"}),
                  expected);
        EXPECT_EQ(folder.Read("data.txt"), "old data\r\n");
        // The temporary file is gone once its records have been moved.
        EXPECT_EQ(folder.Files(),
                  (std::vector<std::string>{"data.txt", "data.txt.partial", "t.ATC"}));
    }
}

// Starts a slow receive of 3000 records into data.txt and kills it outright once at least
// five records are in its temporary file; returns how many the terminal was told of.
int KillAReceive(const Folder& folder) {
    // EXPECT is used throughout this function because the ASSERT macros return without a value and
    // can't be used where an int is returned.
    PtyTerminal pty(TerminalBehaviour{
        .replyDelayMs = 10, .records = std::vector<std::vector<Byte>>(3000, TextBytes("record"))});
    EXPECT_TRUE(pty.ok());
    QProcess process;
    process.start(AGK36_CLI, {"receive", folder.File("data.txt"), "--port", Device(pty)});
    EXPECT_TRUE(process.waitForStarted());
    for (int i = 0; i < 1000 && folder.ReceivingBytes() < 5 * 8; ++i) {
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
    EXPECT_GE(folder.ReceivingBytes(), 5u * 8u);
    ::kill(static_cast<pid_t>(process.processId()), SIGKILL);
    EXPECT_TRUE(process.waitForFinished(10000));
    // SIGKILL can't be handled, so the program has no chance to move its records or tidy up. The
    // temporary file stays as it was, which is the state the callers need.
    EXPECT_EQ(process.exitStatus(), QProcess::CrashExit);
    pty.Stop();
    return pty.terminal.log().recordsAcknowledged;
}

// Two receives are killed in turn. What the first left is picked up by an ordinary receive, what
// the second left by --recover, and both batches must end up in the same partial file in that
// order.
TEST_F(PtyCommand, TheRecordsOfAKilledReceiveAreRecoveredByTheNextReceiveOrByRecover) {
    folder.Write("data.txt", "old data\r\n");
    const std::string partial = folder.File("data.txt.partial").toStdString();
    auto record = [](int n) {
        std::string r;
        for (int i = 0; i < n; ++i) {
            r += "record\r\n";
        }
        return r;
    };
    // The kill can come between a record written and its "ACK": that record is in the file,
    // and the terminal sends it again (once more rather than never).
    auto inFile = [&](int told) {
        // For 6 records told, the file holds 48 bytes, or 56 if the kill came just before the
        // seventh "ACK\r". The return value is the number in the file, because that is what a
        // recovery finds, and the expectations below are built on it.
        const std::uintmax_t bytes = folder.ReceivingBytes();
        EXPECT_TRUE(bytes == 8u * told || bytes == 8u * (told + 1)) << bytes << " " << told;
        return static_cast<int>(bytes / 8);
    };

    // Killed: its records wait in the temporary file; the next receive adds them first.
    const int first = inFile(KillAReceive(folder));
    {
        PtyTerminal pty(TerminalBehaviour{.replyDelayMs = 0, .records = {TextBytes("new")}});
        ASSERT_TRUE(pty.ok());
        const CommandRun run = Agk36({"receive", folder.File("data.txt"), "--port", Device(pty)});
        pty.Stop();
        EXPECT_EQ(run.exitCode, 0) << run.err;
        // The new record alone is counted here. The recovered ones are reported on stderr and go
        // to the partial file, so data.txt holds nothing but the new receive.
        EXPECT_EQ(run.out, "1\n");
        EXPECT_EQ(Lines(run.err),
                  std::vector<std::string>{
                      "agk36 receive: " + folder.File("data.txt").toStdString() +
                      ": 上次中断的接收留下的 " + std::to_string(first) + " 笔数据已添加到 " +
                      partial + " (文件中现有 " + std::to_string(first) + " 笔数据)"});
        EXPECT_EQ(folder.Read("data.txt"), "new\r\n");
    }

    // Killed again: --recover adds them without a terminal, after the first batch.
    const int second = inFile(KillAReceive(folder));
    // No --port is given: recovering works on the files alone.
    const CommandRun recovered = Agk36({"receive", folder.File("data.txt"), "--recover"});
    EXPECT_EQ(recovered.exitCode, 0) << recovered.err;
    // stdout gives the records recovered by this run, while the message also tells the total in
    // the partial file, which includes the first batch.
    EXPECT_EQ(recovered.out, std::to_string(second) + "\n");
    EXPECT_TRUE(Contains(recovered.err, " (文件中现有 " + std::to_string(first + second)))
        << recovered.err;
    // Each recovery adds a batch line of its own, so the two lots can still be told apart in the
    // file.
    EXPECT_EQ(
        RecordsOf(folder.Read("data.txt.partial"),
                  {std::to_string(first) + " records recovered from an interrupted receive",
                   std::to_string(second) + " records recovered from an interrupted receive"}),
        record(first + second));
    EXPECT_EQ(folder.Files(), (std::vector<std::string>{"data.txt", "data.txt.partial", "t.ATC"}));

    // Nothing more to recover: it says so.
    const CommandRun nothing = Agk36({"receive", folder.File("data.txt"), "--recover"});
    // Finding nothing is not a failure: status 0 and a count of 0.
    EXPECT_EQ(nothing.exitCode, 0);
    EXPECT_EQ(nothing.out, "0\n");
    EXPECT_TRUE(Contains(nothing.err, "没有找到中断的接收留下的")) << nothing.err;
}

TEST_F(PtyCommand, AFewHundredMegabyteLookupFileIsCheckedAndSentWithoutHoldingItInMemory) {
    // 300 MB of 100-byte lines.
    const std::string big = folder.File("big.txt").toStdString();
    // 98 letters and "\r\n" make 100 bytes. A block of 10000 lines is 1 MB, and 300 of them give
    // 3,000,000 lines.
    const std::string line = std::string(98, 'L') + "\r\n";
    {
        // The inner scope closes the stream, and so flushes it, before a command reads the file.
        std::string block;
        for (int i = 0; i < 10000; ++i) {
            block += line;
        }
        std::ofstream out(big, std::ios::binary);
        for (int i = 0; i < 300; ++i) {
            out << block;
        }
    }
    // Sending starts at once after the check; a stop ends it.
    {
        PtyTerminal pty(TerminalBehaviour{.replyDelayMs = 0});
        ASSERT_TRUE(pty.ok());
        QProcess process;
        // waitForReadyRead watches the current read channel, which is stdout by default. The
        // progress text comes on stderr, so without this line the loop would not wake for it.
        process.setReadChannel(QProcess::StandardError);
        process.start(AGK36_CLI,
                      {"download-lookup", QString::fromStdString(big), "--port", Device(pty)});
        std::string err;
        // The text is collected because one message may arrive in several pieces. The wait also
        // returns false when the process ends, so a command that fails early leaves the loop and
        // the assertion shows what it said.
        while (!Contains(err, "下载中... 0%") && process.waitForReadyRead(30000)) {
            err += process.readAllStandardError().toStdString();
        }
        ASSERT_TRUE(Contains(err, "下载中... 0%")) << err;
        // Gives the first frames time to reach the terminal; the comparison below needs at least
        // the handshake and one whole lookup frame.
        std::this_thread::sleep_for(std::chrono::milliseconds(300));
        ::kill(static_cast<pid_t>(process.processId()), SIGTERM);
        ASSERT_TRUE(process.waitForFinished(10000));
        pty.Stop();
        // Adds what was written after the loop, the message about the stop included.
        err += process.readAllStandardError().toStdString();
        EXPECT_EQ(process.exitCode(), 1);
        EXPECT_TRUE(Contains(err, "传输已取消!!")) << err;
        const std::vector<Byte> fromPc = pty.FromPc();
        const std::vector<Byte> first =
            Concat({TextBytes("TARVIN\r"), ExpectedLookupFrame(std::string(98, 'L'))});
        ASSERT_GE(fromPc.size(), first.size());
        EXPECT_TRUE(std::equal(first.begin(), first.end(), fromPc.begin()));
    }
    // A line too long at the very end: the whole file is read first and nothing is sent.
    std::ofstream(big, std::ios::binary | std::ios::app) << std::string(300, 'x') << "\r\n";
    {
        PtyTerminal pty(TerminalBehaviour{.replyDelayMs = 0});
        ASSERT_TRUE(pty.ok());
        // Twice the usual time, as the command reads all 300 MB before it can report the last
        // line.
        const CommandRun run =
            Agk36({"download-lookup", QString::fromStdString(big), "--port", Device(pty)}, 60000);
        pty.Stop();
        EXPECT_EQ(run.exitCode, 1);
        // The 3,000,000 good lines come first, so the one appended is number 3000001.
        EXPECT_TRUE(Contains(run.err, "第 3000001 行太长 (300 字节")) << run.err;
        EXPECT_TRUE(pty.FromPc().empty());
    }
    // Neither run held the file: the largest child stayed far below its 300 MB.
    rusage usage{};
    // RUSAGE_CHILDREN covers children that have ended and been waited for, and ru_maxrss is the
    // peak of the largest one, not a sum. Linux gives it in KiB, so the limit is 100 MiB. Both
    // runs have finished by now, and other commands this test process ran count as well.
    ASSERT_EQ(getrusage(RUSAGE_CHILDREN, &usage), 0);
    EXPECT_LT(usage.ru_maxrss, 100 * 1024) << "peak KiB of the largest agk36 run";
}

TEST_F(PtyCommand, APortThatVanishesEndsEachCommandCleanly) {
    {
        // The port goes away after 40 packets, well inside the download.
        PtyTerminal pty(TerminalBehaviour{.replyDelayMs = 0, .hangUpAfterPackets = 40});
        ASSERT_TRUE(pty.ok());
        const CommandRun run =
            Agk36({"download", folder.File("t.ATC"), "--port", Device(pty), "--retries", "3"});
        pty.Stop();
        EXPECT_EQ(run.exitCode, 1);
        EXPECT_TRUE(Contains(run.err, "连接端口已断开!!")) << run.err;
        // Three retries were allowed, but with the port gone another attempt has no point, so none
        // may be announced.
        EXPECT_FALSE(Contains(run.err, "再试一次"));
    }
    {
        // One of the two records has been taken when the port goes. It is kept in the partial file
        // just as after a silence, and the wording uses the singular for a single record.
        PtyTerminal pty(TerminalBehaviour{.replyDelayMs = 0,
                                          .records = {TextBytes("a"), TextBytes("b")},
                                          .hangUpAfterRecords = 1});
        ASSERT_TRUE(pty.ok());
        const CommandRun run = Agk36({"receive", folder.File("data.txt"), "--port", Device(pty)});
        pty.Stop();
        EXPECT_EQ(run.exitCode, 1);
        EXPECT_TRUE(Contains(run.err, "连接端口已断开!!")) << run.err;
        EXPECT_FALSE(folder.Exists("data.txt"));
        EXPECT_EQ(
            RecordsOf(folder.Read("data.txt.partial"), {"1 record kept from a failed receive"}),
            "a\r\n");
    }
}

// Lines of stderr, each without its end.
TEST_F(PtyCommand, SeveralPortsRunAtOnceAndEachEndsWithItsOwnLine) {
    // Four terminals that take everything, one switched off, one refusing block 7 every time.
    std::vector<TerminalBehaviour> behaviours(6, TerminalBehaviour{.replyDelayMs = 5});
    behaviours[2].silent = true;
    // No number of times is given here, unlike in the tests with a limited fault: the block is
    // refused whenever it comes.
    behaviours[3].packetFaults = {{.packet = 7, .kind = ReplyFault::Nak}};
    std::vector<std::unique_ptr<PtyTerminal>> ptys;
    QStringList args{"download", folder.File("t.ATC")};
    for (const TerminalBehaviour& b : behaviours) {
        ptys.push_back(std::make_unique<PtyTerminal>(b));
        ASSERT_TRUE(ptys.back()->ok());
        args << "--port" << Device(*ptys.back());
    }
    const CommandRun run = Agk36(args, 60000);
    for (auto& pty : ptys) {
        pty->Stop();
    }
    // Four of the six ports succeed, yet the status is 1: one failed port is enough.
    EXPECT_EQ(run.exitCode, 1) << run.err;
    EXPECT_EQ(run.out, "");
    const std::vector<std::string> lines = Lines(run.err);
    std::map<std::string, std::vector<std::string>> results;  // by port: its last line
    // Stops before the last line, which is the summary and belongs to no port. The lines of the
    // ports may be mixed with one another, but those of one port stay in order, so they are sorted
    // by the text before the first ": ". A later ": " in a message stays part of the message.
    for (std::size_t i = 0; i + 1 < lines.size(); ++i) {
        const std::size_t colon = lines[i].find(": ");
        ASSERT_NE(colon, std::string::npos) << lines[i];
        results[lines[i].substr(0, colon)].push_back(lines[i].substr(colon + 2));
    }
    // A failure names its port and says what to check, on the same line.
    const std::vector<std::string> expected{
        "下载完毕!!",
        "下载完毕!!",
        "终端机尚未就绪!! " + ptys[2]->devicePath() +
            ": 请确认终端机处于下载模式, 并检查连接线或红外线传输座, 以及端口设置。",
        "下载失败!!",
        "下载完毕!!",
        "下载完毕!!"};
    for (std::size_t i = 0; i < ptys.size(); ++i) {
        SCOPED_TRACE(i);
        const std::vector<std::string>& mine = results[ptys[i]->devicePath()];
        // Looking up a port that wrote nothing makes an empty list, on which front() and back()
        // must not be called. Two lines are the least: the one on connecting and the result.
        ASSERT_GE(mine.size(), 2u);
        EXPECT_EQ(mine.front(), "正在连接终端机 (" + ptys[i]->devicePath() + ")...");
        EXPECT_EQ(mine.back(), expected[i]);
        // One result line: nothing else of the port says it ended.
        for (std::size_t j = 0; j + 1 < mine.size(); ++j) {
            EXPECT_TRUE(mine[j] != expected[i] && mine[j] != "下载完毕!!") << mine[j];
        }
        // The silent port and the refusing one didn't get a whole download. The stream of the
        // refusing one is checked after the loop.
        if (i != 2 && i != 3) {
            EXPECT_EQ(ptys[i]->FromPc(), ProgramStream(104, 1));
        }
    }
    // Block 7 goes out four times and then nothing more: the trouble on one port neither shortens
    // nor repeats what the others get.
    EXPECT_EQ(ptys[3]->FromPc(), ProgramStream(7, 4));
    // The summary counts the failures and names the ports in the order they were given.
    EXPECT_EQ(lines.back(), "agk36 download: " + folder.File("t.ATC").toStdString() +
                                ": 6 个端口中有 2 个失败: " + ptys[2]->devicePath() + ", " +
                                ptys[3]->devicePath());
}

TEST_F(PtyCommand, EachPortOfASeveralPortsReceiveTellsTheRecordsItRecovered) {
    PtyTerminal one(TerminalBehaviour{.replyDelayMs = 1, .records = {TextBytes("a1")}});
    PtyTerminal two(TerminalBehaviour{.replyDelayMs = 1, .records = {TextBytes("b1")}});
    ASSERT_TRUE(one.ok() && two.ok());
    // A receive into the first port's file that was killed (its process is long gone).
    const std::string target = "OUT-" + PortFileLabel(one.devicePath()) + ".TXT";
    // 999999999 is above the highest process id that Linux gives out, so the name can't belong to
    // a receive that is still running.
    folder.WritePrivate(ReceivingName(target, 999999999, 0), "old\r\n");
    const CommandRun run = Agk36(
        {"receive", folder.File("OUT.TXT"), "--port", Device(one), "--port", Device(two)}, 60000);
    one.Stop();
    two.Stop();
    EXPECT_EQ(run.exitCode, 0) << run.err;
    const std::string partial = folder.File(target).toStdString() + ".partial";
    EXPECT_TRUE(Contains(run.err, one.devicePath() + ": 上次中断的接收留下的 1 笔数据已添加到 " +
                                      partial + " (文件中现有 1 笔数据)\n"))
        << run.err;
    // Counting the lines makes sure that the recovery is told once, and for the port it concerns,
    // with nothing added for the other.
    EXPECT_EQ(std::count(run.err.begin(), run.err.end(), '\n'), 7) << run.err;
    // The recovered record goes beside the target and not into it, so the new file holds just what
    // came now.
    EXPECT_EQ(folder.Read(target), "a1\r\n");
}

// Recovering is asked for OUT.TXT, a name that no temporary file here carries. The files made from
// it by adding a port label must be found as well, and a file with another stem must be left
// alone.
TEST_F(PtyCommand, RecoverAlsoFindsWhatKilledReceivesOfSeveralPortsLeftAndSaysWhich) {
    const std::string com3 = "OUT-COM3.TXT";
    const std::string second = "OUT-2.TXT";
    folder.WritePrivate(ReceivingName(com3, 999999999, 0), "c3\r\n");
    folder.WritePrivate(ReceivingName(second, 999999999, 1), "n2\r\nn3\r\n");
    folder.WritePrivate(ReceivingName("OTHER-1.TXT", 999999999, 0), "x\r\n");
    const CommandRun run = Agk36({"receive", folder.File("OUT.TXT"), "--recover"});
    EXPECT_EQ(run.exitCode, 0) << run.err;
    // One record from the first file and two from the second: the printed number is the sum over
    // all files recovered.
    EXPECT_EQ(run.out, "3\n");
    for (const auto& [file, records] : {std::pair{com3, 1}, std::pair{second, 2}}) {
        const std::string path = folder.File(file).toStdString();
        EXPECT_TRUE(Contains(run.err, "agk36 receive: " + path + ": 上次中断的接收留下的 " +
                                          std::to_string(records) + " 笔数据已添加到 " + path +
                                          ".partial"))
            << run.err;
    }
    EXPECT_EQ(RecordsOf(folder.Read(com3 + ".partial"),
                        {"1 record recovered from an interrupted receive"}),
              "c3\r\n");
    EXPECT_EQ(RecordsOf(folder.Read(second + ".partial"),
                        {"2 records recovered from an interrupted receive"}),
              "n2\r\nn3\r\n");
    // No partial file may appear for the unrelated name.
    EXPECT_FALSE(folder.Exists("OTHER-1.TXT.partial"));
}

// Two receives that add to one file at once, each from its own terminal: every record of a
// receive that succeeded is in the file exactly once; one that did not was refused before it
// asked its terminal for anything.
TEST_F(PtyCommand, TwoAppendingReceivesIntoOneFileNeverLoseABatch) {
    folder.Write("data.txt", "old\r\n");
    // The number at the end makes each record unique, so a lost or doubled one can be pointed out
    // by name.
    const auto recordsOf = [](const std::string& stem, int n) {
        std::vector<std::vector<Byte>> records;
        for (int i = 0; i < n; ++i) {
            records.push_back(TextBytes(stem + std::to_string(i)));
        }
        return records;
    };
    struct Round {
        int firstRecords;  // the first receive's; long ones outlast the second's wait
        std::uint32_t replyDelayMs;
        bool secondRefused;
    };
    int round = 0;
    // In the first two rounds the receives are short, so the second can wait for the file and both
    // succeed. In the third, 1500 records with 3 ms before a reply take 4.5 seconds or more,
    // longer than the second waits, so it is refused. data.txt is not reset between the rounds and
    // keeps growing.
    for (const Round r : {Round{40, 1, false}, Round{40, 1, false}, Round{1500, 3, true}}) {
        SCOPED_TRACE(round);
        // The round is part of the stem ("a0-", "a1-"), or the records of an earlier round would
        // look like duplicates.
        const std::string a = "a" + std::to_string(round) + "-";
        const std::string b = "b" + std::to_string(round) + "-";
        ++round;
        PtyTerminal first(TerminalBehaviour{.replyDelayMs = r.replyDelayMs,
                                            .records = recordsOf(a, r.firstRecords)});
        PtyTerminal second(TerminalBehaviour{.replyDelayMs = 1, .records = recordsOf(b, 40)});
        ASSERT_TRUE(first.ok() && second.ok());
        QProcess one;
        QProcess two;
        one.start(AGK36_CLI,
                  {"receive", folder.File("data.txt"), "--append", "--port", Device(first)});
        ASSERT_TRUE(one.waitForStarted());
        // The refused case needs a fixed order: the second receive may start only after the first
        // has the file. In the other rounds they start close together, and either may be first.
        if (r.secondRefused) {
            // The first is under way: it holds the file.
            for (int i = 0; i < 1000 && folder.ReceivingBytes() == 0; ++i) {
                std::this_thread::sleep_for(std::chrono::milliseconds(10));
            }
            ASSERT_GT(folder.ReceivingBytes(), 0u);
        }
        two.start(AGK36_CLI,
                  {"receive", folder.File("data.txt"), "--append", "--port", Device(second)});
        ASSERT_TRUE(two.waitForStarted());
        ASSERT_TRUE(one.waitForFinished(120000));
        ASSERT_TRUE(two.waitForFinished(120000));
        first.Stop();
        second.Stop();
        const std::string data = folder.Read("data.txt");
        // The content from before the test is still at the very start, so neither receive replaced
        // the file.
        EXPECT_EQ(data.rfind("old\r\n", 0), 0u);
        const auto check = [&](QProcess& process, PtyTerminal& pty, const std::string& stem,
                               int records, bool refused) {
            const std::string err = process.readAllStandardError().toStdString();
            if (refused) {
                EXPECT_NE(process.exitCode(), 0);
                EXPECT_TRUE(Contains(err, "另一个接收正在写入")) << err;
                // Being refused before "READ\r" matters, because the terminal then still has all
                // its records to send.
                EXPECT_EQ(pty.terminal.log().readRequests, 0);
            } else {
                EXPECT_EQ(process.exitCode(), 0) << err;
                EXPECT_EQ(process.readAllStandardOutput().toStdString(),
                          std::to_string(records) + "\n");
            }
            for (int i = 0; i < records; ++i) {
                // The "\n" in front and the "\r\n" behind tie the match to a whole line, so "a0-1"
                // isn't found inside "a0-10". The first record has a "\n" before it too, from the
                // "old\r\n" at the start of the file.
                const std::string line = "\n" + stem + std::to_string(i) + "\r\n";
                const std::size_t at = data.find(line);
                // One check for both outcomes: a refused receive left no record in the file, and a
                // successful one left them all.
                EXPECT_EQ(at == std::string::npos, refused) << line;
                if (at != std::string::npos) {
                    // The next search begins one character further on. It still finds a copy
                    // directly behind, whose leading "\n" is the last character of this match.
                    EXPECT_EQ(data.find(line, at + 1), std::string::npos) << "twice: " << line;
                }
            }
        };
        check(one, first, a, r.firstRecords, false);
        check(two, second, b, 40, r.secondRefused);
    }
    // Neither a partial nor any other helper file is left, not even by the refused receive.
    EXPECT_EQ(folder.Files(), (std::vector<std::string>{"data.txt", "t.ATC"}));
}

TEST_F(PtyCommand, AReceiveFromSeveralPortsWritesOneFilePerPort) {
    const auto records = [](const char* a, const char* b) {
        return std::vector<std::vector<Byte>>{TextBytes(a), TextBytes(b)};
    };
    PtyTerminal one(TerminalBehaviour{.replyDelayMs = 1, .records = records("a1", "a2")});
    PtyTerminal two(TerminalBehaviour{.replyDelayMs = 1, .records = records("b1", "b2")});
    // Has two records but goes silent after the first, so one port of the three fails and the
    // other two must finish undisturbed.
    PtyTerminal three(TerminalBehaviour{
        .replyDelayMs = 1, .records = records("c1", "c2"), .quietAfterRecords = 1});
    ASSERT_TRUE(one.ok() && two.ok() && three.ok());
    folder.Write("OUT-COM2.TXT", "yesterday\r\n");
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    // AGK36_COMn gives the device that COMn stands for. The third port is passed as a device path,
    // so its output file takes a label made from that path.
    environment.insert("AGK36_COM1", Device(one));
    environment.insert("AGK36_COM2", Device(two));
    const CommandRun run = Agk36({"receive", folder.File("OUT.TXT"), "--port", "COM1", "--port",
                                  "COM2", "--port", Device(three)},
                                 60000, environment);
    one.Stop();
    two.Stop();
    three.Stop();
    EXPECT_EQ(run.exitCode, 1) << run.err;
    const std::string last = PortFileLabel(three.devicePath());
    EXPECT_TRUE(Contains(run.err, "COM1: 共接收 2 笔数据, 保存在 " +
                                      folder.File("OUT-COM1.TXT").toStdString() + "\n"))
        << run.err;
    // The escaped bytes are the UTF-8 form of an arrow: the line shows both the port's name and
    // the device behind it.
    EXPECT_TRUE(Contains(run.err, "COM1: 正在连接终端机 (COM1 \xE2\x86\x92 " + one.devicePath()))
        << run.err;
    EXPECT_TRUE(Contains(run.err, three.devicePath() + ": 超时!! 已确认接收的 1 笔数据已添加到 " +
                                      folder.File("OUT-" + last + ".TXT.partial").toStdString() +
                                      " (文件中现有 1 笔数据)\n"))
        << run.err;
    EXPECT_EQ(folder.Read("OUT-COM1.TXT"), "a1\r\na2\r\n");
    EXPECT_EQ(folder.Read("OUT-COM2.TXT"), "b1\r\nb2\r\n");  // replaced once all came
    EXPECT_FALSE(folder.Exists("OUT-" + last + ".TXT"));
    const std::string partial = folder.Read("OUT-" + last + ".TXT.partial");
    // The batch line holds the time of the run, which can't be predicted, so the parts before and
    // after it are checked.
    EXPECT_TRUE(partial.starts_with("# agk36 ")) << partial;
    EXPECT_TRUE(partial.ends_with(" - 1 record kept from a failed receive\r\nc1\r\n")) << partial;
    // With several ports, the name given serves to build the others and is not written itself.
    EXPECT_FALSE(folder.Exists("OUT.TXT"));
}

TEST_F(PtyCommand, PortsThatCannotRunTogetherAreRefusedBeforeAnythingIsSent) {
    PtyTerminal pty(TerminalBehaviour{.replyDelayMs = 0});
    ASSERT_TRUE(pty.ok());
    // A second path to the same device. To see that both are one, the command has to follow the
    // link and can't just compare the names.
    std::filesystem::create_symlink(pty.devicePath(), folder.File("by-id-K36").toStdString());
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert("AGK36_COM1", Device(pty));
    // The message about the link gives the device with links resolved, so the expected text is
    // resolved the same way.
    const std::string device = std::filesystem::canonical(pty.devicePath()).string();
    struct Case {
        QStringList ports;
        std::string problem;
    };
    // One more than the 16 allowed. None of these devices exists, so the message about the number
    // also shows that the count is checked before a port is opened.
    QStringList seventeen;
    for (int i = 0; i < 17; ++i) {
        seventeen << "--port" << folder.File("tty" + std::to_string(i));
    }
    const std::vector<Case> cases{
        {{"--port", "COM1", "--port", Device(pty)},
         "COM1 和 " + pty.devicePath() + " 是同一个设备"},
        {{"--port", folder.File("by-id-K36"), "--port", Device(pty)}, "是同一个设备 (" + device},
        {seventeen, "一次最多只能用 16 个端口!!"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.problem);
        const CommandRun run =
            Agk36(QStringList{"download", folder.File("t.ATC")} + c.ports, 30000, environment);
        // Status 2 marks a command line that can't be carried out, as opposed to 1 for a transfer
        // that failed.
        EXPECT_EQ(run.exitCode, 2);
        EXPECT_TRUE(Contains(run.err, c.problem)) << run.err;
    }
    pty.Stop();
    EXPECT_TRUE(pty.FromPc().empty());
}

TEST_F(PtyCommand, WrongOptionsGiveTheUsageAndStatusTwo) {
    // In turn: no template, a speed that isn't accepted, a number that isn't one, an option that
    // belongs to download-lookup, one that receive doesn't take, and a block number in words.
    const std::vector<QStringList> wrong{
        {"download"},
        {"download", folder.File("t.ATC"), "--speed", "4800"},
        {"download", folder.File("t.ATC"), "--retries", "many"},
        {"download", folder.File("t.ATC"), "--template", folder.File("t.ATC")},
        {"receive", folder.File("out.txt"), "--retries", "1"},
        {"emulate-terminal", "--nak", "seven"},
    };
    for (const QStringList& args : wrong) {
        const CommandRun run = Agk36(args);
        EXPECT_EQ(run.exitCode, 2) << args.join(' ').toStdString();
        EXPECT_TRUE(Contains(run.err, "用法: agk36")) << args.join(' ').toStdString();
    }
}

TEST_F(PtyCommand, APortThatCannotBeOpenedIsNamedWithItsDeviceAndTheSystemsReason) {
    const std::string missing = folder.File("no-such-tty").toStdString();
    const std::string check =
        " 请检查端口设置中的设备, 设备是否已连接, 以及是否有其他程序正在使用它。\n";
    // One line naming the file, the port, the system's reason and what to check.
    const CommandRun run =
        Agk36({"download", folder.File("t.ATC"), "--port", QString::fromStdString(missing)});
    EXPECT_EQ(run.exitCode, 1);
    // The whole of stderr is compared, so the single line is required exactly, and no usage text
    // or second message may follow it.
    EXPECT_EQ(run.err, "agk36 download: " + folder.File("t.ATC").toStdString() +
                           ": 连接端口无法打开!! " + missing + ": No such file or directory" +
                           check);

    // COMn is named with the device it stands for.
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QStringLiteral("AGK36_COM3"), QString::fromStdString(missing));
    const CommandRun com =
        Agk36({"receive", folder.File("data.txt"), "--port", "COM3"}, 30000, environment);
    EXPECT_EQ(com.exitCode, 1);
    EXPECT_EQ(com.err, "agk36 receive: " + folder.File("data.txt").toStdString() +
                           ": 无法打开通讯端口!! COM3 (" + missing +
                           "): No such file or directory" + check);
    EXPECT_FALSE(folder.Exists("data.txt"));

    // A port another program holds is busy.
    PtyTerminal pty(TerminalBehaviour{.replyDelayMs = 0, .records = {TextBytes("a")}});
    ASSERT_TRUE(pty.ok());
    // The test's own process plays the other program. It opens the device through QtSerialLine,
    // and the command's attempt to open it then fails with "Device or resource busy".
    QtSerialLine holder;
    ASSERT_TRUE(holder.Open(pty.devicePath()));
    const CommandRun busy = Agk36({"receive", folder.File("data.txt"), "--port", Device(pty)});
    EXPECT_EQ(busy.exitCode, 1);
    EXPECT_EQ(busy.err, "agk36 receive: " + folder.File("data.txt").toStdString() +
                            ": 无法打开通讯端口!! " + pty.devicePath() +
                            ": Device or resource busy" + check);
    // In English on request, still one line.
    const CommandRun english =
        Agk36({"--lang", "en", "receive", folder.File("data.txt"), "--port", Device(pty)});
    EXPECT_EQ(english.err, "agk36 receive: " + folder.File("data.txt").toStdString() +
                               ": Cannot open the communication port! " + pty.devicePath() +
                               ": Device or resource busy Check the device set for the port in "
                               "the port settings, that it is connected, and that no other "
                               "program is using it.\n");
    holder.Close();
    pty.Stop();
    // The command never got the port, so the terminal saw no "READ\r" and its record is still
    // waiting.
    EXPECT_TRUE(pty.FromPc().empty());
}

TEST_F(PtyCommand, WithoutAPortTheTemplatesComnIsTheDeviceAssignedInTheSharedSettings) {
    PtyTerminal pty(TerminalBehaviour{.replyDelayMs = 0});
    ASSERT_TRUE(pty.ok());
    // The port settings of the desktop program assign the device to COM1, the port of the
    // template, in a settings folder of this test's own; agk36 finds it there through
    // XDG_CONFIG_HOME.
    const QString config = folder.File("config");
    // Redirects the settings of this process, so that AssignDevice writes into the test's folder
    // and not into the user's own settings. The redirection is global to the process and stays in
    // force after this test.
    QSettings::setPath(QSettings::IniFormat, QSettings::UserScope, config);
    AssignDevice(1, Device(pty));
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QStringLiteral("XDG_CONFIG_HOME"), config);
    // A variable inherited from the machine that runs the tests would win over the settings and
    // hide what is tested here.
    environment.remove(QStringLiteral("AGK36_COM1"));
    const CommandRun run = Agk36({"download", folder.File("t.ATC")}, 30000, environment);
    EXPECT_EQ(run.exitCode, 0) << run.err;
    EXPECT_EQ(pty.terminal.log().images.size(), 1u);

    // The environment still comes first.
    environment.insert(QStringLiteral("AGK36_COM1"), folder.File("no-such-tty"));
    const CommandRun overridden = Agk36({"download", folder.File("t.ATC")}, 30000, environment);
    pty.Stop();
    EXPECT_EQ(overridden.exitCode, 1);
    EXPECT_TRUE(Contains(overridden.err, "连接端口无法打开!!")) << overridden.err;
    // Still the one image from the first run: the second didn't fall back to the device in the
    // settings.
    EXPECT_EQ(pty.terminal.log().images.size(), 1u);
}

}  // namespace
}  // namespace agk36::testing
