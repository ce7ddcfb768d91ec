// The data phase of a program download.
#include <algorithm>

#include "DownloadPhases.h"
#include "Frames.h"

namespace agk36 {

namespace {
constexpr int kProgressEnd = 100;
}  // namespace

TransferResult SendProgramBlocks(PacketSender& sender, TransferObserver& observer,
                                 const ProgramImage& image) {
    for (int n = 0; n < kProgramBlockCount; ++n) {
        const ProgramBlock block = MakeProgramBlock(image, n);
        if (!sender.SendPacket(block)) {
            return Failure(TransferOutcome::PacketRefused, TransferDirection::Download, n);
        }
        // The bar is full from block 95 on; a desktop progress bar ignores values past its end.
        observer.SetProgress(std::min(n + 5, kProgressEnd));
    }
    observer.SetProgress(kProgressEnd);
    return Success(kProgramBlockCount);
}

}  // namespace agk36
