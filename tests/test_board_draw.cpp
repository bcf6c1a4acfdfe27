// The composed board picture, pixel by pixel: tiles over border pieces at
// their offsets, pieces of the live shapes left out, everything clipped to
// the 960 x 620 picture (a row-2 tile starts above it); where the picture's
// centre lies at each width; moss recounted every frame; items fade in.

#include "support/board_support.h"

#include "frame/programmstuff.h"
#include "match3/boarddraw.h"

namespace {

TImage solid(int w, int h, uint8_t r, uint8_t g, uint8_t b)
{
    TImage im = CreateImage(w, h);
    TPixmap p = LockImage(im);
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) {
            uint8_t* px = p.pixels + y * p.pitch + x * 4;
            px[0] = r;
            px[1] = g;
            px[2] = b;
            px[3] = 255;
        }
    UnlockImage(im);
    return im;
}

class BoardDrawTest : public BoardTest {
protected:
    void TearDown() override
    {
        ddlevel = nullptr;
        ddcell = nullptr;
        for (TImage& im : ddcellborder) im = nullptr;
        BoardTest::TearDown();
    }
    const uint8_t* px(int x, int y)
    {
        pm = LockImage(ddlevel, 0, 1, 0);
        const uint8_t* p = pm.pixels + y * pm.pitch + x * 4;
        UnlockImage(ddlevel, 0);
        return p;
    }
    TPixmap pm;
};

TEST_F(BoardDrawTest, TilesAndPastedPiecesClippedToThePicture)
{
    ddcell = solid(48, 48, 200, 0, 0);
    for (int n = 1; n <= 24; ++n) ddcellborder[n] = solid(18, 18, 0, n * 10, 0);
    BoardFile f(1);
    f.rect(2, 2, 6, 5);   // row 2 lies partly above the picture
    f.set(12, 4, 101);
    write_board(40, 1, f);
    ASSERT_EQ(build(40), 1);
    ASSERT_TRUE(ddlevel);
    EXPECT_EQ(ImageWidth(ddlevel), 960);
    EXPECT_EQ(ImageHeight(ddlevel), 620);
    // The tile of column 3, row 3 (board 144, 124) lies at (88, 26) in the picture.
    int c33 = cell_at(gx(3), gy(3));
    ASSERT_NE(c33, 0);
    EXPECT_EQ(px(88, 26)[0], 200);
    EXPECT_EQ(px(88 + 47, 26 + 47)[0], 200);
    // Row 2's tiles start 22 pixels above the picture: their lower part is there.
    EXPECT_EQ(px(88, 0)[0], 200);
    // Top-left corner cell (2, 2) has shape 5: its piece lies 18 px left of and
    // above its tile, so only its part inside the picture shows.
    int c22 = cell_at(gx(2), gy(2));
    EXPECT_EQ(cellbord[c22], 5);
    // The bottom edge (row 5) has shape 2: its piece 46 px below the tile's top.
    int c35 = cell_at(gx(3), gy(5));
    EXPECT_EQ(cellbord[c35], 2);
    int tx = gx(3) - 56, ty = gy(5) - 98;
    EXPECT_EQ(px(tx + 5, ty + 47)[0], 200);     // tile over the piece
    EXPECT_EQ(px(tx + 5, ty + 50)[1], 20);      // the piece below it
    EXPECT_EQ(px(tx + 5, ty + 50)[0], 0);
    // Outside every cell and piece the picture stays transparent.
    EXPECT_EQ(px(900, 600)[3], 0);
}

TEST_F(BoardDrawTest, PictureCentrePerWidthAndShift)
{
    EXPECT_EQ(levelpicturex(1366), 666);
    EXPECT_EQ(levelpicturex(1280), 624);
    EXPECT_EQ(levelpicturex(1024), 496);
    EXPECT_EQ(levelpicturex(800), 0);
    int dx = 0, dy = 0;
    EXPECT_TRUE(pastedborder(5, dx, dy));
    EXPECT_EQ(dx, -18);
    EXPECT_EQ(dy, -18);
    EXPECT_TRUE(pastedborder(13, dx, dy));
    EXPECT_EQ(dx, 46);
    EXPECT_EQ(dy, -1);
    for (int live : {0, 11, 12, 15, 16, 21, 22, 23, 24}) EXPECT_FALSE(pastedborder(live, dx, dy)) << live;
}

TEST_F(BoardDrawTest, NoBoardPictureYetDrawsNothingAndReportsNothing)
{
    // The first frames of a run's first level come before any board is built.
    ASSERT_TRUE(Graphics(800, 600, 0, 60, 0));
    SetVirtualResolution(1366, 768);
    width = 1366;
    height = 768;
    hwidth = 683;
    hheight = 384;
    ddlevel = nullptr;
    globalph = 1;
    testing::internal::CaptureStderr();
    drawcells();
    const std::string reports = testing::internal::GetCapturedStderr();
    EXPECT_EQ(reports, "");
}

TEST_F(BoardDrawTest, MossRecountAndFadeIn)
{
    ASSERT_TRUE(Graphics(800, 600, 0, 60, 0));
    SetVirtualResolution(1024, 768);
    width = 1024;
    height = 768;
    hwidth = 512;
    hheight = 384;
    BoardFile f(1);
    f.rect(3, 3, 8, 8);
    f.set(4, 4, 3);
    f.set(5, 5, 3);
    f.set(12, 4, 101);
    write_board(41, 1, f);
    ASSERT_EQ(build(41), 1);
    globalph = 1;
    drawcells();
    EXPECT_EQ(mosscount, 2);
    cellmoss[cell_at(gx(4), gy(4))] = 0;
    drawcells();
    EXPECT_EQ(mosscount, 1);
    int i = item_at(gx(6), gy(6));
    ASSERT_NE(i, 0);
    EXPECT_EQ(itemalter[i], 0);
    drawitems();
    EXPECT_EQ(itemalter[i], 1);
    for (int n = 0; n < 30; ++n) drawitems();
    EXPECT_EQ(itemalter[i], 20);
    // A shake of 30 is worn down one step a frame.
    itemrumble[i] = 30;
    drawitems();
    EXPECT_EQ(itemrumble[i], 29);
    // Landing dip: 6 on landing, drawn 5, 4, .. 0.
    itemfalldynamic[i] = 6;
    drawitems();
    EXPECT_EQ(itemfalldynamic[i], 5);
    // Hint wobble runs to 71 and stops.
    itemtipp[i] = 1;
    for (int n = 0; n < 70; ++n) drawitems();
    EXPECT_EQ(itemtipp[i], 71);
    drawitems();
    EXPECT_EQ(itemtipp[i], 0);
}

}  // namespace
