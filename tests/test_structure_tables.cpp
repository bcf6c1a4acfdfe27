// The screen table and the popup table: every screen and every popup number
// has its row, the popup rows stand in the manager's test order, and a popup
// without a body of its own can always be closed.
#include <set>
#include <vector>

#include "frontend/popups.h"
#include "support/frame_support.h"

namespace {

TEST(ScreenTable, EveryScreenHasOneRowWithItsSetUpAndFrame)
{
    const std::set<int> screens = {intro, loadd, menu, game, adventuremap, trophyroom, story};
    std::set<int> seen;
    for (int k = 0; k < screentablesize; ++k) {
        const ScreenEntry& e = screentable[k];
        EXPECT_TRUE(screens.count(e.show)) << "row for " << e.show;
        EXPECT_TRUE(seen.insert(e.show).second) << "two rows for " << e.show;
        EXPECT_NE(e.setup, nullptr) << e.show;
        EXPECT_NE(e.frame, nullptr) << e.show;
        EXPECT_EQ(findscreen(e.show), &e);
    }
    EXPECT_EQ(seen, screens);
    EXPECT_EQ(findscreen(exxx), nullptr);
    EXPECT_EQ(findscreen(-3), nullptr) << "before the first screen nothing is shown";
}

TEST(PopupTable, RowsStandInTheManagersTestOrder)
{
    const std::vector<int> order = {298, 99,  107, 105, 106, 103, 111, 101, 100, 430,
                                    432, 438, 112, 441, 437, 102, 551, 442, 443};
    ASSERT_EQ(popuptablesize, static_cast<int>(order.size()));
    for (int k = 0; k < popuptablesize; ++k) {
        EXPECT_EQ(popuptable[k].number, order[k]) << "row " << k;
        EXPECT_NE(popuptable[k].body, nullptr) << popuptable[k].number;
        // Only the two farm help popups leave the screen behind them bright.
        const bool farmhelp = order[k] == popbg0help1 || order[k] == popbg0help2;
        EXPECT_EQ(popuptable[k].darkens, !farmhelp) << popuptable[k].number;
    }
}

using PlaceholderPopupTest = FrameTest;

// Each popup that has no body of its own yet opens, ignores the keys while it
// fades in, and closes on Escape or on a click once it is fully open: the
// fade runs back down and the popup is gone the frame after.
TEST_F(PlaceholderPopupTest, OpensAndClosesOnEscapeOrAClick)
{
    start_platform();
    int tried = 0;
    for (int k = 0; k < popuptablesize; ++k) {
        if (popuptable[k].body != placeholderpopup) continue;
        const int n = popuptable[k].number;
        const bool byclick = tried % 2 == 1;
        ++tried;
        fade = in;
        pause_ = -1;
        layer = 1;
        ingame = ingameshow = 0;
        pop(n);
        EXPECT_EQ(ingameshow, n);
        for (int f = 0; f < 14; ++f) {
            esc = byclick ? 0 : 1;
            fireleft = byclick ? 1 : 0;
            showingamemenu();
        }
        EXPECT_EQ(ingame, 15) << n;
        EXPECT_EQ(ingamedir, 1) << n << ": not closed while it fades in";
        esc = fireleft = 0;
        showingamemenu();
        ASSERT_EQ(ingame, 16) << n;
        if (byclick) fireleft = 1;
        else esc = 1;
        showingamemenu();
        EXPECT_EQ(ingamedir, 2) << n;
        if (byclick) {
            EXPECT_EQ(fireleft, 0) << n << ": the click is taken";
        }
        esc = fireleft = 0;
        for (int f = 0; f < 16; ++f) showingamemenu();
        EXPECT_EQ(ingame, 0) << n;
        EXPECT_EQ(ingameshow, n) << n << ": its last frame at alpha 0";
        showingamemenu();
        EXPECT_EQ(ingameshow, 0) << n;
    }
    // The rows get bodies of their own one by one; those still waiting were
    // all tried above.
}

}  // namespace
