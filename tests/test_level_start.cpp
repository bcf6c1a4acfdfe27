// A level started after another, won by the stand-in player, opens with its
// panel's counters cleared, as a fresh start shows them: its help and its
// clipboard stand over "0/0" orders and moss, not over the last level's
// counts, until its first board is built and brings its own targets.
#include "support/level_support.h"

#include "frontend/popups.h"
#include "match3/match3mix-leftright.h"
#include "match3/playstat.h"
#include "match3/win.h"

namespace {

class LevelStart : public LevelOnDataTest {};

TEST_F(LevelStart, ANewLevelShowsNoCountersOfTheLastUntilItsFirstBoardStands)
{
    seed = 85;
    desktopwidth = 1366;
    if (!startup()) GTEST_SKIP() << "boards not generated";
    newplayer(false);
    playlevel(1);
    ASSERT_TRUE(playuntil([] { return show == game && autoplay_atwin(); }, 20000)) << "level 1 won";
    ASSERT_GT(omax, 0);
    ASSERT_GT(maxmoss, 0) << "level 1's last board had moss";

    // Level 2 as the map starts it, with its help and clipboard.
    helpon = 1;
    taskon = 1;
    playlevel(2);
    int before = 0;   // frames of the game screen before the first board stood
    bool popupseen = false;
    for (int f = 0; f < 3000 && !(show == game && boardbuilt == 1); ++f) {
        if (show == game && fade != out) {   // level 1's screen fades out first
            before += 1;
            if (ingame > 0) popupseen = true;
            // What the top panel counts: orders served of the quota, moss
            // cleared of the board's.
            ASSERT_EQ(omax, 0) << "frame " << before;
            ASSERT_EQ(maxmoss, 0) << "frame " << before;
            ASSERT_EQ(maxmoss - mosscount, 0) << "frame " << before;
        }
        play();
    }
    ASSERT_EQ(boardbuilt, 1) << "level 2's first board stood";
    EXPECT_GT(before, 20);
    EXPECT_TRUE(popupseen) << "the help or the clipboard came over the empty counters";
    EXPECT_GT(omax, 0) << "the first board brings its quota";
    EXPECT_GT(maxmoss, 0);
    shutdown();
}

}  // namespace
