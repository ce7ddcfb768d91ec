/*
 * Checks the rules that keep the lines of a form consistent with their types. Each test changes
 * form 0 of a fresh start template and then calls one of the rule functions: NormalizeForms limits
 * lengths and clears fields, DeriveContinuations works out the lengths of continuation lines and
 * returns the number of system menu items, and LastInputLine finds the last line that takes input.
 * Lines are indexed from 0 here, while LastInputLine counts from 1.
 */
#include <gtest/gtest.h>

#include <cstring>

#include "template/FieldText.h"
#include "template/FormRules.h"

namespace agk36 {
namespace {

class FormRulesTest : public ::testing::Test {
protected:
    Template t = ProgramStartTemplate();
    // Refers into t, so it must be declared after it; changes through form are what the rule
    // functions see in t.
    FormRecord& form = t.blocks.forms[0];

    // Sets only type, prompt and maximum; the other fields of the line keep what they had.
    void Line(int k, Byte type, const std::string& prompt = "", Byte maxLength = 50) {
        form.dataType[k] = type;
        SetFieldText(form.prompt[k], prompt);
        form.maxLength[k] = maxLength;
    }
};

TEST_F(FormRulesTest, NormalizeLimitsLengthsAndClearsWhatALineCannotHave) {
    struct Case {
        Byte type;
        Byte minIn, maxIn;
        Byte minOut, maxOut;
        bool keepsPrompt;
        bool keepsIndex;
    };
    // The minimum is held to the already limited maximum: 60 and 200 become 50 and 50, while 30
    // and 20 become 20 and 20. The bare type 200 shows that a type without a name here still has
    // its maximum cut, from 51 to 50.
    const Case cases[] = {
        {kTypeString, 30, 20, 20, 20, true, true},   {kTypeInteger, 60, 200, 50, 50, true, true},
        {kTypeNone, 0, 50, 0, 50, false, false},     {kTypeContinuation, 5, 3, 3, 3, false, false},
        {kTypeFixedData, 0, 10, 0, 10, true, false}, {kTypePrompt, 0, 10, 0, 10, true, false},
        {kTypeCounter, 0, 10, 0, 10, true, false},   {kTypeLookupReference, 0, 9, 0, 9, true, true},
        {kTypeBoolean, 0, 1, 0, 1, true, true},      {200, 0, 51, 0, 50, true, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.type));
        Line(2, c.type, "Qty");
        form.minLength[2] = c.minIn;
        form.maxLength[2] = c.maxIn;
        form.indexField[2] = 3;
        NormalizeForms(t);
        EXPECT_EQ(form.minLength[2], c.minOut);
        EXPECT_EQ(form.maxLength[2], c.maxOut);
        EXPECT_EQ(form.prompt[2][0] != 0, c.keepsPrompt);
        EXPECT_EQ(form.prompt[2][1], 't') << "only the first byte of a cleared prompt changes";
        EXPECT_EQ(form.indexField[2] != 0, c.keepsIndex);
    }
}

TEST_F(FormRulesTest, CompactFormsLoseLinesFiveToEight) {
    for (int k = 0; k < 8; ++k) {
        Line(k, kTypeString, "x");
    }
    // Copied before compactLayout is set, so form 1 has the same lines without the compact layout.
    t.blocks.forms[1] = form;
    form.compactLayout = 1;
    NormalizeForms(t);
    for (int k = 0; k < 8; ++k) {
        EXPECT_EQ(form.dataType[k], k < 4 ? kTypeString : kTypeNone);
        EXPECT_EQ(t.blocks.forms[1].dataType[k], kTypeString) << "not compact: untouched";
    }
}

TEST_F(FormRulesTest, ContinuationLinesGetWhatIsLeftOfTheirDataLine) {
    Line(0, kTypeString, "Code::", 20);  // 6-byte prompt
    Line(1, kTypeContinuation);
    Line(2, kTypeContinuation);
    Line(3, kTypeInteger, "", 5);
    DeriveContinuations(t);
    // Data length plus prompt bytes less 15 per line: 20 + 6 - 15 = 11.
    EXPECT_EQ(form.maxLength[1], 11);
    EXPECT_EQ(form.maxLength[2], 252) << "11 - 15 wraps as a byte";
    EXPECT_EQ(form.maxLength[3], 5) << "another type ends the chain";
    // Normalizing after deriving brings the wrapped 252 down to the limit of 50.
    NormalizeForms(t);
    EXPECT_EQ(form.maxLength[2], 50);
}

TEST_F(FormRulesTest, ContinuationChainsReachThreeLinesAndUseAtMostTwentyPromptBytes) {
    Line(1, kTypeBoolean, "", 1);
    std::memset(form.prompt[1].data(), 'p', 21);  // no terminator: counts as 20
    for (int k = 2; k <= 5; ++k) {
        Line(k, kTypeContinuation, "", 50);
    }
    DeriveContinuations(t);
    EXPECT_EQ(form.maxLength[2], 6);    // 1 + 20 - 15
    EXPECT_EQ(form.maxLength[3], 247);  // 6 - 15
    EXPECT_EQ(form.maxLength[4], 232);  // 247 - 15
    EXPECT_EQ(form.maxLength[5], 50) << "a fourth continuation is not reached";
}

TEST_F(FormRulesTest, OnlyDataLinesStartAChainAndContinuationsLoseTheirAttributes) {
    Line(0, kTypePrompt, "Hello", 30);
    Line(1, kTypeContinuation, "", 40);
    form.indexField[1] = 4;
    form.initialValueOn[1] = form.prefixOn[1] = form.suffixOn[1] = 1;
    form.partialOn[1] = 1;
    Line(5, kTypeContinuation, "", 40);
    form.prefixOn[5] = 1;
    DeriveContinuations(t);
    EXPECT_EQ(form.maxLength[1], 40);
    EXPECT_EQ(form.indexField[1] + form.initialValueOn[1] + form.prefixOn[1] + form.suffixOn[1], 0);
    EXPECT_EQ(form.partialOn[1], 1);
    EXPECT_EQ(form.prefixOn[5], 1) << "only lines 1 to 4 are looked at";
}

// Both recordLength and fieldCount of the first lookup file must be set for the eighth item;
// filling in the second file does not help.
TEST_F(FormRulesTest, SystemMenuHasEightItemsOnlyWithLookupFileOneDefined) {
    EXPECT_EQ(DeriveContinuations(t), 7);
    t.blocks.lookups[0].recordLength = 20;
    EXPECT_EQ(DeriveContinuations(t), 7);
    t.blocks.lookups[0].fieldCount = 2;
    EXPECT_EQ(DeriveContinuations(t), 8);
    t.blocks.lookups[0].recordLength = 0;
    t.blocks.lookups[1] = {20, 2, 0, {}, {}};
    EXPECT_EQ(DeriveContinuations(t), 7);
}

TEST_F(FormRulesTest, LastInputLineCountsDataLinesAndCounters) {
    EXPECT_EQ(LastInputLine(form), 0);
    Line(0, kTypeString);
    Line(4, kTypeInteger);
    Line(5, kTypePrompt);
    // Index 4 gives 5; the prompt line after it does not count.
    EXPECT_EQ(LastInputLine(form), 5);
    Line(7, kTypeCounter);
    EXPECT_EQ(LastInputLine(form), 8);
    // Replaces the counter: a lookup reference does not count, so the boolean at index 6 gives 7.
    Line(7, kTypeLookupReference);
    Line(6, kTypeBoolean);
    EXPECT_EQ(LastInputLine(form), 7);
}

}  // namespace
}  // namespace agk36
