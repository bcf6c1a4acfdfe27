// Swaps, lines and groups on a crafted 7 x 7 board, frame by frame through
// the real board driver with the real pointer and cell masks: the exchange
// moving 6 px a frame and decided on its seventh frame, the swing back with
// its two sounds, picking and unpicking, a pressed bomb, lines of five and
// crosses, items in free fall, tokens and bombs making lines, and groups.

#include "support/rules_support.h"

namespace {

class RulesSwapTest : public RulesTest {
protected:
    void SetUp() override
    {
        RulesTest::SetUp();
        if (!havedata) GTEST_SKIP() << "generated data missing";
        makeboard();
        fillpattern();
    }
};

TEST_F(RulesSwapTest, DragOntoRightNeighbourMoves6PxAFrameAndStandsOnItsSeventhFrame)
{
    // Kind 5 at (4,5) moved right lands between... (6,5) and (7,5) are 5.
    put(4, 5, 5);
    put(6, 5, 5);
    put(7, 5, 5);
    int a = at(4, 5), b = at(5, 5);
    int bkind = itema[b];
    ASSERT_EQ(find_line_of_three(), "");

    leftpress(4, 5);
    boardframe();
    EXPECT_EQ(gt3partner1, a);
    EXPECT_EQ(gt3swap, 0);
    EXPECT_EQ(nixdo, 1);   // the press reset it, the hints counted this frame

    lefthold(5, 5);   // the drag reaches the neighbour
    boardframe();
    EXPECT_EQ(gt3partner2, b);
    EXPECT_EQ(gt3swapdir, 1);
    EXPECT_EQ(gt3swap, 12);
    EXPECT_EQ(gt3swaplx1, 12);
    EXPECT_EQ(gt3swaplx2, -12);
    EXPECT_EQ(gt3swaply1, 0);
    EXPECT_EQ(soundplaying[soundturnup], 1);
    for (int f = 2; f <= 6; ++f) {
        lefthold(5, 5);
        boardframe();
        EXPECT_EQ(gt3swap, 6 + 6 * f) << f;
        EXPECT_EQ(gt3swaplx1, 6 + 6 * f) << f;
        EXPECT_EQ(gt3swaplx2, -(6 + 6 * f)) << f;
        EXPECT_EQ(itema[a], 5) << "kinds stay until the decision";
    }
    leftrelease();
    boardframe();   // seventh frame: 48, the line exists, the exchange stands
    EXPECT_EQ(gt3swap, 0);
    EXPECT_EQ(gt3swapdir, 0);
    EXPECT_EQ(gt3partner1, 0);
    EXPECT_EQ(gt3partner2, 0);
    EXPECT_EQ(gt3swaplx1, 0);
    EXPECT_EQ(kindof(4, 5), bkind);
    // The line went in the same frame: three new items enter above the board.
    EXPECT_EQ(at(5, 5), 0);
    EXPECT_EQ(at(6, 5), 0);
    EXPECT_EQ(at(7, 5), 0);
    EXPECT_EQ(entering(), 3);
    EXPECT_EQ(orderchecks, 1);
    EXPECT_EQ(orderchecka, 5);
    EXPECT_EQ(trophychecks, 0);
    EXPECT_EQ(abwahl, 0);
    EXPECT_EQ(fummcount, 0);
}

TEST_F(RulesSwapTest, FailedSwapReturnsOverEightFramesWithItsTwoSounds)
{
    int a = at(5, 5), b = at(5, 6);
    int ka = itema[a], kb = itema[b];
    leftpress(5, 5);
    boardframe();
    leftpress(5, 6);   // a second press on the neighbour below
    boardframe();
    EXPECT_EQ(gt3swaply1, 12);
    EXPECT_EQ(gt3swaply2, -12);
    leftrelease();
    for (int f = 2; f <= 6; ++f) boardframe();
    EXPECT_EQ(gt3swap, 42);
    boardframe();
    EXPECT_EQ(gt3swap, 48);
    EXPECT_EQ(gt3swapdir, 2);
    EXPECT_EQ(soundplaying[soundpuno], 1);
    EXPECT_EQ(soundplaying[soundturndown], 1);
    for (int f = 1; f <= 7; ++f) {
        boardframe();
        EXPECT_EQ(gt3swap, 48 + 6 * f) << f;
        EXPECT_EQ(gt3swaply1, 48 - 6 * f) << f;
        EXPECT_EQ(gt3partner1, a);
    }
    boardframe();   // eighth frame after the decision
    EXPECT_EQ(gt3swap, 0);
    EXPECT_EQ(gt3swapdir, 0);
    EXPECT_EQ(gt3partner1, 0);
    EXPECT_EQ(gt3partner2, 0);
    EXPECT_EQ(gt3swaply1, 0);
    EXPECT_EQ(gt3swaply2, 0);
    EXPECT_EQ(itema[a], ka);
    EXPECT_EQ(itema[b], kb);
    EXPECT_EQ(orderchecks, 0);
}

TEST_F(RulesSwapTest, PressesPickUnpickAndMoveThePick)
{
    int a = at(5, 5), far = at(8, 8);
    leftpress(5, 5);
    boardframe();
    EXPECT_EQ(gt3partner1, a);
    leftrelease();
    boardframe();
    EXPECT_EQ(gt3partner1, a) << "the pick lasts";

    // Pressing the picked item again unpicks it on the frame of the press...
    leftpress(5, 5);
    boardframe();
    EXPECT_EQ(gt3partner1, 0);
    // ...and picks it again while the button stays down.
    lefthold(5, 5);
    boardframe();
    EXPECT_EQ(gt3partner1, a);
    leftrelease();
    boardframe();

    // A press on an item that is no neighbour moves the pick there.
    leftpress(8, 8);
    boardframe();
    EXPECT_EQ(gt3partner1, 0);
    lefthold(8, 8);
    boardframe();
    EXPECT_EQ(gt3partner1, far);
    EXPECT_EQ(gt3swap, 0);

    // A drag onto an item that is no neighbour does nothing.
    lefthold(6, 6);
    boardframe();
    EXPECT_EQ(gt3partner1, far);
    EXPECT_EQ(gt3swap, 0);
    leftrelease();

    // Stones, tokens and empty places are never picked; nothing before gamerun 151.
    gamerun = 150;
    leftpress(3, 3);
    boardframe();
    EXPECT_EQ(gt3partner1, far);
    gamerun = 200;
}

TEST_F(RulesSwapTest, APressOnABombSetsItOffAndUnpicks)
{
    put(7, 7, bombkind);
    int bomb = at(7, 7);
    leftpress(4, 4);
    boardframe();
    ASSERT_NE(gt3partner1, 0);
    leftrelease();
    boardframe();
    int before = points();
    leftpress(7, 7);
    boardframe();
    EXPECT_EQ(gt3partner1, 0);
    EXPECT_EQ(gt3swap, 0);
    EXPECT_EQ(at(7, 7), 0) << "the bomb is removed in the frame of the press";
    EXPECT_EQ(itembombspreng[bomb], 1);
    EXPECT_EQ(points(), before + 10);
    // The 5 x 5 block around it without its corners is blasted; the corners stay.
    EXPECT_EQ(at(5, 7), 0);
    EXPECT_EQ(at(6, 6), 0);
    EXPECT_NE(at(5, 5), 0);
    EXPECT_NE(at(9, 9), 0);
    EXPECT_EQ(soundplaying[soundbomb], 1);
}

TEST_F(RulesSwapTest, LinesOfFiveAndCrossesAreMarkedWhole)
{
    struct Case {
        const char* name;
        std::vector<std::pair<int, int>> places;
        int trophy;
    } cases[] = {
        {"row of five", {{3, 5}, {4, 5}, {5, 5}, {6, 5}, {7, 5}}, 13},
        {"column of four", {{6, 3}, {6, 4}, {6, 5}, {6, 6}}, 0},
        {"cross of five", {{4, 6}, {5, 6}, {6, 6}, {5, 5}, {5, 7}}, 13},
        {"L of five", {{3, 9}, {4, 9}, {5, 9}, {5, 8}, {5, 7}}, 13},
        {"two lines of three", {{3, 3}, {4, 3}, {5, 3}, {3, 8}, {4, 8}, {5, 8}}, 12},
    };
    for (const Case& c : cases) {
        fillpattern();
        for (const auto& p : c.places) put(p.first, p.second, 5);
        std::vector<int> slots;
        for (const auto& p : c.places) slots.push_back(at(p.first, p.second));
        trophychecks = trophycheckn = 0;
        EXPECT_EQ(gt3checkmove(0), -1) << c.name;
        EXPECT_EQ(fummcount, static_cast<int>(c.places.size())) << c.name;
        for (int s : slots) EXPECT_EQ(itembef[s], 1) << c.name;
        EXPECT_EQ(abwahl, 1);
        remove_items();
        EXPECT_EQ(trophycheckn, c.trophy) << c.name;
        for (const auto& p : c.places) EXPECT_EQ(at(p.first, p.second), 0) << c.name;
        settle();
    }
}

TEST_F(RulesSwapTest, AnItemInFreeFallIsNeverPartOfALine)
{
    put(4, 4, 5);
    put(5, 4, 5);
    put(6, 4, 5);
    itemf[at(5, 4)] = 1;
    EXPECT_EQ(gt3checkmove(0), 0);
    EXPECT_EQ(abwahl, 0);
    itemf[at(5, 4)] = 0;   // it landed
    EXPECT_EQ(gt3checkmove(0), -1);
    EXPECT_EQ(fummcount, 3);
}

TEST_F(RulesSwapTest, TokensAndBombsMakeLinesOfTheirOwnKind)
{
    for (int k : {13, 16, bombkind, 11, 9, 12}) {
        fillpattern();
        fummcount = 0;
        for (int c = 4; c <= 6; ++c) put(c, 7, k);
        EXPECT_EQ(gt3checkmove(0), -1) << k;
        EXPECT_EQ(fummcount, 3) << k;
        for (int i = 1; i <= 200; ++i) itembef[i] = 0;
    }
    // Stones never make lines (18 is treated as one).
    fillpattern();
    fummcount = 0;
    for (int c = 4; c <= 6; ++c) put(c, 7, 18);
    EXPECT_EQ(gt3checkmove(0), 0);
}

TEST_F(RulesSwapTest, ALineAnywhereLetsTheSwapStand)
{
    // A line elsewhere, made while the exchange runs (as a cascade would).
    int a = at(3, 3), b = at(4, 3);
    int ka = itema[a], kb = itema[b];
    leftpress(3, 3);
    boardframe();
    lefthold(4, 3);
    boardframe();
    leftrelease();
    for (int f = 2; f <= 6; ++f) boardframe();
    put(7, 8, 5);
    put(8, 8, 5);
    put(9, 8, 5);
    boardframe();
    EXPECT_EQ(gt3swap, 0);
    EXPECT_EQ(itema[a], kb);
    EXPECT_EQ(itema[b], ka);
    EXPECT_EQ(at(8, 8), 0);
}

TEST_F(RulesSwapTest, RightButtonDuringASwapStopsIt)
{
    int a = at(5, 5), b = at(6, 5);
    int ka = itema[a], kb = itema[b];
    leftpress(5, 5);
    boardframe();
    lefthold(6, 5);
    boardframe();
    leftrelease();
    boardframe();
    rightpress(8, 8);
    boardframe();
    EXPECT_EQ(gt3swap, 0);
    EXPECT_EQ(gt3partner1, 0);
    EXPECT_EQ(itema[a], ka);
    EXPECT_EQ(itema[b], kb);
}

TEST_F(RulesSwapTest, PartnersZoomInAndOutWhileDrawn)
{
    leftpress(5, 5);
    boardframe();
    EXPECT_EQ(gt3partner1fumm, 1);
    leftrelease();
    for (int f = 0; f < 15; ++f) boardframe();
    EXPECT_EQ(gt3partner1fumm, 10);
    leftpress(5, 6);
    boardframe();
    EXPECT_EQ(gt3partner2fumm, 1);
    leftrelease();
    for (int f = 2; f <= 7; ++f) boardframe();   // decided: no line, swinging back
    ASSERT_EQ(gt3swapdir, 2);
    EXPECT_EQ(gt3partner1fumm, 9);
    EXPECT_EQ(gt3partner2fumm, 5);   // up 1..6 over frames 1..6, down on the seventh
    EXPECT_FLOAT_EQ(GetAlpha(), 1.0f);
}

// ---- groups ----

TEST_F(RulesSwapTest, RightButtonGroups)
{
    struct Case {
        const char* name;
        std::vector<std::pair<int, int>> places;
        int pressc, pressr;
        bool removed;
    } cases[] = {
        {"pair", {{4, 4}, {5, 4}}, 4, 4, false},
        {"L of five", {{3, 9}, {4, 9}, {5, 9}, {5, 8}, {5, 7}}, 3, 9, true},
        {"square of four", {{7, 7}, {8, 7}, {7, 8}, {8, 8}}, 8, 8, true},
        {"three in a column", {{9, 3}, {9, 4}, {9, 5}}, 9, 4, true},
    };
    for (const Case& c : cases) {
        fillpattern();
        for (const auto& p : c.places) put(p.first, p.second, 5);
        std::vector<int> slots;
        for (const auto& p : c.places) slots.push_back(at(p.first, p.second));
        orderchecks = 0;
        rightpress(c.pressc, c.pressr);
        boardframe();
        for (size_t n = 0; n < slots.size(); ++n) {
            const auto& p = c.places[n];
            if (c.removed) {
                EXPECT_EQ(at(p.first, p.second), 0) << c.name;
            } else {
                EXPECT_EQ(at(p.first, p.second), slots[n]) << c.name;
                EXPECT_EQ(itembef[slots[n]], 0) << c.name;
                EXPECT_EQ(cellfumm[itemcell[slots[n]]], 0) << c.name;
            }
        }
        EXPECT_EQ(fummcount, 0) << c.name;
        EXPECT_EQ(orderchecks, c.removed ? 1 : 0) << c.name;
        // Holding the button selects nothing more.
        rightdowncount += 1;
        boardframe();
        rightrelease();
        settle();
    }
}

TEST_F(RulesSwapTest, RightPressOnABombSetsItOffAloneAndUnpicks)
{
    put(6, 6, bombkind);
    put(6, 5, bombkind);   // a bomb beside it stays
    leftpress(3, 3);
    boardframe();
    leftrelease();
    ASSERT_NE(gt3partner1, 0);
    rightpress(6, 6);
    boardframe();
    EXPECT_EQ(gt3partner1, 0);
    EXPECT_EQ(at(6, 6), 0);
    EXPECT_EQ(kindof(6, 5), bombkind);
    EXPECT_EQ(orderchecka, bombkind) << "the bomb itself is the last removed kind";
}

TEST_F(RulesSwapTest, StonesTokensAndTheBugNeverStartOrJoinAGroup)
{
    // An L of three makes no line, so only a group could take it.
    for (int k : {7, 13, 6}) {
        fillpattern();
        put(4, 4, k);
        put(5, 4, k);
        put(5, 5, k);
        rightpress(5, 4);
        boardframe();
        EXPECT_EQ(itema[at(5, 4)], k) << k;
        EXPECT_EQ(orderchecks, 0) << k;
        rightrelease();
        settle();
    }
    // Nor does a token join a group of another kind next to it.
    fillpattern();
    put(4, 4, 5);
    put(5, 4, 5);
    put(5, 5, 13);
    put(4, 5, 13);
    rightpress(5, 4);
    boardframe();
    EXPECT_EQ(kindof(5, 5), 13);
    EXPECT_EQ(kindof(5, 4), 5) << "a pair is dropped";
}

TEST_F(RulesSwapTest, GrowthRunsSevenPassesAlongASnake)
{
    // A staircase of 13 items of kind 5 from the bottom right to the top
    // left (no three in a row or column, so no line takes it first). On this
    // board the slots rise row by row from row 4, so from the bottom end
    // every step goes to a lower slot and the growth takes one step a pass.
    const std::vector<std::pair<int, int>> stair = {{9, 9}, {8, 9}, {8, 8}, {7, 8}, {7, 7}, {6, 7}, {6, 6},
                                                    {5, 6}, {5, 5}, {4, 5}, {4, 4}, {3, 4}, {3, 3}};
    for (auto& p : stair) put(p.first, p.second, 5);
    ASSERT_EQ(find_line_of_three(), "");
    rightpress(9, 9);
    boardframe();
    rightrelease();
    for (size_t n = 0; n < stair.size(); ++n)
        EXPECT_EQ(at(stair[n].first, stair[n].second) == 0, n < 8) << n;
    EXPECT_EQ(trophycheckn, 10);   // eight items

    // From the top end the slots rise along the way and the whole staircase
    // is taken.
    settle();
    fillpattern();
    for (auto& p : stair) put(p.first, p.second, 5);
    rightpress(3, 3);
    boardframe();
    for (size_t n = 0; n < stair.size(); ++n) EXPECT_EQ(at(stair[n].first, stair[n].second), 0) << n;
    EXPECT_EQ(trophycheckn, 9);
}

}  // namespace

