// What the start-up page decides, without its widgets: the start item, the field separators
// with their value and symbol edits following each other, the security password, and the
// protection flags and initial system settings. The page reads the template once when it is
// made and writes back at the sheet's OK.
#pragma once

#include <array>
#include <optional>
#include <string>

#include "template/Template.h"

namespace agk36::editor {

// The six initial system settings, in the order of their protection flags, and the number of
// entries of each list.
enum SystemSetting { kUploadPort, kDownloadPort, kSpeed, kBacklight, kDeleteData, kCountPrompt };
constexpr int kSystemSettingCount = 6;
constexpr std::array<int, kSystemSettingCount> kSystemSettingEntries{4, 3, 5, 2, 2, 2};
constexpr int kStartItemEntries = 2;
constexpr int kPasswordLimit = 10;  // bytes

// How the separator edits change after one of them was typed into. An empty optional leaves
// that edit as it is.
struct SeparatorEcho {
    std::optional<std::string> valueText;   // for the value edit, decimal
    std::optional<std::string> symbolText;  // for the symbol edit, code page 936 bytes
    bool refused = false;                   // the symbol was a character the separator cannot hold
};

class StartupPageLogic {
public:
    explicit StartupPageLogic(const Template& t);

    // The start item: the list position, or -1 when the record holds a code the list lacks.
    int startItemSelection() const;
    void ChooseStartItem(int position);

    int separatorCount() const { return separatorCount_; }
    void ChooseSeparatorCount(int count);
    // Whether the edits of separator which (0 or 1) take input.
    bool SeparatorEnabled(int which) const { return separatorCount_ > which; }
    Byte separator(int which) const { return separators_[which != 0 ? 1 : 0]; }

    // How a separator shows in its edits. The symbol is empty for none and for a byte that is
    // no printable character on its own (a control code, or the first half of a double-byte
    // character that a damaged file left).
    static std::string ValueText(Byte separator);
    static std::string SymbolText(Byte separator);

    // The user typed into a value or symbol edit; text is its whole new content (the symbol as
    // code page 936 bytes; nothing when it holds a character code page 936 lacks).
    SeparatorEcho TypeValue(int which, const std::string& text);
    SeparatorEcho TypeSymbol(int which, const std::optional<std::string>& text);

    // The protection flags: a flag counts as set when it is not 0; a click makes it 1 or 0.
    bool Protected(int function) const;
    void ToggleProtected(int function);
    bool SettingProtected(int setting) const;
    void ToggleSettingProtected(int setting);

    // An initial system setting: the list position, or -1 for a code its list lacks.
    int SettingSelection(int setting) const;
    void ChooseSetting(int setting, int position);

    // The password as the record holds it: its bytes up to the first zero, at most 10.
    static std::string PasswordBytes(const SecurityPassword& record);
    // What a typed password becomes: at most 10 bytes, never half a character.
    static std::string CutPassword(const std::string& bytes);
    // What the password edit shows after typing, as code page 936 bytes, or nothing when the
    // text stays as typed. `bytes` is the text without the characters code page 936 lacks;
    // `complete` says whether there were none (so the edit must change when there were).
    static std::optional<std::string> EchoPassword(const std::string& bytes, bool complete);

    // The sheet's OK. password is the text of the password edit, or nothing when the user left
    // it alone (a record a damaged file filled with bytes that are no text then stays as it is).
    void Apply(Template& t, const std::optional<std::string>& password) const;

private:
    Byte startItem_;
    std::array<Byte, 2> separators_;
    int separatorCount_;
    SystemSettings settings_;
};

}  // namespace agk36::editor
