// The screen table and the popup table: every screen and every popup number
// has its row, and the popup rows stand in the manager's test order.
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

}  // namespace
