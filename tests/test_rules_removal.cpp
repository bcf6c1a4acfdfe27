// Removal, moss, stones and bombs on crafted boards: the bomb forged from
// five of kind 4, trophies by the size of a selection, one item offered to
// the orders per removal, moss under removed items, stones beside them, the
// blast of a bomb and its shake, refills in the removed items' columns.

#include "support/rules_support.h"

#include <algorithm>
#include <cmath>

namespace {

class RulesRemovalTest : public RulesTest {
protected:
    void SetUp() override
    {
        RulesTest::SetUp();
        if (!havedata) GTEST_SKIP() << "generated data missing";
    }

    // Selects the items at the places, as a line would, and removes them.
    void removeplaces(const std::vector<std::pair<int, int>>& places)
    {
        fummcount = 0;
        for (const auto& p : places) {
            int s = at(p.first, p.second);
            ASSERT_NE(s, 0);
            fummpipe[++fummcount] = s;
            itembef[s] = 1;
        }
        abwahl = 1;
        remove_items();
    }

    // The bomb at (c, r) selected alone, as a press selects it, and removed
    // without a frame around it (no gravity, no drawing).
    void setoff(int c, int r)
    {
        int s = at(c, r);
        ASSERT_EQ(itema[s], bombkind);
        fummcount = 3;
        fummpipe[3] = s;
        itembef[s] = 1;
        abwahl = 1;
        remove_items();
    }

