// What a symbology parameter dialog decides, without its widgets: its state when it opens from
// the barcode settings, the choices the user makes, the length fields' rules, and the bits it
// writes at its OK. Every other bit of the record stays as it was.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "SymbologyTable.h"

namespace agk36::editor {

class SymbologyDialogLogic {
public:
    SymbologyDialogLogic(const SymbologyDialogSpec& spec, const BarcodeSettings& settings);

    const SymbologyDialogSpec& spec() const { return spec_; }

    bool checked(std::size_t check) const { return checked_.at(check); }
    void SetChecked(std::size_t check, bool on) { checked_.at(check) = on; }

    // The chosen button's position in a radio group, or -1 when the bits name none of them (a
    // damaged file); such a group writes nothing unless the user chooses a button.
    int chosen(std::size_t group) const { return chosen_.at(group); }
    void Choose(std::size_t group, int position);

    // The length group: 0 fixed lengths, 1 maximum and minimum.
    int lengthMode() const { return lengthMode_; }
    void ChooseLengthMode(int mode) { lengthMode_ = mode != 0 ? 1 : 0; }
    // Source texts of labels 501 and 502 for the current mode.
    const char* length1Label() const;
    const char* length2Label() const;

    int typedLength1() const { return typedLength1_; }
    int typedLength2() const { return typedLength2_; }
    // The user typed into field 601 or 602; the answer is the text the field must show instead,
    // or nothing when the text stays as typed.
    std::optional<std::string> TypeLength1(const std::string& text);
    std::optional<std::string> TypeLength2(const std::string& text);

    // What OK stores for a number typed into field 601 or 602 (the second never above the
    // first), so the field can say so when it differs.
    static int StoredLength1(unsigned long typed);
    int StoredLength2(unsigned long typed) const;

    // OK: the dialog's own bits into the record.
    void Store(BarcodeSettings& settings) const;

private:
    const SymbologyDialogSpec& spec_;
    std::vector<bool> checked_;
    std::vector<int> chosen_;
    int lengthMode_ = 1;
    int typedLength1_ = kLongestLength;
    int typedLength2_ = 1;
};

// The radio position that a group's bits name, or -1 for none.
int RadioPosition(const SymbologyRadioGroup& group, const BarcodeSettings& settings);
// Writes a group's chosen position into its bits.
void SetRadioPosition(const SymbologyRadioGroup& group, int position, BarcodeSettings& settings);

}  // namespace agk36::editor
