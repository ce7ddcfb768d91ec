/*
 * Runs complete receives over a virtual line with a manual clock and checks the output file, the
 * partial file beside it, the PC's answers with their times, and the messages. A test prepares an
 * OutputPath and a LinkRig, gives the rig its file name and answers, and calls Receive; these must
 * be in place first, as the receive uses them while it runs. TerminalBehaviour describes the other
 * end by records and faults, while FunctionPeer scripts its bytes directly. The rule behind the
 * failure tests is that an acknowledged record reaches the target or the partial file, unless the
 * user declines to keep it.
 */
#include <gtest/gtest.h>

#include <ostream>

#include <filesystem>
#include <fstream>
#include <random>
#include <regex>
#include <sstream>

#include "LinkRig.h"
#include "link/InterruptedReceives.h"
#include "link/PartialFile.h"
#include "link/RecordReceiver.h"
#include "support/SpecialFiles.h"
#include "support/TempDir.h"
#include "template/FileSync.h"

namespace agk36::testing {
namespace {

// The received file in a folder of the test's own, and what lies beside it afterwards.
class OutputPath {
public:
    const std::string& path() const { return path_; }
    // The partial file takes the full name and adds to it: data.txt gives data.txt.partial in the
    // same folder.
    std::string partialPath() const { return path_ + ".partial"; }
    bool Exists() const { return std::filesystem::exists(path_); }
    std::string Contents() const { return ReadBytes(path_); }
    std::string PartialContents() const { return ReadBytes(partialPath()); }
    // The names of the files in the folder, sorted: no temporary file may stay behind.
    std::vector<std::string> Files() const {
        std::vector<std::string> names;
        for (const auto& entry : std::filesystem::directory_iterator(dir_.Path())) {
            names.push_back(entry.path().filename().string());
        }
        // A directory iterator has no fixed order, so without the sort the comparisons with lists
        // of two names would depend on the file system.
        std::sort(names.begin(), names.end());
        return names;
    }

private:
    TempDir dir_;
    // Must stay below dir_: members are initialised in the order they are declared, and this one
    // asks dir_ for its path. Only the name is made up here, so a test that needs an existing file
    // writes it first.
    std::string path_ = dir_.File("data.txt");
};

// count is the number of records of this receive, inFile the number the partial file holds
// afterwards. They differ when an older partial file was added to.
std::string PartialMessage(int count, const std::string& path, int inFile) {
    return ChineseText(Message(MessageId::PartialKept, count, path, inFile));
}

// The request phase's failures name the port the template gives (COM1, no device of its own on
// the virtual line) and what to check.
const std::string kRequestTimeout = ChineseText(Message(MessageId::RequestTimedOutAt, "COM1"));
const std::string kCannotGetThrough = ChineseText(Message(MessageId::CannotGetThroughAt, "COM1"));

// A partial file read back: the batch lines (each checked for its form, its date and time left
// out) and the records, in order.
struct Batches {
    std::vector<std::string> lines;  // "5 records kept from a failed receive"
    std::string records;             // every other line, with its CR LF
};

// Takes the file apart at each CR LF and sorts the lines into the two members by how they start.
// The time stamps are checked for their form alone, so the result can be compared with fixed text.
Batches ReadBatches(const std::string& path) {
    // Static, so the expression is compiled once and not for every file read.
    static const std::regex kLine(
        "# agk36 [0-9]{4}-[0-9]{2}-[0-9]{2} [0-9]{2}:[0-9]{2}:[0-9]{2} - (.*)\r\n");
    Batches b;
    const std::string contents = ReadBytes(path);
    std::size_t start = 0;
    while (start < contents.size()) {
        std::size_t end = contents.find("\r\n", start);
        // Moves the end past the CR LF, or to the end of the file if the last line has none. For
        // "a\r\nb" the first line ends at 3 and the second at 4, and the loop stops there.
        end = end == std::string::npos ? contents.size() : end + 2;
        const std::string line = contents.substr(start, end - start);
        std::smatch m;
        // Searching backwards from position 0 can match only at the very start, so this tests for
        // a prefix without scanning the line.
        if (line.rfind("# agk36", 0) == 0) {
            EXPECT_TRUE(std::regex_match(line, m, kLine)) << "batch line: " << line;
            // When the form is wrong the match has no groups. The whole line is then kept, so that
            // the later comparison shows what was really in the file.
            b.lines.push_back(m.size() > 1 ? m[1].str() : line);
        } else {
            b.records += line;
        }
        start = end;
    }
    return b;
}

// Copies each text into bytes of its own, so a temporary std::string may be passed in the list.
std::vector<std::vector<Byte>> Records(std::initializer_list<std::string_view> texts) {
    std::vector<std::vector<Byte>> records;
    for (std::string_view t : texts) {
        records.push_back(Bytes(t));
    }
    return records;
}

// What the PC wrote after its "READ\r" requests, as text.
std::vector<std::string> Answers(const LinkRig& rig) {
    // Takes every write in order, the "READ\r" requests among them, which is why the expected
    // lists begin with one.
    std::vector<std::string> answers;
    for (const std::vector<Byte>& w : rig.Writes()) {
        answers.emplace_back(w.begin(), w.end());
    }
    return answers;
}

std::vector<std::string> Repeat(const std::string& text, int times) {
    // The parentheses matter: they select the constructor that takes a count and a value.
    return std::vector<std::string>(static_cast<std::size_t>(times), text);
}

std::vector<std::string> Join(std::initializer_list<std::vector<std::string>> parts) {
    std::vector<std::string> all;
    for (const auto& p : parts) {
        all.insert(all.end(), p.begin(), p.end());
    }
    return all;
}

// The plain course from the request to the question at the end, with everything around it:
// answers, message, status events and the closing of the port.
TEST(DataReceive, ThreeRecordsGoToTheFileAndTheUserMayViewIt) {
    OutputPath out;
    LinkRig rig(TerminalBehaviour{.records = Records({"A001,5", "A002,12", "B7"})});
    rig.prompts.fileNames = {out.path()};
    // Answers the only question of this receive, whether to view the data. Yes is what puts the
    // path into openedFiles.
    rig.prompts.answers = {Answer::Yes};
    EXPECT_EQ(rig.Receive().count, 3);

    EXPECT_EQ(out.Contents(), "A001,5\r\nA002,12\r\nB7\r\n");
    // One request and one ACK per record. The terminal's closing line gets no answer, otherwise
    // there would be a fourth ACK.
    EXPECT_EQ(Answers(rig), (std::vector<std::string>{"READ\r", "ACK\r", "ACK\r", "ACK\r"}));
    ASSERT_EQ(rig.prompts.messages.size(), 1u);
    EXPECT_EQ(rig.prompts.messages[0].caption, "接收数据");
    EXPECT_EQ(rig.prompts.messages[0].text, "完成： 共接收 3 笔数据. \n立即浏览接收到的数据吗??");
    EXPECT_EQ(rig.prompts.messages[0].buttons, MessageButtons::YesNo);
    EXPECT_EQ(rig.prompts.messages[0].icon, MessageIcon::None);
    EXPECT_EQ(rig.prompts.openedFiles, std::vector<std::string>{out.path()});
    EXPECT_EQ(rig.observer.events, (std::vector<std::string>{"status start", "status 1", "status 2",
                                                             "status 3", "status end"}));
    // The port is closed without emptying its input.
    const std::vector<LineEvent::Kind> kinds = rig.EventKinds();
    EXPECT_EQ(kinds.back(), LineEvent::Kind::Close);
    EXPECT_EQ(std::count(kinds.begin(), kinds.end(), LineEvent::Kind::Discard), 0);
}

// A file that is there already: one question, whether to add the records to its end (Yes),
// replace it (No) or not receive at all (Cancel).
TEST(DataReceive, AnExistingFileIsAddedToReplacedOrLeftAsTheUserChooses) {
    const struct {
        Answer answer;
        std::string before;
        std::string after;
        bool received;
    } cases[] = {
        {Answer::Yes, "old1\r\nold2\r\n", "old1\r\nold2\r\nnew\r\n", true},
        {Answer::Yes, "no line end", "no line end\r\nnew\r\n", true},
        {Answer::Yes, "", "new\r\n", true},
        {Answer::No, std::string(500, 'z'), "new\r\n", true},
        {Answer::Cancel, "old\r\n", "old\r\n", false},
    };
    // Old text without a line end gets a CR LF first, so the new record does not run into the last
    // old line. The 500 bytes in the replace case are far longer than the 5 bytes of "new\r\n": if
    // the file were only overwritten from its start, old bytes would remain behind the record.
    for (const auto& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.answer));
        SCOPED_TRACE(c.before);
        OutputPath out;
        WriteBytes(out.path(), c.before);
        LinkRig rig(TerminalBehaviour{.records = Records({"new"})});
        rig.prompts.fileNames = {out.path()};
        // The first answer is for the existing file and the second for viewing the data. After
        // Cancel the receive ends and the second stays unused.
        rig.prompts.answers = {c.answer, Answer::No};
        const TransferResult result = rig.Receive();
        EXPECT_EQ(result.ok(), c.received);
        EXPECT_EQ(out.Contents(), c.after);
        // Neither a partial file nor a temporary one may remain, whichever answer was given.
        EXPECT_EQ(out.Files(), std::vector<std::string>{"data.txt"});
        ASSERT_GE(rig.prompts.messages.size(), 1u);
        EXPECT_EQ(rig.prompts.messages[0].text,
                  ChineseText(Message(MessageId::AppendOrReplaceQuestion, out.path())));
        EXPECT_EQ(rig.prompts.messages[0].buttons, MessageButtons::YesNoCancel);
        // Two messages for a completed receive, the question about the file and the one at the
        // end; after Cancel just the first.
        EXPECT_EQ(rig.prompts.messages.size(), c.received ? 2u : 1u);
        if (!c.received) {
            EXPECT_TRUE(rig.line->events().empty()) << "the port is never opened";
        }
    }
}

