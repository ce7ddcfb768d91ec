// The terminal's own screens: main menu, communication screen, system menu, settings menu, and
// running an application that has nothing to run.
#include "SimulatorHarness.h"

namespace agk36::sim::testing {
namespace {

// Drives the terminal's built-in screens with key names and compares the state name, the
// highlighted row and the eight display rows with fixed texts. A test sets up any template blocks
// it needs, calls Start and then sends keys, so all navigation begins on the main menu. Tables of
// key sequences go through RunCases, which gives each sequence its own simulator. Rows are
// compared as exact strings, so the blanks inside and at the end of these texts matter.
const std::vector<std::string> kMainMenu = {
    "1. 收 集 数 据", "2. 上 传 文 件", "3. 系 统 工 具", "              ", "", "", "", ""};
const std::vector<std::string> kSystemMenu7 = {
    "1.系 统 设 定",       "2.浏 览 数 据",       "3.删 除 数 据",       "4.试 读 条 码",
    "5.设 定 日 期 时 间", "6.下 载 系 统 程 序", "7.内 存 和 电 池   ", ""};
// The title takes the first row, so item n sits on highlight row n + 1: highlight 8 is item 7, and
// item 1 is row 2.
const std::vector<std::string> kSettingsMenu = {
    " [ 系  统  设  定 ] ", "1.设 定 上 传 端 口", "2.设 定 下 载 端 口", "3.设 定 传 输 速 度",
    "4.设 定 屏 幕 背 光",  "5.设 定 删 除 数 据", "6.数 据 笔 数 提 示", "7.查 看 系 统 设 定"};
const std::vector<std::string> kLinkScreen = {
    "通讯连接中 ... ", "               ", "若要取消       ", "请按ESC        ", "", "", "", ""};

// highlightRow counts from 1, and 0 means that no row is highlighted, as on the link screen.
struct KeyCase {
    const char* keys;
    const char* state;
    int highlightRow;
};

// A fresh simulator for each case keeps one sequence's screen and highlight from leaking into the
// next. The check for no messages makes a stray message box fail the case even when state and
// highlight are right.
void RunCases(const std::vector<KeyCase>& cases, int systemMenuCount = 7) {
    for (const KeyCase& c : cases) {
        SCOPED_TRACE(c.keys);
        Simulator sim;
        sim.Start(systemMenuCount);
        sim.Keys(c.keys);
        EXPECT_EQ(sim.State(), c.state);
        EXPECT_EQ(sim.Highlight(), c.highlightRow);
        EXPECT_TRUE(sim.prompts.messages.empty());
    }
}

TEST(MainMenu, StartsOnItsFirstRowWithTheBuiltInTexts) {
    Simulator sim;
    Engine& engine = sim.Start();
    EXPECT_EQ(sim.Rows(), kMainMenu);
    EXPECT_EQ(sim.State(), "main-menu");
    EXPECT_EQ(sim.Highlight(), 1);
    EXPECT_EQ(engine.CurrentTarget(), 0);
    EXPECT_FALSE(engine.Display().cursorShown);
}

// The highlight starts on row 1, so UP four times goes 3, 2, 1, 3. The last case strings together
// keys that must do nothing here; any one that acted would change the state or the row.
TEST(MainMenu, KeysMoveAndChoose) {
    RunCases({
        {"UP", "main-menu", 3},  // wraps over the three items, never onto the blank row
        {"DOWN", "main-menu", 2},
        {"DOWN DOWN DOWN", "main-menu", 1},
        {"UP UP UP UP", "main-menu", 3},
        {"d2", "link-screen", 0},
        {"DOWN ENTER", "link-screen", 0},
        {"d3", "system-menu", 1},
        {"UP ENTER", "system-menu", 1},
        {"d4 d5 d6 d7 d8 d9 d0 POINT BS SP ALPHA FN ESC PWR", "main-menu", 1},
    });
}

TEST(MainMenu, SelectionChangeRepaintsTheMenuRowsOnly) {
    Simulator sim;
    Engine& engine = sim.Start();
    // Start leaves a repaint of the whole display pending. It has to be taken before DOWN, or the
    // wholeDisplay check below would see the flag from the start.
    EXPECT_TRUE(engine.TakeRepaint().wholeDisplay);
    sim.Keys("DOWN");
    const RepaintRegions regions = engine.TakeRepaint();
    EXPECT_TRUE(regions.menuRows);
    EXPECT_FALSE(regions.wholeDisplay);
    EXPECT_FALSE(engine.TakeRepaint().Any());  // taking them clears them
}

TEST(MainMenu, AlphaDoesNotSwitchTheAlphabetOutsideForms) {
    Simulator sim;
    Engine& engine = sim.Start();
    // ALPHA is pressed on three screens in turn: the main menu, the system menu after d3 and the
    // settings menu after d1.
    sim.Keys("ALPHA d3 ALPHA d1 ALPHA");
    EXPECT_FALSE(engine.Display().alphaMode);
    EXPECT_FALSE(engine.TakeRepaint().alphaIndicator);
}

TEST(LinkScreen, ShowsConnectingUntilEsc) {
    Simulator sim;
    sim.Start();
    // After d2 opens the screen, the digit, ENTER and the arrows must all be ignored; only ESC
    // leaves.
    sim.Keys("d2 d1 ENTER UP DOWN");
    EXPECT_EQ(sim.Rows(), kLinkScreen);
    EXPECT_EQ(sim.State(), "link-screen");
    sim.Keys("ESC");
    EXPECT_EQ(sim.Rows(), kMainMenu);
    EXPECT_EQ(sim.Highlight(), 1);
}

TEST(SystemMenu, ShowsSevenItemsAndWraps) {
    Simulator sim;
    sim.Start();
    sim.Keys("d3");
    EXPECT_EQ(sim.Rows(), kSystemMenu7);
    // Six DOWN presses go from row 1 to row 7 and the seventh wraps to 1. ESC comes back to the
    // main menu on row 3, the item that opened this menu.
    RunCases({
        {"d3 DOWN DOWN DOWN DOWN DOWN DOWN", "system-menu", 7},
        {"d3 DOWN DOWN DOWN DOWN DOWN DOWN DOWN", "system-menu", 1},
        {"d3 UP", "system-menu", 7},
        {"d3 d2 d3 d4 d5 d6 d7 d8 d9 d0 DOWN ENTER", "system-menu", 2},  // only item 1 acts
        {"d3 ESC", "main-menu", 3},
        {"d3 d1", "settings-menu", 8},
        {"d3 ENTER", "settings-menu", 8},
    });
}

TEST(SystemMenu, HasAnEighthItemWhenLookupFileOneIsDescribed) {
    Simulator sim;
    sim.Start(8);
    sim.Keys("d3");
    std::vector<std::string> expected = kSystemMenu7;
    expected[7] = "8.下 载 索 引 文 件";
    EXPECT_EQ(sim.Rows(), expected);
    RunCases({{"d3 UP", "system-menu", 8}, {"d3 UP DOWN", "system-menu", 1}}, 8);
}

TEST(SystemMenu, EscReturnsToTheMainMenuWithItsClockRowLeftAlone) {
    Simulator sim;
    sim.Start();
    sim.Keys("d3 ESC");
    // Row 7 keeps the system menu's last row until the timer draws the clock over it.
    std::vector<std::string> expected = kMainMenu;
    EXPECT_EQ(sim.Rows(), expected);
    // With seven items row 7 is empty anyway and proves nothing about being left alone. The run
    // with eight items puts text there that must survive ESC.
    sim.Start(8);
    sim.Keys("d3 ESC");
    expected[7] = "8.下 载 索 引 文 件";
    EXPECT_EQ(sim.Rows(), expected);
}

TEST(SettingsMenu, OpensOnItsLastItemAndReturnsToTheSystemMenu) {
    Simulator sim;
    sim.Start();
    sim.Keys("d3 d1");
    EXPECT_EQ(sim.Rows(), kSettingsMenu);
    // DOWN from row 8 wraps to row 2, past the title. Digits 1 and 7 and ENTER all lead back to
    // the system menu, on its first row.
    RunCases({
        {"d3 d1 UP", "settings-menu", 7},
        {"d3 d1 DOWN", "settings-menu", 2},  // the title row is never selected
        {"d3 d1 DOWN UP", "settings-menu", 8},
        {"d3 d1 d8 d9 d0 SP BS", "settings-menu", 8},
        {"d3 d1 d1", "system-menu", 1},
        {"d3 d1 d7", "system-menu", 1},
        {"d3 d1 ENTER", "system-menu", 1},
        {"d3 d1 ESC", "system-menu", 1},
        {"d3 d1 ESC ESC", "main-menu", 3},
    });
}

TEST(RunApplication, NothingToRunShowsTheBoxAndAsksForANewTemplate) {
    for (int startItem : {0, 1}) {
        SCOPED_TRACE(startItem);
        Simulator sim;
        sim.t.blocks.startItem.startItem = static_cast<Byte>(startItem);
        // Something elsewhere does not count: only form 1 or menu 1 starts the application.
        SetLine(sim.t.blocks.forms[1], 0, kTypeString, "A");
        // Index 1 is the second form and the second menu, so both hold content while form 1 and
        // menu 1 stay empty.
        SetMenu(sim.t.blocks.menus[1], "", {"X"}, {1});
        Engine& engine = sim.Start();
        engine.TakeRepaint();
        sim.Keys("d1");
        ASSERT_EQ(sim.prompts.messages.size(), 1u);
        EXPECT_EQ(sim.prompts.messages[0].caption, "没有可执行的程序");
        EXPECT_EQ(sim.prompts.messages[0].text, "请定义您的应用程序!!");
        EXPECT_EQ(sim.prompts.messages[0].icon, MessageIcon::Warning);
        EXPECT_EQ(sim.prompts.messages[0].buttons, MessageButtons::Ok);
        EXPECT_EQ(sim.newTemplateRequests, 1);
        EXPECT_TRUE(engine.TakeRepaint().messageBoxShown);
        EXPECT_EQ(sim.State(), "main-menu");
        EXPECT_EQ(sim.Rows(), kMainMenu);
        sim.Keys("ENTER");  // Enter on the first row is the same as digit 1
        // Messages and template requests add up within one simulator, hence 2 after the second
        // attempt.
        EXPECT_EQ(sim.prompts.messages.size(), 2u);
        EXPECT_EQ(sim.newTemplateRequests, 2);
    }
}

TEST(RunApplication, PreparationCountsItemsAndLastInputLines) {
    Simulator sim;
    MenuRecord& m = sim.t.blocks.menus[2];
    SetMenu(m, "", {"A", "   ", "B", "", "C"}, {});
    m.itemText[6][0] = 9;                         // a control character alone is blank too
    SetText(m.itemText[7], "                X");  // visible only past 15 bytes
    FormRecord& f = sim.t.blocks.forms[4];
    SetLine(f, 0, kTypePrompt, "P");
    f.indexField[0] = 3;
    SetLine(f, 2, kTypeContinuation, "gone");
    f.indexField[2] = 4;
    SetLine(f, 5, kTypeCounter, "N");
    SetLine(f, 6, kTypeFixedData, "F");
    Engine& engine = sim.Start();
    engine.PrepareRun();
    // A, B, C and the X behind sixteen blanks make 4. In the compact layout only the first 15
    // bytes count, so the X drops out and 3 remain.
    EXPECT_EQ(m.itemCount, 4);
    m.compactLayout = 1;
    engine.PrepareRun();
    EXPECT_EQ(m.itemCount, 3);
    // lastInputLine counts from 1: the counter at index 5 gives 6, and a form without input lines
    // gives 0.
    EXPECT_EQ(f.lastInputLine, 6);  // the counter line counts, the fixed data line after it not
    EXPECT_EQ(f.indexField[0], 0);
    EXPECT_EQ(f.prompt[2][0], 0);
    EXPECT_EQ(f.indexField[2], 0);
    EXPECT_EQ(sim.t.blocks.forms[0].lastInputLine, 0);
}

TEST(BackToMainMenu, CodeFiftyOneReturnsFromEveryScreen) {
    for (const char* keys : {"d3", "d3 d1", "d2", "d3 DOWN DOWN"}) {
        SCOPED_TRACE(keys);
        Simulator sim;
        Engine& engine = sim.Start();
        sim.Keys(keys);
        // Sent straight to the engine rather than by key name. Unlike ESC from the system menu,
        // which returns to row 3, this code puts the highlight back on row 1.
        engine.HandleKey(key::kBackToMainMenu);
        EXPECT_EQ(sim.State(), "main-menu");
        EXPECT_EQ(sim.Highlight(), 1);
        EXPECT_TRUE(engine.TakeRepaint().wholeDisplay);
    }
}

}  // namespace
}  // namespace agk36::sim::testing
