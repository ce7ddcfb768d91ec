// show: a summary of a template a person can read, texts decoded from code page 936. The
// security password is never printed.
#include <array>
#include <cstdio>
#include <string>

#include "CliSupport.h"
#include "Commands.h"
#include "link/PortTables.h"
#include "template/BarcodeSettings.h"
#include "template/FormRules.h"
#include "template/ReaderNames.h"
#include "template/Template.h"

namespace agk36::cli {

namespace {

template <std::size_t N>
std::string Pick(const char* const (&names)[N], unsigned code) {
    if (code < N) {
        return names[code];
    }
    return "? (code " + std::to_string(code) + ")";
}

template <std::size_t N>
std::string Pick(const std::array<const char*, N>& names, unsigned code) {
    return code < N ? names[code] : "? (code " + std::to_string(code) + ")";
}

std::string TargetName(unsigned code) {
    if (code == kTargetMainMenu) {
        return "主菜单";
    }
    if (code >= kFirstFormTarget && code < kFirstMenuTarget) {
        return "窗体  " + std::to_string(code);
    }
    if (code >= kFirstMenuTarget && code <= kLastTarget) {
        return "菜单  " + std::to_string(code - kFirstMenuTarget + 1);
    }
    return "? (target " + std::to_string(code) + ")";
}

std::string Quoted(const std::string& utf8) {
    return "\"" + utf8 + "\"";
}

std::string CharName(Byte c) {
    if (c == 0) {
        return "none";
    }
    std::string s = std::to_string(c);
    if (c >= 0x21 && c < 0x7F) {
        s += " '" + std::string(1, static_cast<char>(c)) + "'";
    }
    return s;
}

constexpr const char* kDataTypes[] = {"无",         "字符串",   "整数",  "实数",
                                      "英文字母",   "固定数据", "提示",  "参考索引文件",
                                      "延续上一行", "布尔值",   "计数器"};
constexpr const char* kSources[] = {"扫描器", "键  盘", "都可以"};
constexpr const char* kDateStamps[] = {"无",          "+yyyy/mm/dd", "+mm/dd/yyyy", "+dd/mm/yyyy",
                                       "+yyyymmdd",   "+mmddyyyy",   "+ddmmyyyy",   "yyyy/mm/dd+",
                                       "mm/dd/yyyy+", "dd/mm/yyyy+", "yyyymmdd+",   "mmddyyyy+",
                                       "ddmmyyyy+"};
constexpr const char* kTimeStamps[] = {"无",        "+hh:mm:ss", "+hh:mm",  "+hhmmss", "+hhmm",
                                       "hh:mm:ss+", "hh:mm+",    "hhmmss+", "hhmm+"};
constexpr const char* kLookupFiles[] = {"无", "第一索引文件", "第二索引文件", "第三索引文件"};
constexpr const char* kDataActions[] = {"存入数据文件", "更新索引文件", "存入并更新",
                                        "往下传递",     "输出纪录",     "输出屏幕"};
constexpr const char* kUploadPorts[] = {"RS-232 / Cradle", "红外线传输座", "标准 IrDA",
                                        "Keyboard Wedge"};
constexpr const char* kSystemSpeeds[] = {"115200 bps", "57600 bps", "38400 bps", "19200 bps",
                                         "9600 bps"};
constexpr const char* kOnOff[] = {"关闭", "打开"};
constexpr const char* kManualAuto[] = {"手动", "自动"};
constexpr const char* kYesNo[] = {"是", "否"};
constexpr const char* kNotFound[] = {"继续", "显示警告信息", "插入到索引文件",
                                     "显示警告信息并插入"};
constexpr const char* kRepeats[] = {"不重复", "重复一次", "重复二次", "重复三次"};
constexpr const char* kProtected[] = {"系统设定",     "编辑数据",     "删除数据",
                                      "设定日期时间", "下载系统程序", "下载索引文件"};
constexpr const char* kProtectedSettings[] = {"设定上传端口", "设定下载端口", "设定传输速度",
                                              "设定屏幕背光", "设定删除数据", "数据笔数提示"};

std::string IndexFieldName(unsigned code) {
    if (code == 0) {
        return "无";
    }
    if (code <= 24) {
        static const char* const prefixes[] = {"字段 ", "-字段 ", "+字段 "};
        return prefixes[(code - 1) / 8] + std::to_string((code - 1) % 8 + 1);
    }
    return "? (code " + std::to_string(code) + ")";
}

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

bool FormIsUsed(const FormRecord& f) {
    for (Byte type : f.dataType) {
        if (type != kTypeNone) {
            return true;
        }
    }
    return false;
}

void PrintMenus(const TemplateBlocks& b) {
    std::printf("Menus:\n");
    int unused = 0;
    for (int m = 0; m < kMenuCount; ++m) {
        const MenuRecord& menu = b.menus[m];
        if (!MenuIsUsed(menu)) {
            ++unused;
            continue;
        }
        std::printf("  菜单 %d  title %s%s, Esc -> %s\n", m + 1,
                    Quoted(FieldToUtf8(menu.title)).c_str(), menu.showTitle ? " (shown)" : "",
                    TargetName(menu.escTarget).c_str());
        for (int k = 0; k < kMenuItemCount; ++k) {
            if (menu.itemText[k][0] == 0 && menu.itemTarget[k] == 0) {
                continue;
            }
            std::printf("    %2d. %-24s -> %s\n", k + 1,
                        Quoted(FieldToUtf8(menu.itemText[k])).c_str(),
                        TargetName(menu.itemTarget[k]).c_str());
        }
    }
    if (unused > 0) {
        std::printf("  (%d empty menu%s)\n", unused, unused == 1 ? "" : "s");
    }
}

void PrintFormLine(const FormRecord& f, int k) {
    const Byte type = f.dataType[k];
    std::printf("    line %d: %s", k + 1, Pick(kDataTypes, type).c_str());
    if (type != kTypeNone && type != kTypeContinuation) {
        std::printf(" %s", Quoted(FieldToUtf8(f.prompt[k])).c_str());
    }
    const bool takesInput = IsDataEntryType(type);
    if (takesInput || type == kTypeContinuation) {
        std::printf(", length %u-%u", f.minLength[k], f.maxLength[k]);
    }
    if (takesInput) {
        std::printf(", source %s", Pick(kSources, f.inputSource[k]).c_str());
    }
    if (f.indexField[k] != 0) {
        std::printf(", index %s", IndexFieldName(f.indexField[k]).c_str());
    }
    if (f.initialValueOn[k]) {
        std::printf(", initial %s", Quoted(FieldToUtf8(f.initialValue[k])).c_str());
    }
    if (f.prefixOn[k]) {
        std::printf(", prefix %s", Quoted(FieldToUtf8(f.prefix[k])).c_str());
    }
    if (f.suffixOn[k]) {
        std::printf(", suffix %s", Quoted(FieldToUtf8(f.suffix[k])).c_str());
    }
    if (f.fixedLengthOn[k]) {
        std::printf(", fixed length %u", f.fixedLength[k]);
    }
    if (f.partialOn[k]) {
        std::printf(", part of barcode from %u, at most %u", f.partialStart[k], f.partialLength[k]);
    }
    if (f.checkPrefixOn[k]) {
        std::printf(", must start with %s", Quoted(FieldToUtf8(f.checkPrefix[k])).c_str());
    }
    std::printf("\n");
}

void PrintForms(const TemplateBlocks& b) {
    std::printf("Forms:\n");
    int unused = 0;
    for (int n = 0; n < kFormCount; ++n) {
        const FormRecord& f = b.forms[n];
        if (!FormIsUsed(f)) {
            ++unused;
            continue;
        }
        std::printf("  窗体 %d  Esc -> %s, completed -> %s, data %s\n", n + 1,
                    TargetName(f.escTarget).c_str(), TargetName(f.nextTarget).c_str(),
                    Pick(kDataActions, f.dataAction).c_str());
        std::printf("    date stamp %s, time stamp %s, lookup file %s\n",
                    Pick(kDateStamps, f.dateStamp).c_str(), Pick(kTimeStamps, f.timeStamp).c_str(),
                    Pick(kLookupFiles, f.lookupFile).c_str());
        for (int k = 0; k < kFormLineCount; ++k) {
            if (f.dataType[k] != kTypeNone) {
                PrintFormLine(f, k);
            }
        }
    }
    if (unused > 0) {
        std::printf("  (%d empty form%s)\n", unused, unused == 1 ? "" : "s");
    }
}

void PrintLookups(const TemplateBlocks& b) {
    std::printf("Lookup files:\n");
    for (int n = 0; n < kLookupCount; ++n) {
        const LookupRecord& r = b.lookups[n];
        const Byte separator = b.extraSettings.lookupSeparator[n];
        std::printf("  %s: ", kLookupFiles[n + 1]);
        if (r.recordLength == 0 && r.fieldCount == 0) {
            std::printf("not defined\n");
            continue;
        }
        std::printf("record length %u, %u field%s, index field %u, %s, %s, if not found: %s\n",
                    r.recordLength, r.fieldCount, r.fieldCount == 1 ? "" : "s", r.indexField + 1u,
                    separator ? ("separator " + CharName(separator)).c_str() : "fixed positions",
                    b.extraSettings.lookupUploadable[n] ? "can be uploaded" : "no upload",
                    Pick(kNotFound, b.extraSettings.lookupNotFound[n]).c_str());
        const unsigned fields = r.fieldCount < kLookupFieldCount ? r.fieldCount : kLookupFieldCount;
        for (unsigned k = 0; k < fields; ++k) {
            std::printf("    field %u: start %u, length %u\n", k + 1, r.fieldStart[k],
                        r.fieldLength[k]);
        }
    }
}

void PrintSettings(const TemplateBlocks& b) {
    std::printf("Start: %s\n", b.startItem.startItem ? "菜单 1" : "窗体 1");
    const FieldSeparators& s = b.fieldSeparators;
    std::printf("Field separators: %s", CharName(s.separator1).c_str());
    if (s.separator1 != 0 && s.separator2 != 0) {
        std::printf(", %s", CharName(s.separator2).c_str());
    }
    const std::string port = b.comSettings.portIndex < kPortCount
                                 ? kPortNames[b.comSettings.portIndex]
                                 : "? (code " + std::to_string(b.comSettings.portIndex) + ")";
    const std::string speed = b.comSettings.speedIndex < kSpeedCount
                                  ? std::to_string(kSpeeds[b.comSettings.speedIndex].bitsPerSecond)
                                  : "? (code " + std::to_string(b.comSettings.speedIndex) + ")";
    std::printf("\nPort: %s at %s bit/s\n", port.c_str(), speed.c_str());

    const SystemSettings& y = b.systemSettings;
    std::printf(
        "System settings: upload %s, download %s, speed %s, backlight %s, "
        "delete data %s, record-count prompt %s\n",
        Pick(kUploadPorts, y.uploadPort).c_str(), Pick(kUploadPorts, y.downloadPort).c_str(),
        Pick(kSystemSpeeds, y.speed).c_str(), Pick(kOnOff, y.backlight).c_str(),
        Pick(kManualAuto, y.deleteData).c_str(), Pick(kYesNo, y.countPrompt).c_str());
    std::string protectedItems;
    for (int i = 0; i < 6; ++i) {
        if (y.protect[i]) {
            protectedItems += std::string(protectedItems.empty() ? "" : ", ") + kProtected[i];
        }
    }
    for (int i = 0; i < 6; ++i) {
        if (y.protectSetting[i]) {
            protectedItems +=
                std::string(protectedItems.empty() ? "" : ", ") + kProtectedSettings[i];
        }
    }
    const bool hasPassword = b.securityPassword.password[0] != 0;
    std::printf("Security password: %s; protected: %s\n", hasPassword ? "set (not shown)" : "none",
                protectedItems.empty() ? "nothing" : protectedItems.c_str());

    const BarcodeSettings& c = b.barcodeSettings;
    struct Named {
        BarcodeField field;
        const char* name;
    };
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
    std::string enabled;
    for (const Named& s : symbologies) {
        if (c.Get(s.field)) {
            enabled += std::string(enabled.empty() ? "" : ", ") + s.name;
        }
    }
    std::printf("Barcodes: %s\n", enabled.empty() ? "none" : enabled.c_str());
    std::printf("Scanning: %s, %s, time-out %u s%s\n",
                Pick(kScanModeNames, c.Get(barcode::scanMode)).c_str(),
                Pick(kRepeats, c.Get(barcode::repeatCount)).c_str(), c.Get(barcode::scanTimeout),
                c.Get(barcode::readInverted) ? ", inverted barcodes too" : "");
    std::printf(
        "Keyboard wedge: %s, %u ms between characters, time-out %u s, %s\n",
        Pick(kKeyboardTypeNames, c.Get(barcode::wedgeKeyboardType)).c_str(),
        c.Get(barcode::wedgeCharDelay), c.Get(barcode::wedgeTimeout),
        b.extraSettings.wedgeAppendNewline ? "line break after each record" : "no line break");
}

}  // namespace

int RunShow(const CommandCall& call) {
    const std::string path = call.Argument(0);
    Template t = ProgramStartTemplate();
    if (!LoadTemplateFile(call, path, t)) {
        return kExitFailure;
    }
    std::printf("Template: %s\n", path.c_str());
    PrintSettings(t.blocks);
    PrintMenus(t.blocks);
    PrintForms(t.blocks);
    PrintLookups(t.blocks);
    return kExitSuccess;
}

}  // namespace agk36::cli