TEST(DataReceive, AFailedReceiveThatWouldAddLeavesTheFileAndKeepsTheRecordsAside) {
    OutputPath out;
    WriteBytes(out.path(), "old\r\n");
    // The terminal falls silent after two of its three records, so the receive ends with records
    // that were acknowledged but are not complete.
    LinkRig rig(TerminalBehaviour{.records = Records({"a", "b", "c"}), .quietAfterRecords = 2});
    rig.prompts.fileNames = {out.path()};
    rig.prompts.answers = {Answer::Yes};
    EXPECT_EQ(rig.Receive().outcome, TransferOutcome::ReceiveTimedOut);
    // Adding to the file happens only once the receive has succeeded. A failed one leaves no half
    // of itself at the end of the old data.
    EXPECT_EQ(out.Contents(), "old\r\n");
    EXPECT_EQ(ReadBatches(out.partialPath()).records, "a\r\nb\r\n");
}

TEST(DataReceive, TheSaveDialogAndANewFile) {
    OutputPath out;
    LinkRig rig(TerminalBehaviour{.records = Records({"new"})});
    rig.prompts.fileNames = {out.path()};
    EXPECT_EQ(rig.Receive().count, 1);
    EXPECT_EQ(out.Contents(), "new\r\n");
    // No question about a file that is not there yet; only the one at the end.
    EXPECT_EQ(rig.prompts.messages.size(), 1u);
    ASSERT_EQ(rig.prompts.saveDialogs.size(), 1u);
    const testing::RecordedFileDialog& dialog = rig.prompts.saveDialogs[0];
    EXPECT_FALSE(dialog.confirmOverwrite);  // asked by the receive itself
    EXPECT_EQ(dialog.defaultExtension, "TXT");
    ASSERT_EQ(dialog.filters.size(), 2u);
    EXPECT_EQ(dialog.filters[0].description, "数据文件 (*.TXT)");
    EXPECT_EQ(dialog.filters[1].pattern, "*.*");
    EXPECT_TRUE(rig.prompts.openedFiles.empty());  // the question was not answered Yes
}

struct ExchangeCase {
    const char* name;
    TerminalBehaviour terminal;
    std::string file;                  // what the file holds afterwards
    std::vector<std::string> answers;  // the PC's writes
};

// A failing case is shown by its name rather than as the bytes of the struct.
void PrintTo(const ExchangeCase& c, std::ostream* os) {
    *os << c.name;
}

class ReceiveExchange : public ::testing::TestWithParam<ExchangeCase> {};

// Runs one exchange per case and compares the file with the answers sent. Together they show that
// a frame may be answered more than once although its record is written once.
TEST_P(ReceiveExchange, WritesEachRecordOnceAndAnswersEveryFrame) {
    const ExchangeCase& c = GetParam();
    OutputPath out;
    LinkRig rig(c.terminal);
    rig.prompts.fileNames = {out.path()};
    const int count = rig.Receive().count;
    EXPECT_EQ(out.Contents(), c.file);
    EXPECT_EQ(Answers(rig), c.answers);
    // Each record ends in one LF, so the expected file also gives the expected count: "\r\nx\r\n"
    // stands for two records, the empty one included. This works as long as no record of a case
    // holds an LF itself.
    EXPECT_EQ(count, static_cast<int>(std::count(c.file.begin(), c.file.end(), '\n')));
}

