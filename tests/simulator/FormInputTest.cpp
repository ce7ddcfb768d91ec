// Typing into fields: data types, multi-tap letters, scrolling, compact forms, continuation
// lines, back space, initial values and lengths from damaged files.
#include "SimulatorHarness.h"

namespace agk36::sim::testing {
namespace {

// Form 1 with one field on line 0 (or `line`), started.
Engine& StartField(Simulator& sim, Byte type, std::string_view prompt, int maxLength = 50,
                   int line = 0) {
    SetLine(sim.t.blocks.forms[0], line, type, prompt, maxLength);
    sim.Start();
    sim.Keys("d1");
    return *sim.engine;
}

std::string Repeat(const std::string& token, int n) {
    std::string s;
    for (int i = 0; i < n; ++i) {
        s += token + " ";
    }
    return s;
}

TEST(DataTypes, EachTypeAcceptsItsCharacters) {
    struct Case {
        Byte type;
        const char* keys;
        const char* row;  // what the field holds afterwards
        bool refused;     // whether the last key brought up the data type message
    };
    const Case cases[] = {
        {kTypeString, "d1 POINT SP ALPHA d7 d0 d0 POINT", "F:1. A$-", false},
        {kTypeInteger, "d1 d2 d3 d4 d5 d6 d7 d8 d9 d0", "F:1234567890", false},
        {kTypeInteger, "d1 POINT", "F:1", true},
        {kTypeReal, "d1 POINT d5 POINT POINT", "F:1.5..", false},
        {kTypeReal, "d1 SP", "F:1", true},
        {kTypeLetters, "ALPHA d7 d8 d8 d9 d9 d9", "F:AEI", false},
        {kTypeLetters, "ALPHA d7 d3 d3 d3", "F:A", true},  // Y, Z, then the asterisk
        {kTypeLetters, "d1", "F:", true},
        {kTypeBoolean, "d1", "F:1", false},
        {kTypeBoolean, "d2", "F:", true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.keys);
        Simulator sim;
        StartField(sim, c.type, "F:", 20);
        sim.Keys(std::string(c.keys) + " wait:700");
        EXPECT_EQ(sim.State(), c.refused ? "form-message" : "form");
        EXPECT_EQ(sim.Row(0), c.row);
    }
}

TEST(MultiTap, TapsCycleAndThePauseAddsTheLetter) {
    Simulator sim;
    Engine& engine = StartField(sim, kTypeString, "Code:");
    sim.Keys("ALPHA");
    EXPECT_TRUE(engine.Display().alphaMode);
    EXPECT_TRUE(engine.TakeRepaint().alphaIndicator);
    sim.Keys("d7");
    EXPECT_TRUE(engine.Display().letterPending);
    EXPECT_EQ(engine.Display().pendingLetter, 'A');
    EXPECT_TRUE(engine.TakeRepaint().pendingLetter);
    sim.Keys("d7 d7");
    EXPECT_EQ(engine.Display().pendingLetter, 'C');
    EXPECT_EQ(sim.Row(0), "Code:");  // shown at the cursor, not yet in the field
    sim.Keys("wait:600");
    EXPECT_TRUE(engine.Display().letterPending);
    sim.Keys("wait:100");  // the seventh tick adds it
    EXPECT_FALSE(engine.Display().letterPending);
    EXPECT_EQ(sim.Row(0), "Code:C");
    EXPECT_EQ(sim.Cursor(), std::make_pair(0, 6));
}

TEST(MultiTap, AnotherKeyAddsThePendingLetterAtOnce) {
    Simulator sim;
    Engine& engine = StartField(sim, kTypeString, "Code:");
    sim.Keys("ALPHA d7 d8");
    EXPECT_EQ(sim.Row(0), "Code:A");
    EXPECT_EQ(engine.Display().pendingLetter, 'D');
    sim.Keys("ALPHA");  // Alpha is another key too: D goes in, and digits come back
    EXPECT_EQ(sim.Row(0), "Code:AD");
    EXPECT_FALSE(engine.Display().alphaMode);
    sim.Keys("d7 ENTER");
    EXPECT_EQ(engine.FormCounter(), 1u);
}

TEST(MultiTap, EachTapRestartsTheWait) {
    Simulator sim;
    Engine& engine = StartField(sim, kTypeString, "Code:");
    sim.Keys("ALPHA d7 wait:500 d7 wait:600");
    EXPECT_TRUE(engine.Display().letterPending);
    EXPECT_EQ(engine.Display().pendingLetter, 'B');
    sim.Keys("wait:100");
    EXPECT_EQ(sim.Row(0), "Code:B");
    sim.Keys("d7");  // after the letter went in, the same key starts again at A
    EXPECT_EQ(engine.Display().pendingLetter, 'A');
}

TEST(MultiTap, KeysWithSymbolsCycleThroughThree) {
    struct Case {
        const char* key;
        const char* letters;
    };
    for (const Case& c : {Case{"d3", "YZ*Y"}, Case{"d0", "+$/+"}, Case{"POINT", "-%:-"},
                          Case{"d1", "STUS"}, Case{"d6", "PQRP"}}) {
        SCOPED_TRACE(c.key);
        Simulator sim;
        Engine& engine = StartField(sim, kTypeString, "");
        sim.Keys("ALPHA");
        for (int i = 0; i < 4; ++i) {
            sim.Keys(c.key);
            EXPECT_EQ(engine.Display().pendingLetter, c.letters[i]);
        }
    }
}

TEST(MultiTap, RefusedPendingLetterKeepsItsMessageUntilTheNextKey) {
    Simulator sim;
    StartField(sim, kTypeInteger, "Qty:");
    sim.Keys("ALPHA d7 d5");
    // The letter A was refused when the 5 key added it; the message stays on screen.
    EXPECT_EQ(sim.State(), "form-message");
    EXPECT_EQ(sim.Row(5), "数 据 类 型 错 误 !");
    sim.Keys("d5");
    EXPECT_EQ(sim.State(), "form");
    EXPECT_EQ(sim.Row(0), "Qty:");
    EXPECT_FALSE(sim.engine->Display().letterPending);
}

TEST(MultiTap, PendingLetterStillGoesInWhenTheEditorSendsTheMainMenu) {
    Simulator sim;
    StartField(sim, kTypeInteger, "Qty:");
    sim.Keys("ALPHA d7");
    sim.engine->HandleKey(key::kBackToMainMenu);
    EXPECT_EQ(sim.State(), "main-menu");
    EXPECT_FALSE(sim.engine->Display().letterPending);
    EXPECT_TRUE(sim.engine->Display().alphaMode);  // the mode outlives the form
}

TEST(Typing, TypedCharacterRepaintsOnlyItsRow) {
    Simulator sim;
    Engine& engine = StartField(sim, kTypeString, "A:", 50, 2);
    engine.TakeRepaint();
    sim.Keys("d1");
    const RepaintRegions regions = engine.TakeRepaint();
    EXPECT_FALSE(regions.wholeDisplay);
    EXPECT_EQ(regions.rowMask, 1u << 2);
    sim.Keys("BS");
    EXPECT_EQ(engine.TakeRepaint().rowMask, 1u << 2);
}

TEST(Typing, LongFieldScrollsThenStopsAtItsMaximum) {
    Simulator sim;
    Engine& engine = StartField(sim, kTypeString, "Name:", 30);
    sim.Keys(Repeat("d1", 14));
    EXPECT_EQ(sim.Cursor(), std::make_pair(0, 19));
    EXPECT_EQ(engine.Field(0).scroll, 0);
    sim.Keys("d2");  // the 15th scrolls the field
    EXPECT_EQ(sim.Cursor(), std::make_pair(0, 19));
    EXPECT_EQ(engine.Field(0).scroll, 1);
    EXPECT_EQ(sim.Row(0), "Name:11111111111112");
    sim.Keys(Repeat("d3", 14));  // 29 characters: the first 15 are scrolled out
    EXPECT_EQ(engine.Field(0).scroll, 15);
    EXPECT_EQ(sim.Row(0), "Name:33333333333333");
    EXPECT_EQ(sim.Cursor(), std::make_pair(0, 19));
    sim.Keys("BS");  // back space before the 30th removes the 29th and scrolls back right
    EXPECT_EQ(engine.Field(0).scroll, 14);
    EXPECT_EQ(sim.Row(0), "Name:23333333333333");
    EXPECT_EQ(sim.Cursor(), std::make_pair(0, 19));
    sim.Keys("d3 d4");  // 29th again, then the 30th stays under the cursor
    EXPECT_EQ(sim.Row(0), "Name:333333333333334");
    sim.Keys("d5 d6");  // further characters replace it
    EXPECT_EQ(sim.Row(0), "Name:333333333333336");
    EXPECT_EQ(sim.Cursor(), std::make_pair(0, 19));
    EXPECT_EQ(std::string(reinterpret_cast<const char*>(engine.Field(0).text.data())).size(), 30u);
}

TEST(Typing, CompactFormUsesFifteenCells) {
    Simulator sim;
    sim.t.blocks.forms[0].compactLayout = 1;
    Engine& engine = StartField(sim, kTypeString, "Name:", 30);
    sim.Keys(Repeat("d1", 9));
    EXPECT_EQ(sim.Cursor(), std::make_pair(0, 14));
    EXPECT_EQ(engine.Field(0).scroll, 0);
    sim.Keys("d2");
    EXPECT_EQ(sim.Cursor(), std::make_pair(0, 14));
    EXPECT_EQ(engine.Field(0).scroll, 1);
    EXPECT_EQ(sim.Row(0), "Name:111111112");
}

TEST(Typing, ZeroMaximumActsAsOneAndAboveFiftyAsFifty) {
    Simulator zero;
    StartField(zero, kTypeString, "Z:", 0);
    zero.Keys("d1 d2 d3");
    EXPECT_EQ(zero.Row(0), "Z:3");
    EXPECT_EQ(zero.Cursor(), std::make_pair(0, 2));

    Simulator big;  // 200 can only come from a template file
    Engine& engine = StartField(big, kTypeString, "B:", 200);
    big.Keys(Repeat("d1", 49) + "d2 d3 d4");
    const auto& text = engine.Field(0).text;
    EXPECT_EQ(text[49], '4');
    EXPECT_EQ(text[50], 0);
    EXPECT_EQ(big.Row(0), "B:111111111111111114");
    EXPECT_EQ(big.Cursor(), std::make_pair(0, 19));
}

// A string field on line 2 after a 5-byte prompt, continued on line 3.
class ContinuedField : public ::testing::Test {
protected:
    ContinuedField() {
        FormRecord& f = sim.t.blocks.forms[0];
        SetLine(f, 0, kTypePrompt, "Receiving");
        SetLine(f, 2, kTypeString, "Note:", 50);
        SetLine(f, 3, kTypeContinuation, "", 40);  // what is left after the first row
        sim.Start();
        sim.Keys("d1");
    }
    Simulator sim;
};

TEST_F(ContinuedField, TypingGoesOnAtTheStartOfTheContinuationLine) {
    EXPECT_EQ(sim.Cursor(), std::make_pair(2, 5));
    sim.Keys(Repeat("d1", 14));
    EXPECT_EQ(sim.Cursor(), std::make_pair(2, 19));
    sim.Keys("d2");  // the 15th goes into column 19, the cursor to line 3
    EXPECT_EQ(sim.Row(2), "Note:111111111111112");
    EXPECT_EQ(sim.Cursor(), std::make_pair(3, 0));
    sim.Keys("d3 d4");
    EXPECT_EQ(sim.Row(3), "34");
    EXPECT_EQ(sim.Cursor(), std::make_pair(3, 2));
}

TEST_F(ContinuedField, BackSpaceReturnsToTheLastCellOfTheLineAbove) {
    sim.Keys(Repeat("d1", 14) + "d2 d3 BS");
    EXPECT_EQ(sim.Row(3), "");
    EXPECT_EQ(sim.Cursor(), std::make_pair(3, 0));
    sim.Keys("BS");
    EXPECT_EQ(sim.Cursor(), std::make_pair(2, 19));
    EXPECT_EQ(sim.Row(2), "Note:111111111111112");
    // The cursor sits on the field's last character: back space removes that one only.
    sim.Keys("BS");
    EXPECT_EQ(sim.Row(2), "Note:11111111111111");
    EXPECT_EQ(sim.Cursor(), std::make_pair(2, 19));
    sim.Keys("BS");
    EXPECT_EQ(sim.Row(2), "Note:1111111111111");
    EXPECT_EQ(sim.Cursor(), std::make_pair(2, 18));
    sim.Keys("d5 d6 d7");  // 14th, 15th, then on to the continuation line
    EXPECT_EQ(sim.Row(2), "Note:111111111111156");
    EXPECT_EQ(sim.Row(3), "7");
    EXPECT_EQ(sim.Cursor(), std::make_pair(3, 1));
}

TEST_F(ContinuedField, UpFromTheContinuationGoesAboveTheWholeField) {
    sim.Keys(Repeat("d1", 15) + "UP");
    EXPECT_EQ(sim.Cursor(), std::make_pair(1, 0));  // line 1 has no type: any key is refused
    sim.Keys("d1");
    EXPECT_EQ(sim.State(), "form-message");
}

TEST(BackSpace, OnAFullScrolledFieldRemovesOnlyTheLastCharacter) {
    Simulator sim;
    Engine& engine = StartField(sim, kTypeString, "Name:", 30);
    sim.Keys(Repeat("d1", 29) + "d2");  // full: the cursor sits on the 2
    EXPECT_EQ(sim.Row(0), "Name:111111111111112");
    sim.Keys("BS");
    EXPECT_EQ(sim.Row(0), "Name:11111111111111");
    EXPECT_EQ(engine.Field(0).scroll, 15);
    EXPECT_EQ(sim.Cursor(), std::make_pair(0, 19));
    sim.Keys("BS");
    EXPECT_EQ(sim.Row(0), "Name:11111111111111");  // scrolled back: one more 1 from the left
    EXPECT_EQ(engine.Field(0).scroll, 14);
    EXPECT_EQ(sim.Cursor(), std::make_pair(0, 19));
    EXPECT_EQ(std::string(reinterpret_cast<const char*>(engine.Field(0).text.data())).size(), 28u);
}

TEST(BackSpace, UnscrolledFullFieldRemovesTheCharacterUnderTheCursor) {
    Simulator sim;
    StartField(sim, kTypeString, "Lot:", 3);
    sim.Keys("d1 d2 d3");
    EXPECT_EQ(sim.Cursor(), std::make_pair(0, 6));
    sim.Keys("BS");
    EXPECT_EQ(sim.Row(0), "Lot:12");
    EXPECT_EQ(sim.Cursor(), std::make_pair(0, 6));
    sim.Keys("BS BS BS BS");
    EXPECT_EQ(sim.Row(0), "Lot:");
    EXPECT_EQ(sim.Cursor(), std::make_pair(0, 4));
}

TEST(InitialValues, CursorStartsOnTheValueAndTypingOverwritesIt) {
    struct Case {
        const char* keys;
        const char* row;
        int column;
    };
    const Case cases[] = {
        {"", "Lot:AB12", 4},
        {"d9", "Lot:9B12", 5},
        {"d9 BS", "Lot:", 4},  // inside the value: the one before and all after go
        {"d9 d9 BS", "Lot:9", 5},
        {"d9 d9 d9", "Lot:9992", 7},
        {"d9 d9 d9 BS", "Lot:999", 7},  // on its last character: only that one goes
        {"d9 d9 d9 BS BS", "Lot:99", 6},
        {"d9 d9 d9 d9 d9", "Lot:99999", 9},
        {"BS", "Lot:AB12", 4},  // at the start of the field nothing is removed
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.keys);
        Simulator sim;
        SetInitialValue(sim.t.blocks.forms[0], 0, "AB12");
        StartField(sim, kTypeString, "Lot:", 20);
        sim.Keys(c.keys);
        EXPECT_EQ(sim.Row(0), c.row);
        EXPECT_EQ(sim.Cursor(), std::make_pair(0, c.column));
    }
}

TEST(InitialValues, ComeBackWhenTheFormRestarts) {
    Simulator sim;
    SetInitialValue(sim.t.blocks.forms[0], 0, "AB12");
    StartField(sim, kTypeString, "Lot:", 20);
    sim.Keys("d9 BS d5 ENTER");
    EXPECT_EQ(sim.engine->FormCounter(), 1u);
    EXPECT_EQ(sim.Row(0), "Lot:AB12");
    EXPECT_EQ(sim.Cursor(), std::make_pair(0, 4));
}

TEST(InitialValues, PromptAndValueBeyondTwentyBytesAreCutAtTheRowsEnd) {
    Simulator sim;
    SetInitialValue(sim.t.blocks.forms[0], 0, "123456789");
    StartField(sim, kTypeString, "ABCDEFGHIJKLMNO", 20);
    EXPECT_EQ(sim.Row(0), "ABCDEFGHIJKLMNO12345");
    EXPECT_EQ(sim.Cursor(), std::make_pair(0, 15));
    sim.Keys(Repeat("d0", 5));  // the field scrolls to show what is typed
    EXPECT_EQ(sim.Row(0), "ABCDEFGHIJKLMNO00006");
    EXPECT_EQ(sim.Cursor(), std::make_pair(0, 19));

    // A Chinese character that the row's end would cut in half is left out.
    Simulator wide;
    SetInitialValue(wide.t.blocks.forms[0], 0, "1234中文");
    StartField(wide, kTypeString, "A数量数量数量数", 20);
    EXPECT_EQ(wide.engine->Display().RowText(0).size(), 20u);
    EXPECT_EQ(wide.Row(0), "A数量数量数量数1234 ");
}

TEST(Prompts, TwentyBytePromptFromAFileKeepsTheCursorOnTheRow) {
    Simulator sim;
    FormRecord& f = sim.t.blocks.forms[0];
    SetLine(f, 0, kTypeString, "");
    std::memcpy(f.prompt[0].data(), "ABCDEFGHIJKLMNOPQRST", 20);  // no terminator in 21 bytes
    f.prompt[0][20] = 'U';
    sim.Start();
    sim.Keys("d1");
    EXPECT_EQ(sim.Row(0), "ABCDEFGHIJKLMNOPQRS");
    EXPECT_EQ(sim.Cursor(), std::make_pair(0, 19));
    sim.Keys("d1 d2");
    EXPECT_EQ(sim.Cursor(), std::make_pair(0, 19));
    EXPECT_EQ(sim.Row(0), "ABCDEFGHIJKLMNOPQRS");
}

TEST(Prompts, AHalfCharacterAtThePromptsEndShowsAsABlank) {
    struct Case {
        const char* name;
        std::string prompt;  // code page 936 bytes, at most 21
        std::string row;     // UTF-8, the field holding its initial value 12
    };
    const std::string lead = Gbk("货").substr(0, 1);
    const Case cases[] = {
        {"cut at the 19th byte", "ABCDEFGHIJKLMNOPQR" + Gbk("货"), "ABCDEFGHIJKLMNOPQR 1"},
        {"whole character before the cut", "ABCDEFGHIJKLMNOPQ" + Gbk("货") + "X",
         "ABCDEFGHIJKLMNOPQ货1"},
        {"lone lead byte at the end", "AB" + lead, "AB 12"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Simulator sim;
        FormRecord& f = sim.t.blocks.forms[0];
        SetLine(f, 0, kTypeString, "");
        f.prompt[0].fill(0);
        std::memcpy(f.prompt[0].data(), c.prompt.data(), c.prompt.size());
        SetInitialValue(f, 0, "12");
        sim.Start();
        sim.Keys("d1");
        EXPECT_EQ(sim.Row(0), c.row);
    }
}

}  // namespace
}  // namespace agk36::sim::testing