    // A left press on the bomb at (c, r): it is set off in the same frame.
    void selectbomb_press(int c, int r)
    {
        leftpress(c, r);
        boardframe();
        leftrelease();
    }
};

TEST_F(RulesRemovalTest, ALineOfFiveOfKind4ForgesABombFromItsFirstItem)
{
    makeboard();
    fillpattern();
    for (int c = 3; c <= 7; ++c) put(c, 6, 4);
    int first = at(3, 6);   // the lowest slot of the five
    for (int c = 4; c <= 7; ++c) ASSERT_GT(at(c, 6), first);
    ASSERT_EQ(gt3checkmove(0), -1);
    remove_items();
    EXPECT_EQ(itema[first], bombkind);
    EXPECT_EQ(kindof(3, 6), bombkind) << "the bomb stays where it was forged";
    for (int c = 4; c <= 7; ++c) EXPECT_EQ(at(c, 6), 0) << c;
    EXPECT_EQ(entering(), 4) << "the forged item gets no replacement";
    EXPECT_EQ(trophychecks, 1);
    EXPECT_EQ(trophycheckn, 13);
    EXPECT_EQ(trophycheckw, 0);
    EXPECT_EQ(effectsof(309), 1);
    EXPECT_EQ(effectsof(109), 50);
    EXPECT_EQ(soundplaying[soundpucollect], 1);
    EXPECT_EQ(orderchecks, 1);
    EXPECT_EQ(orderchecka, 4);
}

TEST_F(RulesRemovalTest, OnlyKind4InTheFirstTwoPlacesForges)
{
    struct Case {
        const char* name;
        std::vector<int> kinds;   // kinds of the five places in selection order
        bool forged;
    } cases[] = {
        {"five of kind 1", {1, 1, 1, 1, 1}, false},
        {"four of kind 4", {4, 4, 4, 4}, false},
        {"kind 4 after two of kind 1", {1, 1, 4, 4, 4}, false},
        {"a bomb second", {4, 10, 4, 4, 4}, true},
        {"six of kind 4 forge one bomb", {4, 4, 4, 4, 4, 4}, true},
    };
    makeboard();
    for (const Case& c : cases) {
        fillpattern();
        std::vector<std::pair<int, int>> places;
        for (size_t n = 0; n < c.kinds.size(); ++n) {
            // Places apart from each other so no stone or line matters.
            std::pair<int, int> p{3 + static_cast<int>(n), 4 + static_cast<int>(n % 2) * 3};
            put(p.first, p.second, c.kinds[n]);
            places.push_back(p);
        }
        removeplaces(places);
        int bombs = 0;
        for (auto& p : places) bombs += kindof(p.first, p.second) == bombkind ? 1 : 0;
        EXPECT_EQ(bombs, c.forged ? 1 : 0) << c.name;
        settle();
    }
}

TEST_F(RulesRemovalTest, TrophiesBySelectionSize)
{
    makeboard();
    const int expect[] = {0, 0, 0, 0, 0, 13, 12, 11, 10, 9, 9, 9};
    for (int n = 3; n <= 11; ++n) {
        fillpattern();
        std::vector<std::pair<int, int>> places;
        for (int k = 0; k < n; ++k) places.push_back({3 + k % 7, 3 + k / 7 * 2});
        trophychecks = trophycheckn = 0;
        removeplaces(places);
        EXPECT_EQ(trophycheckn, expect[n]) << n;
        EXPECT_EQ(trophychecks, expect[n] ? 1 : 0) << n;
        settle();
    }
}

TEST_F(RulesRemovalTest, OneRemovalOffersOneItemOfTheLastKind)
{
    makeboard();
    fillpattern();
    for (int c = 4; c <= 6; ++c) put(c, 5, 5);
    ASSERT_EQ(gt3checkmove(0), -1);
    remove_items();
    EXPECT_EQ(orderchecks, 1);
    EXPECT_EQ(orderchecka, 5);
    EXPECT_EQ(ordercheckx, gx(6)) << "the last place of the selection";
    EXPECT_EQ(orderchecky, gy(5));
    EXPECT_EQ(anzitems[1], 3);
    // New items enter above their own columns.
    std::vector<int> cols;
    for (int i = 1; i <= 200; ++i)
        if (itema[i] > 0 && itema[i] < 999 && itemy[i] == -20) cols.push_back(itemx[i]);
    std::sort(cols.begin(), cols.end());
    EXPECT_EQ(cols, (std::vector<int>{gx(4), gx(5), gx(6)}));
    EXPECT_EQ(effectsof(10005), 3) << "each removed item's flash";
    EXPECT_EQ(abwahl, 0);
    EXPECT_EQ(fummcount, 0);
    for (int p = 1; p <= 200; ++p) EXPECT_EQ(fummpipe[p], 0);
    // Without a selection ready nothing happens.
    remove_items();
    EXPECT_EQ(orderchecks, 1);
}

TEST_F(RulesRemovalTest, MossUnderARemovedItemGives3PointsInColour4)
{
    makeboard({{5, 5, 3}, {6, 5, 3}});
    fillpattern();
    for (int c = 4; c <= 6; ++c) put(c, 5, 1);
    int mosscell = cell_at(gx(5), gy(5));
    ASSERT_EQ(cellmoss[mosscell], 1);
    playerpoints[1] = 0;
    ASSERT_EQ(gt3checkmove(0), -1);
    remove_items();
    EXPECT_EQ(cellmoss[mosscell], 0);
    EXPECT_EQ(cellmoss[cell_at(gx(6), gy(5))], 0);
    EXPECT_EQ(points(), 6);
    int colour = 0, size = 0;
    EXPECT_EQ(lastnumber(&colour, &size), 3);
    EXPECT_EQ(colour, 4);
    EXPECT_EQ(size, 1);
    EXPECT_EQ(anzmoss[1], 2);
    EXPECT_EQ(playertilessmashed[1], 2);
    EXPECT_EQ(mosssoundx, gx(6) + m3ox) << "the last moss cleared";
    EXPECT_EQ(effectsof(304), 2);
    EXPECT_EQ(effectsof(1004), 40);
}

TEST_F(RulesRemovalTest, AStoneBesideARemovedItemBreaksAndDropsItsItems)
{
    // A stone at (5,6) empties the three cells below it at construction.
    makeboard({{5, 6, 4}});
    int stone = at(5, 6);
    ASSERT_EQ(itema[stone], stonekind);
    ASSERT_EQ(itemnew[stone], 4);
    fillpattern();
    for (int c = 4; c <= 6; ++c) put(c, 5, 1);   // the line above it
    playerpoints[1] = 0;
    ASSERT_EQ(gt3checkmove(0), -1);
    remove_items();
    EXPECT_EQ(at(5, 6), 0);
    EXPECT_EQ(cellstone[cell_at(gx(5), gy(6))], 0);
    EXPECT_EQ(points(), 10);
    int colour = 0;
    EXPECT_EQ(lastnumber(&colour), 10);
    EXPECT_EQ(colour, 7);
    int col5 = 0;
    for (int i = 1; i <= 200; ++i)
        if (itema[i] > 0 && itema[i] < 999 && itemy[i] == -20 && itemx[i] == gx(5)) ++col5;
    EXPECT_EQ(col5, 1 + 4) << "the line's item and the stone's four";
    EXPECT_EQ(stonesoundx, gx(5) + m3ox);
    EXPECT_EQ(effectsof(1007), 30);
    EXPECT_EQ(anzitems[1], 4);
    settle();
    EXPECT_EQ(find_line_of_three(), "");
    for (int r = 3; r <= 9; ++r) EXPECT_NE(at(5, r), 0) << "the column fills up again, row " << r;
}

TEST_F(RulesRemovalTest, APressedBombWithAStoneTwoCellsAway)
{
    makeboard({{5, 5, 3}, {7, 5, 4}});
    fillpattern();
    put(5, 5, bombkind);
    int stone = at(7, 5);
    ASSERT_EQ(itema[stone], stonekind);
    playerpoints[1] = 0;
    geholfen = 1;
    selectbomb_press(5, 5);
    EXPECT_EQ(at(7, 5), 0);
    EXPECT_EQ(points(), 10 + 10 + 3) << "stone, bomb and the moss on the bomb's cell";
    EXPECT_EQ(geholfen, 0);
    EXPECT_EQ(at(5, 5), 0);
    int col7 = 0;
    for (int i = 1; i <= 200; ++i)
        if (itema[i] > 0 && itema[i] < 999 && itemy[i] == -20 && itemx[i] == gx(7)) ++col7;
    EXPECT_EQ(col7, 5 + 1) << "the stone's five (its cell and the four below) and (7,4), 107 px away";
}

TEST_F(RulesRemovalTest, TheBlastReachesNearerThan110AndShakesTheRest)
{
    makeboard();
    fillpattern();
    put(6, 6, bombkind);
    put(8, 6, bombkind);   // another bomb two cells away
    put(6, 7, 13);         // a token next to it
    int other = at(8, 6), token = at(6, 7), far = at(3, 3), corner = at(4, 4), diag = at(5, 4);
    setoff(6, 6);
    EXPECT_EQ(kindof(8, 6), bombkind) << "one blast never sets off another bomb";
    EXPECT_EQ(itembombspreng[other], 0);
    EXPECT_EQ(itema[token], 13);
    // Blasted: straight up to two cells, and (1,2) knight steps at 107 px.
    for (auto p : std::vector<std::pair<int, int>>{{6, 4}, {6, 5}, {5, 6}, {7, 6}, {4, 6}, {6, 8}, {5, 5}, {7, 7}, {5, 4}, {7, 8}})
        EXPECT_EQ(at(p.first, p.second), 0) << p.first << "," << p.second;
    EXPECT_EQ(at(4, 4), corner) << "the corner at 135 px stays";
    EXPECT_EQ(itemrumble[corner], static_cast<int>(30 - 135 * 0.05));
    EXPECT_EQ(itemrumble[far], static_cast<int>(30 - static_cast<int>(std::sqrt(144.0 * 144 + 144 * 144)) * 0.05));
    (void)diag;
    // One offer per blasted kind (the background has kinds 1..3), then the
    // bomb itself from the removal.
    EXPECT_EQ(orderchecks, 3 + 1);
    EXPECT_EQ(orderchecka, bombkind);
}

TEST_F(RulesRemovalTest, ItemsEnteringAboveTheBoardAreSpared)
{
    makeboard();
    fillpattern();
    put(5, 3, bombkind);
    int entering_item = institem(gx(5), 50, 1, 0);   // just above row 3
    ASSERT_LE(entering_item, 150);
    setoff(5, 3);
    EXPECT_EQ(itema[entering_item], 1);
    EXPECT_EQ(itemy[entering_item], 50);
}

TEST_F(RulesRemovalTest, MosscheckPu2ClearsACellAndStonecheckLeavesABrokenStone)
{
    makeboard({{4, 4, 3}, {6, 6, 4}});
    int c = cell_at(gx(4), gy(4));
    playerpoints[1] = 0;
    mosscheckpu2(c);
    EXPECT_EQ(cellmoss[c], 0);
    EXPECT_EQ(points(), 3);
    EXPECT_EQ(mosssoundx, gx(4) + m3ox);
    mosscheckpu2(c);   // no moss left
    EXPECT_EQ(points(), 3);
    // A stone item on a cell whose stone is already broken is left alone.
    int stone = at(6, 6);
    cellstone[itemcell[stone]] = 0;
    stonecheck(stone);
    EXPECT_EQ(itema[stone], stonekind);
    // Out-of-range slots do nothing.
    mosscheck(0);
    mosscheck(201);
    stonecheck(-3);
    bombcheck(500, 0);
    mosscheckpu2(0);
    EXPECT_EQ(points(), 3);
}

TEST_F(RulesRemovalTest, AStoneWithAHugeStaleCountStopsWhenTheTableIsFull)
{
    makeboard({{6, 6, 4}});
    int stone = at(6, 6);
    itemnew[stone] = 2000000000;   // as a damaged saved board could leave it
    stonecheck(stone);
    EXPECT_EQ(itema[stone], 0);
    int used = 0;
    for (int i = 1; i <= 150; ++i) used += itema[i] != 0 ? 1 : 0;
    EXPECT_EQ(used, 149) << "the table filled, then the stone's own slot was freed";
}

}  // namespace
