// The data receive: the output file, the request for the terminal's records, and the record
// exchange with its acknowledgements.
#include <cstdio>
#include <filesystem>
#include <system_error>

#include "LinkTexts.h"
#include "LegacyTerminalLink.h"

namespace agk36 {

namespace {

constexpr std::uint32_t kRequestWindowMs = 3000;
constexpr std::size_t kRequestStoredBytes = 10;
constexpr int kRequestTimeoutLimit = 3;  // the fourth silent request ends it
constexpr int kRequestRetryLimit = 5;    // the sixth wrong answer ends it

constexpr std::uint32_t kLineWindowMs = 500;
constexpr std::size_t kLineBufferBytes = 255;
constexpr int kLineTimeoutLimit = 10;  // the eleventh time-out in a row ends it

// Falls back to the path as given when it cannot be made absolute.
std::string AbsolutePath(const std::string& path) {
    std::error_code ec;
    const std::filesystem::path absolute = std::filesystem::absolute(path, ec);
    return ec ? path : absolute.string();
}

}  // namespace

std::optional<std::string> TerminalLink::ChooseDataFile() {
    FileDialogRequest request;
    request.filters = {{"Data files {*.TXT}", "*.TXT"}, {"All files {*.*}", "*.*"}};
    request.selectedFilter = 0;
    request.defaultExtension = "TXT";
    request.confirmOverwrite = true;
    return prompts_.AskSaveFileName(request);  // starts empty every time
}

// The result decides what becomes of the file. A positive count keeps it and offers to open it;
// kReceiveFileNotCreated and kReceivePortNotOpened leave the disk as it is; the other results
// remove it. A cancelled dialog returns before any file is touched.
int TerminalLink::ReceiveData(const Template& t, bool cradle) {
    const std::optional<std::string> path = ChooseDataFile();
    if (!path) {
        return kReceiveNothing;
    }
    const int result = ReceiveDataOnFile(t, cradle, *path);
    if (result > 0) {
        char text[160];
        std::snprintf(text, sizeof text, link_text::kReceiveDoneQuestion, result);
        if (prompts_.ShowMessage(link_text::kReceiveCaption, text, MessageIcon::None,
                                 MessageButtons::YesNo) == Answer::Yes) {
            prompts_.OpenInViewer(AbsolutePath(*path));
        }
    } else if (result == kReceiveNothing) {
        prompts_.ShowMessage(link_text::kReceiveCaption, link_text::kNothingReceived,
                             MessageIcon::None, MessageButtons::Ok);
        RemoveReceivedFile(*path);
    } else if (result != kReceiveFileNotCreated && result != kReceivePortNotOpened) {
        // Not everything was received (or kept): the file does not stay.
        RemoveReceivedFile(*path);
    }
    return result;
}

// Holds the file and the port for one receive. The file is created before the port is opened, so a
// bad path ends the command without touching the line. Once created, the file is closed on each
// return, because ReceiveData may remove it next. PortLost becomes a result here.
int TerminalLink::ReceiveDataOnFile(const Template& t, bool cradle, const std::string& path) {
    std::unique_ptr<RecordFile> file = createRecordFile_(path);
    if (!file) {
        prompts_.ShowMessage(link_text::kErrorCaption, link_text::kCannotCreateFile,
                             MessageIcon::None, MessageButtons::Ok);
        return kReceiveFileNotCreated;
    }
    int result = kReceiveNothing;
    try {
        // The open stands inside the try as well, so a port lost during the set-up ends like one
        // lost during the exchange.
        if (!OpenReceivePort(t.blocks.comSettings, cradle)) {
            file->Close();  // it stays on disk, empty
            return kReceivePortNotOpened;
        }
        result = ReceiveRecords(*file);
    } catch (const PortLost&) {
        line_.Close();
        file->Close();
        prompts_.ShowMessage(link_text::kErrorCaption, link_text::kPortLost, MessageIcon::Warning,
                             MessageButtons::Ok);
        return kReceivePortLost;
    }
    line_.Close();  // without emptying the input queue
    // A failed close turns a positive count into kReceiveWriteFailed; a result of 0 or below
    // already has its own meaning and is kept.
    const bool closed = file->Close();
    if (result > 0 && !closed) {
        prompts_.ShowMessage(link_text::kErrorCaption, link_text::kCannotWriteFile,
                             MessageIcon::None, MessageButtons::Ok);
        return kReceiveWriteFailed;
    }
    return result;
}

// The status is first shown after the terminal has accepted the request, so a failed request has
// no status to end.
int TerminalLink::ReceiveRecords(RecordFile& file) {
    if (RequestRecords() == 0) {
        return kReceiveNothing;
    }
    observer_.ShowReceiveStatus(ReceiveStatusMode::Start, 0);
    try {
        return ReceiveRecordLines(file);
    } catch (const PortLost&) {
        // ReceiveRecordLines shows End before each of its own returns; an exception skips that, so
        // it is made up for here before the caller gets PortLost.
        observer_.ShowReceiveStatus(ReceiveStatusMode::End, 0);
        throw;
    }
}

// Sends "READ\r" until the terminal answers "ACK\r". 1 when it did; 0 after the message.
int TerminalLink::RequestRecords() {
    int retries = 0;  // shared by time-outs and wrong answers
    for (;;) {
        WriteBytes(AsBytes(kReadLine));
        // One deadline for the whole answer: bytes that trickle in do not extend it.
        const std::uint64_t deadline = clock_.NowMs() + kRequestWindowMs;
        std::string answer;
        bool timedOut = true;
        while (const std::optional<Byte> b = ReadByteUntil(deadline)) {
            // Bytes past the tenth are read and dropped, so a long answer runs into the
            // time-out.
            if (answer.size() < kRequestStoredBytes) {
                // The CR is stored too, since the answer is compared with kAckLine, which includes
                // it.
                answer.push_back(static_cast<char>(*b));
                if (*b == kCr) {
                    timedOut = false;
                    break;
                }
            }
        }
        // Because the counter is shared, three wrong answers followed by one silence end here as
        // well, while wrong answers alone go on to the sixth.
        if (timedOut && retries >= kRequestTimeoutLimit) {
            prompts_.ShowMessage(link_text::kErrorCaption, link_text::kTimeout, MessageIcon::None,
                                 MessageButtons::Ok);
            return 0;
        }
        if (!timedOut && answer == kAckLine) {
            return 1;
        }
        if (retries >= kRequestRetryLimit) {
            prompts_.ShowMessage(link_text::kErrorCaption, link_text::kCannotGetThrough,
                                 MessageIcon::None, MessageButtons::Ok);
            return 0;
        }
        ++retries;
    }
}

// Each pass reads one line up to its CR and then either answers it with ACK or NAK or ends the
// receive. A refused line changes neither count nor expected, so the same record can simply come
// again.
int TerminalLink::ReceiveRecordLines(RecordFile& file) {
    int timeouts = 0;
    int count = 0;
    int expected = 0;
    std::vector<Byte> line;
    line.reserve(kLineBufferBytes);
    for (;;) {
        // 500 ms for a whole line, counted from our previous answer.
        const std::uint64_t deadline = clock_.NowMs() + kLineWindowMs;
        line.clear();
        std::size_t received = 0;
        bool complete = false;
        while (const std::optional<Byte> b = ReadByteUntil(deadline)) {
            ++received;
            if (line.size() < kLineBufferBytes) {
                line.push_back(*b);
            }
            // A CR can end the frame because sequence numbers stay below 10 and AvoidCr keeps 0x0D
            // out of the sum bytes. A 0x0D among the data would end it too early.
            if (*b == kCr) {
                complete = true;
                break;
            }
        }
        if (!complete) {
            if (timeouts >= kLineTimeoutLimit) {
                observer_.ShowReceiveStatus(ReceiveStatusMode::End, count);
                prompts_.ShowMessage(link_text::kErrorCaption, link_text::kTimeout,
                                     MessageIcon::None, MessageButtons::Ok);
                return kReceiveTimedOut;
            }
            ++timeouts;
            WriteBytes(AsBytes(kNakLine));
            continue;
        }
        // A complete line resets this even if it is refused below; only silences in a row add up.
        timeouts = 0;

        // Must come before the frame checks: "OVER\r" has a valid frame length, and its "O" would
        // be taken for sequence number 79 and refused. The length is compared first so that
        // std::equal cannot run past kOverLine.
        if (received == kOverLine.size() &&
            std::equal(line.begin(), line.end(), kOverLine.begin())) {
            observer_.ShowReceiveStatus(ReceiveStatusMode::End, count);
            return count;
        }
        // From here on line holds the whole frame, and the size() - 4 below cannot go under zero.
        if (received < static_cast<std::size_t>(kMinRecordFrame) ||
            received > static_cast<std::size_t>(kMaxRecordFrame)) {
            WriteBytes(AsBytes(kNakLine));
            continue;
        }
        const int sequence = line[0];
        if (sequence == expected) {
            if (!RecordFrameSumsMatch(line)) {
                WriteBytes(AsBytes(kNakLine));
                continue;
            }
            // Leaves out the sequence number in front and the two sum bytes and CR behind: a
            // 24-byte frame holds 20 data bytes, a 4-byte frame none.
            const std::span<const Byte> data(line.data() + 1, line.size() - 4);
            if (!file.AppendRecord(data)) {
                // Not acknowledged: the terminal keeps the record.
                observer_.ShowReceiveStatus(ReceiveStatusMode::End, count);
                prompts_.ShowMessage(link_text::kErrorCaption, link_text::kCannotWriteFile,
                                     MessageIcon::None, MessageButtons::Ok);
                return kReceiveWriteFailed;
            }
            ++count;
            // Runs 0 to 9 and back to 0, while count keeps growing: after the tenth record count
            // is 10 and expected is 0.
            expected = (expected + 1) % kSequenceCount;
            observer_.ShowReceiveStatus(ReceiveStatusMode::Show, count);
            WriteBytes(AsBytes(kAckLine));
        } else if (sequence == (expected + kSequenceCount - 1) % kSequenceCount) {
            // The frame we stored last, sent again because our "ACK\r" was lost.
            WriteBytes(AsBytes(kAckLine));
        } else {
            // Neither the next frame nor the last one: with 3 expected, 3 is stored, 2 is only
            // acknowledged and 5 ends up here.
            WriteBytes(AsBytes(kNakLine));
        }
    }
}

}  // namespace agk36
