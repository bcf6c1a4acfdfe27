// The composed board picture, pixel by pixel: tiles over border pieces at
// their offsets, pieces of the live shapes left out, everything clipped to
// the 960 x 620 picture (a row-2 tile starts above it); where the picture's
// centre lies at each width; moss recounted every frame; items fade in.

#include "support/board_support.h"

#include <sys/wait.h>

#include <sstream>

#include "frame/programmstuff.h"
#include "match3/boarddraw.h"
#include "match3/swaps.h"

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
        for (TImage& im : dditem) im = nullptr;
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
    // Opens the screen and sets the game's virtual screen W x 768.
    bool screen(int w)
    {
        if (!Graphics(800, 600, 0, 60, 0)) return false;
        SetVirtualResolution(w, 768);
        width = w;
        height = 768;
        hwidth = w / 2;
        hheight = 384;
        return true;
    }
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
    ASSERT_TRUE(screen(1366));
    ddlevel = nullptr;
    globalph = 1;
    testing::internal::CaptureStderr();
    drawcells();
    const std::string reports = testing::internal::GetCapturedStderr();
    EXPECT_EQ(reports, "");
}

TEST_F(BoardDrawTest, MossRecountAndFadeIn)
{
    ASSERT_TRUE(screen(1024));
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

// New items come in above the board and show only from the top edge of
// their column's highest cell down, each column its own (here columns 9 and
// 10 begin two rows lower), the pixel a falling item is drawn higher
// included; items on the cells are drawn whole (a hint wobble turns a top
// item's corners over the edge), and so is a picked top item, zoomed by the
// pick; an item picked while it still comes in is cut like the others.
TEST_F(BoardDrawTest, ItemsComingInShowOnlyFromTheirColumnsTopEdgeDown)
{
    ASSERT_TRUE(screen(1280));
    BoardFile f(1);
    f.rect(3, 3, 8, 8);
    f.rect(9, 5, 10, 8);
    f.set(12, 4, 101);
    write_board(42, 1, f);
    ASSERT_EQ(build(42), 1);
    for (int i = 1; i <= 200; ++i)
        if (itema[i] != floormarker) itema[i] = 0;
    dditem[1] = solid(48, 48, 255, 0, 0);
    m3ox = m3ox_for_width(width);
    taskx = 0;
    globalph = 1;
    gt3partner1 = gt3partner2 = 0;
    gt3swapdir = 0;
    auto put = [](int x, int y) {
        const int i = institem(x, y, 1, 0);
        itemalter[i] = 20;
        return i;
    };
    put(gx(4), gy(3) - 20);                           // coming in over row 3's edge at y 100
    itemfalldynamic[put(gx(3), gy(3))] = -1;          // falling through the top cell
    put(gx(9), gy(5) - 20);                           // coming in over row 5's edge at y 196
    itemtipp[put(gx(6), gy(3))] = 9;                  // resting, turned by the wobble
    gt3partner1 = put(gx(7), gy(3));                  // picked, resting
    gt3partner1fumm = 9;
    gt3partner2 = put(gx(5), gy(3) - 20);             // picked while coming in
    ResetDrawingState();
    Cls();
    drawitems();
    drawgt3partner();
    std::vector<uint8_t> px;
    int w = 0, h = 0;
    ASSERT_TRUE(GrabScreen(px, w, h));
    // Rows y0 .. y1 - 1 over column c: whether any pixel shows the item.
    auto red = [&](int c, int y0, int y1) {
        for (int y = y0; y < y1; ++y)
            for (int x = gx(c) + m3ox - 24; x < gx(c) + m3ox + 24; ++x)
                if (px[(y * w + x) * 4] > 128) return true;
        return false;
    };
    const struct {
        int column, y0, y1;
        bool shown;
        const char* what;
    } rows[] = {
        {4, 60, 100, false, "coming in: above the edge"},
        {4, 100, 101, true, "coming in: the edge's row"},
        {4, 126, 127, true, "coming in: its lowest row"},
        {3, 60, 100, false, "falling through the top cell: above the edge"},
        {3, 100, 101, true, "falling through the top cell: the edge's row"},
        {9, 150, 196, false, "coming in, lower column: above its edge"},
        {9, 196, 197, true, "coming in, lower column: its edge's row"},
        {6, 90, 100, true, "turned by the wobble: over the edge"},
        {7, 90, 100, true, "picked and zoomed: over the edge"},
        {5, 60, 100, false, "picked while coming in: above the edge"},
        {5, 100, 101, true, "picked while coming in: the edge's row"},
    };
    for (const auto& r : rows) EXPECT_EQ(red(r.column, r.y0, r.y1), r.shown) << r.what;
    gt3partner1 = gt3partner2 = 0;
}

// ---- the frame as it shows, on the generated pieces ----

// The board screen at 1280 wide (where the composed picture and the live
// layers agree to the pixel) with the generated tile and border pieces.
class BoardFrameTest : public BoardDrawTest {
protected:
    bool start_on_generated_pieces()
    {
        const std::string m3 = std::string(TILLBROOK_BUILD_DIR) + "/data/match3/";
        if (!std::filesystem::exists(m3 + "border1.png")) return false;
        EXPECT_TRUE(screen(1280));
        AutoMidHandle(0);
        for (int n = 1; n <= 24; ++n) ddcellborder[n] = LoadImage(m3 + "border" + std::to_string(n) + ".png");
        AutoMidHandle(1);
        ddcell = LoadImage(m3 + "cell.png");
        ddmoss = LoadImage(m3 + "dirt2.png");
        for (int n = 1; n <= 24; ++n) EXPECT_TRUE(ddcellborder[n]) << n;
        return ddcell && ddmoss;
    }

    // Draws the cell layer of the board just built as a frame does and reads
    // the screen back. Every side of a cell that faces a place without a
    // cell must show the wooden rim 9 pixels out from the tile, along the
    // whole side; the sides that do not, as "column c, row r: side; ...".
    std::string unframed_sides()
    {
        ResetDrawingState();
        Cls();
        m3ox = m3ox_for_width(width);
        taskx = 0;
        globalph = 1;
        drawcells();
        std::vector<uint8_t> px;
        int w = 0, h = 0;
        if (!GrabScreen(px, w, h)) return "no screen";
        std::string bare;
        for (int i = 1; i <= 200; ++i) {
            if (cella[i] == 0) continue;
            const int tx = cellx[i] + m3ox - 24, ty = celly[i] - 24;   // the tile's top-left on the screen
            const struct {
                int dx, dy;
                const char* name;
            } sides[4] = {{0, -48, "top"}, {48, 0, "right"}, {0, 48, "bottom"}, {-48, 0, "left"}};
            for (const auto& sd : sides) {
                if (cell_at(cellx[i] + sd.dx, celly[i] + sd.dy)) continue;
                bool wood = true;
                for (int along : {6, 24, 42}) {
                    const int x = sd.dx > 0 ? tx + 57 : sd.dx < 0 ? tx - 10 : tx + along;
                    const int y = sd.dy > 0 ? ty + 57 : sd.dy < 0 ? ty - 10 : ty + along;
                    const uint8_t* p = px.data() + (y * w + x) * 4;
                    if (p[0] < 100 || p[0] <= p[2]) wood = false;   // warm wood, not the black screen
                }
                if (!wood)
                    bare += "column " + std::to_string(cellx[i] / 48) + ", row " + std::to_string((celly[i] + 20) / 48) +
                            ": " + sd.name + "; ";
            }
        }
        return bare;
    }
};

// Every board the game ships shows its frame on every side that faces out.
TEST_F(BoardFrameTest, EveryBoardFileIsFramedAllRound)
{
    if (!start_on_generated_pieces()) GTEST_SKIP() << "pictures not generated";
    int boards = 0;
    for (int lev = 1; lev <= 120; ++lev)
        for (int t = 1; t <= ((lev % 10 >= 1 && lev % 10 <= 6) ? 3 : 1); ++t) {
            char name[64];
            snprintf(name, sizeof name, "/data/levelz/board-%03d-%d.lvl", lev, t);
            const std::string bytes = read_bytes(std::string(TILLBROOK_BUILD_DIR) + name);
            ASSERT_EQ(bytes.size(), 1204u) << name;
            std::ofstream(root + name, std::ios::binary) << bytes;
            ASSERT_EQ(build(lev, t), 1) << name;
            EXPECT_EQ(unframed_sides(), "") << name;
            ++boards;
        }
    EXPECT_EQ(boards, 264);
}

#ifdef TILLBROOK_DATAGEN
// The board validator and the frame the game draws agree: boards whose ends
// step down in every way three columns can (the left end the mirror image
// of the right) are refused for their frame exactly when a side of a cell
// shows no frame.
TEST_F(BoardFrameTest, TheValidatorRefusesExactlyTheBoardsWithABareSide)
{
    if (!start_on_generated_pieces()) GTEST_SKIP() << "pictures not generated";
    std::vector<BoardFile> boards;
    std::string files;
    for (int b9 = 9; b9 <= 12; ++b9)
        for (int b10 = 9; b10 <= 12; ++b10)
            for (int b11 = 9; b11 <= 12; ++b11) {
                BoardFile f(1);
                f.rect(2, 3, 11, 12);
                const int foot[3] = {b9, b10, b11};
                for (int k = 0; k < 3; ++k)
                    for (int r = foot[k] + 1; r <= 12; ++r) {
                        f.set(9 + k, r, -1);
                        f.set(4 - k, r, -1);
                    }
                f.set(17, 4, 101);
                const std::string path = root + "/check-" + std::to_string(boards.size()) + ".lvl";
                std::ofstream(path, std::ios::binary) << f.bytes();
                files += " '" + path + "'";
                boards.push_back(f);
            }
    const std::string out = root + "/check.txt";
    const int status = std::system((std::string("'") + TILLBROOK_DATAGEN + "' --check-board" + files + " > '" + out + "'").c_str());
    ASSERT_TRUE(WIFEXITED(status));
    std::istringstream said(read_bytes(out));
    int refused = 0;
    for (size_t n = 0; n < boards.size(); ++n) {
        std::string line;
        ASSERT_TRUE(std::getline(said, line)) << n;
        const bool ok = line.find(": ok") != std::string::npos;
        // Every refusal of these boards is one for the frame.
        const bool frame = line.find("frame") != std::string::npos;
        ASSERT_TRUE(ok || frame) << line;
        write_board(40, 1, boards[n]);
        ASSERT_EQ(build(40), 1) << line;
        const std::string sides = unframed_sides();
        EXPECT_EQ(frame, !sides.empty()) << line << " / bare: " << sides;
        refused += frame;
    }
    // Both kinds are among them.
    EXPECT_GT(refused, 10);
    EXPECT_LT(refused, (int)boards.size() - 10);
}
#endif

}  // namespace
