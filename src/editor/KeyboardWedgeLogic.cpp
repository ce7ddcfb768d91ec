/*
 * Copies the wedge settings out of the template, holds the user's choices and writes them back in
 * Apply. The Caps Lock state is unpacked from three flag bits into one enum value and packed again
 * at the end, with the low five bits carried over from the flags first read.
 */
#include "KeyboardWedgeLogic.h"

namespace agk36::editor {

namespace {
constexpr Byte kCapsDefaultBit = 0x20;
constexpr Byte kCapsUpperBit = 0x40;
constexpr Byte kCapsDetectBit = 0x80;
constexpr Byte kHiddenBits = 0x1F;  // the numeric keypad, digit and Shift/Caps Lock settings
}  // namespace

KeyboardWedgeLogic::KeyboardWedgeLogic(const Template& t)
    : keyboardType_(t.blocks.barcodeSettings.Get(barcode::wedgeKeyboardType)),
      flags_(t.blocks.barcodeSettings.Get(barcode::wedgeFlags)),
      charDelay_(t.blocks.barcodeSettings.Get(barcode::wedgeCharDelay)),
      timeout_(t.blocks.barcodeSettings.Get(barcode::wedgeTimeout)),
      appendNewline_(t.blocks.extraSettings.wedgeAppendNewline != 0) {
    // Bit 6 wins over bit 5 when both are set, and flags with neither read as detection whether or
    // not bit 7 is set.
    if (flags_ & kCapsUpperBit) {
        capsLock_ = kCapsAlwaysUpper;
    } else if (flags_ & kCapsDefaultBit) {
        capsLock_ = kCapsDefault;
    } else {
        capsLock_ = kCapsDetect;
    }
}

int KeyboardWedgeLogic::keyboardTypeSelection() const {
    return keyboardType_ < kKeyboardTypeCount ? keyboardType_ : -1;
}

void KeyboardWedgeLogic::ChooseKeyboardType(int position) {
    // Position -1, a list without a selection, is ignored and leaves the type unchosen.
    if (position >= 0 && position < kKeyboardTypeCount) {
        keyboardType_ = static_cast<Byte>(position);
        typeChosen_ = true;
    }
}

void KeyboardWedgeLogic::Apply(Template& t, const std::string& charDelayText,
                               const std::string& timeoutText) const {
    BarcodeSettings& b = t.blocks.barcodeSettings;
    // A type beyond the list, from a damaged file, stays as it was unless the user chose one.
    if (typeChosen_ || keyboardType_ < kKeyboardTypeCount) {
        b.Set(barcode::wedgeKeyboardType, keyboardType_);
    }
    t.blocks.extraSettings.wedgeAppendNewline = appendNewline_ ? 1 : 0;
    const Byte capsBit = capsLock_ == kCapsAlwaysUpper ? kCapsUpperBit
                         : capsLock_ == kCapsDefault   ? kCapsDefaultBit
                                                       : kCapsDetectBit;
    // Exactly one Caps Lock bit goes back. Flags 0x53 with the default state chosen give 0x13 |
    // 0x20 = 0x33.
    b.Set(barcode::wedgeFlags, static_cast<Byte>((flags_ & kHiddenBits) | capsBit));
    b.Set(barcode::wedgeCharDelay, ByteFromText(charDelayText));
    b.Set(barcode::wedgeTimeout, ByteFromText(timeoutText));
}

}  // namespace agk36::editor
