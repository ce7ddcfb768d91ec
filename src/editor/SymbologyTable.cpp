/*
 * Defines the descriptions from which the symbology dialogs are built, together with the length
 * label texts and a lookup by name. Each description ties control identifiers and source texts to
 * the barcode fields they edit; SymbologyDialog makes the widgets from it and SymbologyDialogLogic
 * reads and writes the fields. Texts stay untranslated here: QT_TRANSLATE_NOOP only marks them for
 * extraction, and the dialog translates them when it is built. The descriptions hold vectors
 * filled at program start, so initialisers of static objects elsewhere must not rely on their
 * contents.
 */
#include "SymbologyTable.h"

#include <QtGlobal>

namespace agk36::editor {

namespace b = barcode;

// In the fixed mode both length fields use this one text; the other two are for the maximum and
// minimum mode. Each source text is also the translation key, so changing even its colon loses the
// translation until the catalogue is updated to match.
const char* const kFixedLengthLabel = QT_TRANSLATE_NOOP("SymbologyDialog", "固定长度：");
const char* const kMaximumLengthLabel = QT_TRANSLATE_NOOP("SymbologyDialog", "最大长度：");
const char* const kMinimumLengthLabel = QT_TRANSLATE_NOOP("SymbologyDialog", "最小长度：");

namespace {

// The bits of one 2 of 5 dialog: the three share their controls, only the fields differ.
struct TwoOfFiveFields {
    // Holds the position of the chosen start/stop button, 0 to 2 in the order of the labels in
    // TwoOfFive.
    BarcodeField startStop;
    BarcodeField verifyCheck;
    BarcodeField sendCheck;
    // Carries its own fixedId, which has to stay clear of the radio identifiers that TwoOfFive
    // assigns.
    SymbologyLengths lengths;
};

// The caption arrives already marked by the caller, because the extraction tool needs the literal
// itself inside the macro. The three start/stop buttons take identifiers 401 to 403, and their
// order is the stored value: choosing "Matrix 25" writes 2. Reordering the labels would therefore
// change the meaning of settings already saved.
SymbologyDialogSpec TwoOfFive(const char* name, const char* caption, const TwoOfFiveFields& f) {
    return {
        .name = name,
        .caption = caption,
        .widthUnits = 214,
        .heightUnits = 150,
        .radioGroups = {{.title = QT_TRANSLATE_NOOP("SymbologyDialog", "起始/终止符 选项"),
                         .firstId = 401,
                         .labels = {"Industrial 25", "Interleave 25", "Matrix 25"},
                         .field = f.startStop}},
        .checks = {{.id = 101,
                    .label = QT_TRANSLATE_NOOP("SymbologyDialog", "检验校验字符"),
                    .field = f.verifyCheck},
                   {.id = 102,
                    .label = QT_TRANSLATE_NOOP("SymbologyDialog", "传送校验字符"),
                    .field = f.sendCheck}},
        .lengths = f.lengths,
    };
}

}  // namespace

namespace symbology {

// Members left out keep the defaults of SymbologyDialogSpec: centred, no radio groups, no length
// fields. Those given must follow the order of declaration in the struct, as designated
// initialisers require. The header's extern declaration gives this constant external linkage;
// without it a const at namespace scope would be local to its source file.
const SymbologyDialogSpec kCode39{
    .name = "Code39Dlg",
    .caption = QT_TRANSLATE_NOOP("SymbologyDialog", "Code 39 码参数"),
    .widthUnits = 120,
    .heightUnits = 116,
    .checks = {{.id = 101,
                .label = QT_TRANSLATE_NOOP("SymbologyDialog", "传送 起始符/终止符"),
                .field = b::code39SendStartStop},
               {.id = 102,
                .label = QT_TRANSLATE_NOOP("SymbologyDialog", "检验校验字符"),
                .field = b::code39VerifyCheck},
               {.id = 103,
                .label = QT_TRANSLATE_NOOP("SymbologyDialog", "传送校验字符"),
                .field = b::code39SendCheck},
               {.id = 104, .label = "Code 39 Full ASCII", .field = b::code39FullAscii}},
};

// The size is a minimum in dialog units: the dialog grows to its size hint when a font or
// translation needs more room.
const SymbologyDialogSpec kItalyPharmacode{
    .name = "ItalyPharmaDlg",
    .caption = QT_TRANSLATE_NOOP("SymbologyDialog", "Italy Pharmacode 码参数"),
    .widthUnits = 120,
    .heightUnits = 58,
    .checks = {{.id = 101,
                .label = QT_TRANSLATE_NOOP("SymbologyDialog", "传送校验字符"),
                .field = b::italyPharmaSendCheck}},
};

// Shares its check box text with the Italy Pharmacode dialog, and so its translation and help key,
// but writes a separate field.
const SymbologyDialogSpec kFrenchPharmacode{
    .name = "FrenchPharmaDlg",
    .caption = QT_TRANSLATE_NOOP("SymbologyDialog", "French Pharmacode 码参数"),
    .widthUnits = 120,
    .heightUnits = 58,
    .checks = {{.id = 101,
                .label = QT_TRANSLATE_NOOP("SymbologyDialog", "传送校验字符"),
                .field = b::frenchPharmaSendCheck}},
};

// The length mode buttons are 404 and 405, directly after the start/stop buttons 401 to 403.
const SymbologyDialogSpec kIndustrial25 =
    TwoOfFive("Industrial25Dlg", QT_TRANSLATE_NOOP("SymbologyDialog", "Industrial 25 码参数"),
              {.startStop = b::industrial25StartStop,
               .verifyCheck = b::industrial25VerifyCheck,
               .sendCheck = b::industrial25SendCheck,
               .lengths = {.fixedId = 404,
                           .mode = b::industrial25LengthMode,
                           .length1 = b::industrial25Length1,
                           .length2 = b::industrial25Length2}});

// Identifiers repeat those of the other 2 of 5 dialogs, so a control is identified only together
// with its dialog's name.
const SymbologyDialogSpec kInterleave25 =
    TwoOfFive("Interleave25Dlg", QT_TRANSLATE_NOOP("SymbologyDialog", "Interleave 25 码参数"),
              {.startStop = b::interleave25StartStop,
               .verifyCheck = b::interleave25VerifyCheck,
               .sendCheck = b::interleave25SendCheck,
               .lengths = {.fixedId = 404,
                           .mode = b::interleave25LengthMode,
                           .length1 = b::interleave25Length1,
                           .length2 = b::interleave25Length2}});

// Each field here must be the matrix25 one: a field of another symbology would still compile, and
// OK would then overwrite that symbology's setting.
const SymbologyDialogSpec kMatrix25 =
    TwoOfFive("Matrix25Dlg", QT_TRANSLATE_NOOP("SymbologyDialog", "Matrix 25 码参数"),
              {.startStop = b::matrix25StartStop,
               .verifyCheck = b::matrix25VerifyCheck,
               .sendCheck = b::matrix25SendCheck,
               .lengths = {.fixedId = 404,
                           .mode = b::matrix25LengthMode,
                           .length1 = b::matrix25Length1,
                           .length2 = b::matrix25Length2}});

// Five buttons share two fields, so this group needs its own coding: "ABCD / ABCD" at position 3
// sets the transmit bit and stores form 2. The kCodabar coding names both fields itself and does
// not read the field given here.
const SymbologyDialogSpec kCodabar{
    .name = "CodabarDlg",
    .caption = QT_TRANSLATE_NOOP("SymbologyDialog", "Codabar 码参数"),
    .widthUnits = 110,
    .heightUnits = 136,
    .radioGroups = {{.title = QT_TRANSLATE_NOOP("SymbologyDialog", "起始符/终止符选项"),
                     .firstId = 401,
                     .labels = {QT_TRANSLATE_NOOP("SymbologyDialog", "无"), "abcd / abcd",
                                "abcd / tn*e", "ABCD / ABCD", "ABCD / TN*E"},
                     .coding = RadioCoding::kCodabar,
                     .field = b::codabarStartStopForm}},
};

// Identifiers run on without a gap: 401 to 403 for the first group, 404 to 406 for the second, 407
// and 408 for the length mode. Adding a button to a group means moving the later ones. The doubled
// ampersand shows as a single one, since Qt takes a lone ampersand in a button's text as a
// shortcut mark. SymbologyLengths is named in full because std::optional is not an aggregate and
// cannot take designated initialisers directly.
const SymbologyDialogSpec kMsi{
    .name = "MSIDlg",
    .caption = QT_TRANSLATE_NOOP("SymbologyDialog", "MSI 码参数"),
    .widthUnits = 263,
    .heightUnits = 181,
    .radioGroups = {{.title = QT_TRANSLATE_NOOP("SymbologyDialog", "校验字符验证方式"),
                     .firstId = 401,
                     .labels = {"Single Modulo 10", "Double Modulo 10", "Modulo 11 && 10"},
                     .field = b::msiCheckMethod},
                    {.title = QT_TRANSLATE_NOOP("SymbologyDialog", "校验字符传送选项"),
                     .firstId = 404,
                     .labels = {"Last digit not transmitted", "Transmitted",
                                "Last 2 digits not transmitted"},
                     .field = b::msiCheckSend}},
    .lengths = SymbologyLengths{.fixedId = 407,
                                .mode = b::msiLengthMode,
                                .length1 = b::msiLength1,
                                .length2 = b::msiLength2},
};

// The two boxes are independent: with the first checked and the second clear, OK writes 1 to
// plesseyToUk and 0 to plesseySendCheck.
const SymbologyDialogSpec kPlessey{
    .name = "PlesseyDlg",
    .caption = QT_TRANSLATE_NOOP("SymbologyDialog", "Plessey 码参数"),
    .widthUnits = 120,
    .heightUnits = 76,
    .checks = {{.id = 101,
                .label = QT_TRANSLATE_NOOP("SymbologyDialog", "转换为 UK Plessey"),
                .field = b::plesseyToUk},
               {.id = 102,
                .label = QT_TRANSLATE_NOOP("SymbologyDialog", "传送校验字符"),
                .field = b::plesseySendCheck}},
};

// The order of the checks sets their order on screen and their index in the logic; the identifiers
// are given separately and do not follow from it.
const SymbologyDialogSpec kUpce{
    .name = "UPCEDlg",
    .caption = QT_TRANSLATE_NOOP("SymbologyDialog", "UPCE 码参数"),
    .widthUnits = 120,
    .heightUnits = 96,
    .checks = {{.id = 101,
                .label = QT_TRANSLATE_NOOP("SymbologyDialog", "转换为 UPCA"),
                .field = b::upceToUpca},
               {.id = 102,
                .label = QT_TRANSLATE_NOOP("SymbologyDialog", "传送系统代码"),
                .field = b::upceSendSystem},
               {.id = 103,
                .label = QT_TRANSLATE_NOOP("SymbologyDialog", "传送校验字符"),
                .field = b::upceSendCheck}},
};

// Conversion and check character go to separate fields, and neither choice changes the other box.
const SymbologyDialogSpec kEan8{
    .name = "EAN8Dlg",
    .caption = QT_TRANSLATE_NOOP("SymbologyDialog", "EAN 8 码参数"),
    .widthUnits = 120,
    .heightUnits = 76,
    .checks = {{.id = 101,
                .label = QT_TRANSLATE_NOOP("SymbologyDialog", "转换为 EAN13"),
                .field = b::ean8ToEan13},
               {.id = 102,
                .label = QT_TRANSLATE_NOOP("SymbologyDialog", "传送校验字符"),
                .field = b::ean8SendCheck}},
};

// One dialog edits both the EAN 13 and the UPCA fields, so its OK writes all six, including those
// the user did not touch. No rule here links the ISBN and ISSN boxes; both can be checked at once.
const SymbologyDialogSpec kEan13{
    .name = "EAN13Dlg",
    .caption = QT_TRANSLATE_NOOP("SymbologyDialog", "EAN 13 和 UPCA 码参数"),
    .widthUnits = 140,
    .heightUnits = 156,
    .checks = {{.id = 101,
                .label = QT_TRANSLATE_NOOP("SymbologyDialog", "转换为 ISBN"),
                .field = b::ean13ToIsbn},
               {.id = 102,
                .label = QT_TRANSLATE_NOOP("SymbologyDialog", "转换为 ISSN"),
                .field = b::ean13ToIssn},
               {.id = 103,
                .label = QT_TRANSLATE_NOOP("SymbologyDialog", "传送校验字符"),
                .field = b::ean13SendCheck},
               {.id = 104,
                .label = QT_TRANSLATE_NOOP("SymbologyDialog", "传送 UPCA 系统代码"),
                .field = b::upcaSendSystem},
               {.id = 105,
                .label = QT_TRANSLATE_NOOP("SymbologyDialog", "传送 UPCA 校验字符"),
                .field = b::upcaSendCheck},
               {.id = 106,
                .label = QT_TRANSLATE_NOOP("SymbologyDialog", "转换 UPCA 为 EAN 13"),
                .field = b::upcaToEan13}},
};

// The one dialog that is not centred.
const SymbologyDialogSpec kTelepen{
    .name = "TelepenDlg",
    .caption = "Telepen Parameters",
    .widthUnits = 84,
    .heightUnits = 66,
    .centred = false,
    .radioGroups = {{.title = "",
                     .firstId = 401,
                     .labels = {QT_TRANSLATE_NOOP("SymbologyDialog", "原始Telepen"), "AIM Telepen"},
                     .coding = RadioCoding::kTelepen,
                     .field = b::telepenFormat}},
};

}  // namespace symbology

// Matches the whole name, case included, so "code39dlg" finds nothing. The result points to a
// constant that lives as long as the program; the caller does not own it.
const SymbologyDialogSpec* FindSymbologyDialog(std::string_view name) {
    // Searches only what kAll lists, so a new description must be added there as well as defined
    // above.
    for (const SymbologyDialogSpec* spec : symbology::kAll) {
        if (name == spec->name) {
            return spec;
        }
    }
    // An empty or unknown name ends here, so the caller has to check for null before using the
    // result.
    return nullptr;
}

}  // namespace agk36::editor
