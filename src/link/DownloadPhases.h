// The data phases of the two downloads, run after an acknowledged handshake while the progress
// is shown. Each reports how many packets the terminal acknowledged in its count.
#pragma once

#include <string>

#include "PacketSender.h"
#include "TransferObserver.h"
#include "TransferResult.h"
#include "data/LookupData.h"
#include "template/ProgramImage.h"

namespace agk36 {

// The 105 blocks of the image, each with its sum and number.
TransferResult SendProgramBlocks(PacketSender& sender, TransferObserver& observer,
                                 const ProgramImage& image);

// One frame per prepared record of a lookup data file, read as it goes, then "OVER\r".
TransferResult SendLookupRecords(PacketSender& sender, TransferObserver& observer,
                                 const data::PreparedLookupData& prepared);

}  // namespace agk36
