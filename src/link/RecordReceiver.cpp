#include "RecordReceiver.h"

#include <algorithm>
#include <string>
#include <vector>

#include "FileErrors.h"
#include "Frames.h"

namespace agk36 {

namespace {

constexpr std::uint32_t kRequestWindowMs = 3000;
constexpr std::size_t kRequestStoredBytes = 10;
constexpr int kRequestTimeoutLimit = 3;  // the fourth silent request ends it
constexpr int kRequestRetryLimit = 5;    // the sixth wrong answer ends it

constexpr std::uint32_t kLineWindowMs = 500;
constexpr std::size_t kLineBufferBytes = 255;
constexpr int kLineTimeoutLimit = 10;  // the eleventh time-out in a row ends it

// The status box ends however the record phase ends.
class StatusBox {
public:
    StatusBox(TransferObserver& observer, const int& count) : observer_(observer), count_(count) {
        observer_.ShowReceiveStatus(ReceiveStatusMode::Start, 0);
    }
    ~StatusBox() { observer_.ShowReceiveStatus(ReceiveStatusMode::End, count_); }
    StatusBox(const StatusBox&) = delete;
    StatusBox& operator=(const StatusBox&) = delete;

private:
    TransferObserver& observer_;
    const int& count_;
};

}  // namespace

TransferResult RecordReceiver::Request() {
    int retries = 0;  // shared by time-outs and wrong answers
    for (;;) {
        io_.Write(AsBytes(kReadLine));
        const std::uint64_t deadline = io_.NowMs() + kRequestWindowMs;
        std::string answer;
        bool timedOut = true;
        while (const std::optional<Byte> b = io_.ReadByteUntil(deadline)) {
            // Bytes past the tenth are read and dropped, so a long answer runs into the
            // time-out.
            if (answer.size() < kRequestStoredBytes) {
                answer.push_back(static_cast<char>(*b));
                if (*b == kCr) {
                    timedOut = false;
                    break;
                }
            }
        }
        if (timedOut && retries >= kRequestTimeoutLimit) {
            return Failure(TransferOutcome::RequestTimedOut, TransferDirection::Receive);
        }
        if (!timedOut && answer == kAckLine) {
            return {};
        }
        if (retries >= kRequestRetryLimit) {
            return Failure(TransferOutcome::CannotGetThrough, TransferDirection::Receive);
        }
        ++retries;
    }
}

TransferResult RecordReceiver::ReceiveRecords(RecordFile& file) {
    count_ = 0;
    const StatusBox status(io_.observer(), count_);
    int timeouts = 0;
    int badFrames = 0;  // in a row, since the last record stored
    int expected = 0;
    std::vector<Byte> line;
    line.reserve(kLineBufferBytes);
    auto answer = [&](std::string_view text) { io_.Write(AsBytes(text)); };
    for (;;) {
        // 500 ms for a whole line, counted from our previous answer.
        const std::uint64_t deadline = io_.NowMs() + kLineWindowMs;
        line.clear();
        std::size_t received = 0;
        bool complete = false;
        while (const std::optional<Byte> b = io_.ReadByteUntil(deadline)) {
            ++received;
            if (line.size() < kLineBufferBytes) {
                line.push_back(*b);
            }
            if (*b == kCr) {
                complete = true;
                break;
            }
        }
        if (!complete) {
            if (timeouts >= kLineTimeoutLimit) {
                return Failure(TransferOutcome::ReceiveTimedOut, TransferDirection::Receive,
                               count_);
            }
            ++timeouts;
            answer(kNakLine);
            continue;
        }
        timeouts = 0;

        if (received == kOverLine.size() &&
            std::equal(line.begin(), line.end(), kOverLine.begin())) {
            if (count_ == 0) {
                return Failure(TransferOutcome::NothingReceived, TransferDirection::Receive);
            }
            return Success(count_);
        }
        const bool fits = received >= static_cast<std::size_t>(kMinRecordFrame) &&
                          received <= static_cast<std::size_t>(kMaxRecordFrame);
        const int sequence = fits ? line[0] : -1;
        if (sequence == expected && RecordFrameSumsMatch(line)) {
            const std::span<const Byte> data(line.data() + 1, line.size() - 4);
            if (!file.AppendRecord(data)) {
                // Not acknowledged: the terminal keeps the record.
                return Failure(TransferOutcome::WriteFailed,
                               WithSystemError(MessageId::CannotWriteFile,
                                               MessageId::CannotWriteFileBecause, file.LastError()),
                               count_);
            }
            ++count_;
            badFrames = 0;
            expected = (expected + 1) % kSequenceCount;
            io_.observer().ShowReceiveStatus(ReceiveStatusMode::Show, count_);
            // Its "ACK\r" goes out even when a stop was asked for meanwhile: the record is in
            // the file, and the next wait sees the request.
            io_.line().Write(AsBytes(kAckLine));
            if (io_.line().IsLost()) {
                throw PortLost();
            }
            continue;
        }
        // Nothing stored. A repeat counts too, so that a terminal sending its last frame for
        // ever ends as well.
        if (++badFrames >= kMaxBadFramesInARow) {
            return Failure(TransferOutcome::TooManyBadFrames, TransferDirection::Receive, count_);
        }
        if (sequence == (expected + kSequenceCount - 1) % kSequenceCount) {
            // The frame we stored last, sent again because our "ACK\r" was lost.
            answer(kAckLine);
        } else {
            answer(kNakLine);
        }
    }
}

}  // namespace agk36
