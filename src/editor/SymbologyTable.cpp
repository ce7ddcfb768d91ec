#include "SymbologyTable.h"

#include <QtGlobal>

namespace agk36::editor {

namespace b = barcode;

const char* const kFixedLengthLabel = QT_TRANSLATE_NOOP("SymbologyDialog", "固定长度：");
const char* const kMaximumLengthLabel = QT_TRANSLATE_NOOP("SymbologyDialog", "最大长度：");
const char* const kMinimumLengthLabel = QT_TRANSLATE_NOOP("SymbologyDialog", "最小长度：");

namespace {

// The three 2 of 5 dialogs share their controls; only the fields differ.
SymbologyDialogSpec TwoOfFive(const char* name, const char* caption, BarcodeField startStop,
                              BarcodeField verify, BarcodeField send, BarcodeField mode,
                              BarcodeField length1, BarcodeField length2) {
    return {name,
            caption,
            214,
            150,
            true,
            {{QT_TRANSLATE_NOOP("SymbologyDialog", "起始/终止符 选项"),
              401,
              {"Industrial 25", "Interleave 25", "Matrix 25"},
              RadioCoding::kPosition,
              startStop}},
            {{101, QT_TRANSLATE_NOOP("SymbologyDialog", "检验校验字符"), verify},
             {102, QT_TRANSLATE_NOOP("SymbologyDialog", "传送校验字符"), send}},
            SymbologyLengths{404, mode, length1, length2}};
}

std::vector<SymbologyDialogSpec> MakeTable() {
    return {
        {"Code39Dlg",
         QT_TRANSLATE_NOOP("SymbologyDialog", "Code 39 码参数"),
         120,
         116,
         true,
         {},
         {{101, QT_TRANSLATE_NOOP("SymbologyDialog", "传送 起始符/终止符"), b::code39SendStartStop},
          {102, QT_TRANSLATE_NOOP("SymbologyDialog", "检验校验字符"), b::code39VerifyCheck},
          {103, QT_TRANSLATE_NOOP("SymbologyDialog", "传送校验字符"), b::code39SendCheck},
          {104, "Code 39 Full ASCII", b::code39FullAscii}},
         std::nullopt},
        {"ItalyPharmaDlg",
         QT_TRANSLATE_NOOP("SymbologyDialog", "Italy Pharmacode 码参数"),
         120,
         58,
         true,
         {},
         {{101, QT_TRANSLATE_NOOP("SymbologyDialog", "传送校验字符"), b::italyPharmaSendCheck}},
         std::nullopt},
        {"FrenchPharmaDlg",
         QT_TRANSLATE_NOOP("SymbologyDialog", "French Pharmacode 码参数"),
         120,
         58,
         true,
         {},
         {{101, QT_TRANSLATE_NOOP("SymbologyDialog", "传送校验字符"), b::frenchPharmaSendCheck}},
         std::nullopt},
        TwoOfFive("Industrial25Dlg", QT_TRANSLATE_NOOP("SymbologyDialog", "Industrial 25 码参数"),
                  b::industrial25StartStop, b::industrial25VerifyCheck, b::industrial25SendCheck,
                  b::industrial25LengthMode, b::industrial25Length1, b::industrial25Length2),
        TwoOfFive("Interleave25Dlg", QT_TRANSLATE_NOOP("SymbologyDialog", "Interleave 25 码参数"),
                  b::interleave25StartStop, b::interleave25VerifyCheck, b::interleave25SendCheck,
                  b::interleave25LengthMode, b::interleave25Length1, b::interleave25Length2),
        TwoOfFive("Matrix25Dlg", QT_TRANSLATE_NOOP("SymbologyDialog", "Matrix 25 码参数"),
                  b::matrix25StartStop, b::matrix25VerifyCheck, b::matrix25SendCheck,
                  b::matrix25LengthMode, b::matrix25Length1, b::matrix25Length2),
        {"CodabarDlg",
         QT_TRANSLATE_NOOP("SymbologyDialog", "Codabar 码参数"),
         110,
         136,
         true,
         {{QT_TRANSLATE_NOOP("SymbologyDialog", "起始符/终止符选项"),
           401,
           {QT_TRANSLATE_NOOP("SymbologyDialog", "无"), "abcd / abcd", "abcd / tn*e", "ABCD / ABCD",
            "ABCD / TN*E"},
           RadioCoding::kCodabar,
           b::codabarStartStopForm}},
         {},
         std::nullopt},
        {"MSIDlg",
         QT_TRANSLATE_NOOP("SymbologyDialog", "MSI 码参数"),
         263,
         181,
         true,
         {{QT_TRANSLATE_NOOP("SymbologyDialog", "校验字符验证方式"),
           401,
           {"Single Modulo 10", "Double Modulo 10", "Modulo 11 && 10"},
           RadioCoding::kPosition,
           b::msiCheckMethod},
          {QT_TRANSLATE_NOOP("SymbologyDialog", "校验字符传送选项"),
           404,
           {"Last digit not transmitted", "Transmitted", "Last 2 digits not transmitted"},
           RadioCoding::kPosition,
           b::msiCheckSend}},
         {},
         SymbologyLengths{407, b::msiLengthMode, b::msiLength1, b::msiLength2}},
        {"PlesseyDlg",
         QT_TRANSLATE_NOOP("SymbologyDialog", "Plessey 码参数"),
         120,
         76,
         true,
         {},
         {{101, QT_TRANSLATE_NOOP("SymbologyDialog", "转换为 UK Plessey"), b::plesseyToUk},
          {102, QT_TRANSLATE_NOOP("SymbologyDialog", "传送校验字符"), b::plesseySendCheck}},
         std::nullopt},
        {"UPCEDlg",
         QT_TRANSLATE_NOOP("SymbologyDialog", "UPCE 码参数"),
         120,
         96,
         true,
         {},
         {{101, QT_TRANSLATE_NOOP("SymbologyDialog", "转换为 UPCA"), b::upceToUpca},
          {102, QT_TRANSLATE_NOOP("SymbologyDialog", "传送系统代码"), b::upceSendSystem},
          {103, QT_TRANSLATE_NOOP("SymbologyDialog", "传送校验字符"), b::upceSendCheck}},
         std::nullopt},
        {"EAN8Dlg",
         QT_TRANSLATE_NOOP("SymbologyDialog", "EAN 8 码参数"),
         120,
         76,
         true,
         {},
         {{101, QT_TRANSLATE_NOOP("SymbologyDialog", "转换为 EAN13"), b::ean8ToEan13},
          {102, QT_TRANSLATE_NOOP("SymbologyDialog", "传送校验字符"), b::ean8SendCheck}},
         std::nullopt},
        {"EAN13Dlg",
         QT_TRANSLATE_NOOP("SymbologyDialog", "EAN 13 和 UPCA 码参数"),
         140,
         156,
         true,
         {},
         {{101, QT_TRANSLATE_NOOP("SymbologyDialog", "转换为 ISBN"), b::ean13ToIsbn},
          {102, QT_TRANSLATE_NOOP("SymbologyDialog", "转换为 ISSN"), b::ean13ToIssn},
          {103, QT_TRANSLATE_NOOP("SymbologyDialog", "传送校验字符"), b::ean13SendCheck},
          {104, QT_TRANSLATE_NOOP("SymbologyDialog", "传送 UPCA 系统代码"), b::upcaSendSystem},
          {105, QT_TRANSLATE_NOOP("SymbologyDialog", "传送 UPCA 校验字符"), b::upcaSendCheck},
          {106, QT_TRANSLATE_NOOP("SymbologyDialog", "转换 UPCA 为 EAN 13"), b::upcaToEan13}},
         std::nullopt},
        {"TelepenDlg",
         "Telepen Parameters",
         84,
         66,
         false,
         {{"",
           401,
           {QT_TRANSLATE_NOOP("SymbologyDialog", "原始Telepen"), "AIM Telepen"},
           RadioCoding::kTelepen,
           b::telepenFormat}},
         {},
         std::nullopt},
    };
}

}  // namespace

const std::vector<SymbologyDialogSpec>& SymbologyDialogs() {
    static const std::vector<SymbologyDialogSpec> table = MakeTable();
    return table;
}

const SymbologyDialogSpec* FindSymbologyDialog(std::string_view name) {
    for (const auto& spec : SymbologyDialogs()) {
        if (name == spec.name) {
            return &spec;
        }
    }
    return nullptr;
}

}  // namespace agk36::editor
