/*
 * Holds the working copy of the start-up settings and decides what each input does to it. The
 * constructor copies the values out of a template, the Choose, Toggle and Type methods change the
 * copy, and Apply writes it back. Inputs outside a list's range are ignored, so a stored code that
 * a list lacks survives unless the user picks another. The password is not kept here; static
 * functions cut it and Apply receives it.
 */
#include "StartupPageLogic.h"

#include "ControlRules.h"
#include "NumberEdit.h"
#include "TextLimit.h"
#include "template/FieldText.h"

namespace agk36::editor {

// The count is derived from separators_, which must therefore stay declared before
// separatorCount_. Bytes 44 and 0 give 1; a first byte of 0 gives 0 whatever the second is.
StartupPageLogic::StartupPageLogic(const Template& t)
    : startItem_(t.blocks.startItem.startItem),
      separators_{t.blocks.fieldSeparators.separator1, t.blocks.fieldSeparators.separator2},
      separatorCount_(separators_[0] == 0 ? 0 : (separators_[1] == 0 ? 1 : 2)),
      settings_(t.blocks.systemSettings) {}

int StartupPageLogic::startItemSelection() const {
    return startItem_ < kStartItemEntries ? startItem_ : -1;
}

void StartupPageLogic::ChooseStartItem(int position) {
    if (position >= 0 && position < kStartItemEntries) {
        startItem_ = static_cast<Byte>(position);
    }
}

void StartupPageLogic::ChooseSeparatorCount(int count) {
    if (count >= 0 && count <= 2) {
        // The bytes stay in separators_, so lowering the count and raising it again brings them
        // back; Apply is what zeroes the unused ones.
        separatorCount_ = count;
    }
}

std::string StartupPageLogic::ValueText(Byte separator) {
    return std::to_string(separator);
}

std::string StartupPageLogic::SymbolText(Byte separator) {
    // Printable ASCII, and 0x80, the one byte above ASCII that is a character of its own.
    if ((separator >= 0x20 && separator <= 0x7E) || separator == 0x80) {
        return std::string(1, static_cast<char>(separator));
    }
    return {};
}

// "44" stores 44 and echoes ","; "abc" stores 0, sets the value edit to "0" and empties the
// symbol; "300" and an empty text change nothing.
SeparatorEcho StartupPageLogic::TypeValue(int which, const std::string& text) {
    SeparatorEcho echo;
    if (text.empty()) {
        return echo;  // the user is still typing
    }
    auto value = ReadUnsigned(text);
    if (!value) {
        echo.valueText = ValueText(0);  // and the 0 counts as typed
        value = 0;
    }
    if (*value > 255) {
        return echo;
    }
    Byte& separator = separators_[which != 0 ? 1 : 0];
    separator = static_cast<Byte>(*value);
    echo.symbolText = SymbolText(separator);
    return echo;
}

// "ab" stores 97, cuts the symbol edit to "a" and echoes "97" as the value. A refusal puts the old
// symbol back and leaves the separator unchanged.
SeparatorEcho StartupPageLogic::TypeSymbol(int which, const std::optional<std::string>& text) {
    Byte& separator = separators_[which != 0 ? 1 : 0];
    SeparatorEcho echo;
    if (!text) {
        // A character code page 936 does not have: the symbol goes back to what it was.
        echo.refused = true;
        echo.symbolText = SymbolText(separator);
        return echo;
    }
    // Unlike an empty value edit, an empty symbol is a final answer: the separator becomes 0.
    if (text->empty()) {
        separator = 0;
        echo.valueText = ValueText(separator);
        return echo;
    }
    const auto first = static_cast<Byte>((*text)[0]);
    if (IsDoubleByteLead(first)) {
        // A double-byte character: its first byte alone would be half a character.
        echo.refused = true;
        echo.symbolText = SymbolText(separator);
        return echo;
    }
    // The first byte is no lead byte at this point, so it is a whole character and can stand
    // alone.
    if (text->size() > 1) {
        echo.symbolText =
            std::string(1, static_cast<char>(first));  // only the first character stays
    }
    separator = first;
    echo.valueText = ValueText(separator);
    return echo;
}

bool StartupPageLogic::Protected(int function) const {
    return function >= 0 && function < 6 && settings_.protect[function] != 0;
}

void StartupPageLogic::ToggleProtected(int function) {
    if (function >= 0 && function < 6) {
        FlipFlag(settings_.protect[function]);
    }
}

bool StartupPageLogic::SettingProtected(int setting) const {
    return setting >= 0 && setting < 6 && settings_.protectSetting[setting] != 0;
}

void StartupPageLogic::ToggleSettingProtected(int setting) {
    if (setting >= 0 && setting < 6) {
        FlipFlag(settings_.protectSetting[setting]);
    }
}

namespace {

// The initial value of a system setting in the record, by its place in the protection order.
template <typename Settings>
auto& SettingOf(Settings& settings, int setting) {
    // Being a template, this one switch gives SettingSelection a const reference and ChooseSetting
    // a writable one. Any number not listed ends at countPrompt, so callers check the range first.
    switch (setting) {
        case kUploadPort:
            return settings.uploadPort;
        case kDownloadPort:
            return settings.downloadPort;
        case kSpeed:
            return settings.speed;
        case kBacklight:
            return settings.backlight;
        case kDeleteData:
            return settings.deleteData;
        default:
            return settings.countPrompt;
    }
}

}  // namespace

int StartupPageLogic::SettingSelection(int setting) const {
    if (setting < 0 || setting >= kSystemSettingCount) {
        return -1;
    }
    const Byte value = SettingOf(settings_, setting);
    // Each list has its own length: code 3 is a position for the upload port, with 4 entries, but
    // gives -1 for the download port, with 3.
    return value < kSystemSettingEntries[setting] ? value : -1;
}

void StartupPageLogic::ChooseSetting(int setting, int position) {
    if (setting >= 0 && setting < kSystemSettingCount && position >= 0 &&
        position < kSystemSettingEntries[setting]) {
        SettingOf(settings_, setting) = static_cast<Byte>(position);
    }
}

std::string StartupPageLogic::CutPassword(const std::string& bytes) {
    return CutToByteLimit(bytes, kPasswordLimit);
}

std::optional<std::string> StartupPageLogic::EchoPassword(const std::string& bytes, bool complete) {
    std::string cut = CutPassword(bytes);
    // The edit must change for either of two reasons: characters were dropped before the call, or
    // the cut shortened the text. Eleven ASCII digits come back as ten.
    if (complete && cut.size() == bytes.size()) {
        return std::nullopt;
    }
    return cut;
}

std::string StartupPageLogic::PasswordBytes(const SecurityPassword& record) {
    return FieldText(record.password);
}

void StartupPageLogic::Apply(Template& t, const std::optional<std::string>& password) const {
    t.blocks.startItem.startItem = startItem_;
    // With a count of 1, bytes 44 and 59 are stored as 44 and 0.
    t.blocks.fieldSeparators.separator1 = separatorCount_ >= 1 ? separators_[0] : 0;
    t.blocks.fieldSeparators.separator2 = separatorCount_ >= 2 ? separators_[1] : 0;
    if (password) {
        // Cutting again here keeps the limit for whatever text the caller passes.
        SetFieldText(t.blocks.securityPassword.password, CutPassword(*password));
    }
    t.blocks.systemSettings = settings_;
}

}  // namespace agk36::editor