// A repeated frame is acknowledged again, so three records get four ACKs but three lines. A bad
// sum gets a NAK for each attempt and an ACK when the frame arrives whole. Twelve records take the
// sequence number past 9 and back to 0. The name of a case becomes part of the test's name, so it
// may hold only letters, digits and underscores.
INSTANTIATE_TEST_SUITE_P(
    Exchanges, ReceiveExchange,
    ::testing::Values(
        ExchangeCase{"EmptyRecord",
                     {.records = Records({"", "x"})},
                     "\r\nx\r\n",
                     {"READ\r", "ACK\r", "ACK\r"}},
        // Sequence number 0, bytes 6 and 7: the sum 0x0D arrives as 0x0E and is accepted.
        ExchangeCase{
            "SumByte0x0D", {.records = Records({"\x06\x07"})}, "\x06\x07\r\n", {"READ\r", "ACK\r"}},
        ExchangeCase{"RepeatedFrameWrittenOnce",
                     {.records = Records({"a", "b", "c"}),
                      .recordFaults = {{.record = 1, .kind = RecordFaultKind::Repeat}}},
                     "a\r\nb\r\nc\r\n",
                     {"READ\r", "ACK\r", "ACK\r", "ACK\r", "ACK\r"}},
        ExchangeCase{"BadSumsAnsweredNak",
                     {.records = Records({"a", "b"}),
                      .recordFaults = {{.record = 1, .kind = RecordFaultKind::BadSum, .times = 2}}},
                     "a\r\nb\r\n",
                     {"READ\r", "ACK\r", "NAK\r", "NAK\r", "ACK\r"}},
        ExchangeCase{
            "SequenceNumbersWrap",
            {.records = Records({"0", "1", "2", "3", "4", "5", "6", "7", "8", "9", "10", "11"})},
            "0\r\n1\r\n2\r\n3\r\n4\r\n5\r\n6\r\n7\r\n8\r\n9\r\n10\r\n11\r\n",
            Join({{"READ\r"}, Repeat("ACK\r", 12)})},
        ExchangeCase{"LongestRecord",
                     {.records = Records({std::string(251, 'r')})},
                     std::string(251, 'r') + "\r\n",
                     {"READ\r", "ACK\r"}}),
    [](const auto& info) { return info.param.name; });

// Looks at the frames on the line itself, as the file would look the same with any numbering that
// both ends agree on.
TEST(DataReceive, TheEleventhRecordCarriesSequenceNumberZeroAgain) {
    LinkRig rig(TerminalBehaviour{
        .records = Records({"0", "1", "2", "3", "4", "5", "6", "7", "8", "9", "10"})});
    OutputPath out;
    rig.prompts.fileNames = {out.path()};
    EXPECT_EQ(rig.Receive().count, 11);
    std::vector<Byte> sequenceNumbers;
    bool first = true;
    for (const LineEvent& e : rig.line->events()) {
        // Each write of the PC opens the way for one new frame. Later reads of the same frame are
        // passed over until the next write.
        if (e.kind == LineEvent::Kind::Write) {
            first = true;
        } else if (e.kind == LineEvent::Kind::Read && first && e.bytes[0] < 10) {
            // The first byte of a frame is its sequence number, 0 to 9. The terminal's "ACK\r" and
            // its closing line begin with letters, which are 65 or more, so they are not taken for
            // numbers and do not use up the flag: the frame that follows an ACK is still found.
            sequenceNumbers.push_back(e.bytes[0]);
            first = false;
        }
    }
    // The records count from 0 to 10, and the eleventh has the number 10 % 10 = 0.
    EXPECT_EQ(sequenceNumbers, (std::vector<Byte>{0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 0}));
}

// A terminal that sends what the test scripts: after "READ\r" its answer and first frame, then
// the next frame after each answer of the PC.
struct ScriptedTerminal {
    // Sent in this order, one for each write of the PC. The list should end with "OVER\r" if the
    // receive is to finish normally.
    std::vector<std::vector<Byte>> frames;
    // The index of the next frame to send. It is 0 until the first write arrives, and that is how
    // the request is told from an answer.
    std::size_t next = 0;
    // The function holds a pointer to this object, and the rig is given the address of peer. The
    // object must therefore stay where it was built: a copy would still send the frames of the
    // original.
    FunctionPeer peer{
        [this](std::span<const Byte>, const PcLineState&, std::uint64_t now, PeerOutput& out) {
            if (next == 0) {
                // The answer to the request goes out first and the first frame right behind it, in
                // the same call. The PC writes nothing in between that could trigger the frame.
                out.Send(now + 5, AsBytes("ACK\r"));
            }
            if (next < frames.size()) {
                // Sends the frame and moves on, whatever the PC answered. A NAK does not bring the
                // same frame again, so a test can follow a bad frame with any other.
                out.Send(now + 5, frames[next++]);
            }
        }};
};

TEST(DataReceive, JudgesEachFrameBySequenceNumberSumAndLength) {
    // Carries number 1, the one expected at that point, so that its sum is the sole reason for the
    // NAK.
    std::vector<Byte> badSum = MakeRecordFrame(1, Bytes("b"));
    // Flips one bit beyond the sequence number, which makes the data and the sum disagree.
    badSum[2] ^= 1;
    std::vector<Byte> tooLong(300, 'L');
    // The CR at the end makes it a complete line, so it is judged by its length and not by a
    // time-out.
    tooLong.back() = 0x0D;
    // The numbers run from 0 to 9 in a circle, so the number before the expected one marks a
    // repeat: it is acknowledged, which lets the terminal go on, but not written. For an expected
    // 0 that is 9, for an expected 1 it is 0. Any other number is out of step and gets a NAK.
    ScriptedTerminal terminal{.frames = {
                                  MakeRecordFrame(9, Bytes("old")),  // the frame before 0: ACK
                                  MakeRecordFrame(0, Bytes("a")),    // stored
                                  MakeRecordFrame(5, Bytes("x")),    // 1 expected: NAK
                                  badSum,                            // NAK
                                  tooLong,                           // NAK
                                  Bytes("\x01\r"),                   // too short: NAK
                                  MakeRecordFrame(0, Bytes("a")),    // repeat of 0: ACK
                                  MakeRecordFrame(1, Bytes("b")),    // stored
                                  Bytes("OVER\r"),
                              }};
    LinkRig rig(&terminal.peer);
    OutputPath out;
    rig.prompts.fileNames = {out.path()};
    EXPECT_EQ(rig.Receive().count, 2);
    EXPECT_EQ(out.Contents(), "a\r\nb\r\n");
    // Nine writes: the request and one answer to each of the eight frames before "OVER\r".
    EXPECT_EQ(Answers(rig), (std::vector<std::string>{"READ\r", "ACK\r", "ACK\r", "NAK\r", "NAK\r",
                                                      "NAK\r", "NAK\r", "ACK\r", "ACK\r"}));
}

