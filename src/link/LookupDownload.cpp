// The lookup file download: choosing and reading the lookup data file, and its data phase.
#include <algorithm>
#include <cstdio>
#include <string>

#include "LinkTexts.h"
#include "LegacyTerminalLink.h"

namespace agk36 {

namespace {

constexpr std::size_t kReadChunk = 128;  // the progress moves after every chunk

// The first line (CR-separated, LF not counted) too long for a packet: its number from 1 and
// its length; nothing when every line fits.
struct LongLine {
    int number;
    std::size_t length;
};

std::optional<LongLine> FindLongLine(const std::vector<Byte>& data) {
    int number = 1;
    std::size_t length = 0;
    for (Byte b : data) {
        if (b == kCr) {
            if (length > static_cast<std::size_t>(kMaxLookupLineBytes)) {
                return LongLine{number, length};
            }
            ++number;
            length = 0;
        } else if (b != kLf) {
            ++length;
        }
    }
    if (length > static_cast<std::size_t>(kMaxLookupLineBytes)) {
        return LongLine{number, length};
    }
    return std::nullopt;
}

std::string FormatLongLineMessage(int number, std::size_t length, bool fileHasCr) {
    char text[256];
    std::snprintf(text, sizeof text, link_text::kLookupLineTooLong, number,
                  static_cast<int>(length), kMaxLookupLineBytes);
    std::string message = text;
    if (!fileHasCr) {
        message += link_text::kLookupLineEndHint;
    }
    return message;
}

}  // namespace

bool TerminalLink::ChooseLookupFile() {
    FileDialogRequest request;
    request.filters = {{"Lookup data files {*.TXT}", "*.TXT"}, {"All files {*.*}", "*.*"}};
    request.selectedFilter = 0;
    request.defaultExtension = "TXT";
    request.fileMustExist = true;
    request.initialPath = lookupFileName_;
    const std::optional<std::string> name = prompts_.AskOpenFileName(request);
    if (!name) {
        return false;
    }
    lookupFileName_ = *name;
    return true;
}

bool TerminalLink::LoadLookupFile() {
    lookupData_.clear();
    std::FILE* f = std::fopen(lookupFileName_.c_str(), "rb");
    bool readOk = f != nullptr;
    if (f != nullptr) {
        Byte chunk[4096];
        std::size_t n = 0;
        while ((n = std::fread(chunk, 1, sizeof chunk, f)) > 0) {
            lookupData_.insert(lookupData_.end(), chunk, chunk + n);
        }
        readOk = std::ferror(f) == 0;
        std::fclose(f);
    }
    if (!readOk) {
        lookupData_.clear();
        prompts_.ShowMessage(link_text::kErrorCaption, link_text::kCannotOpenFile,
                             MessageIcon::Warning, MessageButtons::Ok);
        return false;
    }
    // A line longer than a packet can carry is refused before anything is sent, so the
    // terminal never gets half a file.
    if (const std::optional<LongLine> longLine = FindLongLine(lookupData_)) {
        const bool hasCr =
            std::find(lookupData_.begin(), lookupData_.end(), kCr) != lookupData_.end();
        lookupData_.clear();
        prompts_.ShowMessage(link_text::kErrorCaption,
                             FormatLongLineMessage(longLine->number, longLine->length, hasCr),
                             MessageIcon::Warning, MessageButtons::Ok);
        return false;
    }
    return true;
}

bool TerminalLink::SendLookupRecord(std::size_t length) {
    const FrameSum sum = SumOfFrameBytes(std::span<const Byte>(packet_.data(), length));
    packet_[length] = sum.high;
    packet_[length + 1] = sum.low;
    packet_[length + 2] = kCr;
    return SendPacket(length + 3);
}

bool TerminalLink::SendLookupFile() {
    // Every attempt sends the whole file from its first line.
    const std::size_t size = lookupData_.size();
    std::size_t length = 0;  // of the record being built in the packet buffer
    std::size_t read = 0;
    while (read < size) {
        const std::size_t chunkEnd = std::min(read + kReadChunk, size);
        for (; read < chunkEnd; ++read) {
            const Byte b = lookupData_[read];
            if (b == kCr) {
                if (!SendLookupRecord(length)) {
                    return false;
                }
                length = 0;
            } else if (b != kLf) {
                // LoadLookupFile made sure every line fits.
                packet_[length++] = b;
            }
        }
        observer_.SetProgress(static_cast<int>(read * 100 / size));
    }
    if (length > 0 && !SendLookupRecord(length)) {  // a last line without CR
        return false;
    }
    observer_.SetProgress(100);
    std::copy(kOverLine.begin(), kOverLine.end(), packet_.begin());
    return SendPacket(kOverLine.size());
}

}  // namespace agk36
