// The editor's page logic without widgets: cutting texts by code page 936 bytes and converting
// them, the number rules, flag clicks and list choices, the forms page's enabling table and OK
// steps, the menus page's working copy, the lookup page's separator form and its writing back,
// and the advanced dialog's corrections.
#include <gtest/gtest.h>

#include <cstring>
#include <limits>

#include "editor/AdvancedRules.h"
#include "editor/ControlRules.h"
#include "editor/Cp936Text.h"
#include "editor/FormsPageRules.h"
#include "editor/LookupPageRules.h"
#include "editor/MenusPageRules.h"
#include "editor/TextLimit.h"
#include "template/FieldText.h"

using namespace agk36;
using namespace agk36::editor;

namespace {

const std::string kZhong = "\xd6\xd0";  // 中, two bytes in code page 936

std::string Repeat(const std::string& s, int n) {
    std::string out;
    for (int i = 0; i < n; ++i) {
        out += s;
    }
    return out;
}

}  // namespace

TEST(TextLimit, CutsAfterTheLimitButNeverInsideACharacter) {
    struct Case {
        std::string text;
        std::size_t limit;
        std::string kept;
    } cases[] = {
        {"abcdefghijklmnop", 15, "abcdefghijklmno"},             // a 16th byte goes
        {Repeat(kZhong, 8), 15, Repeat(kZhong, 7)},              // eight characters keep seven
        {"a" + Repeat(kZhong, 7), 15, "a" + Repeat(kZhong, 7)},  // exactly 15 bytes stay
        {"abcd" + Repeat(kZhong, 3), 9, "abcd" + Repeat(kZhong, 2)},
        {"abcdefg", 6, "abcdef"},
        {"", 15, ""},
        {"abc", 15, "abc"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(CutToByteLimit(c.text, c.limit), c.kept) << c.text << " / " << c.limit;
    }
}

TEST(NumberEdit, EachRuleForTextsNumbersAndLimits) {
    struct Case {
        std::string text;
        NumberRule rule;
        std::optional<Byte> value;
        std::optional<std::string> putBack;
        bool outOfRange;
    } cases[] = {
        {"", kLengthRule, 0, std::nullopt, false},  // an empty edit stores 0 and stays empty
        {"abc", kLengthRule, 0, "0", false},        // letters become "0"
        {"12x", kLengthRule, 0, "0", false},
        {"50", kLengthRule, 50, std::nullopt, false},
        {"51", kLengthRule, std::nullopt, std::nullopt, true},  // not taken, the text stays
        {"250", kLookupNumberRule, 250, std::nullopt, false},
        {"251", kLookupNumberRule, std::nullopt, std::nullopt, true},
        {"99999999999999999999999", kLookupNumberRule, std::nullopt, std::nullopt, true},
        {"255", kSeparatorRule, 255, std::nullopt, false},
        {"300", kSeparatorRule, std::nullopt, std::nullopt, true},
        {"300", kFixedLengthRule, 44, std::nullopt, true},  // no limit: the low 8 bits, marked
        {"255", kFixedLengthRule, 255, std::nullopt, false},
        {"abc", kFixedLengthRule, 1, "1", false},
        {"abc", kPartialStartRule, 1, "1", false},
        {"abc", kPartialLengthRule, 0, "0", false},
        {"-5", kPartialLengthRule, 0, "0", false},
    };
    for (const Case& c : cases) {
        const NumberEditResult r = ReadNumberEdit(c.text, c.rule);
        EXPECT_EQ(r.value, c.value) << c.text;
        EXPECT_EQ(r.text, c.putBack) << c.text;
        EXPECT_EQ(r.outOfRange, c.outOfRange) << c.text;
    }
}

TEST(NumberEdit, OneReaderSaturatesTheValueButKeepsTheLowByteExact) {
    constexpr unsigned long kMax = std::numeric_limits<unsigned long>::max();
    struct Case {
        const char* text;
        std::optional<unsigned long> value;
        Byte lowByte;
    } cases[] = {
        {"0", 0, 0},
        {"0059", 59, 59},
        {"300", 300, 44},
        {"18446744073709551872", kMax, 0},  // 2^64 + 256: saturated, yet a multiple of 256
        {"99999999999999999999999", kMax, 255},
        {"", std::nullopt, 0},
        {"12a", std::nullopt, 0},
        {"-1", std::nullopt, 0},
        {" 1", std::nullopt, 0},
    };
    for (const Case& c : cases) {
        const std::optional<DecimalNumber> n = ReadDecimal(c.text);
        ASSERT_EQ(n.has_value(), c.value.has_value()) << c.text;
        if (n) {
            EXPECT_EQ(n->value, *c.value) << c.text;
            EXPECT_EQ(n->lowByte, c.lowByte) << c.text;
        }
    }
    // The edits without a limit store the number's own low byte, however long it is typed.
    EXPECT_EQ(ReadNumberEdit("18446744073709551872", kFixedLengthRule).value, Byte{0});
    // The settings edits: "0" only in place of what is neither empty nor a number.
    EXPECT_EQ(EchoNumberText("x1"), std::optional<std::string>("0"));
    EXPECT_EQ(EchoNumberText("18446744073709551872"), std::nullopt);
    EXPECT_EQ(EchoNumberText(""), std::nullopt);
}

TEST(Cp936Text, OneEncoderForEveryEdit) {
    const QString zhongA = QString::fromUtf8("\u4e2da");             // 中a
    const QString lacking = QString::fromUtf8("a\U0001F600\u4e2d");  // a, an emoji, 中
    EXPECT_EQ(EncodeCp936(zhongA), std::optional<std::string>(kZhong + "a"));
    EXPECT_EQ(EncodeCp936(lacking), std::nullopt);
    EXPECT_EQ(ToCp936(lacking), "a?" + kZhong);  // as the record will hold it
    EXPECT_EQ(ToCp936Dropping(lacking), "a" + kZhong);
    EXPECT_EQ(FromCp936(kZhong + "a"), zhongA);
    // A lead byte without its second byte at the end of a damaged text is left out.
    EXPECT_EQ(FromCp936("ab\xd6"), QStringLiteral("ab"));
    // Bytes the code page does not define read as U+FFFD; a lead byte before a byte that cannot
    // be its second does not swallow it.
    EXPECT_EQ(FromCp936("\x80\xff"), QString(2, QChar::ReplacementCharacter));
    EXPECT_EQ(FromCp936("\xd6"
                        "1"),
              QString(QChar::ReplacementCharacter) + u'1');
    // The euro sign is no GB character: it is refused, as the lookup data check refuses it.
    EXPECT_EQ(EncodeCp936(QString::fromUtf8("\u20ac")), std::nullopt);
}

TEST(ControlRules, FlagClicksAndListChoices) {
    struct FlagCase {
        Byte before, after;
    } flags[] = {{0, 1}, {1, 0}, {5, 0}, {255, 0}};  // a file may hold any byte: not 0 is set
    for (const FlagCase& c : flags) {
        Byte flag = c.before;
        EXPECT_EQ(FlipFlag(flag), c.after != 0) << int(c.before);
        EXPECT_EQ(flag, c.after) << int(c.before);
    }

    struct ChoiceCase {
        int position;
        Byte stored;
    } choices[] = {{-1, 7}, {0, 0}, {20, 20}};  // no entry stores nothing
    for (const ChoiceCase& c : choices) {
        Byte code = 7;
        ChooseCode(code, c.position);
        EXPECT_EQ(code, c.stored) << c.position;
    }

    struct RecordCase {
        int position;
        bool changes;
        int shown;
    } records[] = {{-1, false, 2}, {2, false, 2}, {0, true, 0}, {9, true, 9}};
    for (const RecordCase& c : records) {
        int shown = 2;
        EXPECT_EQ(ChooseRecord(shown, c.position), c.changes) << c.position;
        EXPECT_EQ(shown, c.shown) << c.position;
    }
}

TEST(MenusPageRules, TheTitleTakesInputOnlyWhileShown) {
    for (const auto& [showTitle, editable] :
         {std::pair<Byte, bool>{0, false}, {1, true}, {7, true}}) {
        MenuRecord m = ProgramStartTemplate().blocks.menus[0];
        m.showTitle = showTitle;
        EXPECT_EQ(TitleEditable(m), editable) << int(showTitle);
    }
    EXPECT_EQ(kMenuTextLimit, 15u);
}

TEST(MenusPageRules, ApplyWritesAllTenMenusAndNothingElse) {
    Template t = ProgramStartTemplate();
    const Template before = t;
    MenusWorkingCopy copy = MenusWorkingCopy::From(t);
    EXPECT_EQ(std::memcmp(&copy.menus, &t.blocks.menus, sizeof copy.menus), 0);
    SetFieldText(copy.menus[9].itemText[9], "Last");
    copy.menus[0].simCursor = 3;  // bytes the page does not show go back as the copy has them
    copy.menus[4].itemCount = 200;
    copy.menus[2].escTarget = 20;
    copy.Apply(t);
    EXPECT_EQ(std::memcmp(&t.blocks.menus, &copy.menus, sizeof copy.menus), 0);
    EXPECT_FALSE(t.templateModified);
    t.blocks.menus = before.blocks.menus;
    EXPECT_EQ(std::memcmp(&t.blocks, &before.blocks, sizeof t.blocks), 0);
}

TEST(FormsPageRules, BooleanMaximumIsAlwaysOneAndShownSo) {
    const NumberEditResult r = ReadMaxLength("50", kTypeBoolean);
    EXPECT_EQ(r.value, Byte{1});
    EXPECT_EQ(r.text, std::optional<std::string>("1"));
    EXPECT_EQ(ReadMaxLength("50", kTypeString).value, Byte{50});
    // A number the Boolean line would not take either is still refused, not turned into 1.
    EXPECT_TRUE(ReadMaxLength("51", kTypeBoolean).outOfRange);
    EXPECT_FALSE(ReadMaxLength("51", kTypeBoolean).value);
}

TEST(FormsPageRules, EnablingTableByDataType) {
    // prompt, input source, lengths, lookup field, advanced
    const RowEnabling expected[] = {
        {false, false, false, false, false},  // 0 none
        {true, true, true, true, true},       // 1 string
        {true, true, true, true, true},       // 2 integer
        {true, true, true, true, true},       // 3 real
        {true, true, true, true, true},       // 4 letters
        {true, false, false, false, true},    // 5 fixed data
        {true, false, false, false, false},   // 6 prompt
        {true, false, false, true, false},    // 7 lookup reference
        {false, false, false, false, false},  // 8 continuation
        {true, true, false, true, true},      // 9 Boolean
        {true, false, false, false, false},   // 10 counter
    };
    for (int type = 0; type < kDataTypeCount; ++type) {
        EXPECT_EQ(RowEnablingFor(static_cast<Byte>(type)), expected[type]) << type;
    }
    EXPECT_EQ(RowEnablingFor(200), RowEnabling{});  // a damaged file's code enables nothing
}

TEST(FormsPageRules, ApplyNormalisesAndDerivesContinuations) {
    Template t = ProgramStartTemplate();
    auto forms = t.blocks.forms;
    FormRecord& f = forms[0];
    f.dataType[0] = kTypeString;
    SetFieldText(f.prompt[0], "Item: ");  // 6 bytes
    f.maxLength[0] = 20;
    f.minLength[0] = 30;  // above the maximum
    f.dataType[1] = kTypeContinuation;
    f.dataType[2] = kTypeContinuation;
    f.prefixOn[1] = 1;
    const int menuCount = ApplyForms(t, forms);
    EXPECT_EQ(menuCount, 7);
    const FormRecord& stored = t.blocks.forms[0];
    EXPECT_EQ(stored.minLength[0], 20);
    EXPECT_EQ(stored.maxLength[1], 11);   // 20 + 6 - 15
    EXPECT_EQ(stored.maxLength[2], 252);  // 11 - 15, as a byte wraps
    EXPECT_EQ(stored.prefixOn[1], 0);

    Template u = ProgramStartTemplate();
    u.blocks.lookups[0].recordLength = 10;
    u.blocks.lookups[0].fieldCount = 1;
    EXPECT_EQ(ApplyForms(u, u.blocks.forms), 8);
}

TEST(LookupPageRules, SeparatorFormComputesLengthAndStarts) {
    LookupRecord r = DefaultLookupRecord();
    r.fieldCount = 3;
    r.fieldLength[0] = 10;
    r.fieldLength[1] = 5;
    r.fieldLength[2] = 8;
    ComputeSeparatorForm(r);
    EXPECT_EQ(r.recordLength, 25);
    EXPECT_EQ(r.fieldStart[0], 1);
    EXPECT_EQ(r.fieldStart[1], 12);
    EXPECT_EQ(r.fieldStart[2], 18);
    EXPECT_EQ(r.fieldStart[3], 1);  // fields beyond the count keep their values
}

TEST(LookupPageRules, SeparatorFormKeepsTheLengthsAndStaysWithinItsByte) {
    // Eight fields of 250 (a damaged file): the lengths stay, and in byte arithmetic the record
    // length and starts would wrap round to small numbers; they stop at 255 instead.
    LookupRecord r = DefaultLookupRecord();
    r.fieldCount = 8;
    r.fieldLength.fill(250);
    ComputeSeparatorForm(r);
    EXPECT_EQ(r.recordLength, 255);
    EXPECT_EQ(r.fieldStart[0], 1);
    EXPECT_EQ(r.fieldStart[1], 252);
    for (int k = 2; k < 8; ++k) {
        EXPECT_EQ(r.fieldStart[k], 255) << k;
    }
    for (int k = 0; k < 8; ++k) {
        EXPECT_EQ(r.fieldLength[k], 250) << k;
    }

    // 100/100/50 is two bytes too long: the page marks it, and OK keeps the lengths as given.
    LookupRecord over = DefaultLookupRecord();
    over.fieldCount = 3;
    over.fieldLength[0] = 100;
    over.fieldLength[1] = 100;
    over.fieldLength[2] = 50;
    EXPECT_FALSE(SeparatorLengthFits(over, 2, 50));
    ComputeSeparatorForm(over);
    EXPECT_EQ(over.fieldLength[2], 50);
    EXPECT_EQ(over.recordLength, 252);
    EXPECT_EQ(over.fieldStart[2], 203);

    // Fields that just fit.
    LookupRecord fit = DefaultLookupRecord();
    fit.fieldCount = 2;
    fit.fieldLength[0] = 200;
    fit.fieldLength[1] = 49;
    ComputeSeparatorForm(fit);
    EXPECT_EQ(fit.recordLength, 250);
    EXPECT_EQ(fit.fieldStart[1], 202);
    EXPECT_TRUE(SeparatorLengthFits(fit, 1, 49));
    EXPECT_FALSE(SeparatorLengthFits(fit, 1, 50));
    EXPECT_TRUE(SeparatorLengthFits(fit, 0, 200));
}

TEST(LookupPageRules, SeparatorFormWithoutFieldsOrWithADamagedCount) {
    LookupRecord none = DefaultLookupRecord();
    ComputeSeparatorForm(none);
    EXPECT_EQ(none.recordLength, 0);  // not 0 - 1 as a byte

    LookupRecord damaged = DefaultLookupRecord();
    damaged.fieldCount = 200;
    damaged.fieldLength.fill(2);
    ComputeSeparatorForm(damaged);
    EXPECT_EQ(FieldCountOf(damaged), 8);
    EXPECT_EQ(damaged.recordLength, 8 * 2 + 7);
    EXPECT_EQ(damaged.fieldStart[7], 1 + 7 * 3);
}

TEST(LookupPageRules, ApplyWritesOnlyThePerFileBytesOfExtraSettings) {
    Template t = ProgramStartTemplate();
    LookupWorkingCopy copy = LookupWorkingCopy::From(t);
    copy.lookups[1].fieldCount = 2;
    copy.lookups[1].fieldLength[0] = 3;
    copy.lookups[1].fieldLength[1] = 4;
    copy.ChooseSeparatorForm(1, "44");
    copy.extra.lookupNotFound[2] = 3;
    copy.extra.lookupUploadable[0] = 0;
    copy.extra.wedgeAppendNewline = 7;  // not the page's byte
    copy.extra.reserved[0] = 9;
    // Meanwhile the keyboard-wedge dialog changed its byte in the template.
    t.blocks.extraSettings.wedgeAppendNewline = 0;
    copy.Apply(t);
    const ExtraSettings& e = t.blocks.extraSettings;
    EXPECT_EQ(e.marker, kExtraSettingsMarker);
    EXPECT_EQ(e.wedgeAppendNewline, 0);
    EXPECT_EQ(e.reserved[0], 0);
    EXPECT_EQ(e.lookupSeparator[1], 44);
    EXPECT_EQ(e.lookupNotFound[2], 3);
    EXPECT_EQ(e.lookupUploadable[0], 0);
    EXPECT_EQ(t.blocks.lookups[1].recordLength, 8);
    EXPECT_EQ(t.blocks.lookups[1].fieldStart[1], 5);
    // A fixed-form file is written as given.
    EXPECT_EQ(t.blocks.lookups[0].recordLength, 0);
}

TEST(LookupPageRules, ChoosingTheSeparatorFormWithoutASeparatorKeepsTheFixedForm) {
    Template t = ProgramStartTemplate();
    LookupWorkingCopy copy = LookupWorkingCopy::From(t);
    // CR and LF end a record, and a double-byte lead byte joins the next byte to itself: none
    // of them can separate fields.
    for (const char* text : {"0", "", "abc", "300", "13", "10", "129", "254"}) {
        copy.ChooseSeparatorForm(0, text);
        EXPECT_FALSE(copy.SeparatorForm(0)) << text;
    }
    for (const char* text : {"13", "10", "129", "254"}) {
        EXPECT_FALSE(ReadSeparatorEdit(text).value) << text;
        EXPECT_TRUE(ReadSeparatorEdit(text).outOfRange) << text;
    }
    EXPECT_EQ(ReadSeparatorEdit("128").value, 128);
    EXPECT_EQ(ReadSeparatorEdit("255").value, 255);
    copy.ChooseSeparatorForm(0, "59");
    EXPECT_TRUE(copy.SeparatorForm(0));
    copy.ChooseFixedForm(0);
    EXPECT_FALSE(copy.SeparatorForm(0));
}

TEST(LookupPageRules, FieldLengthInTheSeparatorFormMarksARecordBeyond250) {
    // Three fields: 200, 10 and (the one typed) field 1; the separators take 2 bytes.
    struct Case {
        const char* text;
        int field;
        bool separatorForm;
        std::optional<Byte> value;
        bool outOfRange;
    } cases[] = {
        {"38", 1, true, 38, false},           // 200 + 38 + 10 + 2 = 250
        {"39", 1, true, 39, true},            // still too long, but shorter than the 45 held: taken
        {"46", 1, true, std::nullopt, true},  // longer than what the record holds: not taken
        {"60", 1, false, 60, false},          // the fixed form gives starts and lengths as they are
        {"250", 5, true, 250, false},         // a field the record does not have counts for nothing
        {"251", 1, false, std::nullopt, true},  // above 250 in either form
        {"x", 1, true, 0, false},
        {"", 1, true, 0, false},
    };
    LookupRecord r = DefaultLookupRecord();
    r.fieldCount = 3;
    r.fieldLength[0] = 200;
    r.fieldLength[1] = 45;  // too long already (a damaged file); replaced by what is typed
    r.fieldLength[2] = 10;
    for (const Case& c : cases) {
        const NumberEditResult got = ReadFieldLength(c.text, r, c.field, c.separatorForm);
        EXPECT_EQ(got.value, c.value) << c.text << " field " << c.field;
        EXPECT_EQ(got.outOfRange, c.outOfRange) << c.text << " field " << c.field;
    }
    // A damaged count of 200 fields counts as eight.
    r.fieldCount = 200;
    r.fieldLength.fill(30);  // 7 * 30 + 7 separators = 217 besides field 7
    EXPECT_TRUE(ReadFieldLength("33", r, 7, true).value);
    EXPECT_TRUE(ReadFieldLength("34", r, 7, true).outOfRange);
}

TEST(LookupPageRules, WhichControlsOfAFieldRowTakeInput) {
    struct Case {
        Byte fieldCount;
        int field;
        bool separatorForm;
        FieldRowEnabling on;
    } cases[] = {
        {3, 2, false, {.start = true, .length = true, .index = true}},
        {3, 2, true, {.start = false, .length = true, .index = true}},
        {3, 3, false, {}},
        {0, 0, false, {}},
        {200, 7, false, {.start = true, .length = true, .index = true}},  // damaged count: eight
    };
    for (const Case& c : cases) {
        LookupRecord r = DefaultLookupRecord();
        r.fieldCount = c.fieldCount;
        EXPECT_EQ(FieldRowEnablingFor(r, c.field, c.separatorForm), c.on)
            << int(c.fieldCount) << " fields, field " << c.field;
    }

    // The rows follow the separator form as soon as its button is chosen, before a separator
    // is typed; only a separator makes the file one at OK.
    LookupWorkingCopy copy = LookupWorkingCopy::From(ProgramStartTemplate());
    EXPECT_FALSE(copy.ShowsSeparatorForm(0, false));
    EXPECT_TRUE(copy.ShowsSeparatorForm(0, true));
    copy.ChooseSeparatorForm(0, "44");
    EXPECT_TRUE(copy.ShowsSeparatorForm(0, false));
}

TEST(AdvancedRules, PartialCaptureCorrections) {
    struct Case {
        Byte start, length, startAfter, lengthAfter;
    } cases[] = {{0, 20, 1, 20}, {3, 0, 3, 50}, {1, 60, 1, 50}, {5, 50, 5, 50}, {1, 1, 1, 1}};
    for (const Case& c : cases) {
        FormRecord f = DefaultFormRecord(1);
        f.partialStart[2] = c.start;
        f.partialLength[2] = c.length;
        CorrectPartialCapture(f, 2);
        EXPECT_EQ(f.partialStart[2], c.startAfter);
        EXPECT_EQ(f.partialLength[2], c.lengthAfter);
        EXPECT_EQ(f.partialStart[1], 0);  // other lines untouched
    }
}

// What the start and length edits say OK will store is what OK's correction stores.
TEST(AdvancedRules, EditsSayWhatTheCorrectionWillStore) {
    for (int typed : {0, 1, 20, 50, 51, 60, 255}) {
        FormRecord f = DefaultFormRecord(1);
        f.partialStart[0] = static_cast<Byte>(typed);
        f.partialLength[0] = static_cast<Byte>(typed);
        CorrectPartialCapture(f, 0);
        const std::string text = std::to_string(typed);
        for (const auto& [r, after] : {std::pair{ReadPartialStart(text), f.partialStart[0]},
                                       std::pair{ReadPartialLength(text), f.partialLength[0]}}) {
            ASSERT_TRUE(r.value.has_value()) << typed;
            EXPECT_EQ(r.outOfRange, after != typed) << typed;
            EXPECT_EQ(r.stores.value_or(*r.value), after) << typed;
        }
    }
}