TEST(DataReceive, OverBeforeAnyRecordMeansNothingWasReceived) {
    OutputPath out;
    // With no records the terminal accepts the request and ends the transfer at once.
    LinkRig rig(TerminalBehaviour{});
    rig.prompts.fileNames = {out.path()};
    EXPECT_EQ(rig.Receive().outcome, TransferOutcome::NothingReceived);
    EXPECT_EQ(rig.MessageTexts(), std::vector<std::string>{"没有接收到任何数据!!"});
    EXPECT_EQ(rig.prompts.messages[0].caption, "接收数据");
    // No empty file is left where the user asked for data.
    EXPECT_FALSE(out.Exists());
}

TEST(DataReceive, ASilentTerminalGetsFourRequestsThreeSecondsApart) {
    OutputPath out;
    LinkRig rig(TerminalBehaviour{.silent = true});
    rig.prompts.fileNames = {out.path()};
    EXPECT_EQ(rig.Receive().outcome, TransferOutcome::RequestTimedOut);
    // Each request waits three seconds for its answer. The fourth, at 9000, is the last.
    EXPECT_EQ(rig.WriteTimes("READ\r"), (std::vector<std::uint64_t>{0, 3000, 6000, 9000}));
    EXPECT_EQ(rig.MessageTexts(),
              (std::vector<std::string>{kRequestTimeout, "没有接收到任何数据!!"}));
    EXPECT_EQ(rig.prompts.messages[0].caption, "错误");
    EXPECT_EQ(rig.prompts.messages[0].icon, MessageIcon::None);
    EXPECT_FALSE(out.Exists());
    // The status events start with the accepted request, so an observer hears nothing of a receive
    // that did not get that far.
    EXPECT_TRUE(rig.observer.events.empty());
}

struct RequestCase {
    const char* name;
    TerminalBehaviour terminal;
    // How many "READ\r" requests the PC sends before it gives up, the first one included.
    int requests;
    // A reference to one of the strings above, which live as long as the program. A temporary
    // given here would be gone by the time the test reads it.
    const std::string& message;
};

// A failing case is shown by its name rather than as the bytes of the struct.
void PrintTo(const RequestCase& c, std::ostream* os) {
    *os << c.name;
}

class ReceiveRequest : public ::testing::TestWithParam<RequestCase> {};

// Two limits apply to the same count of requests: a time-out ends the receive from the fourth
// request on, a wrong answer from the sixth on. The message tells which of them was met.
TEST_P(ReceiveRequest, EndsAtWhicheverLimitIsMetFirst) {
    const RequestCase& c = GetParam();
    OutputPath out;
    LinkRig rig(c.terminal);
    rig.prompts.fileNames = {out.path()};
    EXPECT_EQ(rig.Receive().count, 0);
    EXPECT_EQ(static_cast<int>(rig.WriteTimes("READ\r").size()), c.requests);
    EXPECT_EQ(rig.MessageTexts(), (std::vector<std::string>{c.message, "没有接收到任何数据!!"}));
    EXPECT_FALSE(out.Exists());
}

// Wrong answers alone lead to six requests, and silence alone to four. With one request ignored
// and then wrong answers, the time-out comes at request 1, still below its limit of four, so the
// receive goes on to the sixth.
INSTANTIATE_TEST_SUITE_P(
    Requests, ReceiveRequest,
    ::testing::Values(
        RequestCase{"SixWrongAnswers", {.readReply = "NAK\r"}, 6, kCannotGetThrough},
        // The answer holds more than ten bytes, so its CR is never stored: a time-out.
        RequestCase{"LongAnswersTimeOut", {.readReply = "ACKACKACKACK\r"}, 4, kRequestTimeout},
        // An "ACK" without its CR is a time-out too.
        RequestCase{"AckWithoutCrTimesOut", {.readReply = "ACK"}, 4, kRequestTimeout},
        RequestCase{"MixedWrongAfterSilence",
                    {.ignoreReads = 1, .readReply = "NO\r"},
                    6,
                    kCannotGetThrough}),
    [](const auto& info) { return info.param.name; });

// The counterpart of the mixed case above: the wrong answers to requests 1 to 3 count towards the
// limit for time-outs as well.
TEST(DataReceive, WrongAnswersThenSilenceShareTheCounter) {
    int requests = 0;
    FunctionPeer peer(
        [&](std::span<const Byte>, const PcLineState&, std::uint64_t now, PeerOutput& out) {
            // Answers the first three requests wrongly and leaves the later ones without any
            // answer.
            if (++requests <= 3) {
                out.Send(now + 5, AsBytes("NAK\r"));
            }
        });
    LinkRig rig(&peer);
    OutputPath out;
    rig.prompts.fileNames = {out.path()};
    EXPECT_EQ(rig.Receive().count, 0);
    EXPECT_EQ(requests, 4);  // three wrong answers, then the first silence ends it
    EXPECT_EQ(rig.MessageTexts(),
              (std::vector<std::string>{kRequestTimeout, "没有接收到任何数据!!"}));
}

// Once records have come in, silence is met with NAKs, which ask for the frame again, and no
// longer with new requests.
TEST(DataReceive, SilenceMidwayGetsTenNaksHalfASecondApartThenTheRecordsAreKeptAside) {
    std::vector<std::vector<Byte>> records;
    for (int i = 0; i < 25; ++i) {
        records.push_back(Bytes("rec" + std::to_string(i)));
    }
    OutputPath out;
    // The terminal has 25 records and stops after 20, so the end comes from the silence and not
    // from a lack of data.
    LinkRig rig(TerminalBehaviour{.records = records, .quietAfterRecords = 20});
    rig.prompts.fileNames = {out.path()};
    const TransferResult result = rig.Receive();
    EXPECT_EQ(result.outcome, TransferOutcome::ReceiveTimedOut);
    EXPECT_EQ(result.count, 20);

    const std::vector<std::uint64_t> naks = rig.WriteTimes("NAK\r");
    const std::vector<std::uint64_t> acks = rig.WriteTimes("ACK\r");
    ASSERT_EQ(acks.size(), 20u);
    ASSERT_EQ(naks.size(), 10u);
    for (std::size_t i = 0; i < naks.size(); ++i) {
        // Timed from the last ACK: the first NAK comes after 500 ms and the tenth after 5000 ms.
        // Any other traffic in between would shift the series.
        EXPECT_EQ(naks[i], acks.back() + 500 * (i + 1)) << i;
    }
    // After the tenth NAK the PC waits another half second before it gives up, which makes 5500 ms
    // in all.
    EXPECT_EQ(rig.clock.NowMs(), acks.back() + 5500);
    EXPECT_EQ(rig.MessageTexts(),
              (std::vector<std::string>{"超时!!", PartialMessage(20, out.partialPath(), 20)}));
    EXPECT_EQ(rig.observer.events.back(), "status end");
    EXPECT_EQ(rig.observer.Count("status 20"), 1);
    // The target did not exist before and is not created by a failed receive; the records are in
    // the partial file alone.
    EXPECT_FALSE(out.Exists());
    const Batches kept = ReadBatches(out.partialPath());
    EXPECT_EQ(kept.lines, std::vector<std::string>{"20 records kept from a failed receive"});
    EXPECT_EQ(std::count(kept.records.begin(), kept.records.end(), '\n'), 20);
}

