// The decisions of the start-up page, the keyboard wedge dialog and the barcode page, without
// widgets: what they show for a template, how their edits answer typing, and what they store.
#include <gtest/gtest.h>

#include <cstring>

#include "editor/BarcodePageLogic.h"
#include "editor/ComSettingLogic.h"
#include "editor/KeyboardWedgeLogic.h"
#include "editor/NumberEdit.h"
#include "editor/StartupPageLogic.h"
#include "editor/TextLimit.h"

namespace agk36::editor {
namespace {

// Two readers with different answers for bad text: ReadUnsigned tells "no number" from 0 by
// returning no value, while ByteFromText has to yield a byte and gives 0 for both. A sign or a
// leading space makes the text no number.
TEST(SettingsNumbers, ReadsDigitsOnlyAndSaturates) {
    EXPECT_EQ(ReadUnsigned("0"), 0u);
    EXPECT_EQ(ReadUnsigned("0059"), 59u);
    EXPECT_FALSE(ReadUnsigned(""));
    EXPECT_FALSE(ReadUnsigned("12a"));
    EXPECT_FALSE(ReadUnsigned("-1"));
    EXPECT_FALSE(ReadUnsigned(" 1"));
    // Digits too many for the type must still give a value, or this dereference would be
    // undefined. Only "above 255" is asked, which is enough to tell that the number does not fit a
    // byte.
    EXPECT_GT(*ReadUnsigned("99999999999999999999999"), 255u);
    // Capped, not wrapped: 300 becomes 255, where ReadNumberEdit with kFixedLengthRule would keep
    // the low byte 44.
    EXPECT_EQ(ByteFromText("300"), 255);
    EXPECT_EQ(ByteFromText("99999999999999999999999"), 255);
    EXPECT_EQ(ByteFromText("abc"), 0);
    EXPECT_EQ(ByteFromText(""), 0);
    EXPECT_EQ(ByteFromText("254"), 254);
}

TEST(Cp936Text, CutNeverSplitsADoubleByteCharacter) {
    const std::string zhong = "\xD6\xD0";  // 中
    EXPECT_EQ(CutToByteLimit("12345678901", 10), "1234567890");
    // Nine digits and a two-byte character make 11 bytes. The limit of 10 falls between the two
    // bytes of the character, so both go and 9 bytes remain.
    EXPECT_EQ(CutToByteLimit("123456789" + zhong, 10), "123456789");
    // Here 8 + 2 bytes reach the limit exactly, so the character stays whole and only the x is
    // dropped.
    EXPECT_EQ(CutToByteLimit("12345678" + zhong + "x", 10), "12345678" + zhong);
    EXPECT_EQ(CutToByteLimit("abc", 10), "abc");
    // A lone lead byte at the end (a damaged text) never reaches beyond the text.
    EXPECT_EQ(CutToByteLimit("ab\xD6", 10), "ab");
}

// --- start-up page -------------------------------------------------------------------------

TEST(StartupPageLogic, FreshStart) {
    const Template t = ProgramStartTemplate();
    StartupPageLogic page(t);
    EXPECT_EQ(page.startItemSelection(), 0);
    EXPECT_EQ(page.separatorCount(), 1);
    EXPECT_EQ(page.separator(0), 44);
    EXPECT_EQ(StartupPageLogic::ValueText(page.separator(0)), "44");
    EXPECT_EQ(StartupPageLogic::SymbolText(page.separator(0)), ",");
    // Enabling follows the separator count: with a count of 1, position 0 takes input and position
    // 1 does not.
    EXPECT_TRUE(page.SeparatorEnabled(0));
    EXPECT_FALSE(page.SeparatorEnabled(1));
    EXPECT_EQ(StartupPageLogic::PasswordBytes(t.blocks.securityPassword), "");
    for (int i = 0; i < 6; ++i) {
        EXPECT_FALSE(page.Protected(i));
        EXPECT_FALSE(page.SettingProtected(i));
        EXPECT_EQ(page.SettingSelection(i), 0);
    }
}

// A SeparatorEcho says what the two edits must be changed to. A text that is set replaces the
// edit's content, and one without a value leaves that edit alone, so the edit being typed in is
// rewritten only when its text cannot stand.
TEST(StartupPageLogic, ValueAndSymbolEditsFollowEachOther) {
    const Template t = ProgramStartTemplate();
    StartupPageLogic page(t);

    // 59 is the code of the semicolon, so the symbol edit is given ";" while the value edit keeps
    // what was typed.
    SeparatorEcho echo = page.TypeValue(0, "59");
    EXPECT_EQ(echo.symbolText, ";");
    EXPECT_FALSE(echo.valueText);
    EXPECT_EQ(page.separator(0), 59);

    echo = page.TypeSymbol(0, std::string("|"));
    EXPECT_EQ(echo.valueText, "124");
    EXPECT_FALSE(echo.symbolText);
    EXPECT_EQ(page.separator(0), 124);

    // 256 is one more than a byte holds. It is neither capped to 255 nor wrapped to 0: the
    // separator stays at 124 and both edits are left alone.
    echo = page.TypeValue(0, "256");  // too large: nothing changes
    EXPECT_FALSE(echo.valueText);
    EXPECT_FALSE(echo.symbolText);
    EXPECT_EQ(page.separator(0), 124);

    echo = page.TypeValue(0, "");  // still typing: nothing changes
    EXPECT_FALSE(echo.valueText || echo.symbolText);
    EXPECT_EQ(page.separator(0), 124);

    // Unlike the empty text above, letters are replaced at once: the value edit gets "0", the byte
    // becomes 0, and the symbol edit is emptied because 0 has no symbol to show.
    echo = page.TypeValue(0, "ab");  // letters turn into 0, which counts as typed
    EXPECT_EQ(echo.valueText, "0");
    EXPECT_EQ(echo.symbolText, "");
    EXPECT_EQ(page.separator(0), 0);

    // The count is still 1 here, yet the second separator takes the value: typing does not look at
    // the count, which matters only when Apply stores the bytes.
    echo = page.TypeValue(1, "9");  // a tab: no symbol to show
    EXPECT_EQ(echo.symbolText, "");
    EXPECT_EQ(page.separator(1), 9);

    echo = page.TypeSymbol(1, std::string("xy"));  // only the first character stays
    EXPECT_EQ(echo.symbolText, "x");
    EXPECT_EQ(echo.valueText, "120");
    EXPECT_EQ(page.separator(1), 'x');

    // Emptying the symbol edit stores 0 and shows "0" as the value, while emptying the value edit
    // keeps the old byte. The two edits differ in this on purpose of the test, so keep both paths
    // apart.
    echo = page.TypeSymbol(1, std::string(""));
    EXPECT_EQ(echo.valueText, "0");
    EXPECT_EQ(page.separator(1), 0);
}

// A separator is one byte, so a two-byte character cannot be one, and taking only its first byte
// would store half a character. The third text has no value, as EncodeCp936 returns for a text the
// code page lacks, and is refused in the same way.
TEST(StartupPageLogic, DoubleByteSymbolIsRefusedNotHalved) {
    const Template t = ProgramStartTemplate();
    StartupPageLogic page(t);
    for (const std::optional<std::string>& typed :
         {std::optional<std::string>("\xD6\xD0"), std::optional<std::string>("\xD6\xD0x"),
          std::optional<std::string>()}) {
        // The same page serves the whole loop. Each refusal must leave the separator at 44, or the
        // next round would not get "," back.
        const SeparatorEcho echo = page.TypeSymbol(0, typed);
        EXPECT_TRUE(echo.refused);
        EXPECT_EQ(echo.symbolText, ",");  // back to what it was
        // The value edit needs no change, since it still shows the number of the separator that
        // was kept.
        EXPECT_FALSE(echo.valueText);
        EXPECT_EQ(page.separator(0), ',');
    }
    // A refusal leaves no lasting state: the next ordinary symbol is taken.
    EXPECT_FALSE(page.TypeSymbol(0, std::string(";")).refused);
}

// The chosen count is not stored as a number. Apply turns it into zero bytes, and a page opened
// later works the count out from the bytes again, which is why the last case chooses 1 and reopens
// with 0.
TEST(StartupPageLogic, SeparatorCountDecidesWhatIsStored) {
    struct Case {
        Byte separator1, separator2;
        int chosenCount;
        Byte stored1, stored2;
        int countOnReopen;
    };
    const Case cases[] = {
        {44, 59, 0, 0, 0, 0},   // "无": both zero, whatever the edits hold
        {44, 59, 1, 44, 0, 1},  // one: the second becomes zero
        {44, 59, 2, 44, 59, 2},
        {0, 0, 1, 0, 0, 0},  // one separator of value 0 is none
    };
    for (const Case& c : cases) {
        Template t = ProgramStartTemplate();
        t.blocks.fieldSeparators = {c.separator1, c.separator2};
        StartupPageLogic page(t);
        page.ChooseSeparatorCount(c.chosenCount);
        // The second argument is the password text; without a value the password is left as it is,
        // so this test changes separators only.
        page.Apply(t, std::nullopt);
        EXPECT_EQ(t.blocks.fieldSeparators.separator1, c.stored1);
        EXPECT_EQ(t.blocks.fieldSeparators.separator2, c.stored2);
        // A new page is built from the stored template, so the count comes from the stored bytes
        // and not from the choice made above.
        EXPECT_EQ(StartupPageLogic(t).separatorCount(), c.countOnReopen);
    }
}

TEST(StartupPageLogic, PasswordIsCutToTenBytesWithoutTerminator) {
    Template t = ProgramStartTemplate();
    // Eleven digits go in and ten are kept. They fill the whole field, which leaves no room for a
    // terminator, so a reader has to stop at ten bytes by itself.
    StartupPageLogic(t).Apply(t, std::string("12345678901"));
    EXPECT_EQ(std::memcmp(t.blocks.securityPassword.password.data(), "1234567890", 10), 0);

    // Shorter: terminated, the bytes after the terminator keep what they held.
    StartupPageLogic(t).Apply(t, std::string("abc"));
    // The literal is split after \0 because an octal escape takes up to three digits: written in
    // one piece, \056 would be read as a single character. memcmp is used because the expected
    // bytes contain a zero, where a string comparison would stop.
    EXPECT_EQ(std::memcmp(t.blocks.securityPassword.password.data(),
                          "abc\0"
                          "567890",
                          10),
              0);
    EXPECT_EQ(StartupPageLogic::PasswordBytes(t.blocks.securityPassword), "abc");

    // A double-byte character that would straddle the limit is left out entirely.
    StartupPageLogic(t).Apply(t, std::string("123456789\xD6\xD0"));
    // Nine digits are left after the cut. The tenth byte still held "0" from the first password,
    // so the result is nine characters long only because a terminator is written over it.
    EXPECT_EQ(StartupPageLogic::PasswordBytes(t.blocks.securityPassword), "123456789");

    // Untouched: the record stays, even bytes that are no text.
    t.blocks.securityPassword.password = {0xD6, 0xFF, 1, 2, 3, 4, 5, 6, 7, 0xD6};
    // Apply writes into the same template, so the bytes are copied first to have something to
    // compare with.
    const auto before = t.blocks.securityPassword.password;
    StartupPageLogic(t).Apply(t, std::nullopt);
    EXPECT_EQ(t.blocks.securityPassword.password, before);
}

// EchoPassword returns the text the edit must be changed to, or no value when the typed text can
// stay. Two things force a change: more than ten bytes, or a character that was left out.
TEST(StartupPageLogic, WhatThePasswordEditShowsAfterTyping) {
    const std::string zhong = "\xD6\xD0";  // 中
    struct Case {
        std::string bytes;  // the typed text without the characters code page 936 lacks
        bool complete;      // whether there were none
        // An empty text and no value differ here: in the last case the one typed character was
        // dropped, so the edit must be emptied, not left alone.
        std::optional<std::string> shown;
    } cases[] = {
        {"abc", true, std::nullopt},  // stays as typed
        {"abcdefghij", true, std::nullopt},
        {"abcdefghijk", true, "abcdefghij"},
        {"123456789" + zhong, true, "123456789"},  // never half a character
        {"abc", false, "abc"},  // a character the code page lacks was left out: shown so
        {"", false, ""},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(StartupPageLogic::EchoPassword(c.bytes, c.complete), c.shown) << c.bytes;
    }
}

TEST(StartupPageLogic, ProtectionFlagsAndSystemSettings) {
    Template t = ProgramStartTemplate();
    StartupPageLogic page(t);
    // Clicks and choices are collected in the page and checked in the template after Apply. The
    // two rows of flags are separate arrays: position 2 of protectSetting leaves position 2 of
    // protect at 0.
    page.ToggleProtected(0);
    page.ToggleProtected(5);
    page.ToggleSettingProtected(2);
    page.ChooseSetting(kUploadPort, 3);
    page.ChooseSetting(kSpeed, 4);
    page.ChooseSetting(kCountPrompt, 1);
    // The upload port above takes 3 but the download port does not: the limit belongs to the
    // setting, not to ChooseSetting as a whole. The ignored choice leaves the stored 0.
    page.ChooseSetting(kDownloadPort, 3);  // beyond its three entries: ignored
    page.ChooseStartItem(1);
    page.Apply(t, std::nullopt);
    const SystemSettings& s = t.blocks.systemSettings;
    EXPECT_EQ(t.blocks.startItem.startItem, 1);
    EXPECT_EQ(s.protect, (std::array<Byte, 6>{1, 0, 0, 0, 0, 1}));
    EXPECT_EQ(s.protectSetting, (std::array<Byte, 6>{0, 0, 1, 0, 0, 0}));
    EXPECT_EQ(s.uploadPort, 3);
    EXPECT_EQ(s.downloadPort, 0);
    EXPECT_EQ(s.speed, 4);
    EXPECT_EQ(s.countPrompt, 1);
    EXPECT_EQ(s.reserved4, 50);  // never shown, never changed
}

TEST(StartupPageLogic, DamagedValuesShowSafelyAndStayUnlessChosen) {
    Template t = ProgramStartTemplate();
    t.blocks.startItem.startItem = 7;
    t.blocks.systemSettings.uploadPort = 4;
    t.blocks.systemSettings.downloadPort = 200;
    t.blocks.systemSettings.speed = 5;
    t.blocks.systemSettings.backlight = 2;
    t.blocks.systemSettings.protect[1] = 5;
    // Neither byte is zero, so the page counts two separators and Apply does not clear the second.
    // 0x07 is a control character and 0x81 a lead byte, so neither has a symbol, but the number is
    // still shown.
    t.blocks.fieldSeparators = {0x07, 0x81};
    StartupPageLogic page(t);
    // A selection of -1 means no entry is marked. Showing entry 0 instead would make a damaged
    // value look like a valid choice.
    EXPECT_EQ(page.startItemSelection(), -1);
    EXPECT_EQ(page.SettingSelection(kUploadPort), -1);
    EXPECT_EQ(page.SettingSelection(kDownloadPort), -1);
    EXPECT_EQ(page.SettingSelection(kSpeed), -1);
    EXPECT_EQ(page.SettingSelection(kBacklight), -1);
    EXPECT_TRUE(page.Protected(1));
    EXPECT_EQ(StartupPageLogic::SymbolText(page.separator(0)), "");
    EXPECT_EQ(StartupPageLogic::SymbolText(page.separator(1)), "");  // half a character
    EXPECT_EQ(StartupPageLogic::ValueText(page.separator(1)), "129");

    Template stored = t;
    page.Apply(stored, std::nullopt);
    // The whole blocks are compared, so correcting even one damaged byte at OK would fail here.
    // Opening the page and pressing OK must not alter what the user did not touch.
    EXPECT_EQ(std::memcmp(&stored.blocks, &t.blocks, sizeof t.blocks), 0);

    page.ChooseSetting(kSpeed, 2);
    page.ToggleProtected(1);  // a flag that is not 0 counts as set: a click clears it
    // The same page is applied a second time: the speed goes from 5 to 2 and the flag from 5 to 0,
    // while the download port, not chosen, keeps 200.
    page.Apply(stored, std::nullopt);
    EXPECT_EQ(stored.blocks.systemSettings.speed, 2);
    EXPECT_EQ(stored.blocks.systemSettings.protect[1], 0);
    EXPECT_EQ(stored.blocks.systemSettings.downloadPort, 200);
}

// --- keyboard wedge ------------------------------------------------------------------------

TEST(KeyboardWedgeLogic, ProgramStartShowsDefaultsAndOkSetsDetectBit) {
    Template t = ProgramStartTemplate();
    KeyboardWedgeLogic wedge(t);
    EXPECT_EQ(wedge.keyboardTypeSelection(), 0);
    EXPECT_EQ(wedge.charDelayText(), "0");
    EXPECT_EQ(wedge.timeoutText(), "0");
    EXPECT_TRUE(wedge.appendNewline());
    EXPECT_EQ(wedge.capsLock(), kCapsDetect);
    wedge.Apply(t, wedge.charDelayText(), wedge.timeoutText());
    // 0x80 is the flag bit for detection. The dialog showed detection, so OK writes that bit even
    // though no button was clicked.
    EXPECT_EQ(t.blocks.barcodeSettings.bytes[4], 0x80);
}

// Typing and storing follow different rules: the edit corrects only what is no number and lets 300
// stand, and the limit is applied when OK stores it, as 255.
TEST(KeyboardWedgeLogic, NumbersAreLimitedAtOk) {
    EXPECT_EQ(KeyboardWedgeLogic::EchoNumberEdit("abc"), "0");
    EXPECT_EQ(KeyboardWedgeLogic::EchoNumberEdit("3x"), "0");
    EXPECT_FALSE(KeyboardWedgeLogic::EchoNumberEdit(""));
    EXPECT_FALSE(KeyboardWedgeLogic::EchoNumberEdit("300"));

    Template t = ProgramStartTemplate();
    // The texts are handed over at OK, so the logic object keeps no copy of what is typed. An
    // empty edit is stored as 0.
    KeyboardWedgeLogic(t).Apply(t, "300", "");
    EXPECT_EQ(t.blocks.barcodeSettings.Get(barcode::wedgeCharDelay), 255);
    EXPECT_EQ(t.blocks.barcodeSettings.Get(barcode::wedgeTimeout), 0);
    KeyboardWedgeLogic(t).Apply(t, "12", "254");
    EXPECT_EQ(t.blocks.barcodeSettings.Get(barcode::wedgeCharDelay), 12);
    EXPECT_EQ(t.blocks.barcodeSettings.Get(barcode::wedgeTimeout), 254);
}

// Only the top three bits belong to the Caps Lock choice: 0x80 detect, 0x40 upper case, 0x20
// default. The low five must come back unchanged. For example 0x5F with the default chosen keeps
// 0x1F and adds 0x20, giving 0x3F; 0x99 with upper case chosen keeps 0x19 and adds 0x40, giving
// 0x59.
TEST(KeyboardWedgeLogic, HiddenBitsGoBackAsTheyCame) {
    struct Case {
        Byte flags;
        CapsLockState shown;
        // No value means that no button is clicked before OK. The stored byte may change even
        // then, since OK leaves exactly one of the three Caps Lock bits set: 0x66 loses 0x20, and
        // 0x1F gains 0x80.
        std::optional<CapsLockState> chosen;
        Byte stored;
    };
    const Case cases[] = {
        {0x5F, kCapsAlwaysUpper, std::nullopt, 0x5F},  // bits 1-2 and 3-4 are 3, bit 0 set
        {0x26, kCapsDefault, std::nullopt, 0x26},
        {0x66, kCapsAlwaysUpper, std::nullopt, 0x46},  // two Caps Lock bits: 408 wins
        {0x1F, kCapsDetect, std::nullopt, 0x9F},       // none: "自动检测"
        {0x5F, kCapsAlwaysUpper, kCapsDefault, 0x3F},
        {0x99, kCapsDetect, kCapsAlwaysUpper, 0x59},
    };
    for (const Case& c : cases) {
        Template t = ProgramStartTemplate();
        t.blocks.barcodeSettings.Set(barcode::wedgeFlags, c.flags);
        KeyboardWedgeLogic wedge(t);
        EXPECT_EQ(wedge.capsLock(), c.shown) << int(c.flags);
        if (c.chosen) {
            wedge.ChooseCapsLock(*c.chosen);
        }
        wedge.Apply(t, "0", "0");
        EXPECT_EQ(t.blocks.barcodeSettings.Get(barcode::wedgeFlags), c.stored) << int(c.flags);
    }
}

TEST(KeyboardWedgeLogic, WritesOnlyItsOwnBytes) {
    Template t = ProgramStartTemplate();
    for (std::size_t i = 0; i < 24; ++i) {
        // The pattern runs from 53 to 214 in steps of 7, so the 24 bytes all differ and a byte
        // written to the wrong place shows up.
        t.blocks.barcodeSettings.bytes[i] = static_cast<Byte>(0x35 + 7 * i);
    }
    t.blocks.barcodeSettings.Set(barcode::wedgeKeyboardType, 40);  // beyond the 28 types
    // Copied after the damaged keyboard type was set, so the 40 is part of what the bytes are
    // compared with.
    const Template before = t;
    KeyboardWedgeLogic wedge(t);
    EXPECT_EQ(wedge.keyboardTypeSelection(), -1);
    wedge.SetAppendNewline(false);
    wedge.Apply(t, "7", "8");
    for (std::size_t i = 0; i < 24; ++i) {
        // Bytes 4, 8 and 23 are the ones OK may write when no keyboard type is chosen.
        if (i != 4 && i != 8 && i != 23) {
            EXPECT_EQ(t.blocks.barcodeSettings.bytes[i], before.blocks.barcodeSettings.bytes[i])
                << "byte " << i;
        }
    }
    // This byte lies in the extra settings, a record shared with the lookup page. That page leaves
    // this byte alone and the dialog leaves the lookup bytes alone, so neither undoes what the
    // other stored.
    EXPECT_EQ(t.blocks.extraSettings.wedgeAppendNewline, 0);
    EXPECT_EQ(std::memcmp(t.blocks.extraSettings.lookupSeparator.data(),
                          before.blocks.extraSettings.lookupSeparator.data(), 12),
              0);

    KeyboardWedgeLogic chosen(t);
    // 27 is the last of the 28 types, counted from 0. Only an explicit choice like this replaces
    // the damaged 40.
    chosen.ChooseKeyboardType(27);
    chosen.Apply(t, "7", "8");
    EXPECT_EQ(t.blocks.barcodeSettings.Get(barcode::wedgeKeyboardType), 27);
}

// --- port settings -------------------------------------------------------------------------

TEST(ComSettingLogic, EachPortShowsTheDeviceItStandsFor) {
    // The source of the current device decides. A device from the environment or given by name is
    // fixed and shown as it is, whatever the dialog has assigned. Otherwise the dialog's own
    // assignment is shown, and the default device when that is empty, even if the current device
    // still names the old assignment.
    struct Case {
        PortDevice current;
        QString assigned;  // in the dialog so far
        bool assignable;
        QString shown;
    } cases[] = {
        {{"/dev/pts/9", PortDeviceSource::kEnvironment}, "/dev/ttyUSB0", false, "/dev/pts/9"},
        {{"COM3", PortDeviceSource::kName}, "/dev/ttyUSB0", false, "COM3"},
        {{"/dev/ttyUSB1", PortDeviceSource::kAssigned}, "/dev/ttyUSB0", true, "/dev/ttyUSB0"},
        {{"/dev/ttyUSB1", PortDeviceSource::kAssigned}, "", true, "/dev/ttyS2"},  // removed
        {{"/dev/ttyS2", PortDeviceSource::kDefault}, "", true, "/dev/ttyS2"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(DeviceAssignable(c.current.source), c.assignable)
            << c.current.device.toStdString();
        EXPECT_EQ(ShownDevice(c.current, c.assigned, "/dev/ttyS2"), c.shown)
            << c.current.device.toStdString();
    }
    EXPECT_EQ(PortEntryText("COM3", "/dev/ttyUSB0"), QStringLiteral("COM3  (/dev/ttyUSB0)"));
    // When the device has the same name as the port, the name is not repeated in brackets.
    EXPECT_EQ(PortEntryText("COM3", "COM3"), QStringLiteral("COM3"));
}

TEST(ComSettingLogic, DamagedIndexesShowTheLinksEntryAndStayUnlessChosen) {
    ComSettingsChoice choice(ComSettings{9, 200});
    EXPECT_EQ(choice.portSelection(), 0);
    EXPECT_EQ(choice.speedSelection(), 0);
    // Starts from zeros, so the 9 and 200 found below can only have come from the choice, which
    // keeps the raw indexes beside the entry 0 it shows.
    ComSettings stored{};
    choice.Store(stored);
    EXPECT_EQ(stored.portIndex, 9);
    EXPECT_EQ(stored.speedIndex, 200);
    // Positions count from 0, so kPortCount is the first one past the list. The refused choice
    // keeps the damaged 9, while the valid speed replaces the 200.
    choice.ChoosePort(kPortCount);  // beyond the list: nothing
    choice.ChooseSpeed(1);
    choice.Store(stored);
    EXPECT_EQ(stored.portIndex, 9);
    EXPECT_EQ(stored.speedIndex, 1);
}

// --- barcode page --------------------------------------------------------------------------

TEST(BarcodePageLogic, FreshStart) {
    const Template t = ProgramStartTemplate();
    BarcodePageLogic page(t.blocks.barcodeSettings);
    EXPECT_EQ(page.scanModeSelection(), 6);  // "Laser"
    EXPECT_EQ(page.repeatSelection(), 0);
    EXPECT_EQ(page.timeoutText(), "3");
    // Collecting the ids of all ticked rows checks both directions at once: a missing tick and an
    // unexpected one each change the list.
    std::vector<int> ticked;
    const auto& rows = BarcodePageRows();
    for (std::size_t i = 0; i < rows.size(); ++i) {
        if (page.checked(i)) {
            ticked.push_back(rows[i].checkId);
        }
    }
    EXPECT_EQ(ticked, (std::vector<int>{101, 104, 105, 107, 110, 111, 113, 116, 119}));
}

TEST(BarcodePageLogic, EachParameterButtonOpensItsOwnDialog) {
    // The thirteen dialogs, once each, in the order of the page's buttons; each button is the
    // one beside its check box.
    std::vector<const SymbologyDialogSpec*> opened;
    for (const BarcodePageRow& row : BarcodePageRows()) {
        // A row has both a button and a dialog or neither; a button id of 0 stands for no button.
        EXPECT_EQ(row.buttonId != 0, row.dialog != nullptr) << row.checkId;
        if (row.dialog != nullptr) {
            EXPECT_EQ(row.buttonId, row.checkId + 100) << row.checkId;
            opened.push_back(row.dialog);
        }
    }
    std::vector<const SymbologyDialogSpec*> all;
    for (const SymbologyDialogSpec& spec : SymbologyDialogs()) {
        all.push_back(&spec);
    }
    // Pointers are compared, so each row must refer to the very entry in the dialog list, not to a
    // copy with equal content, and in the same order.
    EXPECT_EQ(opened, all);
    EXPECT_EQ(BarcodePageRows()[0].dialog, FindSymbologyDialog("Code39Dlg"));
}

TEST(BarcodePageLogic, StoreTouchesOnlyThePagesBits) {
    Template t = ProgramStartTemplate();
    BarcodePageLogic page(t.blocks.barcodeSettings);
    page.SetChecked(0, false);  // Code 39
    const auto before = t.blocks.barcodeSettings.bytes;
    // The page's own timeout text is passed back, so the timeout is stored with the value it had
    // and the check box is the only change.
    page.Store(t.blocks.barcodeSettings, page.timeoutText());
    auto expected = before;
    // Row 0 is the top bit of byte 0; the mask clears it and keeps the other seven bits.
    expected[0] &= 0x7F;
    EXPECT_EQ(t.blocks.barcodeSettings.bytes, expected);
}

TEST(BarcodePageLogic, DialogBitsWrittenMeanwhileSurviveTheStoreStep) {
    Template t = ProgramStartTemplate();
    for (std::size_t i = 0; i < 24; ++i) {
        t.blocks.barcodeSettings.bytes[i] = static_cast<Byte>(0x5A ^ (11 * i));
    }
    t.blocks.barcodeSettings.Set(barcode::scanMode, 3);
    // The page is built before the template changes below. Store therefore has to merge its own
    // bits into the bytes as they are at that moment; writing back whole bytes read here would
    // undo the dialog's change.
    BarcodePageLogic page(t.blocks.barcodeSettings);
    // A parameter dialog writes at its own OK while the page is open.
    t.blocks.barcodeSettings.Set(barcode::telepenFormat, 1);
    t.blocks.barcodeSettings.bytes[2] ^= 0x09;  // and the reserved bits 0 and 3 differ too
    const auto before = t.blocks.barcodeSettings.bytes;
    for (std::size_t i = 0; i < BarcodePageRows().size(); ++i) {
        // Every check box is turned over, so each bit behind one is written with a new value and a
        // bit in the wrong place would show.
        page.SetChecked(i, !page.checked(i));
    }
    page.ChooseRepeat(3);
    page.ChooseScanMode(8);
    page.Store(t.blocks.barcodeSettings, "9");
    const BarcodeSettings& b = t.blocks.barcodeSettings;
    EXPECT_EQ(b.Get(barcode::telepenFormat), 1);
    // In the bytes the page shares with others, the masks pick the bits it must not touch: 0x0B in
    // byte 2, 0xE3 in byte 11 and the low four in byte 20.
    EXPECT_EQ(b.bytes[2] & 0x0B, before[2] & 0x0B);
    EXPECT_EQ(b.bytes[11] & 0xE3, before[11] & 0xE3);
    EXPECT_EQ(b.bytes[20] & 0x0F, before[20] & 0x0F);
    EXPECT_EQ(b.Get(barcode::scanMode), 8);
    EXPECT_EQ(b.Get(barcode::repeatCount), 3);
    EXPECT_EQ(b.Get(barcode::scanTimeout), 9);
    // Left out are bytes 2, 11 and 20, checked by mask above, and bytes 0, 1 and 21, which the
    // page may change.
    for (std::size_t i : {3, 4, 5, 6, 7, 8, 9, 10, 12, 13, 14, 15, 16, 17, 18, 19, 22, 23}) {
        EXPECT_EQ(b.bytes[i], before[i]) << "byte " << i;
    }
}

TEST(BarcodePageLogic, TimeoutField) {
    EXPECT_EQ(BarcodePageLogic::EchoTimeout("a"), "0");
    EXPECT_FALSE(BarcodePageLogic::EchoTimeout(""));
    EXPECT_FALSE(BarcodePageLogic::EchoTimeout("12"));
    // The edit accepts any number while typing, and Store limits it: 300 becomes 255, and an empty
    // edit becomes 0.
    const struct {
        const char* text;
        int stored;
    } cases[] = {{"", 0}, {"0", 0}, {"45", 45}, {"255", 255}, {"300", 255}};
    for (const auto& c : cases) {
        Template t = ProgramStartTemplate();
        BarcodePageLogic page(t.blocks.barcodeSettings);
        page.Store(t.blocks.barcodeSettings, c.text);
        EXPECT_EQ(t.blocks.barcodeSettings.Get(barcode::scanTimeout), c.stored) << c.text;
    }
}

TEST(BarcodePageLogic, DamagedScanModeShowsNoEntryAndStaysUnlessChosen) {
    // The entries run from 0 to 8, so 9 is the first mode without one.
    for (unsigned mode : {9u, 15u}) {
        Template t = ProgramStartTemplate();
        t.blocks.barcodeSettings.Set(barcode::scanMode, mode);
        BarcodePageLogic page(t.blocks.barcodeSettings);
        EXPECT_EQ(page.scanModeSelection(), -1);
        page.Store(t.blocks.barcodeSettings, page.timeoutText());
        // The timeout is stored in this step, but the mode without an entry must not be replaced
        // by the -1 shown or by a default.
        EXPECT_EQ(t.blocks.barcodeSettings.Get(barcode::scanMode), mode);
        page.ChooseScanMode(1);
        page.Store(t.blocks.barcodeSettings, page.timeoutText());
        EXPECT_EQ(t.blocks.barcodeSettings.Get(barcode::scanMode), 1);
    }
}

}  // namespace
}  // namespace agk36::editor