namespace {

// Faults the rules guard against: a missing pointer mask, a partner whose
// kind has no picture, and a selection that would run past its 200 places.
class RulesSwapFaultTest : public RulesTest {
protected:
    void SetUp() override
    {
        RulesTest::SetUp();
        if (!havedata) GTEST_SKIP() << "generated data missing";
        makeboard();
        fillpattern();
    }
};

TEST_F(RulesSwapFaultTest, WithoutThePointerMaskNothingIsPicked)
{
    ddcoll = nullptr;
    leftpress(5, 5);
    boardframe();
    EXPECT_EQ(gt3partner1, 0);
    rightpress(5, 5);
    boardframe();
    EXPECT_EQ(fummcount, 0);
}

TEST_F(RulesSwapFaultTest, APartnerWhoseKindHasNoPictureDrawsNothingAndStillZooms)
{
    int a = at(5, 5), b = at(6, 5);
    for (int k : {17, 18, 29, 30, 50, 99}) {
        itema[a] = k;
        itema[b] = 2;
        gt3partner1 = a;
        gt3partner2 = b;
        gt3partner1fumm = 0;
        gt3swapdir = 0;
        drawgt3partner();
        EXPECT_EQ(gt3partner1fumm, 1) << k;
    }
    itema[a] = 100;   // kinds from 100 are not partners at all
    gt3partner1fumm = 0;
    drawgt3partner();
    EXPECT_EQ(gt3partner1fumm, 0);
    gt3partner1 = gt3partner2 = 0;
}

TEST_F(RulesSwapFaultTest, ASelectionNeverRunsPastItsTwoHundredPlaces)
{
    // A selection left in place (as while the board slides out) fills every
    // place; a group press then appends nothing beyond place 200.
    fummcount = 200;
    for (int p = 1; p <= 200; ++p) fummpipe[p] = 1;
    put(4, 4, 5);
    put(5, 4, 5);
    put(5, 5, 5);
    rightpress(4, 4);
    make_groups();
    EXPECT_LE(fummcount, 200);
    EXPECT_EQ(abwahl, 1);
}

TEST_F(RulesSwapFaultTest, APressedBombShowsItsTenPointsInColour9)
{
    put(7, 7, bombkind);
    for (int i = 1; i <= 20; ++i) cnn[i] = 0;
    leftpress(7, 7);
    boardframe();
    // The bomb's own number is the first started in the removal.
    EXPECT_EQ(cnn[1], 10);
    EXPECT_EQ(cna[1], 9);
}

}  // namespace