// A receive that fails after the terminal was told it has five records: those records are never
// lost, an older partial file is only added to, and an existing output file is never touched.
struct FailureAfterFive {
    const char* name;
    TerminalBehaviour terminal;
    TransferOutcome outcome;
    std::vector<std::string> failureMessages;  // before the one that says where the records are
    // The number of NAKs the PC sends before it ends the receive.
    int naks;
};

// GoogleTest finds this function through the namespace of its argument, so it has to stay in the
// same namespace as the struct.
void PrintTo(const FailureAfterFive& c, std::ostream* os) {
    *os << c.name;
}

class ReceiveFailure : public ::testing::TestWithParam<FailureAfterFive> {};

// Sets up an old target and an old partial file, lets each case fail after the fifth record, and
// checks that the first is unchanged and the second has grown at its end.
TEST_P(ReceiveFailure, AddsTheAcknowledgedRecordsToThePartialFileAndLeavesTheTargetAlone) {
    const FailureAfterFive& c = GetParam();
    OutputPath out;
    WriteBytes(out.path(), "old data\r\n");
    WritePrivateBytes(out.partialPath(), "an older partial receive\r\n");
    // A copy, as the parameter is const and the records are added here, the same for every case.
    TerminalBehaviour terminal = c.terminal;
    // Eight records, so that the failure after the fifth falls in the middle of the transfer.
    for (int i = 0; i < 8; ++i) {
        terminal.records.push_back(Bytes("r" + std::to_string(i)));
    }
    LinkRig rig(terminal);
    rig.prompts.fileNames = {out.path()};
    rig.prompts.answers = {Answer::No};  // replace data.txt
    const TransferResult result = rig.Receive();

    EXPECT_EQ(result.outcome, c.outcome);
    EXPECT_EQ(result.count, 5);
    // The result names the partial file, so a caller can say where the records are without working
    // out the name itself.
    EXPECT_EQ(result.keptPath, out.partialPath());
    // One older line and the five new records. The batch line is not counted as a record.
    EXPECT_EQ(result.keptInFile, 6);
    // The terminal's own count must match what was kept: a record it believes delivered will not
    // be sent again.
    EXPECT_EQ(rig.terminal.log().recordsAcknowledged, 5);
    EXPECT_EQ(out.Contents(), "old data\r\n");
    const Batches kept = ReadBatches(out.partialPath());
    EXPECT_EQ(kept.lines, std::vector<std::string>{"5 records kept from a failed receive"});
    // The older content stays first and the new records follow it in the order they arrived.
    EXPECT_EQ(kept.records, "an older partial receive\r\nr0\r\nr1\r\nr2\r\nr3\r\nr4\r\n");
    EXPECT_EQ(out.Files(), (std::vector<std::string>{"data.txt", "data.txt.partial"}));
    // The order of the messages is checked too: the question about the target, then the failure,
    // then where the records are.
    std::vector<std::string> messages{
        ChineseText(Message(MessageId::AppendOrReplaceQuestion, out.path()))};
    messages.insert(messages.end(), c.failureMessages.begin(), c.failureMessages.end());
    messages.push_back(PartialMessage(5, out.partialPath(), 6));
    EXPECT_EQ(rig.MessageTexts(), messages);
    EXPECT_EQ(rig.WriteTimes("NAK\r").size(), static_cast<std::size_t>(c.naks));
    EXPECT_EQ(rig.observer.events.back(), "status end");
    EXPECT_FALSE(rig.line->isOpen());
}

// Silence is answered with ten NAKs. A lost port leaves nobody to answer, so there is none. With
// endless bad frames each one gets a NAK except the last, which ends the receive instead, hence
// one fewer than the limit. Records are numbered from 0 here, so record 5 is the sixth.
INSTANTIATE_TEST_SUITE_P(
    AfterFiveRecords, ReceiveFailure,
    ::testing::Values(
        FailureAfterFive{
            "TimeOut", {.quietAfterRecords = 5}, TransferOutcome::ReceiveTimedOut, {"超时!!"}, 10},
        FailureAfterFive{"PortLost",
                         {.hangUpAfterRecords = 5},
                         TransferOutcome::PortLost,
                         {"连接端口已断开!!"},
                         0},
        // The sixth record always comes with a wrong sum: the tenth bad frame in a row ends it.
        FailureAfterFive{
            "EndlessBadFrames",
            {.recordFaults = {{.record = 5, .kind = RecordFaultKind::BadSum, .times = 0}}},
            TransferOutcome::TooManyBadFrames,
            {"连续收到太多错误的数据, 接收中止!!"},
            kMaxBadFramesInARow - 1}),
    [](const auto& info) { return info.param.name; });

TEST(DataReceive, TwoFailedReceivesLeaveBothSetsInThePartialFile) {
    OutputPath out;
    {
        // The first rig lives in a block of its own and is gone before the second starts, so the
        // second receive knows of the first through the partial file alone.
        LinkRig rig(TerminalBehaviour{.records = Records({"a1", "a2", "a3", "a4"}),
                                      .quietAfterRecords = 3});
        rig.prompts.fileNames = {out.path()};
        EXPECT_EQ(rig.Receive().outcome, TransferOutcome::ReceiveTimedOut);
        EXPECT_EQ(rig.MessageTexts().back(), PartialMessage(3, out.partialPath(), 3));
    }
    LinkRig rig(TerminalBehaviour{.records = Records({"b1", "b2", "b3"}), .hangUpAfterRecords = 2});
    rig.prompts.fileNames = {out.path()};
    const TransferResult second = rig.Receive();
    EXPECT_EQ(second.outcome, TransferOutcome::PortLost);
    // Both counts: this receive's, and what the file holds now.
    EXPECT_EQ(second.count, 2);
    // The three records already there and the two of this receive. The first batch line between
    // them is left out of the count.
    EXPECT_EQ(second.keptInFile, 5);
    EXPECT_EQ(rig.MessageTexts().back(), PartialMessage(2, out.partialPath(), 5));
    const Batches kept = ReadBatches(out.partialPath());
    // Each receive adds a batch line of its own, so the two sets can still be told apart in one
    // file.
    EXPECT_EQ(kept.lines, (std::vector<std::string>{"3 records kept from a failed receive",
                                                    "2 records kept from a failed receive"}));
    EXPECT_EQ(kept.records, "a1\r\na2\r\na3\r\nb1\r\nb2\r\n");
    // Two failed receives and still no target: nothing creates it before a receive completes.
    EXPECT_FALSE(out.Exists());
    EXPECT_EQ(out.Files(), std::vector<std::string>{"data.txt.partial"});
}

