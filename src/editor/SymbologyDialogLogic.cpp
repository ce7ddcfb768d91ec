/*
 * Holds a dialog's choices apart from the barcode settings between opening and OK. The constructor
 * turns the stored bits into check states, radio positions and typed lengths, and the dialog's
 * controls then change only these copies. Store writes them back, bringing the lengths into range
 * on the way. RadioPosition and SetRadioPosition are the two directions of one mapping, so a
 * change to a coding in one must be matched in the other.
 */
#include "SymbologyDialogLogic.h"

#include <algorithm>

#include "NumberEdit.h"

namespace agk36::editor {

int RadioPosition(const SymbologyRadioGroup& group, const BarcodeSettings& settings) {
    const int count = static_cast<int>(group.labels.size());
    switch (group.coding) {
        case RadioCoding::kCodabar:
            // Without the transmit bit the form does not matter: "无".
            if (settings.Get(barcode::codabarSendStartStop) == 0) {
                return 0;
            }
            // Form 2 with the transmit bit set gives position 3, because position 0 is taken by
            // "无".
            return 1 + settings.Get(barcode::codabarStartStopForm);
        case RadioCoding::kTelepen:
            return settings.Get(barcode::telepenFormat) == 1 ? 0 : 1;
        case RadioCoding::kPosition:
        default: {
            const int value = settings.Get(group.field);
            // A value past the last label gives -1, so no button is shown as chosen.
            return value < count ? value : -1;
        }
    }
}

void SetRadioPosition(const SymbologyRadioGroup& group, int position, BarcodeSettings& settings) {
    switch (group.coding) {
        case RadioCoding::kCodabar:
            settings.Set(barcode::codabarSendStartStop, position == 0 ? 0 : 1);
            // Choosing "无" also resets the form to 0; position 3 stores form 2.
            settings.Set(barcode::codabarStartStopForm,
                         static_cast<unsigned>(position == 0 ? 0 : position - 1));
            return;
        case RadioCoding::kTelepen:
            settings.Set(barcode::telepenFormat, position == 0 ? 1 : 0);
            return;
        case RadioCoding::kPosition:
        default:
            settings.Set(group.field, static_cast<unsigned>(position));
            return;
    }
}

// Both vectors are filled in the description's order, so an index into its checks or groups also
// finds their state here.
SymbologyDialogLogic::SymbologyDialogLogic(const SymbologyDialogSpec& spec,
                                           const BarcodeSettings& settings)
    : spec_(spec) {
    for (const auto& check : spec.checks) {
        checked_.push_back(settings.Get(check.field) != 0);
    }
    for (const auto& group : spec.radioGroups) {
        chosen_.push_back(RadioPosition(group, settings));
    }
    if (spec.lengths) {
        lengthMode_ = settings.Get(spec.lengths->mode);
        typedLength1_ = settings.Get(spec.lengths->length1);
        typedLength2_ = settings.Get(spec.lengths->length2);
    }
}

void SymbologyDialogLogic::Choose(std::size_t group, int position) {
    const int count = static_cast<int>(spec_.radioGroups.at(group).labels.size());
    // A position without a button is ignored, so a choice once made cannot return to -1.
    if (position >= 0 && position < count) {
        chosen_[group] = position;
    }
}

const char* SymbologyDialogLogic::length1Label() const {
    return lengthMode_ == 0 ? kFixedLengthLabel : kMaximumLengthLabel;
}

const char* SymbologyDialogLogic::length2Label() const {
    return lengthMode_ == 0 ? kFixedLengthLabel : kMinimumLengthLabel;
}

namespace {

// A length field after typing: an empty field counts as `fallback` and stays empty; a text that
// is not a number shows and counts as `fallback`; a larger number than `cap` counts as `cap`
// while the text stays as typed.
std::optional<std::string> TypeLength(const std::string& text, int fallback, unsigned long cap,
                                      int& typed) {
    // Returning no replacement text lets the user clear the field before typing a new number.
    if (text.empty()) {
        typed = fallback;
        return std::nullopt;
    }
    const auto value = ReadUnsigned(text);
    if (!value) {
        typed = fallback;
        return std::to_string(fallback);
    }
    // The cap is applied before the cast, so a huge number cannot overflow the int.
    typed = static_cast<int>(std::min(*value, cap));
    return std::nullopt;
}

}  // namespace

// Typing 200 counts as 127, while 0 is kept as 0 until Store makes it 1.
std::optional<std::string> SymbologyDialogLogic::TypeLength1(const std::string& text) {
    return TypeLength(text, kLongestLength, kLongestLength, typedLength1_);
}

std::optional<std::string> SymbologyDialogLogic::TypeLength2(const std::string& text) {
    // Never more than the first length at OK; anything above 255 can only shrink to it.
    return TypeLength(text, 1, 255, typedLength2_);
}

int SymbologyDialogLogic::StoredLength1(unsigned long typed) {
    return typed == 0 ? 1 : static_cast<int>(std::min<unsigned long>(typed, kLongestLength));
}

// Depends on the first length as it stands now: with 10 there, 300 becomes 255 and then 10.
int SymbologyDialogLogic::StoredLength2(unsigned long typed) const {
    const int length1 = typedLength1_ == 0 ? 1 : typedLength1_;
    const int length2 = static_cast<int>(std::min<unsigned long>(typed, 255));
    return length2 == 0 ? 1 : std::min(length2, length1);
}

void SymbologyDialogLogic::Store(BarcodeSettings& settings) const {
    for (std::size_t i = 0; i < spec_.checks.size(); ++i) {
        settings.Set(spec_.checks[i].field, checked_[i] ? 1 : 0);
    }
    for (std::size_t i = 0; i < spec_.radioGroups.size(); ++i) {
        // Skipping -1 leaves unrecognised bits as they were.
        if (chosen_[i] >= 0) {
            SetRadioPosition(spec_.radioGroups[i], chosen_[i], settings);
        }
    }
    if (spec_.lengths) {
        // The first length is settled before it limits the second, in both modes: 0 and 5 are
        // stored as 1 and 1, 6 and 14 as 6 and 6.
        const int length1 = typedLength1_ == 0 ? 1 : typedLength1_;
        int length2 = typedLength2_ > length1 ? length1 : typedLength2_;
        if (length2 == 0) {
            length2 = 1;
        }
        settings.Set(spec_.lengths->mode, static_cast<unsigned>(lengthMode_));
        settings.Set(spec_.lengths->length1, static_cast<unsigned>(length1));
        settings.Set(spec_.lengths->length2, static_cast<unsigned>(length2));
    }
}

}  // namespace agk36::editor
