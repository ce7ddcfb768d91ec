#include "TemplateFile.h"

#include <algorithm>
#include <cctype>
#include <cstring>
#include <optional>

#include "FileCheck.h"
#include "FileReplace.h"
#include "FileSync.h"

namespace agk36 {

namespace {

constexpr std::size_t kTagSize = 8;
constexpr std::size_t kOffsetA = 8;
constexpr std::size_t kOffsetB = 10;
constexpr std::size_t kOffsetC = 11;
constexpr std::size_t kOffsetD = 35;
constexpr std::size_t kOffsetE = 2535;
constexpr std::size_t kOffsetF = 8545;
constexpr std::size_t kOffsetG = 8602;
constexpr std::size_t kOffsetH = 8604;  // the English edition has 1862 more bytes before H
constexpr std::size_t kTrailerSize = 86;
// Nothing from here on is ever read, whichever layout.
constexpr std::size_t kReadLimit = kOffsetH + kEnglishEditionSkip + 20 + 10 + 14;

// Copies the part of a block that the file holds; the rest of the block keeps its bytes.
template <typename Block>
void Overlay(Block& block, const std::string& file, std::size_t offset) {
    static_assert(std::is_trivially_copyable_v<Block>);
    if (offset >= file.size()) {
        return;
    }
    const std::size_t n = std::min(sizeof(Block), file.size() - offset);
    std::memcpy(&block, file.data() + offset, n);
}

template <typename Block>
void Append(std::string& out, const Block& block) {
    static_assert(std::is_trivially_copyable_v<Block>);
    out.append(reinterpret_cast<const char*>(&block), sizeof(Block));
}

bool TagAccepted(const std::string& file) {
    if (file.size() < kTagSize) {
        return false;
    }
    return file.compare(0, kTagSize, kTemplateTag) == 0 ||
           file.compare(0, kTagSize, kOlderTemplateTag) == 0;
}

}  // namespace

bool HasEnglishEditionName(const std::string& path) {
    if (path.size() < 3) {
        return false;
    }
    std::string last = path.substr(path.size() - 3);
    std::transform(last.begin(), last.end(), last.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return last == "atx";
}

TemplateRead ReadTemplateFile(Template& t, const std::string& path) {
    // A named pipe or a device would block the open or the read: it is refused unopened.
    if (std::optional<Message> problem = ReadableFileProblem(path)) {
        return {ReadResult::CannotOpen, *problem};
    }
    // The whole readable part is read first, so the blocks change only once the tag is known
    // to be good.
    std::string file;
    if (const std::error_code error = ReadFileStart(path, kReadLimit, file)) {
        // Replaced by something else since it was looked at, or not readable.
        return {ReadResult::CannotOpen, ReadableFileProblem(path).value_or(
                                            error == std::errc::permission_denied
                                                ? Message(MessageId::ReasonNoPermissionToRead)
                                                : Message::Verbatim(error.message()))};
    }

    if (!TagAccepted(file)) {
        return {ReadResult::BadTag, Message(MessageId::FormatError)};
    }

    TemplateBlocks& b = t.blocks;
    Overlay(b.comSettings, file, kOffsetA);
    Overlay(b.startItem, file, kOffsetB);
    Overlay(b.barcodeSettings, file, kOffsetC);
    Overlay(b.menus, file, kOffsetD);
    Overlay(b.forms, file, kOffsetE);
    Overlay(b.lookups, file, kOffsetF);
    Overlay(b.fieldSeparators, file, kOffsetG);
    const std::size_t offsetH = kOffsetH + (HasEnglishEditionName(path) ? kEnglishEditionSkip : 0);
    Overlay(b.systemSettings, file, offsetH);
    Overlay(b.securityPassword, file, offsetH + sizeof(SystemSettings));
    Overlay(b.extraSettings, file, offsetH + sizeof(SystemSettings) + sizeof(SecurityPassword));

    if (b.extraSettings.marker != kExtraSettingsMarker) {
        b.extraSettings = DefaultExtraSettings();
    }
    return {};
}

std::string TemplateFileBytes(const TemplateBlocks& b) {
    std::string out(kTemplateTag, kTagSize);
    Append(out, b.comSettings);
    Append(out, b.startItem);
    Append(out, b.barcodeSettings);
    Append(out, b.menus);
    Append(out, b.forms);
    Append(out, b.lookups);
    Append(out, b.fieldSeparators);
    Append(out, b.systemSettings);
    Append(out, b.securityPassword);
    Append(out, b.extraSettings);
    out.append(kTrailerSize, '\0');
    return out;
}

WriteResult WriteTemplateFile(const Template& t, const std::string& path) {
    return ReplaceFileContents(path, TemplateFileBytes(t.blocks));
}

}  // namespace agk36
