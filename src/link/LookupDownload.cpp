// The data phase of a lookup file download.
#include <algorithm>
#include <array>

#include "DownloadPhases.h"
#include "FileErrors.h"
#include "Frames.h"
#include "LookupFile.h"

namespace agk36 {

namespace {

// The packet buffer: a line, its two sum bytes and CR.
class LookupPacket {
public:
    // False when the line no longer fits (the file changed after it was checked).
    bool Append(Byte b) {
        if (length_ >= static_cast<std::size_t>(kMaxLookupLineBytes)) {
            return false;
        }
        bytes_[length_++] = b;
        return true;
    }
    std::size_t length() const { return length_; }
    std::span<const Byte> Frame() {
        const FrameSum sum = SumOfFrameBytes(std::span<const Byte>(bytes_.data(), length_));
        bytes_[length_] = sum.high;
        bytes_[length_ + 1] = sum.low;
        bytes_[length_ + 2] = kCr;
        return {bytes_.data(), length_ + 3};
    }
    void Clear() { length_ = 0; }

private:
    std::array<Byte, kPacketBufferSize> bytes_{};
    std::size_t length_ = 0;
};

}  // namespace

TransferResult SendLookupRecords(PacketSender& sender, TransferObserver& observer,
                                 const data::PreparedLookupData& prepared) {
    // Every attempt sends the prepared records from the first.
    LookupFileReader reader(prepared);
    LookupPacket packet;
    int sent = 0;
    auto refused = [&] {
        return Failure(TransferOutcome::PacketRefused, TransferDirection::Download, sent);
    };
    Byte chunk[128];
    while (const std::size_t n = reader.ReadChunk(chunk)) {
        for (std::size_t i = 0; i < n; ++i) {
            const Byte b = chunk[i];
            if (b == kCr) {
                if (!sender.SendPacket(packet.Frame())) {
                    return refused();
                }
                ++sent;
                packet.Clear();
            } else if (b != kLf && !packet.Append(b)) {
                return Failure(TransferOutcome::LineTooLong, TransferDirection::Download, sent);
            }
        }
        observer.SetProgress(static_cast<int>(reader.bytesRead() * 100 / reader.size()));
    }
    if (reader.failed()) {
        return Failure(TransferOutcome::FileUnreadable,
                       WithSystemError(MessageId::CannotOpenFile, MessageId::CannotOpenFileBecause,
                                       LastSystemError()),
                       sent);
    }
    if (packet.length() > 0) {  // a last line without CR
        if (!sender.SendPacket(packet.Frame())) {
            return refused();
        }
        ++sent;
    }
    observer.SetProgress(100);
    if (!sender.SendPacket(AsBytes(kOverLine))) {
        return refused();
    }
    return Success(sent);
}

}  // namespace agk36
