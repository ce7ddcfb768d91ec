// The template's records: plain byte records with the exact layout the template file, the
// program image and the terminal use. Every record is a dump of its bytes, so no field may be
// reordered, padded or widened.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>

namespace agk36 {

using Byte = std::uint8_t;

// Target codes, shared by menus, forms, the start item and the simulator:
// 0 the terminal's main menu, 1 to 10 forms 1 to 10, 11 to 20 menus 1 to 10.
constexpr Byte kTargetMainMenu = 0;
constexpr Byte kFirstFormTarget = 1;
constexpr Byte kFirstMenuTarget = 11;
constexpr Byte kLastTarget = 20;

constexpr int kMenuCount = 10;
constexpr int kMenuItemCount = 10;
constexpr int kFormCount = 10;
constexpr int kFormLineCount = 8;
constexpr int kLookupCount = 3;
constexpr int kLookupFieldCount = 8;

// Block A: port and speed of the serial line.
struct ComSettings {
    Byte portIndex;   // 0 "COM1" .. 5 "COM6"
    Byte speedIndex;  // 0 115200, 1 57600, 2 38400, 3 19200, 4 9600
};
static_assert(sizeof(ComSettings) == 2);

// Block B: what the terminal's application starts with.
struct StartItem {
    Byte startItem;  // 0 form 1, 1 menu 1
};
static_assert(sizeof(StartItem) == 1);

// Block D holds ten of these.
struct MenuRecord {
    Byte compactLayout;
    Byte showTitle;
    std::array<Byte, 21> title;
    std::array<std::array<Byte, 21>, kMenuItemCount> itemText;
    Byte escTarget;
    std::array<Byte, kMenuItemCount> itemTarget;
    Byte saveTitle;
    Byte saveItem;
    Byte passDown;
    Byte itemCount;
    Byte simCursor;
    Byte simTop;
};
static_assert(sizeof(MenuRecord) == 250);
static_assert(offsetof(MenuRecord, title) == 2);
static_assert(offsetof(MenuRecord, itemText) == 23);
static_assert(offsetof(MenuRecord, escTarget) == 233);
static_assert(offsetof(MenuRecord, itemTarget) == 234);
static_assert(offsetof(MenuRecord, saveTitle) == 244);
static_assert(offsetof(MenuRecord, itemCount) == 247);
static_assert(offsetof(MenuRecord, simTop) == 249);

// Data types of a form line.
enum DataType : Byte {
    kTypeNone = 0,
    kTypeString = 1,
    kTypeInteger = 2,
    kTypeReal = 3,
    kTypeLetters = 4,
    kTypeFixedData = 5,
    kTypePrompt = 6,
    kTypeLookupReference = 7,
    kTypeContinuation = 8,
    kTypeBoolean = 9,
    kTypeCounter = 10,
};
constexpr int kDataTypeCount = 11;

constexpr int kPromptLimit = 15;  // bytes a prompt, title or menu option may hold
constexpr int kMaxFieldLength = 50;
// How much of a menu title or option the terminal shows, in the normal and the compact layout.
constexpr int kMenuTextWidth = 20;
constexpr int kCompactMenuTextWidth = 15;

// Block E holds ten of these. Per-line arrays hold lines 0 to 7.
struct FormRecord {
    using PerLine = std::array<Byte, kFormLineCount>;
    template <std::size_t N>
    using TextPerLine = std::array<std::array<Byte, N>, kFormLineCount>;

