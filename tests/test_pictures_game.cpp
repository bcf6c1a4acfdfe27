// Tests of the generated pictures of the frame, the board, the game screen,
// the sky, the stage pictures and the farm buildings: each one exists in the
// build's data folder, decodes through the game's own picture loader under
// the path spelling the game uses, and has the size the game's drawing
// relies on, a single frame, and the right transparency: a clear surround
// where it is drawn over other things, an opaque body where the game tests
// clicks pixel by pixel or pastes it into the board, and no holes in the
// skies drawn as solid backgrounds.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <fstream>
#include <map>
#include <string>
#include <vector>

#include "match3/boardfiles.h"
#include "match3/match3mix-leftright.h"
#include "match3/orderbox.h"
#include "platform/platform.h"
#include "support/headless_platform.h"

namespace {

const std::string kBuild = TILLBROOK_BUILD_DIR;

// What a picture's alpha must look like.
enum Alpha {
    CLEAR,    // drawn over things: all four corners fully transparent
    SOME,     // has transparent pixels somewhere (shapes that fill their corners)
    SOLID,    // every pixel opaque
    GLOW,     // soft light: corners clear, translucent inside (no opaque pixel needed)
};

struct Pic {
    std::string path;   // as the game spells it
    int w, h;
    Alpha alpha;
};

std::vector<Pic> all_pictures() {
    std::vector<Pic> v = {
        {"data\\UI\\cursor.png", 38, 50, CLEAR},
        {"data\\ui\\logopart1.png", 640, 250, CLEAR},
        {"data\\ui\\button1.png", 240, 56, CLEAR},
        {"data\\ui\\button2.png", 150, 46, CLEAR},
        {"data\\ui\\button3.png", 140, 44, CLEAR},
        {"data\\ui\\button4.png", 150, 44, CLEAR},
        {"data\\ui\\button5.png", 36, 36, CLEAR},
        {"data\\ui\\button6.png", 150, 34, CLEAR},
        {"data\\ui\\cursorcat.png", 88, 88, CLEAR},
        {"data\\/ui/niner.png", 180, 180, CLEAR},
        {"data\\/ui/helptileexpl.png", 64, 64, CLEAR},
        {"data\\/trophies/trophypopup.png", 400, 80, CLEAR},
        {"data\\texts\\winsign.png", 440, 170, CLEAR},
        {"data\\texts\\game_uiup_fields1.png", 284, 40, CLEAR},
        {"data\\texts\\game_uiup_fields2.png", 284, 40, CLEAR},
        {"data\\texts\\goldsign.png", 300, 226, CLEAR},
        {"data\\texts\\silversign.png", 300, 226, CLEAR},
        {"data\\texts\\bronzesign.png", 300, 226, CLEAR},
        // panel halves meet in the middle: (width - 2 x margin) / 2
        {"data\\game\\game-ui-up-1366.png", 672, 100, SOME},
        {"data\\game\\game-ui-up-1280.png", 628, 100, SOME},
        {"data\\game\\game-ui-up-1024.png", 492, 100, SOME},
        {"data\\game\\game-ui-down-1366.png", 672, 135, SOME},
        {"data\\game\\game-ui-down-1280.png", 628, 135, SOME},
        {"data\\game\\game-ui-down-1024.png", 492, 135, SOME},
        {"data\\game\\hook.png", 48, 48, CLEAR},
        {"data\\game\\heart.png", 40, 36, CLEAR},
        {"data\\game\\timebar.png", 328, 34, CLEAR},
        {"data\\game\\timebard.png", 4, 34, SOLID},
        {"data\\game\\timebargold.png", 204, 34, SOME},
        {"data\\game\\timebarsilver.png", 52, 34, SOME},
        {"data\\game\\timebarbronze.png", 52, 34, SOME},
        {"data\\game\\bones.png", 68, 44, CLEAR},
        {"data\\game\\foxarrow1.png", 64, 60, CLEAR},
        {"data\\game\\foxarrow2.png", 64, 60, CLEAR},
        {"data\\game\\foxscared.png", 64, 64, CLEAR},
        {"data\\game\\tasknumber1.png", 528, 152, CLEAR},
        {"data\\game\\tasknumber2.png", 528, 152, CLEAR},
        {"data\\game\\tasknumber3.png", 528, 152, CLEAR},
        {"data\\game/coin.png", 40, 40, CLEAR},
        {"data\\match3/cell.png", 48, 48, SOLID},
        {"data\\match3/mapcell.png", 24, 24, SOLID},
        {"data\\match3/dirt2.png", 52, 52, CLEAR},
        {"data\\match3/mapdirt2.png", 26, 26, CLEAR},
        {"data\\match3/cellmask.png", 48, 48, CLEAR},
        {"data\\match3/cellmark.png", 48, 48, CLEAR},
        {"data\\match3/cellglow.png", 56, 56, GLOW},
        {"data\\effects\\rainbowgold.png", 460, 232, GLOW},
        {"data\\effects\\rainbowsilver.png", 460, 232, GLOW},
        {"data\\effects\\rainbowbronze.png", 460, 232, GLOW},
        {"data\\bg\\day\\1.jpg", 1366, 300, SOLID},
        {"data\\bg\\day\\2.png", 1366, 160, SOME},
        {"data\\bg\\day\\3.png", 150, 150, CLEAR},
        {"data\\bg\\day\\4.png", 300, 130, CLEAR},
        {"data\\bg\\day\\5.png", 240, 108, CLEAR},
        {"data\\bg\\day\\6.png", 340, 140, CLEAR},
        {"data\\bg\\day\\sunglow.png", 256, 256, GLOW},
        {"data\\bg\\night\\1.jpg", 1366, 300, SOLID},
    };
    // border pieces: full size and the previews' half size
    const int bw[25] = {0, 48, 48, 20, 20, 66, 66, 66, 66, 20, 20, 84, 84, 20, 20, 84, 84, 66, 66, 66, 66, 84, 84, 84, 84};
    const int bh[25] = {0, 20, 20, 48, 48, 66, 66, 66, 66, 48, 48, 84, 84, 49, 49, 84, 84, 68, 68, 66, 66, 84, 84, 84, 84};
    for (int n = 1; n <= 24; ++n) {
        v.push_back({"data\\match3/border" + std::to_string(n) + ".png", bw[n], bh[n], SOME});
        v.push_back({"data\\match3/mapborder" + std::to_string(n) + ".png", (bw[n] + 1) / 2, (bh[n] + 1) / 2, SOME});
    }
    for (int n = 1; n <= 16; ++n) v.push_back({"data\\match3/item-" + std::to_string(n) + ".png", 48, 48, CLEAR});
    for (int n = 1; n <= 4; ++n) v.push_back({"data\\match3/arrow" + std::to_string(n) + ".png", 32, 32, CLEAR});
    for (int n = 1; n <= 9; ++n) v.push_back({"data\\effects\\glo" + std::to_string(n) + ".png", 64, 64, GLOW});
    struct Char {
        const char* name;
        int w, h, idle, action;
    };
    const Char chars[4] = {{"dog", 120, 180, 4, 4}, {"cat", 116, 150, 8, 9}, {"cock", 168, 152, 4, 4}, {"pig", 128, 180, 4, 4}};
    for (const Char& c : chars)
        for (int row = 1; row <= 2; ++row)
            for (int f = 1; f <= (row == 1 ? c.idle : c.action); ++f)
                v.push_back({std::string("data\\characters\\pu-") + c.name + std::to_string(row) + "-" + std::to_string(f) + ".png",
                             c.w, c.h, CLEAR});
    for (int n = 0; n <= 12; ++n) {
        v.push_back({"data\\bg\\bg" + std::to_string(n) + "\\1-1366.png", 1366, 768, SOME});
        v.push_back({"data\\bg\\bg" + std::to_string(n) + "\\1-1024.png", 1024, 768, SOME});
    }
    // farm buildings: each picture holds its building's box on the farm
    const int ew[17] = {0, 150, 100, 85, 100, 142, 196, 141, 180, 88, 140, 80, 290, 1366, 50, 54, 56};
    const int eh[17] = {0, 200, 112, 94, 180, 86, 230, 210, 92, 62, 96, 110, 214, 134, 230, 74, 132};
    const int nw[17] = {0, 104, 94, 120, 80, 96, 143, 88, 150, 74, 117, 66, 230, 1024, 38, 48, 50};
    const int nh[17] = {0, 150, 106, 140, 150, 86, 190, 170, 84, 52, 78, 90, 176, 100, 200, 66, 170};
    for (int n = 1; n <= 16; ++n) {
        v.push_back({"data\\bg\\bg0\\el-1366-" + std::to_string(n) + ".png", ew[n], eh[n], CLEAR});
        v.push_back({"data\\bg\\bg0\\el-1024-" + std::to_string(n) + ".png", nw[n], nh[n], CLEAR});
    }
    return v;
}

class PicturesGame : public HeadlessOnData {};

int alpha_at(const TPixmap& p, int x, int y) { return p.pixels[y * p.pitch + x * 4 + 3]; }

struct Count {
    int opaque = 0, clear = 0, total = 0;
};

Count count(const TPixmap& p, int x0, int y0, int x1, int y1) {
    Count c;
    for (int y = std::max(0, y0); y < std::min(p.height, y1); ++y)
        for (int x = std::max(0, x0); x < std::min(p.width, x1); ++x) {
            int a = alpha_at(p, x, y);
            c.opaque += a == 255;
            c.clear += a == 0;
            ++c.total;
        }
    return c;
}

TEST_F(PicturesGame, EveryPictureLoadsAtItsSizeWithItsTransparency) {
    std::vector<Pic> pics = all_pictures();
    EXPECT_EQ(pics.size(), 233u);
    for (const Pic& pic : pics) {
        SCOPED_TRACE(pic.path);
        TImage img = LoadImage(pic.path);
        ASSERT_TRUE(img != nullptr);
        EXPECT_EQ(ImageWidth(img), pic.w);
        EXPECT_EQ(ImageHeight(img), pic.h);
        EXPECT_EQ(ImageFrames(img), 1);
        TPixmap p = LockImage(img, 0, 1, 0);
        ASSERT_TRUE(p.pixels != nullptr);
        Count all = count(p, 0, 0, p.width, p.height);
        switch (pic.alpha) {
            case GLOW:
                EXPECT_LT(all.clear, all.total);
                [[fallthrough]];
            case CLEAR:
                EXPECT_EQ(alpha_at(p, 0, 0), 0);
                EXPECT_EQ(alpha_at(p, p.width - 1, 0), 0);
                EXPECT_EQ(alpha_at(p, 0, p.height - 1), 0);
                EXPECT_EQ(alpha_at(p, p.width - 1, p.height - 1), 0);
                if (pic.alpha == CLEAR) {
                    EXPECT_GT(all.opaque, 0);
                }
                break;
            case SOME:
                EXPECT_GT(all.clear, 0);
                EXPECT_GT(all.opaque, 0);
                break;
            case SOLID:
                EXPECT_EQ(all.opaque, all.total);
                break;
        }
        UnlockImage(img, 0);
    }
    EXPECT_TRUE(collected_reports().empty()) << collected_reports().front();
}

TEST_F(PicturesGame, SkiesAreJpegOnlySoTheLoaderFallsBack) {
    // The sky loader opens the ".png" first; only the ".jpg" may exist.
    for (const char* base : {"/data/bg/day/1", "/data/bg/night/1"}) {
        EXPECT_FALSE(std::filesystem::exists(kBuild + base + ".png")) << base;
        EXPECT_TRUE(std::filesystem::exists(kBuild + base + ".jpg")) << base;
    }
}

TEST_F(PicturesGame, ItemsSitInTheirCellWithASolidMiddle) {
    for (int n = 1; n <= 16; ++n) {
        SCOPED_TRACE(n);
        TImage img = LoadImage("data\\match3/item-" + std::to_string(n) + ".png");
        ASSERT_TRUE(img != nullptr);
        TPixmap p = LockImage(img, 0, 1, 0);
        EXPECT_EQ(alpha_at(p, 24, 26), 255);
        // the body covers a good part of the cell but leaves its rim mostly free
        Count body = count(p, 0, 0, 48, 48), rim_top = count(p, 0, 0, 48, 2);
        EXPECT_GT(body.opaque, 48 * 48 / 4);
        EXPECT_GT(rim_top.clear, 48);
        UnlockImage(img, 0);
    }
}

// New items enter at board y -20 (the screen's y -20), centred, and wait
// there while the items before them fall clear, fading in to full strength:
// no item picture has ink in a row that reaches the screen from there. A row
// reaches it when its lower edge, at the item's drawn size, lies below y 0;
// bombs swell by up to 2 per cent as they wobble.
TEST_F(PicturesGame, ItemsShowNothingFromWhereNewItemsEnter) {
    for (int n = 1; n <= 16; ++n) {
        SCOPED_TRACE(n);
        TImage img = LoadImage("data\\match3/item-" + std::to_string(n) + ".png");
        ASSERT_TRUE(img != nullptr);
        MidHandleImage(img);   // as the board's pictures are loaded
        const double scale = n == 10 ? 1.02 : 1.0, handle = ImageHandleY(img);
        TPixmap p = LockImage(img, 0, 1, 0);
        int rows = 0, ink = 0, lowest = -1;
        for (int y = 0; y < p.height; ++y) {
            if (celloffsety + (y + 1 - handle) * scale <= 0) continue;
            ++rows;
            for (int x = 0; x < p.width; ++x)
                if (alpha_at(p, x, y) > 0) ++ink, lowest = std::max(lowest, y);
        }
        UnlockImage(img, 0);
        EXPECT_GE(rows, 4) << "the lowest rows reach the screen";
        EXPECT_EQ(ink, 0) << "ink down to row " << lowest;
    }
}

// The top panel is drawn after the board, its halves' top-left corners at
// (m, 9) at rest and the right half mirrored at (width - m, 9). Over every
// column a board file's cells use, its opaque pixels hide what lies above
// the board from the panel's top edge down to y 100, where the boards' top
// cells begin (level 1's begin two rows lower, below the first level's help
// panel), so that new items fall in unseen; and it leaves every cell free.
// Every board file the build wrote, at every width.
TEST_F(PicturesGame, TopPanelHidesWhatFallsIntoEveryBoardAndLeavesItsCellsFree) {
    struct Width {
        int width, margin;
    };
    const Width widths[3] = {{1366, 11}, {1280, 12}, {1024, 20}};
    const int top = 9, hidden_to = 100;   // rows top .. hidden_to - 1 are hidden
    // Opacity of the drawn panel at screen pixel (x, y), both halves.
    struct Panel {
        TImage img = nullptr;
        TPixmap p;
        int width = 0, margin = 0;
        int alpha(int x, int y) const {
            const int py = y - top;
            if (py < 0 || py >= p.height) return 0;
            const int half = (width - 2 * margin) / 2;
            const int px = x < margin + half ? x - margin : width - margin - 1 - x;
            return px >= 0 && px < p.width ? alpha_at(p, px, py) : 0;
        }
    };
    Panel panels[3];
    for (int i = 0; i < 3; ++i) {
        panels[i].img = LoadImage("data\\game\\game-ui-up-" + std::to_string(widths[i].width) + ".png");
        ASSERT_TRUE(panels[i].img != nullptr) << widths[i].width;
        panels[i].p = LockImage(panels[i].img, 0, 1, 0);
        panels[i].width = widths[i].width;
        panels[i].margin = widths[i].margin;
        ASSERT_EQ(ImageWidth(panels[i].img), (widths[i].width - 2 * widths[i].margin) / 2);
    }
    int files = 0;
    for (const auto& entry : std::filesystem::directory_iterator(kBuild + "/data/levelz")) {
        const std::string name = entry.path().filename().string();
        if (entry.path().extension() != ".lvl") continue;
        int F[boardfileints];
        ASSERT_TRUE(readboardints(entry.path().string(), F)) << name;
        ++files;
        // The board reader's cells: code 1..98 in columns 2..20, rows 2..15.
        int toprow[21] = {0};
        for (int r = 2; r <= 15; ++r)
            for (int c = 2; c <= 20; ++c) {
                const int code = F[(r - 1) * 20 + c - 1] + 1;
                if (code >= 1 && code <= 98 && toprow[c] == 0) toprow[c] = r;
            }
        for (int i = 0; i < 3; ++i) {
            const Panel& pn = panels[i];
            std::string open, over;   // the columns that show through, the columns covered
            for (int c = 2; c <= 20; ++c) {
                if (toprow[c] == 0) continue;
                const int celltop = toprow[c] * cellsize + celloffsety - cellsize / 2;
                const int x0 = c * cellsize + m3ox_for_width(pn.width) - cellsize / 2;
                bool shows = false, covers = false;
                for (int x = x0; x < x0 + cellsize; ++x) {
                    for (int y = top; y < std::min(hidden_to, celltop); ++y) shows |= pn.alpha(x, y) != 255;
                    for (int y = celltop; y < top + pn.p.height; ++y) covers |= pn.alpha(x, y) > 0;
                }
                if (shows) open += " " + std::to_string(c);
                if (covers) over += " " + std::to_string(c);
            }
            EXPECT_EQ(open, "") << name << " at " << pn.width << ": these columns show through the panel";
            EXPECT_EQ(over, "") << name << " at " << pn.width << ": the panel lies over these columns' cells";
        }
        int columns = 0;
        for (int c = 2; c <= 20; ++c) columns += toprow[c] != 0;
        EXPECT_GT(columns, 0) << name;
    }
    EXPECT_GE(files, 120);
    for (Panel& pn : panels) UnlockImage(pn.img, 0);
}

// A power-up token leaves its cell only when the items under it are taken,
// so moss under it may wait there a long while: round the badge a ring of
// the moss (drawn centred on the same cell, under the items) stays in sight.
TEST_F(PicturesGame, TokensLeaveARingOfTheMossUnderThemInSight) {
    TImage moss = LoadImage("data\\match3/dirt2.png");
    ASSERT_TRUE(moss != nullptr);
    TPixmap m = LockImage(moss, 0, 1, 0);
    const int mx = (m.width - 48) / 2, my = (m.height - 48) / 2;   // the moss's offset over the cell
    for (int n = 13; n <= 16; ++n) {
        SCOPED_TRACE(n);
        TImage img = LoadImage("data\\match3/item-" + std::to_string(n) + ".png");
        ASSERT_TRUE(img != nullptr);
        TPixmap p = LockImage(img, 0, 1, 0);
        int ring = 0, seen = 0;
        for (int y = 0; y < 48; ++y)
            for (int x = 0; x < 48; ++x) {
                const double d = std::hypot(x + 0.5 - 24, y + 0.5 - 24);
                if (d < 19 || d > 22) continue;
                ++ring;
                seen += alpha_at(p, x, y) == 0 && alpha_at(m, x + mx, y + my) == 255;
            }
        ASSERT_GT(ring, 300);
        EXPECT_GT(seen, ring * 9 / 10) << seen << " of " << ring << " places of the ring show the moss";
        UnlockImage(img, 0);
    }
    UnlockImage(moss, 0);
}

TEST_F(PicturesGame, CellMaskCoversOneCellAndNoMore) {
    TImage img = LoadImage("data\\match3/cellmask.png");
    ASSERT_TRUE(img != nullptr);
    TPixmap p = LockImage(img, 0, 1, 0);
    // a one-pixel clear rim keeps two neighbouring cells from both being hit
    EXPECT_EQ(count(p, 1, 1, 47, 47).opaque, 46 * 46);
    Count rim = count(p, 0, 0, 48, 48);
    EXPECT_EQ(rim.clear, 48 * 48 - 46 * 46);
    UnlockImage(img, 0);
}

TEST_F(PicturesGame, PointerTipIsAtTheTopLeftCorner) {
    // The game draws the pointer's centre 19 right of and 25 below the mouse.
    TImage img = LoadImage("data\\UI\\cursor.png");
    ASSERT_TRUE(img != nullptr);
    TPixmap p = LockImage(img, 0, 1, 0);
    EXPECT_GT(count(p, 0, 0, 5, 5).opaque, 0);
    UnlockImage(img, 0);
}

TEST_F(PicturesGame, CharactersStandOnTheBottomEdge) {
    // Drawn from their bottom middle: the feet reach the last rows, the head
    // stays inside the hover box, and the tops are clear sky.
    for (const char* name : {"dog", "cat", "cock", "pig"}) {
        for (int row = 1; row <= 2; ++row) {
            SCOPED_TRACE(std::string(name) + std::to_string(row));
            TImage img = LoadImage(std::string("data\\characters\\pu-") + name + std::to_string(row) + "-1.png");
            ASSERT_TRUE(img != nullptr);
            TPixmap p = LockImage(img, 0, 1, 0);
            EXPECT_GT(count(p, p.width / 2 - 45, p.height - 14, p.width / 2 + 45, p.height).opaque, 20);
            EXPECT_EQ(count(p, 0, 0, p.width, 1).opaque, 0);
            UnlockImage(img, 0);
        }
    }
}

TEST_F(PicturesGame, StagePicturesShowTheSkyAboveAndCoverTheGroundBelow) {
    for (int set = 0; set <= 12; ++set)
        for (int w : {1366, 1024}) {
            SCOPED_TRACE(std::to_string(set) + " " + std::to_string(w));
            TImage img = LoadImage("data\\bg\\bg" + std::to_string(set) + "\\1-" + std::to_string(w) + ".png");
            ASSERT_TRUE(img != nullptr);
            TPixmap p = LockImage(img, 0, 1, 0);
            // the sky band (the day sky reaches down to y 275) is clear at the top
            Count top = count(p, 0, 0, p.width, 150);
            EXPECT_GT(top.clear, top.total * 3 / 4);
            // below the sky's lower edge everything is ground
            Count ground = count(p, 0, 280, p.width, p.height);
            EXPECT_EQ(ground.opaque, ground.total);
            UnlockImage(img, 0);
        }
}

// The generator lists where each landmark of a stage picture came to lie
// (review/stage-pieces.txt: set, picture width, box, name). The game draws
// the picture centred, so a screen S wide shows picture columns (W - S) / 2
// to (W + S) / 2: the wide picture at 1366 and 1280, the narrow one at 1024.
// Every landmark lies inside the columns of every width that shows it.
TEST_F(PicturesGame, StagePicturesKeepEveryLandmarkWholeAtEveryWidth) {
    std::ifstream f(kBuild + "/review/stage-pieces.txt");
    ASSERT_TRUE(f.good()) << "the generator wrote no list of landmarks";
    std::map<std::pair<int, int>, int> listed;
    int set = 0, w = 0, x0 = 0, y0 = 0, x1 = 0, y1 = 0;
    std::string name;
    while (f >> set >> w >> x0 >> y0 >> x1 >> y1 && std::getline(f, name)) {
        ++listed[{set, w}];
        for (int screen : w == 1366 ? std::vector<int>{1366, 1280} : std::vector<int>{1024}) {
            const int first = (w - screen) / 2, last = (w + screen) / 2;
            EXPECT_TRUE(x0 > first && x1 < last)
                << "set " << set << ", the" << name << " at " << x0 << ".." << x1 << " of the " << w
                << " picture is cut at width " << screen << " (columns " << first << ".." << last << " show)";
        }
    }
    for (int s = 0; s <= 12; ++s)
        for (int pw : {1366, 1024}) EXPECT_GT(listed[std::make_pair(s, pw)], 0) << "set " << s << " at " << pw << " lists no landmark";
}

TEST_F(PicturesGame, TimeBarSegmentsFillTheWellAboveTheMenuButton) {
    // Segments are drawn from (x0, y0) over the frame centred at y0 + 17; they
    // fill its well (rows 4..29) and leave its wooden rim visible. The menu
    // button, centred 51 rows lower, starts where the bar ends.
    for (const char* name : {"gold", "silver", "bronze"}) {
        SCOPED_TRACE(name);
        TImage img = LoadImage(std::string("data\\game\\timebar") + name + ".png");
        ASSERT_TRUE(img != nullptr);
        TPixmap p = LockImage(img, 0, 1, 0);
        EXPECT_EQ(count(p, 0, 4, p.width, 30).opaque, p.width * 26);
        EXPECT_EQ(count(p, 0, 0, p.width, 4).clear, p.width * 4);
        EXPECT_EQ(count(p, 0, 30, p.width, 34).clear, p.width * 4);
        UnlockImage(img, 0);
    }
    TImage frame = LoadImage("data\\game\\timebar.png");
    TImage button = LoadImage("data\\ui\\button6.png");
    ASSERT_TRUE(frame != nullptr && button != nullptr);
    const int y0 = 694;   // at rest on a 768-high screen
    EXPECT_LE(y0 + 17 + ImageHeight(frame) / 2, 745 - ImageHeight(button) / 2);
    EXPECT_LE(745 + ImageHeight(button) / 2, 768);
}

TEST_F(PicturesGame, BorderPiecesAreClearWhereTheTileIsPasted) {
    // Piece 1 (top edge) lies 18 rows above its tile and two rows into it;
    // those two rows are the tile's, so they stay clear, and the rim is solid.
    TImage img = LoadImage("data\\match3/border1.png");
    ASSERT_TRUE(img != nullptr);
    TPixmap p = LockImage(img, 0, 1, 0);
    EXPECT_EQ(count(p, 0, 18, 48, 20).clear, 96);
    EXPECT_EQ(count(p, 0, 2, 48, 16).opaque, 48 * 14);
    UnlockImage(img, 0);
}

// A picture's opaque box (alpha above half), as drawn at `scale` with its
// centre at (x, y): left, top, right, bottom.
struct Box {
    double x0 = 1e9, y0 = 1e9, x1 = -1e9, y1 = -1e9;
};
Box drawn_box(const TPixmap& p, double x, double y, double scale) {
    Box b;
    for (int py = 0; py < p.height; ++py)
        for (int px = 0; px < p.width; ++px)
            if (alpha_at(p, px, py) > 128) {
                b.x0 = std::min(b.x0, x + (px - p.width / 2.0) * scale);
                b.x1 = std::max(b.x1, x + (px + 1 - p.width / 2.0) * scale);
                b.y0 = std::min(b.y0, y + (py - p.height / 2.0) * scale);
                b.y1 = std::max(b.y1, y + (py + 1 - p.height / 2.0) * scale);
            }
    return b;
}

// The clipboard draws each task card centred 90 px left of and 37 px below
// its point, and the board's first animal at 0.7 of its size a little below
// the point (by kind). The card's window, the sky in it, is small enough
// for the smallest animal to fill much of it; every animal, the horse
// included, stands within the card's solid wood.
TEST_F(PicturesGame, TaskCardsHoldEveryAnimalAndTheSmallestFillsItsWindow) {
    struct Kind {
        const char* word;
        int dy;   // the animal's centre below the card's point
    };
    const Kind kinds[] = {{"hen", 30},  {"chick", 40},  {"cow", 15},      {"calf", 30},
                          {"pig", 25},  {"piglet", 30}, {"sheep", 25},    {"lamb", 35},
                          {"goat", 20}, {"goatling", 35}, {"horse", 15}, {"foal", 30}};
    for (int n = 1; n <= 3; ++n) {
        SCOPED_TRACE("card " + std::to_string(n));
        TImage card = LoadImage("data\\game\\tasknumber" + std::to_string(n) + ".png");
        ASSERT_TRUE(card != nullptr);
        TPixmap c = LockImage(card, 0, 1, 0);
        // Card pixel of a point relative to the card's point.
        const double ox = c.width / 2.0 + 90, oy = c.height / 2.0 - 37;
        auto solid = [&](double x, double y) {
            const int px = static_cast<int>(std::floor(ox + x)), py = static_cast<int>(std::floor(oy + y));
            return px >= 0 && py >= 0 && px < c.width && py < c.height && alpha_at(c, px, py) == 255;
        };
        // The window: the sky-blue pixels right of the number's disc.
        Box win;
        for (int py = 0; py < c.height; ++py)
            for (int px = c.width / 2 + 30; px < c.width; ++px) {
                const uint8_t* q = c.pixels + py * c.pitch + px * 4;
                if (q[3] == 255 && q[2] > 150 && q[2] > q[0] + 30) {
                    win.x0 = std::min(win.x0, px - ox);
                    win.x1 = std::max(win.x1, px + 1 - ox);
                    win.y0 = std::min(win.y0, py - oy);
                    win.y1 = std::max(win.y1, py + 1 - oy);
                }
            }
        ASSERT_LT(win.x0, win.x1) << "no window";
        for (const Kind& k : kinds) {
            SCOPED_TRACE(k.word);
            TImage img = LoadImage(std::string("data\\animals/") + k.word + "1-1.png");
            ASSERT_TRUE(img != nullptr);
            TPixmap a = LockImage(img, 0, 1, 0);
            const Box b = drawn_box(a, 0, k.dy, 0.7);
            UnlockImage(img, 0);
            // It covers at least half the window's width and height.
            const double across = std::min(b.x1, win.x1) - std::max(b.x0, win.x0);
            const double down = std::min(b.y1, win.y1) - std::max(b.y0, win.y0);
            EXPECT_GE(across, 0.5 * (win.x1 - win.x0)) << b.x0 << ".." << b.x1;
            EXPECT_GE(down, 0.5 * (win.y1 - win.y0)) << b.y0 << ".." << b.y1;
            // Its box lies on the card, a pixel in from the box's edge.
            int off = 0;
            for (double x = b.x0 + 1; x < b.x1 - 1; x += 1) off += !solid(x, b.y0 + 1) + !solid(x, b.y1 - 1);
            for (double y = b.y0 + 1; y < b.y1 - 1; y += 1) off += !solid(b.x0 + 1, y) + !solid(b.x1 - 1, y);
            EXPECT_EQ(off, 0) << "box " << b.x0 << "," << b.y0 << " to " << b.x1 << "," << b.y1;
        }
        // The cards stand 120 px apart: one ends before the next begins.
        Box whole = drawn_box(c, 0, 0, 1);
        EXPECT_LT(whole.y1 - whole.y0, 120 - 8);
        UnlockImage(card, 0);
    }
}

// The clipboard draws each card 90 px left of and 37 px below its point,
// the points one above the other at the popup's middle, and a finished
// task's tick 140 px right of and 26 px below the point: each card is
// centred on its point (the column stands in the middle of the popup), and
// the tick, at its landed size, lies on its own card.
TEST_F(PicturesGame, TaskCardsStandCentredWithTheirTickOnThem) {
    TImage hook = LoadImage("data\\game\\hook.png");
    ASSERT_TRUE(hook != nullptr);
    TPixmap h = LockImage(hook, 0, 1, 0);
    const Box tick = drawn_box(h, 140, 26, 1);
    UnlockImage(hook, 0);
    for (int n = 1; n <= 3; ++n) {
        SCOPED_TRACE("card " + std::to_string(n));
        TImage card = LoadImage("data\\game\\tasknumber" + std::to_string(n) + ".png");
        ASSERT_TRUE(card != nullptr);
        TPixmap c = LockImage(card, 0, 1, 0);
        const Box b = drawn_box(c, -90, 37, 1);
        UnlockImage(card, 0);
        EXPECT_NEAR((b.x0 + b.x1) / 2, 0, 2) << "the card spans " << b.x0 << ".." << b.x1;
        EXPECT_TRUE(tick.x0 >= b.x0 && tick.x1 <= b.x1 && tick.y0 >= b.y0 && tick.y1 <= b.y1)
            << "the tick at " << tick.x0 << ".." << tick.x1 << " x " << tick.y0 << ".." << tick.y1
            << " is off the card at " << b.x0 << ".." << b.x1 << " x " << b.y0 << ".." << b.y1;
    }
}

// The first level's help panel is drawn at (centre, 130) while the board
// fades, and the clipboard's check box comes up over it at (centre + 227,
// 145) on a 768-high screen: the panel ends well left of the box's square.
TEST_F(PicturesGame, FirstLevelHelpPanelEndsLeftOfTheClipboardCheckBox) {
    TImage panel = LoadImage("data\\/trophies/trophypopup.png");
    TImage box = LoadImage("data\\ui\\cb.png");
    ASSERT_TRUE(panel != nullptr && box != nullptr);
    TPixmap b = LockImage(box, 0, 1, 0);
    const Box square = drawn_box(b, 227, 145, 1);
    UnlockImage(box, 0);
    TPixmap p = LockImage(panel, 0, 1, 0);
    int right = -1000;
    for (int py = 0; py < p.height; ++py)
        for (int px = 0; px < p.width; ++px)
            if (alpha_at(p, px, py) > 0) right = std::max(right, px + 1 - p.width / 2);
    UnlockImage(panel, 0);
    EXPECT_LE(right, square.x0 - 8) << "panel to x " << right << ", box from " << square.x0;
    // Its widest line still fits inside with room to spare.
    EXPECT_GE(2 * right, 234 + 60);
}

// The first level's help panel is drawn centred at (width / 2, 130) from the
// board's arrival until the player passes 50 points. At every width it ends
// above the frame of every cell of level 1's boards: no item of their top
// row lies under it.
TEST_F(PicturesGame, FirstLevelHelpPanelEndsAboveTheFrameOfTheFirstLevelsBoards) {
    TImage panel = LoadImage("data\\/trophies/trophypopup.png");
    ASSERT_TRUE(panel != nullptr);
    TPixmap p = LockImage(panel, 0, 1, 0);
    int left = 1 << 20, top = 1 << 20, right = -(1 << 20), bottom = -(1 << 20);   // from its centre
    for (int py = 0; py < p.height; ++py)
        for (int px = 0; px < p.width; ++px)
            if (alpha_at(p, px, py) > 0) {
                left = std::min(left, px - p.width / 2);
                right = std::max(right, px + 1 - p.width / 2);
                top = std::min(top, py - p.height / 2);
                bottom = std::max(bottom, py + 1 - p.height / 2);
            }
    UnlockImage(panel, 0);
    ASSERT_LT(left, right);
    for (int board = 1; board <= 3; ++board) {
        const std::string name = "board-001-" + std::to_string(board) + ".lvl";
        int F[boardfileints];
        ASSERT_TRUE(readboardints(kBuild + "/data/levelz/" + name, F)) << name;
        for (int width : {1366, 1280, 1024}) {
            const OrderBox shown{float(width / 2 + left), float(130 + top), float(width / 2 + right),
                                 float(130 + bottom)};
            int cells = 0;
            std::string under;
            for (int r = 2; r <= 15; ++r)
                for (int c = 2; c <= 20; ++c) {
                    const int code = F[(r - 1) * 20 + c - 1] + 1;
                    if (code < 1 || code > 98) continue;
                    ++cells;
                    if (boxesoverlap(shown, cellframebox(c * cellsize, r * cellsize + celloffsety, width)))
                        under += " " + std::to_string(c) + "/" + std::to_string(r);
                }
            EXPECT_GT(cells, 0) << name;
            EXPECT_EQ(under, "") << name << " at " << width << ": the panel, down to y " << 130 + bottom
                                 << ", lies over the frame of these cells (column/row)";
        }
    }
}

}  // namespace