TEST(DataReceive, TheBatchLineSaysWhenWhyAndHowMany) {
    // People and spreadsheets read this line: its exact form is part of the file.
    const LocalTime when{
        .year = 2026, .month = 12, .day = 15, .hour = 8, .minute = 30, .second = 5};
    // Each of the three reasons has its own wording, and a count of 1 takes the singular "record".
    EXPECT_EQ(BatchLine(AsideReason::Failed, 5, when),
              "# agk36 2026-12-15 08:30:05 - 5 records kept from a failed receive\r\n");
    EXPECT_EQ(BatchLine(AsideReason::Cancelled, 1, when),
              "# agk36 2026-12-15 08:30:05 - 1 record kept from a cancelled receive\r\n");
    EXPECT_EQ(BatchLine(AsideReason::Recovered, 12, when),
              "# agk36 2026-12-15 08:30:05 - 12 records recovered from an interrupted receive\r\n");
    // The time is the link's clock's.
    OutputPath out;
    LinkRig rig(TerminalBehaviour{.records = Records({"a", "b"}), .quietAfterRecords = 1});
    // The clock is replaced before the receive starts, so the whole transfer runs from the given
    // time.
    rig.clock = ManualClock(when);
    rig.prompts.fileNames = {out.path()};
    rig.Receive();
    // Compares up to the tens digit of the seconds. The receive starts at second 5 and gives up
    // about 5.5 seconds after its last ACK, so the line is written a little after second 10; the
    // last digit is left open.
    EXPECT_EQ(ReadBytes(out.partialPath()).substr(0, 26), "# agk36 2026-12-15 08:30:1");
}

TEST(DataReceive, AFailureBeforeAnyRecordLeavesNothingBehind) {
    OutputPath out;
    WriteBytes(out.path(), "old data\r\n");
    // The terminal accepts the request and then sends nothing, so the receive fails in the middle
    // with no record to keep.
    LinkRig rig(TerminalBehaviour{.records = Records({"a", "b"}), .quietAfterRecords = 0});
    rig.prompts.fileNames = {out.path()};
    rig.prompts.answers = {Answer::No};  // replace it
    const TransferResult result = rig.Receive();
    EXPECT_EQ(result.outcome, TransferOutcome::ReceiveTimedOut);
    // An empty path tells the caller that there is no partial file to speak of.
    EXPECT_TRUE(result.keptPath.empty());
    // The message about kept records does not appear, as it would name a file that does not exist.
    EXPECT_EQ(rig.MessageTexts(),
              (std::vector<std::string>{
                  ChineseText(Message(MessageId::AppendOrReplaceQuestion, out.path())), "超时!!"}));
    // The user had agreed to replace the file, but nothing came to replace it with.
    EXPECT_EQ(out.Contents(), "old data\r\n");
    EXPECT_EQ(out.Files(), std::vector<std::string>{"data.txt"});
}

TEST(DataReceive, ADeviceOrPipeAsTheOutputIsRefusedBeforeThePortOpens) {
    LinkRig rig(TerminalBehaviour{.records = Records({"a"})});
    // A device can neither be replaced nor have a partial file beside it, so the kind of the path
    // is checked before anything is sent.
    rig.prompts.fileNames = {DevicePath()};
    const TransferResult result = rig.Receive();
    EXPECT_EQ(result.outcome, TransferOutcome::NotARegularFile);
    EXPECT_EQ(rig.MessageTexts(),
              std::vector<std::string>{"打开 / 新建文件失败!! (这是一个设备, 不是文件)"});
    // No event at all on the line: the terminal is not asked for records that could not be stored.
    EXPECT_TRUE(rig.line->events().empty());
}

TEST(DataReceive, ACompleteLineResetsTheTimeoutCount) {
    // Silent for 4 s (8 time-outs) before the second record, then all is well.
    bool delayed = false;
    // Counts the ACKs of the PC. The peer decides by this number and ignores the NAKs that arrive
    // during the pause, because they match none of its branches.
    int answers = 0;
    FunctionPeer peer(
        [&](std::span<const Byte> bytes, const PcLineState&, std::uint64_t now, PeerOutput& out) {
            const std::string text(bytes.begin(), bytes.end());
            // The request is answered with the ACK and the first record together.
            if (text == "READ\r") {
                out.Send(now + 5, AsBytes("ACK\r"));
                out.Send(now + 5, MakeRecordFrame(0, Bytes("a")));
            } else if (text == "ACK\r" && ++answers == 1 && !delayed) {
                delayed = true;
                // The record comes 4200 ms after the first ACK. The NAKs fall at 500, 1000 and so
                // on up to 4000 ms, which makes eight; the ninth would be due at 4500 ms. That is
                // below the ten at which a receive gives up.
                out.Send(now + 4200, MakeRecordFrame(1, Bytes("b")));
            } else if (text == "ACK\r" && answers == 2) {
                out.Send(now + 5, AsBytes("OVER\r"));
            }
        });
    LinkRig rig(&peer);
    OutputPath out;
    rig.prompts.fileNames = {out.path()};
    EXPECT_EQ(rig.Receive().count, 2);
    EXPECT_EQ(rig.WriteTimes("NAK\r").size(), 8u);
    EXPECT_EQ(out.Contents(), "a\r\nb\r\n");
}

// A received file whose writes fail from the nth record on (a full disk), or at its close; the
// records before go to the real file.
class FailingFile : public RecordFile {
public:
    // Takes over the real file and passes calls on to it until the chosen failure is due.
    FailingFile(std::unique_ptr<RecordFile> real, int failAt, bool failClose)
        : real_(std::move(real)), failAt_(failAt), failClose_(failClose) {}
    bool AppendRecord(std::span<const Byte> data) override {
        // Counts from 1, so a failAt of 2 lets the first record through and refuses the second.
        // All later ones are refused too, as on a disk that stays full.
        if (++appends_ >= failAt_) {
            // Returns before the real file is touched, so nothing of the refused record is
            // written.
            return false;
        }
        return real_->AppendRecord(data);
    }
    // The real file is closed first in any case, and the failure is reported afterwards. With the
    // conditions the other way round the real file would stay open.
    bool Close() override { return real_->Close() && !failClose_; }

private:
    std::unique_ptr<RecordFile> real_;
    int failAt_;
    bool failClose_;
    int appends_ = 0;
};

