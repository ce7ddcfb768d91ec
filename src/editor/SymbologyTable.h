// The thirteen symbology parameter dialogs as one table: which bits of the barcode settings
// each dialog edits, with which controls and labels, and whether it has the two length fields.
// One dialog class builds any of them from its description (SymbologyDialog), and one logic
// class runs any of them (SymbologyDialogLogic). The barcode page's rows name the description of
// the dialog their button opens (BarcodePageLogic.h).
#pragma once

#include <array>
#include <optional>
#include <ranges>
#include <string_view>
#include <vector>

#include "template/BarcodeSettings.h"

namespace agk36::editor {

struct SymbologyCheck {
    int id;             // control identifier, 101 and up
    const char* label;  // source text for translation, as the dialog shows it
    BarcodeField field;
};

// How a radio group maps to its bits.
enum class RadioCoding {
    kPosition,  // the field holds the position of the chosen button
    kCodabar,   // "无" clears the transmit bit; the others set it and store 0 to 3 as the form
    kTelepen,   // the first button is format 1, the second format 0
};

struct SymbologyRadioGroup {
    const char* title;  // group box text; empty for a group without one
    int firstId;        // the buttons are firstId, firstId + 1, ...
    std::vector<const char*> labels;
    RadioCoding coding = RadioCoding::kPosition;
    BarcodeField field{};  // for kPosition
};

// The length rule: a fixed/range mode and two lengths, with labels that follow the mode.
struct SymbologyLengths {
    int fixedId;  // radio "固定长度"; the range radio is the next identifier
    BarcodeField mode;
    BarcodeField length1;
    BarcodeField length2;
};

struct SymbologyDialogSpec {
    const char* name;     // the dialog template
    const char* caption;  // source text for translation
    int widthUnits;       // size in dialog units
    int heightUnits;
    bool centred = true;  // on the screen's work area; otherwise at its place beside the owner
    std::vector<SymbologyRadioGroup> radioGroups{};
    std::vector<SymbologyCheck> checks{};
    std::optional<SymbologyLengths> lengths{};
};

// The thirteen descriptions, by name.
namespace symbology {
extern const SymbologyDialogSpec kCode39;
extern const SymbologyDialogSpec kItalyPharmacode;
extern const SymbologyDialogSpec kFrenchPharmacode;
extern const SymbologyDialogSpec kIndustrial25;
extern const SymbologyDialogSpec kInterleave25;
extern const SymbologyDialogSpec kMatrix25;
extern const SymbologyDialogSpec kCodabar;
extern const SymbologyDialogSpec kMsi;
extern const SymbologyDialogSpec kPlessey;
extern const SymbologyDialogSpec kUpce;
extern const SymbologyDialogSpec kEan8;
extern const SymbologyDialogSpec kEan13;
extern const SymbologyDialogSpec kTelepen;

inline constexpr std::array<const SymbologyDialogSpec*, 13> kAll = {&kCode39,
                                                                    &kItalyPharmacode,
                                                                    &kFrenchPharmacode,
                                                                    &kIndustrial25,
                                                                    &kInterleave25,
                                                                    &kMatrix25,
                                                                    &kCodabar,
                                                                    &kMsi,
                                                                    &kPlessey,
                                                                    &kUpce,
                                                                    &kEan8,
                                                                    &kEan13,
                                                                    &kTelepen};
}  // namespace symbology

// All thirteen, in the order of the barcode page's buttons.
inline auto SymbologyDialogs() {
    return symbology::kAll |
           std::views::transform(
               [](const SymbologyDialogSpec* spec) -> const SymbologyDialogSpec& { return *spec; });
}

// The dialog whose template has that name; nothing when none has.
const SymbologyDialogSpec* FindSymbologyDialog(std::string_view name);

// The texts of the length labels 501 and 502.
extern const char* const kFixedLengthLabel;    // "固定长度："
extern const char* const kMaximumLengthLabel;  // "最大长度："
extern const char* const kMinimumLengthLabel;  // "最小长度："

constexpr int kLongestLength = 127;

}  // namespace agk36::editor
