// The download command frame, shared by the program download and the lookup file download:
// port, handshake, packets with their retries, and the retry question.
#include <algorithm>

#include "LinkTexts.h"
#include "TerminalLink.h"

namespace agk36 {

namespace {
constexpr int kHandshakeTries = 3;
constexpr int kPacketSends = 4;
constexpr int kProgressEnd = 100;
}  // namespace

bool TerminalLink::DownloadToTerminal(Template& t, bool cradle, bool lookup) {
    lookupFlag_ = lookup;
    if (lookup && (!ChooseLookupFile() || !LoadLookupFile())) {
        return false;
    }
    bool done = false;
    try {
        if (!OpenDownloadPort(t.blocks.comSettings, cradle)) {
            lookupData_.clear();
            return false;
        }
        done = RunTransfer(t);
        while (!done) {
            const Answer again =
                prompts_.ShowMessage(link_text::kErrorCaption, link_text::kRetryQuestion,
                                     MessageIcon::Question, MessageButtons::YesNo);
            if (again != Answer::Yes) {
                break;
            }
            done = RunTransfer(t);
        }
        lookupData_.clear();
        line_.DiscardInput();
        line_.Close();
    } catch (const PortLost&) {
        lookupData_.clear();
        line_.Close();
        prompts_.ShowMessage(link_text::kErrorCaption, link_text::kPortLost, MessageIcon::Warning,
                             MessageButtons::Ok);
        return false;
    }
    return done;
}

bool TerminalLink::RunTransfer(Template& t) {
    line_.SetTimeouts(kTransferTimeouts);
    if (!Handshake()) {
        return false;  // no progress window for an attempt that never started
    }
    observer_.ShowProgress();
    observer_.SetProgress(0);
    bool ok = false;
    try {
        ok = lookupFlag_ ? SendLookupFile() : SendProgramImage(t);
    } catch (const PortLost&) {
        observer_.HideProgress();
        throw;
    }
    observer_.HideProgress();
    if (ok) {
        prompts_.ShowMessage(link_text::kDownloadDoneCaption, link_text::kDownloadDone,
                             MessageIcon::Warning, MessageButtons::Ok);
    }
    return ok;
}

bool TerminalLink::Handshake() {
    for (int i = 0; i < kHandshakeTries; ++i) {
        if (SendAndGetReply(AsBytes(kHandshakeLine)) == kAckReply) {
            return true;
        }
    }
    prompts_.ShowMessage(link_text::kErrorCaption, link_text::kTerminalNotReady,
                         MessageIcon::Warning, MessageButtons::Ok);
    return false;
}

bool TerminalLink::SendPacket(std::size_t length) {
    const std::span<const Byte> packet(packet_.data(), std::min(length, packet_.size()));
    for (int i = 0; i < kPacketSends; ++i) {
        if (SendAndGetReply(packet) == kAckReply) {
            return true;
        }
    }
    prompts_.ShowMessage(link_text::kErrorCaption, link_text::kDownloadFailed, MessageIcon::Warning,
                         MessageButtons::Ok);
    return false;
}

bool TerminalLink::SendProgramImage(Template& t) {
    // Built at the start of every attempt, so a retried download sends the template as it is
    // now.
    const ProgramImage image = BuildDownloadImage(t);
    for (int n = 0; n < kProgramBlockCount; ++n) {
        const ProgramBlock block = MakeProgramBlock(image, n);
        std::copy(block.begin(), block.end(), packet_.begin());
        if (!SendPacket(block.size())) {
            return false;
        }
        // The bar is full from block 95 on; a desktop progress bar ignores values past its end.
        observer_.SetProgress(std::min(n + 5, kProgressEnd));
    }
    observer_.SetProgress(kProgressEnd);
    return true;
}

}  // namespace agk36
