// show: a summary of a template a person can read, texts decoded from code page 936. The
// security password is never printed.
#include <array>
#include <cstdio>
#include <string>
#include <vector>

#include "CliSupport.h"
#include "Commands.h"
#include "Messages.h"
#include "link/PortTables.h"
#include "template/BarcodeSettings.h"
#include "template/ChoiceNames.h"
#include "template/FormRules.h"
#include "template/ReaderNames.h"
#include "template/Template.h"

namespace agk36::cli {

namespace {

std::string Line(const Message& message) {
    return MessageLine(message);
}

void Print(const Message& message) {
    std::printf("%s\n", Line(message).c_str());
}

// The name of a code from one of the editor's tables; a code beyond the table, which only a
// damaged file holds, is shown as its number.
template <std::size_t N>
std::string Pick(const std::array<const char*, N>& names, unsigned code) {
    return code < N ? ChoiceName(names[code]) : Line(Message(MessageId::ShowUnknownCode, code));
}

// The reader's own names, the same in every language.
template <std::size_t N>
std::string PickName(const std::array<const char*, N>& names, unsigned code) {
    return code < N ? std::string(names[code]) : Line(Message(MessageId::ShowUnknownCode, code));
}

// Forms and menus share one range of codes. A form's code is shown as it stands, while a menu's is
// counted from kFirstMenuTarget, so that code itself reads as menu 1. A code outside the ranges is
// shown as unknown with its number.
std::string TargetName(unsigned code) {
    if (code == kTargetMainMenu) {
        return Line(Message(MessageId::ShowMainMenu));
    }
    if (code >= kFirstFormTarget && code < kFirstMenuTarget) {
        return Line(Message(MessageId::ShowForm, code));
    }
    if (code >= kFirstMenuTarget && code <= kLastTarget) {
        return Line(Message(MessageId::ShowMenu, code - kFirstMenuTarget + 1));
    }
    return Line(Message(MessageId::ShowUnknownTarget, code));
}

std::string Quoted(const std::string& utf8) {
    return "\"" + utf8 + "\"";
}

// Names a separator byte by its decimal code, followed by the character itself when it is visible
// ASCII: 44 gives 44 ',' while a tab gives just 9. A space (32) also shows as the number alone,
// because the range starts at 0x21. Zero means no character is set.
std::string CharName(Byte c) {
    if (c == 0) {
        return Line(Message(MessageId::ShowNone));
    }
    std::string s = std::to_string(c);
    if (c >= 0x21 && c < 0x7F) {
        s += " '" + std::string(1, static_cast<char>(c)) + "'";
    }
    return s;
}

// A list of names or attributes, comma separated.
std::string Joined(const std::vector<std::string>& items) {
    std::string out;
    for (const std::string& item : items) {
        out += (out.empty() ? "" : ", ") + item;
    }
    return out;
}

// The position in this table and the next is the code stored in the form, so the order must not
// change. Entry 0 is null and must not reach PickName, which would build a std::string from it;
// StampName handles code 0 first.
constexpr std::array<const char*, 13> kDateStamps = {
    nullptr,     "+yyyy/mm/dd", "+mm/dd/yyyy", "+dd/mm/yyyy", "+yyyymmdd",
    "+mmddyyyy", "+ddmmyyyy",   "yyyy/mm/dd+", "mm/dd/yyyy+", "dd/mm/yyyy+",
    "yyyymmdd+", "mmddyyyy+",   "ddmmyyyy+"};
constexpr std::array<const char*, 9> kTimeStamps = {
    nullptr, "+hh:mm:ss", "+hh:mm", "+hhmmss", "+hhmm", "hh:mm:ss+", "hh:mm+", "hhmmss+", "hhmm+"};

// A stamp's pattern; code 0 is "none" in the reader's language.
template <std::size_t N>
std::string StampName(const std::array<const char*, N>& patterns, unsigned code) {
    if (code == 0) {
        // The word for "none" is borrowed from the first data type, which has a translation.
        return ChoiceName(kDataTypeChoices[0]);
    }
    return PickName(patterns, code);
}

// Codes 1 to 24 are three runs of eight fields: plain, minus and plus. Code 12 gives (12 - 1) / 8
// = 1, the minus kind, and (12 - 1) % 8 + 1 = 4, field 4. Code 0 is "none", and a code above 24 is
// shown as unknown, since it would index past the three kinds.
std::string IndexFieldName(unsigned code) {
    if (code == 0) {
        return ChoiceName(kDataTypeChoices[0]);
    }
    if (code <= 24) {
        static constexpr MessageId kinds[] = {MessageId::ShowIndexField,
                                              MessageId::ShowIndexFieldMinus,
                                              MessageId::ShowIndexFieldPlus};
        return Line(Message(kinds[(code - 1) / 8], (code - 1) % 8 + 1));
    }
    return Line(Message(MessageId::ShowUnknownCode, code));
}

// A menu counts as used when it has a title, an escape target, or an item with a text or a target.
// A zero first byte marks an empty text. PrintMenus only counts the others.
bool MenuIsUsed(const MenuRecord& m) {
    if (m.title[0] != 0 || m.escTarget != 0) {
        return true;
    }
    for (int k = 0; k < kMenuItemCount; ++k) {
        if (m.itemText[k][0] != 0 || m.itemTarget[k] != 0) {
            return true;
        }
    }
    return false;
}

// Only the line types decide. A form whose lines are all of type none counts as empty even if its
// targets, stamps or lookup file are set.
bool FormIsUsed(const FormRecord& f) {
    for (Byte type : f.dataType) {
        if (type != kTypeNone) {
            return true;
        }
    }
    return false;
}

void PrintMenus(const TemplateBlocks& b) {
    Print(Message(MessageId::ShowMenusHeading));
    // Empty menus are not printed one by one; their number goes into a single line at the end,
    // which is left out when there are none.
    int unused = 0;
    for (int m = 0; m < kMenuCount; ++m) {
        const MenuRecord& menu = b.menus[m];
        if (!MenuIsUsed(menu)) {
            ++unused;
            continue;
        }
        Print(Message(menu.showTitle ? MessageId::ShowMenuHeadTitleShown : MessageId::ShowMenuHead,
                      m + 1, Quoted(FieldToUtf8(menu.title)), TargetName(menu.escTarget)));
        for (int k = 0; k < kMenuItemCount; ++k) {
            // An item with only a text or only a target is still printed, so a half-filled one can
            // be seen. Skipped items keep their numbers: items 1 and 3 print as 1 and 3.
            if (menu.itemText[k][0] == 0 && menu.itemTarget[k] == 0) {
                continue;
            }
            // The 24 is a minimum width that includes the quotes; a longer text is printed whole
            // and pushes the arrow to the right.
            std::printf("    %2d. %-24s -> %s\n", k + 1,
                        Quoted(FieldToUtf8(menu.itemText[k])).c_str(),
                        TargetName(menu.itemTarget[k]).c_str());
        }
    }
    if (unused > 0) {
        Print(Message(MessageId::ShowEmptyMenus, unused));
    }
}

// Prints one form line as a number, a kind and a list of attributes. Each attribute is added only
// when it applies to the line's type or is switched on, and the order of the blocks below is the
// order the reader sees.
void PrintFormLine(const FormRecord& f, int k) {
    const Byte type = f.dataType[k];
    std::string kind = Pick(kDataTypeChoices, type);
    // Line types none and continuation are shown without a prompt.
    if (type != kTypeNone && type != kTypeContinuation) {
        kind += " " + Quoted(FieldToUtf8(f.prompt[k]));
    }
    std::vector<std::string> attributes;
    const bool takesInput = IsDataEntryType(type);
    // A continuation line has lengths but no input source of its own to show, so it passes this
    // test and not the next.
    if (takesInput || type == kTypeContinuation) {
        attributes.push_back(Line(Message(MessageId::ShowLength, f.minLength[k], f.maxLength[k])));
    }
    if (takesInput) {
        attributes.push_back(
            Line(Message(MessageId::ShowSource, Pick(kInputSourceChoices, f.inputSource[k]))));
    }
    if (f.indexField[k] != 0) {
        attributes.push_back(Line(Message(MessageId::ShowIndex, IndexFieldName(f.indexField[k]))));
    }
    // The switch decides and not the text: a prefix that is on but empty shows as "", and a text
    // stored behind a switch that is off is left out.
    const struct {
        bool on;
        MessageId id;
        std::string text;
    } texts[] = {
        {f.initialValueOn[k] != 0, MessageId::ShowInitial, FieldToUtf8(f.initialValue[k])},
        {f.prefixOn[k] != 0, MessageId::ShowPrefix, FieldToUtf8(f.prefix[k])},
        {f.suffixOn[k] != 0, MessageId::ShowSuffix, FieldToUtf8(f.suffix[k])},
    };
    for (const auto& t : texts) {
        if (t.on) {
            attributes.push_back(Line(Message(t.id, Quoted(t.text))));
        }
    }
    if (f.fixedLengthOn[k]) {
        attributes.push_back(Line(Message(MessageId::ShowFixedLength, f.fixedLength[k])));
    }
    if (f.partialOn[k]) {
        attributes.push_back(
            Line(Message(MessageId::ShowPartial, f.partialStart[k], f.partialLength[k])));
    }
    if (f.checkPrefixOn[k]) {
        attributes.push_back(
            Line(Message(MessageId::ShowMustStartWith, Quoted(FieldToUtf8(f.checkPrefix[k])))));
    }
    // The list brings its own leading comma, so a line without attributes ends cleanly after its
    // kind.
    const std::string list = attributes.empty() ? "" : ", " + Joined(attributes);
    Print(Message(MessageId::ShowFormLine, k + 1, kind, list));
}

void PrintForms(const TemplateBlocks& b) {
    Print(Message(MessageId::ShowFormsHeading));
    int unused = 0;
    for (int n = 0; n < kFormCount; ++n) {
        const FormRecord& f = b.forms[n];
        if (!FormIsUsed(f)) {
            ++unused;
            continue;
        }
        Print(Message(MessageId::ShowFormHead, n + 1, TargetName(f.escTarget),
                      TargetName(f.nextTarget), Pick(kDataActionChoices, f.dataAction)));
        Print(Message(MessageId::ShowFormStamps, StampName(kDateStamps, f.dateStamp),
                      StampName(kTimeStamps, f.timeStamp), Pick(kLookupFileChoices, f.lookupFile)));
        // Lines of type none are skipped, but the rest keep their position in the form as their
        // number.
        for (int k = 0; k < kFormLineCount; ++k) {
            if (f.dataType[k] != kTypeNone) {
                PrintFormLine(f, k);
            }
        }
    }
    if (unused > 0) {
        Print(Message(MessageId::ShowEmptyForms, unused));
    }
}

void PrintLookups(const TemplateBlocks& b) {
    Print(Message(MessageId::ShowLookupsHeading));
    for (int n = 0; n < kLookupCount; ++n) {
        const LookupRecord& r = b.lookups[n];
        const Byte separator = b.extraSettings.lookupSeparator[n];
        // A form's lookupFile code indexes the same table, in which the lookups start at entry 1.
        // Lookup 0 here therefore takes entry 1.
        const std::string name = ChoiceName(kLookupFileChoices[n + 1]);
        // Both values must be zero for a lookup to count as undefined. If just one is set, the
        // lookup is printed with what it holds.
        if (r.recordLength == 0 && r.fieldCount == 0) {
            Print(Message(MessageId::ShowLookupNotDefined, name));
            continue;
        }
        // indexField counts from 0 in the file and from 1 on screen. A separator of zero means
        // that the fields lie at fixed positions.
        Print(Message(MessageId::ShowLookupFile, name, r.recordLength, r.fieldCount,
                      r.indexField + 1u,
                      separator ? Line(Message(MessageId::ShowSeparator, CharName(separator)))
                                : Line(Message(MessageId::ShowFixedPositions)),
                      Line(Message(b.extraSettings.lookupUploadable[n] ? MessageId::ShowUploadable
                                                                       : MessageId::ShowNoUpload)),
                      Pick(kNotFoundChoices, b.extraSettings.lookupNotFound[n])));
        // The count comes from the file and may be larger than the number of fields a record can
        // hold. The heading above shows it as stored, while this limit keeps the loop inside the
        // field arrays.
        const unsigned fields = r.fieldCount < kLookupFieldCount ? r.fieldCount : kLookupFieldCount;
        for (unsigned k = 0; k < fields; ++k) {
            Print(Message(MessageId::ShowLookupField, k + 1, r.fieldStart[k], r.fieldLength[k]));
        }
    }
}

void PrintSettings(const TemplateBlocks& b) {
    // startItem is a flag, not a target: nonzero starts at the first menu, zero at the first form.
    // It is turned into a target code so that TargetName can word it.
    Print(Message(MessageId::ShowStart,
                  TargetName(b.startItem.startItem ? kFirstMenuTarget : kFirstFormTarget)));
    const FieldSeparators& s = b.fieldSeparators;
    // The message with two separators needs both set. Otherwise separator1 is shown alone, and
    // CharName words a zero there as "none".
    if (s.separator1 != 0 && s.separator2 != 0) {
        Print(Message(MessageId::ShowFieldSeparators, CharName(s.separator1),
                      CharName(s.separator2)));
    } else {
        Print(Message(MessageId::ShowFieldSeparator, CharName(s.separator1)));
    }
    // The port and speed indexes come from the file, so each is checked against its table before
    // use; one out of range is shown as its number.
    const std::string port =
        b.comSettings.portIndex < kPortCount
            ? kPortNames[b.comSettings.portIndex]
            : Line(Message(MessageId::ShowUnknownCode, b.comSettings.portIndex));
    const std::string speed =
        b.comSettings.speedIndex < kSpeedCount
            ? std::to_string(kSpeeds[b.comSettings.speedIndex].bitsPerSecond)
            : Line(Message(MessageId::ShowUnknownCode, b.comSettings.speedIndex));
    Print(Message(MessageId::ShowPort, port, speed));

    const SystemSettings& y = b.systemSettings;
    Print(Message(MessageId::ShowSystemSettings, Pick(kUploadPortChoices, y.uploadPort),
                  Pick(kUploadPortChoices, y.downloadPort), PickName(kSystemSpeedChoices, y.speed),
                  Pick(kOnOffChoices, y.backlight), Pick(kManualAutoChoices, y.deleteData),
                  Pick(kYesNoChoices, y.countPrompt)));
    // Two sets of flags end up in one list: protect follows the order of kProtectedItemChoices and
    // protectSetting that of kSystemSettingChoices. Reordering either table would put the wrong
    // names to the flags.
    std::vector<std::string> protectedItems;
    for (std::size_t i = 0; i < kProtectedItemChoices.size(); ++i) {
        if (y.protect[i]) {
            protectedItems.push_back(ChoiceName(kProtectedItemChoices[i]));
        }
    }
    for (std::size_t i = 0; i < kSystemSettingChoices.size(); ++i) {
        if (y.protectSetting[i]) {
            protectedItems.push_back(ChoiceName(kSystemSettingChoices[i]));
        }
    }
    // Only whether a password is set goes into the message, judged by its first byte; the text
    // itself is not passed on.
    const bool hasPassword = b.securityPassword.password[0] != 0;
    Print(Message(
        MessageId::ShowSecurity,
        Line(Message(hasPassword ? MessageId::ShowPasswordSet : MessageId::ShowNone)),
        protectedItems.empty() ? Line(Message(MessageId::ShowNothing)) : Joined(protectedItems)));

    const BarcodeSettings& c = b.barcodeSettings;
    struct Named {
        BarcodeField field;
        const char* name;
    };
    // These names are printed as written here, whatever the language, and in this order. A
    // symbology missing from the table would not be reported even when it is enabled.
    static const Named symbologies[] = {
        {barcode::enableCode39, "Code 39"},
        {barcode::enableItalyPharmacode, "Italy Pharmacode"},
        {barcode::enableFrenchPharmacode, "French Pharmacode"},
        {barcode::enableIndustrial25, "Industrial 25"},
        {barcode::enableInterleave25, "Interleave 25"},
        {barcode::enableMatrix25, "Matrix 25"},
        {barcode::enableCodabar, "Codabar"},
        {barcode::enableMsi, "MSI"},
        {barcode::enablePlessey, "Plessey"},
        {barcode::enableCode93, "Code 93"},
        {barcode::enableCode128, "Code 128"},
        {barcode::enableUpce, "UPCE"},
        {barcode::enableUpceAddon2, "UPCE Addon 2"},
        {barcode::enableUpceAddon5, "UPCE Addon 5"},
        {barcode::enableEan8, "EAN8"},
        {barcode::enableEan8Addon2, "EAN8 Addon 2"},
        {barcode::enableEan8Addon5, "EAN8 Addon 5"},
        {barcode::enableEan13Upca, "EAN13 & UPCA"},
        {barcode::enableEan13Addon2, "EAN13 Addon 2"},
        {barcode::enableEan13Addon5, "EAN13 Addon 5"},
        {barcode::enableTelepen, "Telepen"},
    };
    std::vector<std::string> enabled;
    for (const Named& s : symbologies) {
        if (c.Get(s.field)) {
            enabled.emplace_back(s.name);
        }
    }
    Print(Message(MessageId::ShowBarcodes,
                  enabled.empty() ? Line(Message(MessageId::ShowNone)) : Joined(enabled)));
    // The flag chooses between two messages that are given the same three values, so both texts
    // must take them in the same order. The wedge line below works the same way.
    Print(Message(
        c.Get(barcode::readInverted) ? MessageId::ShowScanningInverted : MessageId::ShowScanning,
        PickName(kScanModeNames, c.Get(barcode::scanMode)),
        Pick(kRepeatChoices, c.Get(barcode::repeatCount)), c.Get(barcode::scanTimeout)));
    Print(Message(
        b.extraSettings.wedgeAppendNewline ? MessageId::ShowWedge : MessageId::ShowWedgeNoLineBreak,
        PickName(kKeyboardTypeNames, c.Get(barcode::wedgeKeyboardType)),
        c.Get(barcode::wedgeCharDelay), c.Get(barcode::wedgeTimeout)));
}

}  // namespace

// Nothing is printed until the template has loaded, so a failed load leaves standard output empty.
// The four print functions take the blocks as const and only read them.
int RunShow(const CommandCall& call) {
    const std::string path = call.Argument(0);
    Template t = ProgramStartTemplate();
    if (!LoadTemplateFile(call, path, t)) {
        return kExitFailure;
    }
    Print(Message(MessageId::ShowTemplate, path));
    PrintSettings(t.blocks);
    PrintMenus(t.blocks);
    PrintForms(t.blocks);
    PrintLookups(t.blocks);
    return kExitSuccess;
}

}  // namespace agk36::cli
