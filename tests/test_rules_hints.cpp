// Hints and the help bomb on small crafted boards whose every item is set by
// the test: the move from above between two equal items found and hinted
// with arrow 3, the timing of hints on the search frames, a move the search
// cannot see leading to a help bomb, and no second help bomb until a bomb
// has exploded.

#include "support/rules_support.h"

namespace {

class RulesHintTest : public RulesTest {
protected:
    void SetUp() override
    {
        RulesTest::SetUp();
        if (!havedata) GTEST_SKIP() << "generated data missing";
    }
    // gt3_tipp at the next value of gamerun.
    void tick()
    {
        gamerun += 1;
        clearsounds();
        gt3_tipp();
    }
};

TEST_F(RulesHintTest, AMoveFromAboveBetweenTwoEqualItemsIsHintedWithArrow3)
{
    makeonemoveboard();
    int upper = at(4, 3), lower = at(4, 4);
    gamerun = 151;
    nixdo = 0;
    std::vector<int> shown;
    for (int f = 0; f < 1000; ++f) {
        tick();
        if (gamerun % 150 == 1) {
            EXPECT_EQ(zugpointer, upper) << gamerun;
            EXPECT_EQ(zugpointer2, lower) << gamerun;
        } else {
            EXPECT_EQ(zugpointer, 0) << gamerun;
        }
        if (itemtipp[upper] == 1) {
            shown.push_back(gamerun);
            EXPECT_EQ(itemtipp[lower], 1);
            EXPECT_EQ(cellri[itemcell[upper]], 3);
            EXPECT_EQ(soundplaying[soundhint], 1);
            EXPECT_EQ(nixdo, 0);
            itemtipp[upper] = itemtipp[lower] = 0;
            cellri[itemcell[upper]] = 0;
        }
    }
    // Idle from gamerun 151: more than 400 frames, then the next search frame.
    EXPECT_EQ(shown, (std::vector<int>{601, 1051}));
    EXPECT_EQ(geholfen, 1) << "no help bomb while a move exists";
}

TEST_F(RulesHintTest, AHintComesBetween401And550FramesAfterThePlayerLastActed)
{
    makeonemoveboard();
    int upper = at(4, 3);
    for (int start : {300, 301, 302, 420, 449, 450}) {
        gamerun = start;
        nixdo = 0;
        itemtipp[upper] = 0;
        int after = 0;
        for (int f = 1; f <= 600 && after == 0; ++f) {
            tick();
            if (itemtipp[upper] == 1) after = f;
        }
        EXPECT_GE(after, 401) << start;
        EXPECT_LE(after, 550) << start;
        EXPECT_EQ(gamerun % 150, 1) << start;
    }
}

TEST_F(RulesHintTest, AMoveEndingALineAtItsLowerEndIsNotSeenAndAHelpBombComes)
{
    // Column 4 holds 1, 1, 2 from the top; (5,5) holds a 1. Moving it left
    // would end a column of three at its lower end, which the search misses.
    makeboard({{5, 5, 0}}, 4, 3, 4, 5);
    put(4, 3, 1);
    put(4, 4, 1);
    put(4, 5, 2);
    put(5, 5, 1);
    geholfen = 0;
    nixdo = 0;
    gamerun = 151;
    tick();   // 152
    int bombat = 0;
    for (int f = 0; f < 400 && bombat == 0; ++f) {
        tick();
        for (int i = 1; i <= 200; ++i)
            if (itema[i] == bombkind) bombat = gamerun;
    }
    // The first search frame with more than 100 idle frames: gamerun 301.
    EXPECT_EQ(bombat, 301);
    EXPECT_EQ(geholfen, 1);
    EXPECT_EQ(effectsof(109), 50);
    EXPECT_EQ(effectsof(309), 1);
    EXPECT_EQ(soundplaying[soundpucollect], 1);
    int bombs = 0;
    for (int i = 1; i <= 200; ++i) bombs += itema[i] == bombkind ? 1 : 0;
    EXPECT_EQ(bombs, 1);
    // No second help bomb on this board until a bomb explodes.
    for (int i = 1; i <= 200; ++i)
        if (itema[i] == bombkind) itema[i] = 3;
    for (int f = 0; f < 600; ++f) tick();
    bombs = 0;
    for (int i = 1; i <= 200; ++i) bombs += itema[i] == bombkind ? 1 : 0;
    EXPECT_EQ(bombs, 0);
    geholfen = 0;   // as an explosion leaves it
    for (int f = 0; f < 150; ++f) tick();
    bombs = 0;
    for (int i = 1; i <= 200; ++i) bombs += itema[i] == bombkind ? 1 : 0;
    EXPECT_EQ(bombs, 1);
}

TEST_F(RulesHintTest, NothingWhileAPopupIsOpenOrAPowerUpRunsButTheIdleCountRuns)
{
    makeonemoveboard();
    int upper = at(4, 3);
    for (int which = 0; which < 3; ++which) {
        ingame = which == 0 ? 5 : 0;
        purunning = which == 1 ? 1 : 0;
        winrun = which == 2 ? 3 : 0;
        gamerun = 151;
        nixdo = 0;
        for (int f = 0; f < 900; ++f) tick();
        EXPECT_EQ(itemtipp[upper], 0) << which;
        EXPECT_EQ(nixdo, 900) << which;
    }
}

TEST_F(RulesHintTest, APressOnAnItemResetsTheIdleCount)
{
    makeboard();
    fillpattern();
    nixdo = 300;
    leftpress(5, 5);
    boardframe();
    EXPECT_EQ(nixdo, 1);
    leftrelease();
    boardframe();
    EXPECT_EQ(nixdo, 2);
    nixdo = 300;
    rightpress(6, 6);
    boardframe();
    EXPECT_EQ(nixdo, 1);
    // Holding the right button does not count as a new press.
    rightdowncount += 1;
    nixdo = 300;
    boardframe();
    EXPECT_EQ(nixdo, 301);
}

TEST_F(RulesHintTest, HintKinds)
{
    for (int k : {1, 2, 3, 4, 5, 8, 9, 11, 12, 17, 18}) EXPECT_TRUE(hintkind(k)) << k;
    for (int k : {-1, 0, 6, 7, 10, 13, 14, 15, 16, 999}) EXPECT_FALSE(hintkind(k)) << k;
}

}  // namespace
