// The stage and level tables: every entry of the three tables after start-up.
#include <gtest/gtest.h>

#include "match3/gamestuff.h"

namespace {

TEST(LevelTables, StagesHoldTenLevelsThenSeven)
{
    instleveltypes();
    for (int k = 0; k <= 100; ++k) {
        // Stages 1 to 12 hold ten levels and 13 to 22 hold seven, so stage 13 expects 7 while
        // stages 0 and 23 expect 0.
        const int want = (k >= 1 && k <= 12) ? 10 : (k >= 13 && k <= 22) ? 7 : 0;
        EXPECT_EQ(stagecount[k], want) << "stage " << k;
    }
}

TEST(LevelTables, EachStageEndsWhereTheCountsAddUp)
{
    instleveltypes();
    struct Case {
        int stage, last;
    };
    // From stage 13 the ends climb by seven, so 120 + 7 = 127 and 127 + 7 = 134, though stage 22
    // itself expects 0.
    const Case cases[] = {{0, 0},    {1, 10},   {2, 20},   {11, 110}, {12, 120}, {13, 127},
                          {14, 134}, {20, 176}, {21, 183}, {22, 0},   {23, 0},   {100, 0}};
    for (const Case& c : cases) EXPECT_EQ(stagefinish[c.stage], c.last) << "stage " << c.stage;
    // Every playable stage s holds levels 10s - 9 .. 10s.
    for (int s = 1; s <= 12; ++s) EXPECT_EQ(stagefinish[s] - stagefinish[s - 1], 10) << s;
    for (int s = 22; s <= 100; ++s) EXPECT_EQ(stagefinish[s], 0) << s;
}

TEST(LevelTables, TheFirstSixLevelsOfEachStageHaveThreeBoards)
{
    instleveltypes();
    struct Case {
        int level, boards;
    };
    const Case cases[] = {{0, 0},  {1, 3},  {6, 3},   {7, 1},   {8, 1},   {9, 1},   {10, 1},
                          {11, 3}, {16, 3}, {17, 1},  {116, 3}, {117, 1}, {120, 1}, {121, 0},
                          {199, 0}};
    // Within each stage, levels one to six have three boards and seven to ten have one, so level
    // 116 has three and level 117 has one.
    for (const Case& c : cases) EXPECT_EQ(leveltaskcount[c.level], c.boards) << "level " << c.level;
    int three = 0, one = 0;
    for (int l = 1; l <= maxlevels; ++l) {
        three += leveltaskcount[l] == 3;
        one += leveltaskcount[l] == 1;
    }
    // Twelve stages of six three-board levels give 72, and twelve stages of four one-board levels
    // give 48.
    EXPECT_EQ(three, 72);
    EXPECT_EQ(one, 48);
}

TEST(LevelTables, FillingTwiceGivesTheSameTables)
{
    instleveltypes();
    // Spoiled entries show that a second fill rewrites every entry, clearing level 150 to 0 rather
    // than keeping the old value.
    stagefinish[5] = 999;
    leveltaskcount[150] = 4;
    instleveltypes();
    EXPECT_EQ(stagefinish[5], 50);
    EXPECT_EQ(leveltaskcount[150], 0);
}

}  // namespace
