// The clock line of the main menu and the 100 ms timer in virtual time.

#include "SimulatorHarness.h"
#include "simulator/ClockLine.h"

namespace agk36::sim::testing {
namespace {

std::string LineText(const DisplayRow& row) {
    return reinterpret_cast<const char*>(row.data());
}

TEST(ClockLine, FormatsDateTimeAndCounter) {
    struct Case {
        int month, day, hour, minute, tick;
        std::uint32_t counter;
        const char* line;
    };
    const Case cases[] = {
        {12, 9, 8, 5, 1, 12, "DEC  9,  8:5   00012"},
        {12, 9, 8, 5, 5, 12, "DEC  9,  8 5   00012"},  // the colon blinks
        {12, 9, 8, 5, 0, 12, "DEC  9,  8:5   00012"},
        {1, 31, 10, 30, 4, 0, "JAN 31, 10:30  00000"},
        {1, 31, 10, 30, 9, 0, "JAN 31, 10 30  00000"},
        {3, 1, 7, 3, 2, 0, "MAR  1,  7:3   00000"},
        {6, 15, 0, 0, 2, 99999, "JUN 15,  0:0   99999"},
        {9, 15, 23, 59, 2, 100012, "SEP 15, 23:59  00012"},  // past 99999: the last five digits
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.line);
        LocalTime t;
        t.month = c.month;
        t.day = c.day;
        t.hour = c.hour;
        t.minute = c.minute;
        const std::string line = LineText(BuildClockLine(t, c.tick, c.counter));
        EXPECT_EQ(line, c.line);
        EXPECT_EQ(line.size(), 20u);
    }
}

TEST(ClockTick, DrawsOnTheMainMenuOnlyAndBlinksEveryHalfSecond) {
    Simulator sim;
    Engine& engine = sim.Start();
    engine.TakeRepaint();
    EXPECT_EQ(sim.Clock(), "");  // nothing drawn before the first tick
    sim.Keys("wait:100");
    EXPECT_EQ(sim.Clock(), "DEC  9,  8:5   00000");
    const RepaintRegions regions = engine.TakeRepaint();
    EXPECT_TRUE(regions.clockRow);
    EXPECT_FALSE(regions.wholeDisplay);
    EXPECT_EQ(sim.Row(7), "");  // the clock is not part of the rows
    sim.Keys("wait:300");       // tick 4
    EXPECT_EQ(sim.Clock(), "DEC  9,  8:5   00000");
    sim.Keys("wait:100");  // tick 5
    EXPECT_EQ(sim.Clock(), "DEC  9,  8 5   00000");
    sim.Keys("wait:400");  // tick 9
    EXPECT_EQ(sim.Clock(), "DEC  9,  8 5   00000");
    sim.Keys("wait:100");  // tick 10 = 0
    EXPECT_EQ(sim.Clock(), "DEC  9,  8:5   00000");
    sim.Keys("DOWN");  // a selection change keeps the clock row
    EXPECT_EQ(sim.Clock(), "DEC  9,  8:5   00000");

    sim.Keys("d3 wait:100");
    EXPECT_EQ(sim.Clock(), "");
    engine.TakeRepaint();
    sim.Keys("wait:100");
    EXPECT_FALSE(engine.TakeRepaint().clockRow);
    sim.Keys("ESC");  // back in full: row 7's text shows until the next tick
    EXPECT_EQ(sim.Clock(), "");
    sim.Keys("wait:100");
    EXPECT_EQ(sim.Clock(), "DEC  9,  8:5   00000");
}

TEST(ClockTick, FollowsTheClockAndTheCounter) {
    Simulator sim;
    sim.clock = ManualClock(LocalTime{2024, 12, 31, 2, 23, 59, 30, 0});
    SetLine(sim.t.blocks.forms[0], 0, kTypeString, "A:");
    sim.Start();
    sim.Keys("d1 ENTER ENTER ENTER ESC wait:30000");
    EXPECT_EQ(sim.Clock(), "JAN  1,  0:0   00003");
    EXPECT_EQ(sim.engine->ClockTickCount(), 0);
}

TEST(VirtualTimer, TicksAtEveryHundredMilliseconds) {
    Simulator sim;
    sim.Start();
    EXPECT_EQ(sim.timer->LetTimePass(50), 0);
    EXPECT_EQ(sim.timer->LetTimePass(50), 1);
    EXPECT_EQ(sim.timer->LetTimePass(250), 2);
    EXPECT_EQ(sim.timer->LetTimePass(50), 1);
    EXPECT_EQ(sim.clock.NowMs(), 400u);
    EXPECT_EQ(sim.engine->ClockTickCount(), 4);
}

TEST(VirtualTimer, ALongWaitEndsAsTheTicksOneByOneWouldLeaveIt) {
    // Waits that run every tick (none longer than one tick) against the same time in one wait,
    // with a letter pending at the start of it and on different screens.
    for (const char* keys : {"", "d1", "d1 ALPHA d2 d2", "FN"}) {
        SCOPED_TRACE(keys);
        Simulator stepwise;
        Simulator atOnce;
        for (Simulator* sim : {&stepwise, &atOnce}) {
            SetLine(sim->t.blocks.forms[0], 0, kTypeString, "A:");
            sim->Start();
            sim->Keys(keys);
        }
        const std::uint64_t total = 2 * 3600 * 1000 + 12345;
        int ticks = 0;
        for (std::uint64_t done = 0; done < total; done += 100) {
            ticks += stepwise.timer->LetTimePass(done + 100 <= total ? 100 : total - done);
        }
        EXPECT_EQ(atOnce.timer->LetTimePass(total), ticks);
        EXPECT_EQ(atOnce.Rows(), stepwise.Rows());
        EXPECT_EQ(atOnce.Clock(), stepwise.Clock());
        EXPECT_EQ(atOnce.engine->ClockTickCount(), stepwise.engine->ClockTickCount());
        EXPECT_EQ(atOnce.clock.NowMs(), stepwise.clock.NowMs());
        EXPECT_EQ(atOnce.engine->Display().letterPending, stepwise.engine->Display().letterPending);
    }
}

// How long such waits take is measured by bench/simulate_wait.sh, not here.
TEST(VirtualTimer, AHundredDaysOfWaitingCountEveryTickAndEndOnTheRightClock) {
    Simulator sim;
    sim.Start();
    std::uint64_t ticks = 0;
    for (int day = 0; day < 100; ++day) {
        ticks += static_cast<std::uint64_t>(sim.timer->LetTimePass(24ull * 3600 * 1000));
    }
    EXPECT_EQ(ticks, 100ull * 864000);
    EXPECT_EQ(sim.Clock(), "MAR 19,  8:5   00000");
}

}  // namespace
}  // namespace agk36::sim::testing
