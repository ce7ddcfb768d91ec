// What the keyboard wedge dialog decides, without its widgets. Its settings live in four bytes
// of the barcode settings and one byte of the extra settings; the dialog writes them at its own
// OK. Bits 0 to 4 of the flags belong to controls that nobody sees, so they go back as they
// came.
#pragma once

#include <optional>
#include <string>

#include "NumberEdit.h"
#include "template/ReaderNames.h"
#include "template/Template.h"

namespace agk36::editor {

constexpr int kKeyboardTypeCount = static_cast<int>(kKeyboardTypeNames.size());

// The Caps Lock group, in the order its buttons appear: 407 "自动检测" (bit 7), 408 "固定大写"
// (bit 6), 409 "默认设定" (bit 5).
enum CapsLockState { kCapsDetect = 0, kCapsAlwaysUpper = 1, kCapsDefault = 2 };

class KeyboardWedgeLogic {
public:
    explicit KeyboardWedgeLogic(const Template& t);

    // The type list's position, or -1 when the record holds a code beyond the 28 types.
    int keyboardTypeSelection() const;
    void ChooseKeyboardType(int position);

    std::string charDelayText() const { return std::to_string(charDelay_); }
    std::string timeoutText() const { return std::to_string(timeout_); }

    bool appendNewline() const { return appendNewline_; }
    void SetAppendNewline(bool on) { appendNewline_ = on; }

    CapsLockState capsLock() const { return capsLock_; }
    void ChooseCapsLock(CapsLockState state) { capsLock_ = state; }

    // What a number edit shows after the user typed text into it: "0" in place of a text that is
    // not empty and not a number, else nothing (the text stays).
    static std::optional<std::string> EchoNumberEdit(const std::string& text) {
        return EchoNumberText(text);
    }

    // OK: the edits' texts are limited to 0 to 255 (a larger number gives 255, no number 0).
    void Apply(Template& t, const std::string& charDelayText, const std::string& timeoutText) const;

private:
    Byte keyboardType_;
    bool typeChosen_ = false;
    Byte flags_;
    Byte charDelay_;
    Byte timeout_;
    bool appendNewline_;
    CapsLockState capsLock_;
};

}  // namespace agk36::editor
