// Running a form: its screen, moving between fields, minimum length, completion, ESC and the
// message screens.
#include "SimulatorHarness.h"

namespace agk36::sim::testing {
namespace {

// Runs forms from the template blocks and checks the screen, cursor, counter and next target after
// each key sequence. Most tests use the ReceiveForm fixture, whose form 1 is filled in and started
// before the test body; tables of cases copy its template into a new simulator for each case. The
// first d1 in a sequence starts the application from the main menu, and only later keys reach the
// form. ENTER checks the current field and moves on, and after the last input line it counts the
// form and follows its next target. A message covers the lower four rows, and the next key only
// removes it.
const std::vector<std::string> kTooShort = {"********************", "数 据 长 度 太 短 !",
                                            "请 按 任 意 键 ... ", "********************"};
const std::vector<std::string> kWrongType = {"********************", "数 据 类 型 错 误 !",
                                             "请 按 任 意 键 ... ", "********************"};

// Form 1: a string, an integer of at least one digit, a Boolean and a counter line.
class ReceiveForm : public ::testing::Test {
protected:
    ReceiveForm() {
        FormRecord& f = sim.t.blocks.forms[0];
        SetLine(f, 0, kTypeString, "Code:", 20);
        SetLine(f, 1, kTypeInteger, "Qty:", 5, 1);
        SetLine(f, 2, kTypeBoolean, "OK?", 1);
        SetLine(f, 3, kTypeCounter, "No.");
        SetLine(f, 5, kTypePrompt, "F1 help");
        sim.Start();
    }
    // Pads the expected rows with empty strings up to the display's height, so a test lists only
    // the rows down to its last text.
    std::vector<std::string> Rows(std::vector<std::string> firstRows) {
        firstRows.resize(kDisplayRowCount);
        return firstRows;
    }
    Simulator sim;
};

TEST_F(ReceiveForm, StartsOnItsFirstFieldWithoutHighlight) {
    sim.Keys("d1");
    EXPECT_EQ(sim.State(), "form");
    EXPECT_EQ(sim.Rows(), Rows({"Code:", "Qty:", "OK?", "No.00000", "", "F1 help"}));
    EXPECT_EQ(sim.Highlight(), 0);
    // Row and column count from 0; column 5 is the cell after the five bytes of "Code:".
    EXPECT_EQ(sim.Cursor(), std::make_pair(0, 5));
    EXPECT_TRUE(sim.engine->Display().cursorShown);
    EXPECT_EQ(sim.engine->CurrentTarget(), 1);
    // Counted from 1: the counter on line index 3 is the last line that counts, and the prompt on
    // index 5 does not.
    EXPECT_EQ(sim.t.blocks.forms[0].lastInputLine, 4);
}

TEST_F(ReceiveForm, KeysMoveThroughTheFields) {
    struct Case {
        const char* keys;
        const char* state;
        int line;
        int column;
    };
    const Case cases[] = {
        {"d1 d1 d2 d3", "form", 0, 8},
        {"d1 d1 ENTER", "form", 1, 4},
        {"d1 ENTER", "form", 1, 4},  // minimum 0: an empty first field is fine
        {"d1 ENTER d5 d5 ENTER", "form", 2, 3},
        {"d1 ENTER d5 UP", "form", 0, 5},  // back to the field above, its cursor where it was
        {"d1 d4 ENTER d5 UP", "form", 0, 6},
        {"d1 UP", "form", 0, 5},            // nothing above the first field
        {"d1 DOWN d2 DOWN", "form", 0, 6},  // Down does nothing in a form
        {"d1 ENTER ENTER", "form-message", 1, 4},
        {"d1 ESC", "main-menu", 0, 0},
        {"d1 FN PWR", "form", 0, 5},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.keys);
        Simulator s;
        s.t = sim.t;
        s.Start();
        s.Keys(c.keys);
        EXPECT_EQ(s.State(), c.state);
        // On the main menu no field is being edited, so line and column are not compared there.
        if (std::string(c.state) != "main-menu") {
            EXPECT_EQ(s.t.blocks.forms[0].simLine, c.line);
            // The field's column includes what has scrolled out on the left; taking scroll off
            // gives the column on the display.
            EXPECT_EQ(s.engine->Field(c.line).column - s.engine->Field(c.line).scroll, c.column);
        }
    }
}

TEST_F(ReceiveForm, TooShortFieldShowsItsMessageUntilAnyKey) {
    sim.Keys("d1 d2 ENTER ENTER");
    EXPECT_EQ(sim.State(), "form-message");
    // The first ENTER accepts "2", the second finds Qty empty. The message hides the prompt on row
    // 5, which has to come back once it is dismissed.
    EXPECT_EQ(sim.Rows(), Rows({"Code:2", "Qty:", "OK?", "No.00000", kTooShort[0], kTooShort[1],
                                kTooShort[2], kTooShort[3]}));
    EXPECT_FALSE(sim.engine->Display().cursorShown);
    sim.Keys("d7");  // any key only brings the form back
    EXPECT_EQ(sim.State(), "form");
    EXPECT_EQ(sim.Rows(), Rows({"Code:2", "Qty:", "OK?", "No.00000", "", "F1 help"}));
    EXPECT_EQ(sim.Cursor(), std::make_pair(1, 4));
}

TEST_F(ReceiveForm, RefusedCharacterShowsTheDataTypeMessageAndIsDropped) {
    sim.Keys("d1 ENTER d5 SP");
    EXPECT_EQ(sim.State(), "form-message");
    EXPECT_EQ(sim.Row(5), kWrongType[1]);
    sim.Keys("ESC");  // even ESC only dismisses the message
    EXPECT_EQ(sim.State(), "form");
    EXPECT_EQ(sim.Row(1), "Qty:5");
    EXPECT_EQ(sim.Cursor(), std::make_pair(1, 5));
}

TEST_F(ReceiveForm, BooleanTakesOneCharacterThatCanOnlyBeReplaced) {
    // The field holds one character, so d0 replaces the 1, and the cursor stays on that cell
    // instead of moving past it.
    sim.Keys("d1 ENTER d5 ENTER d1 d0");
    EXPECT_EQ(sim.Row(2), "OK?0");
    EXPECT_EQ(sim.Cursor(), std::make_pair(2, 3));
    sim.Keys("BS BS");
    EXPECT_EQ(sim.Row(2), "OK?0");
    EXPECT_EQ(sim.Cursor(), std::make_pair(2, 3));
    // Y, N, y and n are Booleans too; other letters are not.
    sim.Keys("ALPHA d3 wait:700");  // Y
    EXPECT_EQ(sim.Row(2), "OK?Y");
    sim.Keys("d5 d5 wait:700");  // M, N
    EXPECT_EQ(sim.Row(2), "OK?N");
    sim.Keys("d7 wait:700");
    EXPECT_EQ(sim.State(), "form-message");
    // The space only dismisses the message. The refused letter is gone and the N from before is
    // still there.
    sim.Keys("SP");
    EXPECT_EQ(sim.Row(2), "OK?N");
}

TEST_F(ReceiveForm, CompletionCountsAndRestartsTheForm) {
    sim.Keys("d1 d1 ENTER d5 ENTER d1 ENTER");
    EXPECT_EQ(sim.engine->FormCounter(), 1u);
    EXPECT_EQ(sim.State(), "form");  // form 1 leads to itself
    EXPECT_EQ(sim.Rows(), Rows({"Code:", "Qty:", "OK?", "No.00001", "", "F1 help"}));
    EXPECT_EQ(sim.Cursor(), std::make_pair(0, 5));
    // Code may stay empty because its minimum is 0, while Qty and the Boolean are filled again.
    // The restart had cleared them.
    sim.Keys("ENTER d2 ENTER d1 ENTER");
    EXPECT_EQ(sim.Row(3), "No.00002");
    sim.Keys("ESC");
    EXPECT_EQ(sim.State(), "main-menu");
    EXPECT_EQ(sim.Highlight(), 1);
    EXPECT_EQ(sim.engine->FormCounter(), 2u);
}

TEST_F(ReceiveForm, CompletionLeadsToTheNextTarget) {
    struct Case {
        int nextTarget;
        const char* state;
        int currentTarget;
    };
    // Target 2 is the second form and 11 the first menu; 21 and 255 lie beyond the last target,
    // 20, and end on the main menu like 0.
    for (const Case& c : {Case{0, "main-menu", 0}, Case{2, "form", 2}, Case{11, "user-menu", 11},
                          Case{21, "main-menu", 0}, Case{255, "main-menu", 0}}) {
        SCOPED_TRACE(c.nextTarget);
        Simulator s;
        s.t = sim.t;
        s.t.blocks.forms[0].nextTarget = static_cast<Byte>(c.nextTarget);
        SetLine(s.t.blocks.forms[1], 0, kTypeString, "Two:");
        SetMenu(s.t.blocks.menus[0], "", {"A", "B"}, {1, 1});
        s.t.blocks.menus[0].simCursor = 1;  // entered afresh: item 1
        s.Start();
        s.Keys("d1 ENTER d5 ENTER d1 ENTER");
        EXPECT_EQ(s.State(), c.state);
        EXPECT_EQ(s.engine->CurrentTarget(), c.currentTarget);
        EXPECT_EQ(s.Highlight(), std::string(c.state) == "form" ? 0 : 1);
    }
}

TEST_F(ReceiveForm, EscTargetAboveTwentyLeadsToTheMainMenu) {
    // Set after the fixture's Start, yet it takes effect, because the target is needed only when
    // ESC is pressed.
    sim.t.blocks.forms[0].escTarget = 42;
    sim.Keys("d1 d1 ESC");
    EXPECT_EQ(sim.State(), "main-menu");
    EXPECT_EQ(sim.Highlight(), 1);
}

TEST_F(ReceiveForm, MainMenuAfterTheFormKeepsItsLastRowUntilTheClock) {
    // Row 7 is the only row the main menu does not repaint, so a prompt there shows whether the
    // form's text remains.
    SetLine(sim.t.blocks.forms[0], 7, kTypePrompt, "bottom");
    sim.Keys("d1 ESC");
    EXPECT_EQ(sim.Row(7), "bottom");
    EXPECT_EQ(sim.Clock(), "");
    sim.Keys("wait:100");
    EXPECT_EQ(sim.Clock(), "DEC  9,  8:5   00000");
}

TEST(FormLines, UpFromAFieldBelowAPromptLineLandsOnThePromptWhereTypingIsRefused) {
    Simulator sim;
    FormRecord& f = sim.t.blocks.forms[0];
    SetLine(f, 0, kTypePrompt, "Scan item");
    SetLine(f, 1, kTypeString, "Item:");
    sim.Start();
    sim.Keys("d1");
    EXPECT_EQ(sim.Cursor(), std::make_pair(1, 5));  // the first input line
    // Starting the form skips prompt lines, but UP does not: it goes to the line directly above
    // and puts the cursor behind the nine bytes of its prompt.
    sim.Keys("UP");
    EXPECT_EQ(sim.Cursor(), std::make_pair(0, 9));
    sim.Keys("d1");
    EXPECT_EQ(sim.State(), "form-message");
    EXPECT_EQ(sim.Row(5), kWrongType[1]);
    sim.Keys("d1 ENTER");  // back, then Enter moves on to the field below
    EXPECT_EQ(sim.Cursor(), std::make_pair(1, 5));
}

TEST(FormLines, EnterLandsOnAContinuationLineThatHoldsTheFieldsText) {
    Simulator sim;
    FormRecord& f = sim.t.blocks.forms[0];
    SetLine(f, 0, kTypeInteger, "N:", 5);
    SetLine(f, 1, kTypeString, "S:", 30);
    SetLine(f, 2, kTypeContinuation, "", 17);
    sim.Start();
    sim.Keys("d1 ENTER");
    sim.Keys("d1 d1 d1 d1 d1 d1 d1 d1 d1 d1 d1 d1 d1 d1 d1 d1 d1 d1 d2 d2");  // 18 on line 1
    EXPECT_EQ(sim.Rows()[1], "S:111111111111111111");
    EXPECT_EQ(sim.Rows()[2], "22");
    EXPECT_EQ(sim.Cursor(), std::make_pair(2, 2));
    sim.Keys("UP");  // from the continuation to the line above the field's first line
    EXPECT_EQ(sim.Cursor(), std::make_pair(0, 2));
    sim.Keys("ENTER");
    EXPECT_EQ(sim.Cursor(), std::make_pair(2, 2));
    // Enter on the continuation line: no input line follows, so the form is complete.
    sim.Keys("ENTER");
    EXPECT_EQ(sim.engine->FormCounter(), 1u);
    EXPECT_EQ(sim.Rows()[1], "S:");
}

TEST(FormLines, EmptyTargetFormCompletesOnEnter) {
    // Targets are taken as stored: an empty form shows nothing and Enter completes it.
    Simulator sim;
    // Start item 1 makes the application begin with menu 1. The first d1 below runs it and the
    // second picks the item that leads to form 5.
    sim.t.blocks.startItem.startItem = 1;
    SetMenu(sim.t.blocks.menus[0], "", {"Empty"}, {5});
    sim.Start();
    sim.Keys("d1 d1");
    EXPECT_EQ(sim.State(), "form");
    EXPECT_EQ(sim.Rows(), std::vector<std::string>(8, ""));
    EXPECT_EQ(sim.Cursor(), std::make_pair(0, 0));
    sim.Keys("d1");
    EXPECT_EQ(sim.State(), "form-message");
    sim.Keys("d1 ENTER");
    EXPECT_EQ(sim.engine->FormCounter(), 1u);
    EXPECT_EQ(sim.engine->CurrentTarget(), 5);
}

TEST(FormLines, EachLineShowsItsPromptAndCounterLinesTheCount) {
    Simulator sim;
    FormRecord& f = sim.t.blocks.forms[0];
    SetLine(f, 0, kTypeString, "A:");
    SetLine(f, 1, kTypeCounter, "n=");
    SetLine(f, 2, kTypeFixedData, "fixed");
    SetLine(f, 3, kTypeLookupReference, "ref");
    SetLine(f, 4, kTypeCounter, "n=");
    SetLine(f, 6, kTypeCounter, "late");  // the last input line is 7: every counter shows
    SetLine(f, 7, kTypePrompt, "end");
    sim.Start();
    sim.Keys("d1");
    EXPECT_EQ(sim.Rows(), (std::vector<std::string>{"A:", "n=00000", "fixed", "ref", "n=00000", "",
                                                    "late00000", "end"}));
}

TEST(FormMessages, AllFourKinds) {
    const char* texts[] = {"数 据 类 型 错 误 !", "数 据 长 度 太 短 !", "数 据 长 度 太 长 !",
                           "前 缀 码 错 误!"};
    for (int kind = 1; kind <= 4; ++kind) {
        Simulator sim;
        SetLine(sim.t.blocks.forms[0], 0, kTypeString, "A:");
        sim.Start();
        sim.Keys("d1 d5");
        // Called directly, so that each message appears without input that would cause it. Kinds
        // count from 1, hence texts[kind - 1].
        sim.engine->ShowMessage(kind);
        EXPECT_EQ(sim.Rows(),
                  (std::vector<std::string>{"A:5", "", "", "", kTooShort[0], texts[kind - 1],
                                            kTooShort[2], kTooShort[3]}));
        sim.Keys("SP");
        // A string field would accept a space, so an unchanged "A:5" shows that the dismissing key
        // was not typed into it.
        EXPECT_EQ(sim.Row(0), "A:5");
        EXPECT_EQ(sim.Row(5), "");
    }
}

}  // namespace
}  // namespace agk36::sim::testing
