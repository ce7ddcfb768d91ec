// The data receive exchange on an open port: the request for the terminal's records, then the
// records with their acknowledgements.
#pragma once

#include "LinkIo.h"
#include "RecordFile.h"
#include "TransferResult.h"

namespace agk36 {

// A terminal that keeps sending frames the PC cannot take (bad sums, wrong lengths, wrong or
// repeated sequence numbers) for the same record would keep the receive going for ever: after
// this many such frames in a row the receive fails.
constexpr int kMaxBadFramesInARow = 10;

class RecordReceiver {
public:
    explicit RecordReceiver(LinkIo& io) : io_(io) {}

    // Sends "READ\r" until the terminal answers "ACK\r". Done, or RequestTimedOut after the
    // fourth silent request, or CannotGetThrough after the sixth wrong answer.
    TransferResult Request();

    // Takes the records into file, each acknowledged only once it is written. Done when the
    // terminal ended with "OVER" after one record or more; NothingReceived after an "OVER"
    // before any; ReceiveTimedOut, TooManyBadFrames or WriteFailed otherwise. Throws PortLost
    // and TransferCancelled; count() is right in every case.
    TransferResult ReceiveRecords(RecordFile& file);

    // The records written and acknowledged so far.
    int count() const { return count_; }

private:
    LinkIo& io_;
    int count_ = 0;
};

}  // namespace agk36