RecordFileCreator FailingFiles(int failAt, bool failClose) {
    // The two settings are captured by value, because the creator is called long after this
    // function has returned.
    return [=](const std::string& path, unsigned permissions, std::error_code& error) {
        std::unique_ptr<RecordFile> real = CreateRecordFile(path, permissions, error);
        // If the real file cannot be made, a null pointer goes back and error keeps the reason
        // that CreateRecordFile gave.
        return real ? std::make_unique<FailingFile>(std::move(real), failAt, failClose) : nullptr;
    };
}

// A record is acknowledged after it has been written, not before. If the write fails the terminal
// gets no ACK and does not take the record as delivered.
TEST(DataReceive, AFailedWriteIsReportedAndTheRecordIsNotAcknowledged) {
    OutputPath out;
    LinkRig rig(TerminalBehaviour{.records = Records({"a", "b", "c"})});
    // The creator has to be set before Receive, which is when the file is made.
    rig.link->SetRecordFileCreator(FailingFiles(2, false));
    rig.prompts.fileNames = {out.path()};
    const TransferResult result = rig.Receive();
    EXPECT_EQ(result.outcome, TransferOutcome::WriteFailed);
    EXPECT_EQ(result.count, 1);
    // The second record arrived but has no answer, neither ACK nor NAK: the receive simply ends.
    EXPECT_EQ(Answers(rig), (std::vector<std::string>{"READ\r", "ACK\r"}));
    // What was written before is kept aside: the terminal was told it has that record.
    EXPECT_EQ(rig.MessageTexts(),
              (std::vector<std::string>{"写入数据文件失败, 接收的数据没有保存!!",
                                        PartialMessage(1, out.partialPath(), 1)}));
    EXPECT_EQ(rig.observer.events.back(), "status end");
    EXPECT_FALSE(out.Exists());
    EXPECT_EQ(ReadBatches(out.partialPath()).records, "a\r\n");
    EXPECT_EQ(rig.terminal.log().recordsAcknowledged, 1);
}

TEST(DataReceive, AFileThatFailsAtItsCloseIsNotClaimedAsReceived) {
    OutputPath out;
    LinkRig rig(TerminalBehaviour{.records = Records({"a", "b"})});
    // Two records never reach the 99, so the appends succeed and the close alone fails.
    rig.link->SetRecordFileCreator(FailingFiles(99, true));
    rig.prompts.fileNames = {out.path()};
    // A Yes lies ready for the question about viewing the data. That openedFiles is empty below
    // shows the question was not asked for a file that did not close properly.
    rig.prompts.answers = {Answer::Yes};
    EXPECT_EQ(rig.Receive().outcome, TransferOutcome::WriteFailed);
    EXPECT_EQ(rig.MessageTexts(),
              (std::vector<std::string>{"写入数据文件失败, 接收的数据没有保存!!",
                                        PartialMessage(2, out.partialPath(), 2)}));
    EXPECT_TRUE(rig.prompts.openedFiles.empty());
    EXPECT_FALSE(out.Exists());
    // Both records were acknowledged before the close failed, so both must be found in the partial
    // file.
    EXPECT_EQ(ReadBatches(out.partialPath()).records, "a\r\nb\r\n");
}

TEST(DataReceive, APortThatGoesAwayEndsTheReceiveAndTheRecordsAreKeptAside) {
    OutputPath out;
    // The port goes away after two records. Here there was no target and no partial file before,
    // unlike in the cases above.
    LinkRig rig(
        TerminalBehaviour{.records = Records({"a", "b", "c", "d"}), .hangUpAfterRecords = 2});
    rig.prompts.fileNames = {out.path()};
    EXPECT_EQ(rig.Receive().outcome, TransferOutcome::PortLost);
    EXPECT_EQ(
        rig.MessageTexts(),
        (std::vector<std::string>{"连接端口已断开!!", PartialMessage(2, out.partialPath(), 2)}));
    EXPECT_EQ(rig.observer.events.back(), "status end");
    // The line is closed on the PC's side as well, so a later receive can open it again.
    EXPECT_FALSE(rig.line->isOpen());
    EXPECT_FALSE(out.Exists());
    EXPECT_EQ(ReadBatches(out.partialPath()).records, "a\r\nb\r\n");
}

TEST(DataReceive, AFileThatCannotBeCreatedEndsBeforeThePortIsOpened) {
    LinkRig rig(TerminalBehaviour{.records = Records({"a"})});
    rig.prompts.fileNames = {"/nonexistent/folder/data.txt"};
    EXPECT_EQ(rig.Receive().outcome, TransferOutcome::FileNotCreated);
    ASSERT_EQ(rig.prompts.messages.size(), 1u);
    // The system's reason follows the message: here the folder is missing.
#ifdef _WIN32
    const std::string missing = WindowsError(3 /* ERROR_PATH_NOT_FOUND */).message();
#else
    // The text is taken from the system's own error, as its wording differs between platforms.
    const std::string missing =
        std::make_error_code(std::errc::no_such_file_or_directory).message();
#endif
    EXPECT_EQ(rig.prompts.messages[0].text, "打开 / 新建文件失败!! (" + missing + ")");
    EXPECT_EQ(rig.prompts.messages[0].caption, "错误");
    EXPECT_EQ(rig.prompts.messages[0].icon, MessageIcon::None);
    // The file comes before the port: a terminal that is never asked keeps its records.
    EXPECT_TRUE(rig.line->events().empty());
}

TEST(DataReceive, APortThatCannotBeOpenedLeavesAnExistingFileAsItWas) {
    OutputPath out;
    WriteBytes(out.path(), "old data\r\n");
    LinkRig rig(TerminalBehaviour{.records = Records({"a"})});
    // The port refuses to open and gives a reason, which must reach the user unchanged.
    rig.line->SetOpenRefused(true, "Device or resource busy");
    rig.line->SetDeviceName("/dev/ttyUSB0");
    rig.prompts.fileNames = {out.path()};
    rig.prompts.answers = {Answer::No};  // replace it
    EXPECT_EQ(rig.Receive().outcome, TransferOutcome::PortNotOpened);
    // The port, its device and the system's reason; then what to check.
    ASSERT_EQ(rig.prompts.messages.size(), 2u);
    const std::string text = rig.prompts.messages[1].text;
    // Cuts the text at its first line end. The advice that follows is left out here, and the
    // message identifier below covers it.
    EXPECT_EQ(text.substr(0, text.find('\n')),
              "无法打开通讯端口!! COM1 (/dev/ttyUSB0): Device or resource busy");
    EXPECT_EQ(rig.prompts.messages[1].message.id, MessageId::ReceivePortCannotOpenAt);
    // The user had chosen to replace the file, yet it is untouched, because replacing waits until
    // the records are there.
    EXPECT_EQ(out.Contents(), "old data\r\n");
    EXPECT_EQ(out.Files(), std::vector<std::string>{"data.txt"});
}

