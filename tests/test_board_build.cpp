// Building boards through real board files: the opening holds no line of
// three, every column segment is full down to its floor marker, tokens and
// stones follow their rules, the allowed kinds follow the animals, orders
// open at the spots, a saved board is restored or refused, and a board file
// that cannot be read builds nothing. Then every generated board of the 120
// levels is built and checked the same way.

#include "support/board_support.h"

#include "frame/farmbuildings.h"

#include <map>
#include <set>

namespace {

// Checks that hold for every freshly built board: cells hold an item unless
// a stone stands above them in their segment, markers lie exactly one place
// below each segment's lowest cell, no line of three, no bug left.
void check_fresh_board(const std::string& what)
{
    std::map<int, std::set<int>> cols;   // x -> cell ys
    for (int i = 1; i <= 200; ++i)
        if (cella[i]) cols[cellx[i]].insert(celly[i]);
    int markers = 0;
    for (int i = 1; i <= 200; ++i) {
        if (itema[i] == 999) {
            ++markers;
            EXPECT_TRUE(cols[itemx[i]].count(itemy[i] - 48)) << what << ": marker with no cell above";
            EXPECT_FALSE(cols[itemx[i]].count(itemy[i])) << what << ": marker on a cell";
        } else if (itema[i] != 0) {
            EXPECT_TRUE(cols[itemx[i]].count(itemy[i])) << what << ": item off the cells";
            EXPECT_NE(itema[i], 6) << what;
        }
    }
    for (auto& [x, ys] : cols) {
        bool stone_above = false;
        for (int y : ys) {
            if (!ys.count(y - 48)) stone_above = false;   // a new segment
            int k = kind_at(x, y);
            if (stone_above) {
                EXPECT_EQ(k, 0) << what << ": cell below a stone holds an item at " << x << "," << y;
            } else {
                EXPECT_NE(k, 0) << what << ": gap at " << x << "," << y;
            }
            if (k == 7) stone_above = true;
            if (!ys.count(y + 48)) {
                EXPECT_EQ(kind_at(x, y + 48), 999) << what << ": no marker below " << x << "," << y;
            }
        }
    }
    EXPECT_GT(markers, 0) << what;
    EXPECT_EQ(find_line_of_three(), "") << what;
}

TEST_F(BoardBuildTest, PlainRectangleWithASheep)
{
    BoardFile f(1);
    f.rect(3, 3, 10, 9);
    f.set(12, 4, 101);   // a sheep
    write_board(12, 1, f);
    ASSERT_EQ(build(12), 1);
    int cells = 0;
    for (int i = 1; i <= 200; ++i) cells += cella[i] != 0;
    EXPECT_EQ(cells, 8 * 7);
    EXPECT_EQ(cellx[1], gx(3));
    EXPECT_EQ(celly[1], gy(3));
    EXPECT_EQ(cellbord[1], 5);                 // top-left corner
    EXPECT_EQ(cellbord[cell_at(gx(6), gy(3))], 1);
    EXPECT_EQ(cellbord[cell_at(gx(6), gy(6))], 0);
    EXPECT_EQ(order_animaltypemax, 1);
    EXPECT_EQ(order_animaltype[1], 1);
    EXPECT_EQ(omax, 18);
    EXPECT_EQ(maxmoss, 0);
    EXPECT_EQ(mosscount, 0);
    // Sheep order 1, 2, 3, 5; kind 4 always; 8 may come.
    for (int i = 1; i <= 200; ++i) {
        if (itema[i] == 0 || itema[i] == 999) continue;
        EXPECT_TRUE(std::set<int>({1, 2, 3, 4, 5, 8}).count(itema[i])) << itema[i];
    }
    EXPECT_EQ(ordsize[1][1], 2);   // a sheep wants two items
    EXPECT_EQ(ordx[1][1], gx(12));
    EXPECT_EQ(ordy[1][1], 4 * 48 + 10);
    EXPECT_EQ(playerorderclient[1][1], 1);
    EXPECT_EQ(adload[1], 0);
    check_fresh_board("rectangle");
}

TEST_F(BoardBuildTest, OnlyTheSpotsAnimalsKindsComeAndSpotsThatCanRunOutBuildNothing)
{
    // A hen's board: only the hen's kinds come, with 4 always and 8 now and
    // then.
    BoardFile f(1);
    f.rect(3, 3, 12, 12);
    f.set(14, 7, 116);
    write_board(30, 1, f);
    ASSERT_EQ(build(30), 1);
    EXPECT_EQ(order_animaltypemax, 1);
    int items = 0;
    for (int i = 1; i <= 200; ++i) {
        if (itema[i] == 0 || itema[i] == 999) continue;
        ++items;
        EXPECT_TRUE(std::set<int>({1, 2, 4, 5, 8}).count(itema[i])) << itema[i];
    }
    EXPECT_EQ(items, 100);

    // Beside the hen, spots whose animals order nothing (kinds 0 and 18),
    // whose empty orders would close their slots for good, or the mole's,
    // whose wanted item no one can pick: nothing is built, and the order
    // slots stay as they were.
    struct Case {
        std::vector<int> spots;
        const char* says;
    } cases[] = {
        {{100, 118}, "an order spot of animal kind 0, which orders nothing"},
        {{126}, "an order spot of the mole"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.says);
        BoardFile g = f;
        for (size_t k = 0; k < c.spots.size(); ++k) g.set(14, 3 + 2 * static_cast<int>(k), c.spots[k]);
        write_board(30, 1, g);
        for (int o = 1; o <= 20; ++o) ordsize[1][o] = 0;
        capture();
        EXPECT_EQ(build(30), 0);
        end_capture();
        EXPECT_TRUE(reported(c.says)) << captured;
        EXPECT_TRUE(reported("data/levelz/board-030-1.lvl")) << captured;
        EXPECT_EQ(itemsonboard(), 0);
        for (int o = 1; o <= 20; ++o) EXPECT_EQ(ordsize[1][o], 0) << o;
    }
}

TEST_F(BoardBuildTest, ABoardThatWillNotSettleWithoutLinesIsGivenUp)
{
    // Boards whose items may only be kind 4 (the board files cannot ask for
    // that, as every readable board has an animal that orders, but the
    // limit stays as a net): each re-pick mends one line and often makes
    // another, so the pass either ends with no line or gives up. Of these
    // two shapes one settles and the other does not.
    struct Shape {
        int c0, r0, c1, r1;
    } shapes[] = {{2, 3, 13, 12}, {3, 3, 12, 12}};
    int given_up = 0, settled = 0;
    for (const Shape& sh : shapes) {
        BoardFile f(1);
        f.rect(sh.c0, sh.r0, sh.c1, sh.r1);
        f.set(15, 3, 101);
        write_board(30, 1, f);
        for (int seed = 1; seed <= 20; ++seed) {
            SCOPED_TRACE("seed " + std::to_string(seed));
            ASSERT_EQ(build(30), 1);
            for (int k = 0; k <= 30; ++k) food[k] = 0;
            food[4] = 1;
            SeedRnd(uint32_t(seed));
            for (int i = 1; i <= 200; ++i)
                if (itema[i] != 0 && itema[i] != floormarker) itema[i] = itemauswahl(0);
            if (makeno3groups()) {
                ++settled;
                EXPECT_EQ(find_line_of_three(), "");
            } else {
                ++given_up;
            }
        }
    }
    EXPECT_GT(given_up, 0);
    EXPECT_GT(settled, 0);
}

TEST_F(BoardBuildTest, StoneEmptiesTheCellsBelowIt)
{
    BoardFile f(1);
    f.rect(3, 3, 8, 10);
    f.set(5, 6, 4);   // stone with rows 7..10 below it
    f.set(5, 8, 2);   // a bug cell below the stone gets no token
    f.set(7, 9, 4);   // stone above one cell
    f.set(12, 4, 114);
    write_board(44, 1, f);
    ASSERT_EQ(build(44), 1);
    int s1 = item_at(gx(5), gy(6));
    ASSERT_NE(s1, 0);
    EXPECT_EQ(itema[s1], 7);
    EXPECT_EQ(itemnew[s1], 5);
    int s2 = item_at(gx(7), gy(9));
    EXPECT_EQ(itema[s2], 7);
    EXPECT_EQ(itemnew[s2], 2);
    for (int r = 7; r <= 10; ++r) EXPECT_EQ(kind_at(gx(5), gy(r)), 0) << r;
    EXPECT_EQ(kind_at(gx(5), gy(11)), 999);
    EXPECT_EQ(bugcount, 1);
    // Pig board: kinds 2, 3, 5, 11 and 4.
    for (int i = 1; i <= 200; ++i) {
        if (itema[i] == 0 || itema[i] == 999 || itema[i] == 7) continue;
        EXPECT_TRUE(std::set<int>({2, 3, 4, 5, 11, 8}).count(itema[i])) << itema[i];
    }
    check_fresh_board("stones");
}

TEST_F(BoardBuildTest, TokensOnBugCellsByLevel)
{
    BoardFile f(1);
    f.rect(3, 3, 12, 12);
    f.set(4, 4, 2);
    f.set(8, 7, 2);
    f.set(11, 10, 2);
    f.set(14, 4, 101);
    struct Case {
        int level;
        std::set<int> kinds;
    } cases[] = {{1, {13}}, {2, {13}}, {3, {14}}, {4, {13, 14}}, {5, {15}}, {6, {16}}, {7, {13, 14, 15, 16}}};
    for (const Case& c : cases) {
        write_board(c.level, 1, f);
        ASSERT_EQ(build(c.level), 1);
        for (auto [col, row] : {std::pair{4, 4}, {8, 7}, {11, 10}}) {
            int k = kind_at(gx(col), gy(row));
            // A token may lose its place only to keep three equal tokens out of a line; these are apart.
            EXPECT_TRUE(c.kinds.count(k)) << "level " << c.level << " kind " << k;
        }
        EXPECT_EQ(bugcount, 3);
        check_fresh_board("tokens level " + std::to_string(c.level));
    }
}

TEST_F(BoardBuildTest, FirstLevelHelpAndTheBackgroundAsAMossCode)
{
    BoardFile f(3);   // background 3 reads as a moss code in the first place
    f.rect(3, 3, 9, 9);
    f.set(4, 4, 3);
    f.set(5, 5, 3);
    f.set(12, 5, 101);
    write_board(1, 1, f);
    playerpoints[1] = 30;
    ASSERT_EQ(build(1), 1);
    EXPECT_EQ(firstlevelhelp, 1);
    EXPECT_EQ(maxmoss, 3);
    EXPECT_EQ(mosscount, 3);
    EXPECT_EQ(omax, 7);
    int mossy = 0;
    for (int i = 1; i <= 200; ++i) mossy += cella[i] && cellmoss[i];
    EXPECT_EQ(mossy, 2);
    playerpoints[1] = 51;
    ASSERT_EQ(build(1), 1);
    EXPECT_EQ(firstlevelhelp, 0);
}

TEST_F(BoardBuildTest, SpotsSheepThenPig)
{
    BoardFile f(1);
    f.rect(3, 5, 9, 11);
    f.set(12, 4, 101);   // sheep
    f.set(15, 4, 114);   // pig
    write_board(14, 1, f);
    for (int run = 0; run < 10; ++run) {
        ASSERT_EQ(build(14), 1);
        EXPECT_EQ(playerorderclient[1][1], 1);
        EXPECT_TRUE(playerorderclient[1][2] == 1 || playerorderclient[1][2] == 14);
        EXPECT_EQ(maxorderplaces, 2);
    }
}

TEST_F(BoardBuildTest, MissingOrBrokenFileBuildsNothing)
{
    BoardFile f(1);
    f.rect(3, 3, 9, 9);
    f.set(12, 4, 101);
    write_board(15, 1, f);
    ASSERT_EQ(build(15), 1);
    // Board 2 is missing: no board is built from the grid of board 1.
    capture();
    EXPECT_EQ(build(15, 2), 0);
    end_capture();
    EXPECT_TRUE(reported("board-015-2.lvl"));
    for (int i = 1; i <= 200; ++i) {
        EXPECT_EQ(cella[i], 0);
        EXPECT_EQ(itema[i], 0);
    }
    write_board(15, 2, f, 299);
    EXPECT_EQ(build(15, 2), 0);
    // A board number above the level's count is lowered to it.
    ASSERT_EQ(build(15, 9), 0);   // level 15 has three boards; board 3 is missing
    write_board(15, 3, f);
    EXPECT_EQ(build(15, 9), 1);
}

// A saved board: moss, stones and items come from the save, orders stay.
TEST_F(BoardBuildTest, SavedBoardIsRestoredOnce)
{
    BoardFile f(1);
    f.rect(3, 3, 9, 9);
    f.set(4, 4, 3);
    for (int c = 12; c <= 14; ++c) f.set(c, 4, 101);   // three sheep: order slots 1 to 3
    write_board(16, 1, f);
    ASSERT_EQ(build(16), 1);
    for (int i = 1; i <= 200; ++i) {
        cellloadmoss[1][i] = 0;
        cellloadstone[1][i] = 0;
        itemloadx[1][i] = itemx[i];
        itemloady[1][i] = itemy[i];
        itemloada[1][i] = itema[i] ? (itema[i] == 999 ? 999 : 1 + (i % 3)) : 0;
    }
    ordsize[1][3] = 2;
    playerordercount[1] = 2;
    adload[1] = 1;
    adloadpoints[1] = 444;
    ASSERT_EQ(build(16), 1);
    EXPECT_EQ(adload[1], 0);
    EXPECT_EQ(points, 444);
    EXPECT_EQ(ordsize[1][3], 2);
    EXPECT_EQ(maxorderplaces, 3);
    EXPECT_EQ(playerordercount[1], 2);
    EXPECT_EQ(cellmoss[cell_at(gx(4), gy(4))], 0);
    EXPECT_EQ(maxmoss, 1);
    EXPECT_EQ(bugcount, 0);
    EXPECT_EQ(find_line_of_three(), "");
}

TEST_F(BoardBuildTest, SavedBoardRefused)
{
    BoardFile f(1);
    f.rect(3, 3, 9, 9);
    f.set(12, 4, 101);
    write_board(17, 1, f);
    // What cannot be this board: a kind the board does not know, an item in
    // a column without cells, one below the floor of its column.
    struct Case {
        const char* why;
        int slot, kind, dx, dy;
    } cases[] = {
        {"kind 500", 20, 500, 0, 0},
        {"kind -2", 5, -2, 0, 0},
        {"a column without cells", 7, 1, 12 * 48, 0},
        {"below the floor", 9, 1, 0, 8 * 48},
    };
    for (const Case& c : cases) {
        ASSERT_EQ(build(17), 1);
        savelive();
        itemloada[1][c.slot] = c.kind;
        itemloadx[1][c.slot] += c.dx;
        itemloady[1][c.slot] += c.dy;
        adload[1] = 1;
        adloadpoints[1] = 999;
        points = 5;
        ASSERT_EQ(build(17), 1);
        EXPECT_EQ(points, 5) << c.why;
        EXPECT_EQ(adload[1], 0);
        check_fresh_board(std::string("refused save: ") + c.why);
    }
}

// A board saved just after a clear has free slots among its items (even
// among the first ones) and the replacements above the board, still to
// fall: it is taken as saved, and play fills the holes.
TEST_F(BoardBuildTest, SavedBoardWithFreeSlotsIsTakenAsSaved)
{
    BoardFile f(1);
    f.rect(3, 3, 9, 9);
    f.set(12, 4, 101);
    write_board(20, 1, f);
    ASSERT_EQ(build(20), 1);
    savelive();
    // Slots 2 and 3 cleared; their replacements enter above their columns.
    int spare = 0;
    for (int i = 1; i <= 150 && !spare; ++i)
        if (itema[i] == 0) spare = i;
    ASSERT_GT(spare, 3);
    for (int s : {2, 3}) {
        ASSERT_GE(itemloada[1][s], 1);
        ASSERT_LT(itemloada[1][s], 999);
        itemloada[1][spare] = 4;
        itemloadx[1][spare] = itemloadx[1][s];
        itemloady[1][spare] = -20;
        itemloada[1][s] = 0;
        spare += 1;
    }
    adload[1] = 1;
    adloadpoints[1] = 321;
    ASSERT_EQ(build(20), 1);
    EXPECT_EQ(points, 321) << "restored";
    for (int i = 1; i <= 200; ++i) {
        EXPECT_EQ(itema[i], itemloada[1][i]) << "slot " << i;
        if (itema[i]) {
            EXPECT_EQ(itemy[i], itemloady[1][i]) << "slot " << i;
        }
    }
}

// A level left between two boards saved no board: the next board is built
// fresh from its file, with orders and tokens of its own.
TEST_F(BoardBuildTest, ALevelSavedBetweenTwoBoardsBuildsItsNextBoardFresh)
{
    BoardFile f(1);
    f.rect(3, 3, 9, 9);
    f.set(5, 5, 2);   // a bug cell: its token comes only on a fresh board
    f.set(12, 4, 101);
    write_board(21, 2, f);
    for (int i = 1; i <= 200; ++i) itemloada[1][i] = itemloadx[1][i] = itemloady[1][i] = 0;
    ordsize[1][4] = 2;   // the finished board's orders
    playerordercount[1] = 11;
    adload[1] = 1;
    adloadpoints[1] = 0;
    ASSERT_EQ(build(21, 2), 1);
    EXPECT_EQ(adload[1], 0);
    EXPECT_EQ(playerordercount[1], 0) << "the new board's count starts afresh";
    EXPECT_EQ(ordsize[1][4], 0);
    EXPECT_GT(ordsize[1][1], 0) << "its spot gave an order";
    EXPECT_EQ(bugcount, 1);
    check_fresh_board("between two boards");
}

TEST_F(BoardBuildTest, ResumedBoardWithItsQuotaMetHasNoOpenOrder)
{
    BoardFile f(1);
    f.rect(3, 3, 9, 9);
    f.set(12, 4, 101);
    write_board(18, 1, f);
    ASSERT_EQ(build(18), 1);
    savelive();
    playerordercount[1] = 18;
    ordsize[1][1] = 2;
    adload[1] = 1;
    ASSERT_EQ(build(18), 1);
    for (int o = 1; o <= 20; ++o) EXPECT_EQ(ordsize[1][o], 0);
}

TEST_F(BoardBuildTest, TooManySpotsAndUnknownAnimals)
{
    BoardFile f(1);
    f.rect(3, 3, 9, 9);
    for (int k = 0; k < 24; ++k) f.set(11 + (k % 9), 2 + k / 9 * 2, 101);
    write_board(19, 1, f);
    ASSERT_EQ(build(19), 1);
    EXPECT_EQ(order_animaltypemax, 20);
    for (int o = 1; o <= 20; ++o) EXPECT_EQ(ordsize[1][o], 2);   // sheep, two items each

    // A spot of an animal the game does not know (kind 39, kind 30 + 1)
    // makes the file damaged: nothing is built and the level goes back to
    // the map.
    for (int v : {140, 131}) {
        SCOPED_TRACE(v);
        BoardFile g = f;
        g.set(20, 14, v);
        write_board(19, 1, g);
        capture();
        EXPECT_EQ(build(19), 0);
        end_capture();
        EXPECT_TRUE(reported("which is no cell code: data/levelz/board-019-1.lvl")) << captured;
        EXPECT_EQ(itemsonboard(), 0);
    }
}

TEST_F(BoardBuildTest, ItemChoiceFollowsTheAllowedKindsAndWater)
{
    for (int k = 0; k <= 30; ++k) food[k] = 0;
    food[1] = food[2] = food[3] = food[5] = 1;
    std::map<int, int> seen;
    for (int n = 0; n < 30000; ++n) seen[itemauswahl(0)]++;
    EXPECT_EQ(seen.size(), 6u);   // 1..5 and 8
    for (int k : {1, 2, 3, 4, 5}) EXPECT_NEAR(seen[k] / 30000.0, 14.0 / 75, 0.015) << k;
    EXPECT_NEAR(seen[8] / 30000.0, 1.0 / 15, 0.01);
    const int oldwater = bg0el_water;
    bg0el_water = 11;   // the farm pictures number the buildings when they load
    playerbg0elrun[1][11] = 2;   // water built
    seen.clear();
    for (int n = 0; n < 30000; ++n) seen[itemauswahl(0)]++;
    EXPECT_EQ(seen.count(5), 0u);
    EXPECT_NEAR(seen[1] / 30000.0, 0.3 * 14 / 15, 0.015);
    bg0el_water = oldwater;
}

// Every generated board of every level builds, full and without lines.
TEST(BoardBuildGenerated, EveryBoardOfEveryLevel)
{
    const std::string build = TILLBROOK_BUILD_DIR;
    if (!std::filesystem::exists(build + "/data/levelz/board-001-1.lvl")) GTEST_SKIP() << "boards not generated";
    PlatformConfig c;
    c.headless = true;
    c.base_dir = build;
    c.fixed_seed = true;
    c.seed = 3;
    ASSERT_TRUE(PlatformInit(c));
    SeedRnd(3);
    instleveltypes();
    loadanimals();
    deleteplayer(1);
    aktplayer = 1;
    for (int l = 1; l <= 120; ++l)
        for (int t = 1; t <= leveltaskcount[l]; ++t) {
            level = showlevel = l;
            playertask[1] = t;
            adload[1] = 0;
            ASSERT_EQ(preparelevelmatch3(), 1) << l << "/" << t;
            check_fresh_board("level " + std::to_string(l) + " board " + std::to_string(t));
            int bugs = 0;
            for (int i = 1; i <= 200; ++i)
                if (cella[i] && cellbug[i]) {
                    ++bugs;
                    int k = kind_at(cellx[i], celly[i]);
                    // A token may give way to an ordinary kind only as the middle of three tokens.
                    EXPECT_TRUE((k >= 13 && k <= 16) || (k >= 1 && k <= 11) || k == 0) << l << "/" << t;
                }
            EXPECT_EQ(bugs, bugcount) << l << "/" << t;
        }
    ddlevel = nullptr;
    PlatformShutdown();
}

}  // namespace
