// The template's menus: showing them, choosing items, going back, and targets.
#include "SimulatorHarness.h"

namespace agk36::sim::testing {
namespace {

// Menu 1 (start): a titled menu of four items leading to menu 2, form 1, the main menu and
// menu 3. Menu 2: untitled, three items of which the second is blank, ESC back to menu 1.
// Form 1: one string field, ESC back to menu 1. Menu 3: ten items with a title.
class UserMenus : public ::testing::Test {
protected:
    UserMenus() {
        TemplateBlocks& b = sim.t.blocks;
        b.startItem.startItem = 1;
        SetMenu(b.menus[0], "主菜单", {"1.收货", "2.盘点", "3.退出", "4.长菜单"}, {12, 1, 0, 13});
        SetMenu(b.menus[1], "", {"A", "", "C"}, {1, 1, 1}, 11);
        SetMenu(b.menus[2], "长菜单",
                {"item 1", "item 2", "item 3", "item 4", "item 5", "item 6", "item 7", "item 8",
                 "item 9", "item 10"},
                {0, 0, 0, 0, 0, 0, 0, 0, 0, 12}, 11);
        SetLine(b.forms[0], 0, kTypeString, "Code:");
        b.forms[0].escTarget = 11;
    }
    Simulator sim;
};

TEST_F(UserMenus, TitledMenuShowsItsTitleAndSelectsTheFirstItem) {
    Engine& engine = sim.Start();
    sim.Keys("d1");
    EXPECT_EQ(sim.Rows(), (std::vector<std::string>{"主菜单", "1.收货", "2.盘点", "3.退出",
                                                    "4.长菜单", "", "", ""}));
    EXPECT_EQ(sim.State(), "user-menu");
    EXPECT_EQ(engine.CurrentTarget(), 11);
    EXPECT_EQ(sim.Highlight(), 2);
    EXPECT_EQ(sim.t.blocks.menus[0].itemCount, 4);
}

TEST_F(UserMenus, UntitledMenuShowsItsItemSlotsUpToItsItemCount) {
    sim.Start();
    sim.Keys("d1 d1");
    // Two items hold text, so the first two slots show, the blank one included.
    EXPECT_EQ(sim.Rows(), (std::vector<std::string>{"A", "", "", "", "", "", "", ""}));
    EXPECT_EQ(sim.Highlight(), 1);
    EXPECT_EQ(sim.t.blocks.menus[1].itemCount, 2);
}

TEST_F(UserMenus, KeysOnAMenu) {
    struct Case {
        const char* keys;
        const char* state;
        int target;
        int highlightRow;
    };
    const Case cases[] = {
        {"d1 UP", "user-menu", 11, 2},  // no wrap at the top
        {"d1 DOWN DOWN DOWN", "user-menu", 11, 5},
        {"d1 DOWN DOWN DOWN DOWN", "user-menu", 11, 5},  // nor at the bottom
        {"d1 d5", "user-menu", 11, 2},                   // no fifth item
        {"d1 d0 POINT SP BS ALPHA FN", "user-menu", 11, 2},
        {"d1 d2", "form", 1, 0},
        {"d1 DOWN ENTER", "form", 1, 0},
        {"d1 d3", "main-menu", 0, 1},  // target 0: main menu, first row
        {"d1 DOWN DOWN ENTER", "main-menu", 0, 1},
        {"d1 ESC", "main-menu", 0, 1},      // menu 1's ESC leads to the main menu
        {"d1 d1 ESC", "user-menu", 11, 2},  // menu 2 goes back to menu 1, item 1 selected
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.keys);
        Simulator fresh;
        fresh.t = sim.t;
        Engine& engine = fresh.Start();
        fresh.Keys(c.keys);
        EXPECT_EQ(fresh.State(), c.state);
        EXPECT_EQ(engine.CurrentTarget(), c.target);
        EXPECT_EQ(fresh.Highlight(), c.highlightRow);
    }
}

TEST_F(UserMenus, EscBackKeepsTheSelectionAndGoingForwardStartsAtTheTop) {
    sim.Start();
    sim.Keys("d1 d2 ESC");  // form 1 came from item 2 of menu 1
    EXPECT_EQ(sim.State(), "user-menu");
    EXPECT_EQ(sim.Highlight(), 3);
    EXPECT_EQ(sim.t.blocks.menus[0].simCursor, 1);
    sim.Keys("d1 d1 ESC");  // item 1: menu 2, its item 1: form 1, ESC: menu 1 on item 1
    EXPECT_EQ(sim.Highlight(), 2);
    sim.Keys("d1 DOWN ESC");  // menu 2 with its second slot selected, back to menu 1
    sim.Keys("d4 DOWN DOWN DOWN DOWN DOWN DOWN DOWN DOWN DOWN ENTER");  // menu 3, item 10: menu 2
    EXPECT_EQ(sim.engine->CurrentTarget(), 12);
    EXPECT_EQ(sim.Highlight(), 1);  // entered afresh, not on the slot selected before
    EXPECT_EQ(sim.t.blocks.menus[1].simCursor, 0);
}

TEST_F(UserMenus, LongMenuScrollsToKeepTheSelectedItemInView) {
    sim.Start();
    sim.Keys("d1 d4");
    EXPECT_EQ(sim.Rows(), (std::vector<std::string>{"长菜单", "item 1", "item 2", "item 3",
                                                    "item 4", "item 5", "item 6", "item 7"}));
    sim.Keys("DOWN DOWN DOWN DOWN DOWN DOWN");  // item 7, still in view
    EXPECT_EQ(sim.Highlight(), 8);
    EXPECT_EQ(sim.t.blocks.menus[2].simTop, 0);
    sim.Keys("DOWN DOWN DOWN");  // item 10
    EXPECT_EQ(sim.Rows(), (std::vector<std::string>{"长菜单", "item 4", "item 5", "item 6",
                                                    "item 7", "item 8", "item 9", "item 10"}));
    EXPECT_EQ(sim.Highlight(), 8);
    EXPECT_EQ(sim.t.blocks.menus[2].simTop, 3);
    sim.Keys("UP UP UP UP UP UP UP");  // item 3: the list scrolls back with it
    EXPECT_EQ(sim.Row(1), "item 3");
    EXPECT_EQ(sim.Highlight(), 2);
    sim.Keys("d9");  // digits still choose by number, in view or not
    EXPECT_EQ(sim.State(), "main-menu");
    EXPECT_EQ(sim.t.blocks.menus[2].simCursor, 8);
}

TEST_F(UserMenus, ItemTenOfAnUntitledMenuIsReachedWithTheArrows) {
    sim.t.blocks.menus[2].showTitle = 0;
    sim.Start();
    sim.Keys("d1 d4 DOWN DOWN DOWN DOWN DOWN DOWN DOWN");  // item 8: the last row
    EXPECT_EQ(sim.Highlight(), 8);
    EXPECT_EQ(sim.Row(0), "item 1");
    sim.Keys("DOWN DOWN");
    EXPECT_EQ(sim.Row(0), "item 3");
    EXPECT_EQ(sim.Row(7), "item 10");
    sim.Keys("ENTER");
    EXPECT_EQ(sim.engine->CurrentTarget(), 12);
}

TEST_F(UserMenus, MenuWithoutItemsShowsItsTitleAndStillLeadsOnWithEnter) {
    SetMenu(sim.t.blocks.menus[3], "空", {}, {3}, 11);
    sim.t.blocks.menus[0].itemTarget[0] = 14;
    sim.Start();
    sim.Keys("d1 d1");
    EXPECT_EQ(sim.Rows(), (std::vector<std::string>{"空", "", "", "", "", "", "", ""}));
    sim.Keys("d1 DOWN UP");
    EXPECT_EQ(sim.State(), "user-menu");
    sim.Keys("ENTER");
    EXPECT_EQ(sim.engine->CurrentTarget(), 3);
}

// Values only a damaged template file can hold.
TEST_F(UserMenus, TargetsAboveTwentyLeadToTheMainMenu) {
    for (const char* keys : {"d1 d1 d1", "d1 d1 ESC"}) {
        SCOPED_TRACE(keys);
        Simulator s;
        s.t = sim.t;
        s.t.blocks.menus[1].itemTarget[0] = 21;
        s.t.blocks.menus[1].escTarget = 255;
        s.Start();
        s.Keys(keys);
        EXPECT_EQ(s.State(), "main-menu");
        EXPECT_EQ(s.Highlight(), 1);
    }
}

TEST_F(UserMenus, ItemFilledToItsLastByteNeverEndsInHalfACharacter) {
    MenuRecord& m = sim.t.blocks.menus[1];
    SetText(m.itemText[0], "ABCDEFGHIJKLMNOPQRS收");  // 21 bytes, no terminator
    SetText(m.itemText[1], "ABCDEFGHIJKLMNOPQR收");   // 20 bytes: fits
    sim.Start();
    sim.Keys("d1 d1");
    EXPECT_EQ(sim.Row(0), "ABCDEFGHIJKLMNOPQRS ");
    EXPECT_EQ(sim.Row(1), "ABCDEFGHIJKLMNOPQR收");
}

TEST_F(UserMenus, SelectionOfTenOrMoreReadsAsTheFirstItem) {
    Engine& engine = sim.Start();
    sim.Keys("d1 d2");  // into form 1, whose ESC shows menu 1 keeping its selection
    sim.t.blocks.menus[0].simCursor = 10;  // as a template file may bring it
    sim.t.blocks.menus[0].simTop = 90;
    sim.Keys("ESC");
    EXPECT_EQ(sim.State(), "user-menu");
    EXPECT_EQ(sim.t.blocks.menus[0].simCursor, 0);
    EXPECT_EQ(sim.Highlight(), 2);
    EXPECT_EQ(sim.Row(1), "1.收货");
    sim.Keys("ENTER");
    EXPECT_EQ(engine.CurrentTarget(), 12);
}

}  // namespace
}  // namespace agk36::sim::testing
