// The board's tables and geometry: adding cells, preview cells and items,
// full tables, reused slots, the board shift per width, the border rules,
// what each animal orders, and the board pictures the generator draws.

#include "support/board_support.h"

#include "frontend/menu.h"

namespace {

void clear_tables()
{
    for (int i = 0; i <= 200; ++i) {
        cella[i] = 0;
        itema[i] = 0;
        for (int t = 0; t < 5; ++t) map_cella[t][i] = 0;
    }
}

TEST(BoardModel, CellsFillTheLowestFreeSlotAndAFullTableStoresNothing)
{
    clear_tables();
    for (int i = 1; i <= 200; ++i) ASSERT_EQ(instcell(i * 48, 100, 1, 0, 0, 0, 0), i);
    EXPECT_EQ(instcell(5, 6, 1, 1, 1, 1, 0), 201);
    EXPECT_EQ(cellx[200], 200 * 48);
    EXPECT_EQ(cellmoss[200], 0);
    cella[57] = 0;
    EXPECT_EQ(instcell(7, 8, 1, 1, 0, 1, 1), 57);
    EXPECT_EQ(cellx[57], 7);
    EXPECT_EQ(celly[57], 8);
    EXPECT_EQ(cellmoss[57], 1);
    EXPECT_EQ(cellstone[57], 1);
    EXPECT_EQ(cellbord[57], 0);
    clear_tables();
}

TEST(BoardModel, ItemsUseSlots1To150OnlyAndResetTheirCounters)
{
    clear_tables();
    for (int i = 1; i <= 150; ++i) ASSERT_EQ(institem(0, i, 1, 0), i);
    EXPECT_EQ(institem(1, 1, 2, 0), 151);
    EXPECT_EQ(itema[151], 0);
    itema[30] = 0;
    itemalter[30] = 13;
    itemrumble[30] = 20;
    itemnew[30] = 5;
    EXPECT_EQ(institem(96, 76, 3, 1), 30);
    EXPECT_EQ(itema[30], 3);
    EXPECT_EQ(itemf[30], 1);
    EXPECT_EQ(itemalter[30], 0);
    EXPECT_EQ(itemrumble[30], 0);
    EXPECT_EQ(itemnew[30], 5);   // kept: only a stone's construction sets it
    clear_tables();
}

TEST(BoardModel, PreviewCellsPerBoardAndABoardOutsideTheTableIsRefused)
{
    clear_tables();
    EXPECT_EQ(instmapcell(2, 96, 96, 105, 0, 0, 0), 1);
    EXPECT_EQ(instmapcell(2, 144, 96, 1, 1, 0, 0), 2);
    EXPECT_EQ(instmapcell(3, 144, 96, 1, 0, 0, 0), 1);
    EXPECT_EQ(map_cella[2][1], 105);
    EXPECT_EQ(map_cellmoss[2][2], 1);
    EXPECT_EQ(instmapcell(5, 1, 1, 1, 0, 0, 0), 201);
    EXPECT_EQ(instmapcell(-1, 1, 1, 1, 0, 0, 0), 201);
    clear_tables();
}

TEST(BoardModel, GeometryAndShiftPerWidth)
{
    EXPECT_EQ(celloffsetx, 0);
    EXPECT_EQ(celloffsety, -20);
    EXPECT_EQ(m3ox_for_width(1024), -16);
    EXPECT_EQ(m3ox_for_width(1280), 112);
    EXPECT_EQ(m3ox_for_width(1366), 155);
}

TEST(BoardModel, BorderRulesLastMatchWins)
{
    struct Case {
        int ob, un, li, re, obli, obre, unli, unre, shape;
    };
    const Case cases[] = {
        {0, 0, 0, 0, 0, 0, 0, 0, 0},   // alone
        {0, 1, 1, 1, 0, 0, 1, 1, 1},   // top edge
        {1, 0, 1, 1, 1, 1, 0, 0, 2},   // bottom edge
        {1, 1, 0, 1, 0, 1, 0, 1, 3},   // left edge
        {1, 1, 1, 0, 1, 0, 1, 0, 4},   // right edge
        {0, 1, 0, 1, 0, 0, 0, 1, 5},   // top-left corner
        {0, 1, 1, 0, 0, 0, 1, 0, 6},   // top-right corner
        {1, 0, 1, 0, 1, 0, 0, 0, 7},   // bottom-right corner
        {1, 0, 0, 1, 0, 1, 0, 0, 8},   // bottom-left corner
        {1, 1, 1, 1, 1, 1, 1, 1, 0},   // inside
        {1, 1, 1, 0, 1, 0, 1, 1, 9},   // right edge with a cell below-right
        {0, 1, 1, 1, 1, 0, 1, 1, 11},  // top edge with a cell above-left
        {1, 0, 0, 1, 1, 1, 0, 0, 17},  // bottom-left corner with a cell above-left
    };
    for (const Case& c : cases)
        EXPECT_EQ(bordershape(c.ob, c.un, c.li, c.re, c.obli, c.obre, c.unli, c.unre), c.shape)
            << c.ob << c.un << c.li << c.re << c.obli << c.obre << c.unli << c.unre;
}

TEST(BoardModel, WhatEachAnimalOrders)
{
    loadanimals();
    struct Row {
        int kind, a, b, c, d;
    };
    const Row rows[] = {{1, 1, 2, 3, 5},   {10, 1, 2, 3, 5},  {2, 1, 3, 2, 5},   {4, 1, 3, 2, 5},
                        {5, 1, 3, 2, 5},   {6, 1, 3, 2, 5},   {7, 1, 3, 2, 5},   {11, 1, 3, 2, 5},
                        {13, 1, 3, 2, 5},  {12, 1, 1, 3, 5},  {14, 2, 3, 11, 5}, {15, 2, 3, 11, 5},
                        {16, 2, 2, 1, 5},  {17, 2, 2, 1, 5},  {26, 17, 17, 17, 17}, {3, 0, 0, 0, 0},
                        {25, 0, 0, 0, 0},  {30, 0, 0, 0, 0}, {0, 0, 0, 0, 0}};
    for (const Row& r : rows) {
        EXPECT_EQ(animalfood[r.kind][1], r.a) << r.kind;
        EXPECT_EQ(animalfood[r.kind][2], r.b) << r.kind;
        EXPECT_EQ(animalfood[r.kind][3], r.c) << r.kind;
        EXPECT_EQ(animalfood[r.kind][4], r.d) << r.kind;
    }
}

// The generated board pictures load with the handles the drawing relies on:
// border pieces at their top-left corner, everything else at its centre.
TEST(BoardModel, BoardPicturesFromTheDataFolder)
{
    const std::string build = TILLBROOK_BUILD_DIR;
    if (!std::filesystem::exists(build + "/data/match3/cell.png")) GTEST_SKIP() << "board pictures not generated yet";
    ASSERT_TRUE(start_headless_platform_in(build));
    AutoMidHandle(1);
    loadmatch3stuff();
    ASSERT_TRUE(ddcell);
    EXPECT_FLOAT_EQ(ImageHandleX(ddcell), ImageWidth(ddcell) / 2.0f);
    for (int n = 1; n <= 24; ++n) {
        if (!ddcellborder[n]) continue;
        EXPECT_EQ(ImageHandleX(ddcellborder[n]), 0.0f) << n;
        EXPECT_EQ(ImageHandleY(ddcellborder[n]), 0.0f) << n;
    }
    for (int n = 1; n <= 16; ++n) {
        if (!dditem[n]) continue;
        EXPECT_FLOAT_EQ(ImageHandleY(dditem[n]), ImageHeight(dditem[n]) / 2.0f) << n;
    }
    // Kinds 17 and 18 have no picture.
    EXPECT_FALSE(dditem[17]);
    EXPECT_FALSE(dditem[18]);
    // The centre default is on again afterwards.
    TImage probe = CreateImage(10, 10);
    EXPECT_FLOAT_EQ(ImageHandleX(probe), 5.0f);
    for (TImage& im : ddcellborder) im.reset();
    for (TImage& im : ddmapcellborder) im.reset();
    for (TImage& im : dditem) im.reset();
    for (TImage& im : ddcellarrow) im.reset();
    ddcell.reset(); ddmapcell.reset(); ddmoss.reset(); ddmapmoss.reset(); ddcellmask.reset();
    ddcellmark.reset(); ddcellglow.reset(); ddcoin.reset(); ddniner.reset(); ddhelptileexpl.reset();
    probe.reset();
    PlatformShutdown();
    SetDiagnosticHook(nullptr);
}

}  // namespace
