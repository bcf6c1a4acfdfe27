// Timers on the headless virtual clock: it starts at 0, moves only when a
// wait has nothing to return (to exactly the next tick) or by hand, and a
// late frame is never made up.
#include <gtest/gtest.h>

#include <vector>

#include "platform/i_internal.h"
#include "platform/platform.h"
#include "support/headless_platform.h"

namespace {

class VirtualClock : public ::testing::Test {
protected:
    void SetUp() override { ASSERT_TRUE(start_headless_platform()); }
    void TearDown() override
    {
        PlatformShutdown();
        SetDiagnosticHook(nullptr);
    }
};

}  // namespace

TEST_F(VirtualClock, WaitReturnsTheTicksSinceItsPreviousCall)
{
    EXPECT_EQ(MilliSecs(), 0);
    TTimer frames = CreateTimer(50);
    EXPECT_EQ(TimerTicks(frames), 0);

    struct Step {
        int advance_ms;   // work of the frame before the wait
        int returned;
        int clock_after;
    };
    const Step steps[] = {
        {0, 1, 20},    // nothing pending: wait for the next tick
        {0, 1, 40},
        {45, 2, 85},   // a 45 ms frame: two ticks passed, no wait
        {0, 1, 100},   // and the next frame is not doubled
        {5, 1, 120},
        {19, 1, 140},  // 139: still short of the tick at 140
        {20, 1, 160},  // exactly on a tick: returned at once
        {0, 1, 180},
    };
    for (const Step& s : steps) {
        AdvanceClock(s.advance_ms);
        const int before = MilliSecs();
        EXPECT_EQ(WaitTimer(frames), s.returned) << "after " << s.advance_ms << " ms of work at " << before;
        EXPECT_EQ(MilliSecs(), s.clock_after) << "after " << s.advance_ms << " ms of work at " << before;
    }
    EXPECT_EQ(TimerTicks(frames), 9);
}

TEST_F(VirtualClock, TimersCountWholeTicksFromTheirCreation)
{
    TTimer frames = CreateTimer(50);
    TTimer seconds = CreateTimer(1);
    std::vector<int> second_ticks;
    for (int i = 0; i < 50; ++i) {
        WaitTimer(frames);
        second_ticks.push_back(TimerTicks(seconds));
    }
    EXPECT_EQ(MilliSecs(), 1000);
    EXPECT_EQ(TimerTicks(frames), 50);
    EXPECT_EQ(second_ticks.front(), 0);
    EXPECT_EQ(second_ticks[48], 0);
    EXPECT_EQ(second_ticks.back(), 1);

    // A timer made later counts from then, not from the start.
    AdvanceClock(15);
    TTimer late = CreateTimer(50);
    EXPECT_EQ(TimerTicks(late), 0);
    EXPECT_EQ(WaitTimer(late), 1);
    EXPECT_EQ(MilliSecs(), 1035);
    EXPECT_EQ(TimerTicks(frames), 51);
}

TEST_F(VirtualClock, RatesThatDoNotDivideASecondStayExact)
{
    const int rates[] = {1, 3, 7, 50, 60, 1000};
    for (int hz : rates) {
        const int start = MilliSecs();
        TTimer t = CreateTimer(hz);
        int total = 0;
        for (int i = 0; i < hz; ++i) total += WaitTimer(t);
        EXPECT_EQ(total, hz) << hz << " Hz";
        EXPECT_EQ(MilliSecs() - start, 1000) << hz << " Hz";
        EXPECT_EQ(TimerTicks(t), hz) << hz << " Hz";
    }
}

TEST_F(VirtualClock, WaitPumpsWindowAndInputEvents)
{
    ASSERT_TRUE(Graphics(800, 600, 0, 60, 0));
    TTimer frames = CreateTimer(50);
    SDL_Event e{};
    e.type = SDL_MOUSEBUTTONDOWN;
    e.button.button = SDL_BUTTON_LEFT;
    e.button.state = SDL_PRESSED;
    ASSERT_EQ(SDL_PushEvent(&e), 1);
    AdvanceClock(20);   // a tick is pending: the wait returns at once, still pumping
    EXPECT_EQ(WaitTimer(frames), 1);
    EXPECT_EQ(MouseHit(1), 1);
    ASSERT_EQ(SDL_PushEvent(&e), 1);
    EXPECT_EQ(WaitTimer(frames), 1);
    EXPECT_EQ(MouseHit(1), 1);
}

TEST(PlatformClock, StartsAgainAtZeroWithEachStart)
{
    ASSERT_TRUE(start_headless_platform());
    AdvanceClock(500);
    EXPECT_EQ(MilliSecs(), 500);
    AdvanceClock(-20);   // the clock never runs backwards
    EXPECT_EQ(MilliSecs(), 500);
    ASSERT_TRUE(start_headless_platform());
    EXPECT_EQ(MilliSecs(), 0);
    EXPECT_EQ(TimerTicks(nullptr), 0);
    EXPECT_EQ(WaitTimer(nullptr), 0);
    PlatformShutdown();
    SetDiagnosticHook(nullptr);
}