// A receive the user stops after five acknowledged records asks one question, which says how
// many and where they would go; only Yes writes the partial file.
struct StopCase {
    const char* name;
    Answer answer;  // Cancel: nobody could answer (the program was closing)
    // Whether the records must be in the partial file afterwards.
    bool kept;
};

void PrintTo(const StopCase& c, std::ostream* os) {
    *os << c.name;
}

class StoppedReceive : public ::testing::TestWithParam<StopCase> {};

// Stops after the fifth of eight records, with an older partial file in place, and checks its
// content both at the moment of the question and at the end.
TEST_P(StoppedReceive, AsksOnceAndWritesThePartialFileOnlyWhenTheRecordsAreKept) {
    const StopCase& c = GetParam();
    OutputPath out;
    WriteBytes(out.path(), "old data\r\n");
    WritePrivateBytes(out.partialPath(), "older\r\n");
    std::vector<std::vector<Byte>> records;
    for (int i = 0; i < 8; ++i) {
        records.push_back(Bytes("r" + std::to_string(i)));
    }
    LinkRig rig(TerminalBehaviour{.records = records});
    // The observer asks for the stop when the count reaches 5, so the five records are
    // acknowledged by then.
    rig.observer.cancelAtCount = 5;
    rig.prompts.fileNames = {out.path()};
    rig.prompts.answers = {Answer::No, c.answer};  // replace data.txt; then keep the records?
    // The partial file as it is when the question is asked: nothing added yet.
    std::string partialWhenAsked;
    // Runs at every message and overwrites the value each time. After the receive it holds the
    // content at the last message, which is the question about keeping the records.
    rig.prompts.onMessage = [&](const auto&) { partialWhenAsked = out.PartialContents(); };
    const TransferResult result = rig.Receive();

    EXPECT_EQ(result.outcome, TransferOutcome::Cancelled);
    EXPECT_EQ(result.count, 5);
    EXPECT_EQ(rig.terminal.log().recordsAcknowledged, 5);
    ASSERT_EQ(rig.prompts.messages.size(), 2u);
    EXPECT_EQ(rig.prompts.messages[1].text,
              ChineseText(Message(MessageId::CancelledKeepQuestion, 5, out.partialPath())));
    EXPECT_EQ(rig.prompts.messages[1].buttons, MessageButtons::YesNo);
    EXPECT_EQ(partialWhenAsked, "older\r\n");
    EXPECT_EQ(out.Contents(), "old data\r\n");
    const Batches kept = ReadBatches(out.partialPath());
    if (c.kept) {
        EXPECT_EQ(kept.lines, std::vector<std::string>{"5 records kept from a cancelled receive"});
        EXPECT_EQ(kept.records, "older\r\nr0\r\nr1\r\nr2\r\nr3\r\nr4\r\n");
        EXPECT_EQ(result.keptPath, out.partialPath());
        // The older line counts as a record as well, so the file holds 1 + 5.
        EXPECT_EQ(result.keptInFile, 6);
    } else {
        // The No removes nothing that was there before: the older content stays byte for byte,
        // without a batch line.
        EXPECT_EQ(out.PartialContents(), "older\r\n");
        EXPECT_TRUE(result.keptPath.empty());
    }
    // No temporary file stays behind either way.
    EXPECT_EQ(out.Files(), (std::vector<std::string>{"data.txt", "data.txt.partial"}));
}

// Only a clear No drops the records. Without an answer they are kept, because the terminal already
// counts them as delivered and the user has not given them up.
INSTANTIATE_TEST_SUITE_P(Answers, StoppedReceive,
                         ::testing::Values(StopCase{"Yes", Answer::Yes, true},
                                           StopCase{"No", Answer::No, false},
                                           StopCase{"Unanswered", Answer::Cancel, true}),
                         [](const auto& info) { return info.param.name; });

TEST(DataReceive, AStopWithoutAnyRecordAsksNothing) {
    OutputPath out;
    LinkRig rig(TerminalBehaviour{.silent = true});
    // Stops during the first wait, while the request is still unanswered.
    rig.observer.cancelAfterWaits = 1;
    rig.prompts.fileNames = {out.path()};
    const TransferResult result = rig.Receive();
    EXPECT_EQ(result.outcome, TransferOutcome::Cancelled);
    EXPECT_EQ(result.count, 0);
    // With no record there is nothing to decide, so neither a question nor a message appears.
    EXPECT_TRUE(rig.prompts.messages.empty());
    EXPECT_TRUE(out.Files().empty());
}

TEST(DataReceive, ACallerThatCannotAskKeepsTheRecordsOfAStop) {
    OutputPath out;
    LinkRig rig(TerminalBehaviour{.records = Records({"a", "b", "c"})});
    rig.observer.cancelAtCount = 2;
    // Calls the link directly with a path, past the file dialog and the questions of the other
    // tests.
    const TransferResult result = rig.link->ReceiveData(rig.Port(), out.path());
    EXPECT_EQ(result.outcome, TransferOutcome::Cancelled);
    // The records are in the partial file already, so none are held back for a later decision by
    // the caller.
    EXPECT_FALSE(result.recordsHeld);
    EXPECT_EQ(result.keptPath, out.partialPath());
    const Batches kept = ReadBatches(out.partialPath());
    EXPECT_EQ(kept.lines, std::vector<std::string>{"2 records kept from a cancelled receive"});
    EXPECT_EQ(kept.records, "a\r\nb\r\n");
}

TEST(DataReceive, ACancelledDialogDoesNothing) {
    LinkRig rig(TerminalBehaviour{.records = Records({"a"})});
    // An empty optional stands for a file dialog closed without a choice.
    rig.prompts.fileNames = {std::nullopt};
    EXPECT_EQ(rig.Receive().outcome, TransferOutcome::Cancelled);
    EXPECT_TRUE(rig.prompts.messages.empty());
    // The dialog comes before everything else, so the line has not been opened either.
    EXPECT_TRUE(rig.line->events().empty());
}

TEST(DataReceive, ThroughTheCradle) {
    OutputPath out;
    LinkRig rig(TerminalBehaviour{.records = Records({"a", "b"})},
                CradleBehaviour{.listenSpeed = 115200});
    // The cradle starts out listening at 115200, so it has to be moved to the template's speed
    // before the terminal can be reached through it.
    rig.t.blocks.comSettings.speedIndex = 2;  // 38400
    rig.prompts.fileNames = {out.path()};
    // The argument sends the receive through the cradle; the exchange of records itself is the
    // same as without one.
    EXPECT_EQ(rig.Receive(true).count, 2);
    // Shows that the cradle was really switched from 115200 to the speed of the template.
    EXPECT_EQ(rig.cradle->listenSpeed(), 38400u);
    EXPECT_EQ(out.Contents(), "a\r\nb\r\n");
}

}  // namespace
}  // namespace agk36::testing