    Byte compactLayout;
    Byte escTarget;
    Byte nextTarget;
    Byte dateStamp;
    Byte timeStamp;
    Byte dataAction;
    Byte lookupFile;
    PerLine indexField;
    PerLine dataType;
    TextPerLine<21> prompt;
    PerLine inputSource;
    PerLine minLength;
    PerLine maxLength;
    PerLine fixedLengthOn;
    PerLine padMode;
    PerLine fixedLength;
    PerLine initialValueOn;
    TextPerLine<10> initialValue;
    PerLine prefixOn;
    TextPerLine<10> prefix;
    PerLine suffixOn;
    TextPerLine<10> suffix;
    PerLine partialOn;
    PerLine partialStart;
    PerLine partialLength;
    PerLine checkPrefixOn;
    TextPerLine<6> checkPrefix;
    PerLine lineFeedMode;
    PerLine reserved;
    Byte lastInputLine;
    Byte simLine;
};
static_assert(sizeof(FormRecord) == 601);
static_assert(offsetof(FormRecord, indexField) == 7);
static_assert(offsetof(FormRecord, dataType) == 15);
static_assert(offsetof(FormRecord, prompt) == 23);
static_assert(offsetof(FormRecord, inputSource) == 191);
static_assert(offsetof(FormRecord, minLength) == 199);
static_assert(offsetof(FormRecord, maxLength) == 207);
static_assert(offsetof(FormRecord, fixedLengthOn) == 215);
static_assert(offsetof(FormRecord, initialValueOn) == 239);
static_assert(offsetof(FormRecord, initialValue) == 247);
static_assert(offsetof(FormRecord, prefixOn) == 327);
static_assert(offsetof(FormRecord, prefix) == 335);
static_assert(offsetof(FormRecord, suffixOn) == 415);
static_assert(offsetof(FormRecord, suffix) == 423);
static_assert(offsetof(FormRecord, partialOn) == 503);
static_assert(offsetof(FormRecord, partialLength) == 519);
static_assert(offsetof(FormRecord, checkPrefix) == 535);
static_assert(offsetof(FormRecord, lineFeedMode) == 583);
static_assert(offsetof(FormRecord, reserved) == 591);
static_assert(offsetof(FormRecord, lastInputLine) == 599);
static_assert(offsetof(FormRecord, simLine) == 600);

// Block F holds three of these.
struct LookupRecord {
    Byte recordLength;
    Byte fieldCount;
    Byte indexField;  // 0 to 7: field 1 to 8
    std::array<Byte, kLookupFieldCount> fieldStart;
    std::array<Byte, kLookupFieldCount> fieldLength;
};
static_assert(sizeof(LookupRecord) == 19);
static_assert(offsetof(LookupRecord, fieldStart) == 3);
static_assert(offsetof(LookupRecord, fieldLength) == 11);

// Block G.
struct FieldSeparators {
    Byte separator1;
    Byte separator2;
};
static_assert(sizeof(FieldSeparators) == 2);

// Block H.
struct SystemSettings {
    Byte uploadPort;
    Byte downloadPort;
    Byte speed;
    Byte backlight;
    Byte reserved4;  // always 50 in a template this program makes
    Byte deleteData;
    Byte countPrompt;
    Byte reserved7;
    std::array<Byte, 6> protect;
    std::array<Byte, 6> protectSetting;
};
static_assert(sizeof(SystemSettings) == 20);
static_assert(offsetof(SystemSettings, protect) == 8);
static_assert(offsetof(SystemSettings, protectSetting) == 14);

// Block I: up to 10 bytes, not terminated when all 10 are used.
struct SecurityPassword {
    std::array<Byte, 10> password;
};
static_assert(sizeof(SecurityPassword) == 10);

constexpr Byte kExtraSettingsMarker = 0x40;  // '@'

// Block J.
struct ExtraSettings {
    Byte marker;
    Byte wedgeAppendNewline;
    std::array<Byte, kLookupCount> lookupSeparator;
    std::array<Byte, kLookupCount> lookupUploadable;
    std::array<Byte, kLookupCount> lookupNotFound;
    std::array<Byte, 3> reserved;
};
static_assert(sizeof(ExtraSettings) == 14);
static_assert(offsetof(ExtraSettings, lookupSeparator) == 2);
static_assert(offsetof(ExtraSettings, lookupUploadable) == 5);
static_assert(offsetof(ExtraSettings, lookupNotFound) == 8);

}  // namespace agk36
