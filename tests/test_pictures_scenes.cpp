// Tests of the generated farm, front-end, map, story and trophy pictures:
// each one exists in the build's data folder and decodes through the game's
// own picture loader at its size, with a clear surround where it is drawn
// over other things and a solid body where a click is tested pixel by pixel.
// The animals are checked row by row: equal frame sizes within a row, and
// the feet where the game draws the shadow.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <cstdio>
#include <fstream>
#include <map>
#include <string>
#include <vector>

#include "platform/platform.h"
#include "support/headless_platform.h"

namespace {

class PicturesScenes : public HeadlessOnData {};

// Alpha of pixel (x, y) of a loaded picture; 0 outside it.
int alpha_at(const TImage& img, int x, int y) {
    if (x < 0 || y < 0 || x >= ImageWidth(img) || y >= ImageHeight(img)) return 0;
    TPixmap p = LockImage(img, 0, 1, 0);
    int a = p.pixels ? p.pixels[y * p.pitch + x * 4 + 3] : 0;
    UnlockImage(img, 0);
    return a;
}

struct Coverage {
    int opaque = 0, clear = 0, total = 0;
};

Coverage coverage(const TImage& img, int x0, int y0, int x1, int y1) {
    Coverage c;
    TPixmap p = LockImage(img, 0, 1, 0);
    for (int y = std::max(0, y0); y < std::min(p.height, y1); ++y)
        for (int x = std::max(0, x0); x < std::min(p.width, x1); ++x) {
            int a = p.pixels[y * p.pitch + x * 4 + 3];
            c.opaque += a == 255;
            c.clear += a == 0;
            ++c.total;
        }
    UnlockImage(img, 0);
    return c;
}

// One picture of a series loaded: the first sets the series' size (w, h, -1
// until then), every other must have it. Null when it does not load.
TImage series_member(const std::string& path, int& w, int& h) {
    TImage img = LoadImage(path);
    if (!img) return img;
    if (w < 0) {
        w = ImageWidth(img);
        h = ImageHeight(img);
    }
    EXPECT_EQ(ImageWidth(img), w);
    EXPECT_EQ(ImageHeight(img), h);
    return img;
}

// ALPHA: a clear surround; OPAQUE: no transparency; SOLID: a clear surround and
// a solid body; MASK: a pointer mask, solid (its opaque pixels are the click);
// VEIL: translucent everywhere, neither clear nor opaque anywhere.
enum Look { ALPHA, OPAQUE, SOLID, MASK, VEIL };

struct Case {
    const char* path;   // as the game writes it
    int w, h;
    Look look;
};

// Pictures of fixed size. Sizes the game relies on: the darkening tile
// (a 200-pixel grid), progress bars (192 wide), the check box's 40-pixel
// box, level medals within 43, task dots within 14, the inner curtain wide
// and tall enough to close the room, full-screen room and splash pages.
const Case kCases[] = {
    {"data\\ui\\coll.png", 5, 5, MASK},
    {"data\\ui\\coll2.png", 12, 12, MASK},
    {"data\\ui\\coll3.png", 10, 10, MASK},
    {"data\\ui\\ui-menu-down-1366.png", 672, 120, ALPHA},
    {"data\\ui\\ui-menu-down-1280.png", 628, 120, ALPHA},
    {"data\\ui\\ui-menu-down-1024.png", 492, 120, ALPHA},
    {"data\\ui\\welcomesign.png", 380, 100, ALPHA},
    {"data\\ui\\clover.png", 64, 64, ALPHA},
    {"data\\ui\\gras1.png", 170, 64, ALPHA},
    {"data\\ui\\gras2.png", 150, 76, ALPHA},
    {"data\\ui\\field.png", 184, 52, ALPHA},
    {"data\\characters\\farmer1.png", 180, 300, ALPHA},
    {"data\\texts\\casual-mode.png", 136, 44, ALPHA},
    {"data\\texts\\action-mode.png", 136, 44, ALPHA},
    {"data\\ui\\popupmedium.png", 560, 584, ALPHA},
    {"data\\ui\\popupbig.png", 840, 656, ALPHA},
    {"data\\ui\\popupsmall.png", 400, 452, ALPHA},
    {"data\\ui\\optionstrack.png", 304, 26, ALPHA},
    {"data\\ui\\cb.png", 40, 40, ALPHA},
    {"data\\ui\\h.png", 44, 40, ALPHA},
    {"data\\ui\\helparrow2.png", 74, 46, ALPHA},
    {"data\\ui\\helpstoneexpl.png", 150, 150, ALPHA},
    {"data\\ui\\helpmoleexpl.png", 110, 110, ALPHA},
    {"data\\ui\\helpdialog2.png", 432, 234, ALPHA},
    {"data\\ui\\black.png", 200, 200, VEIL},
    {"data\\ui\\menufarmer.png", 360, 520, SOLID},
    {"data\\ui\\menuchicken.png", 112, 240, ALPHA},
    {"data\\ui\\menugrain.png", 150, 240, ALPHA},
    {"data\\ui\\htf1.png", 420, 24, ALPHA},
    {"data\\ui\\htf5.png", 420, 24, ALPHA},
    {"data\\ui\\scores2.png", 480, 346, ALPHA},
    {"data\\ui\\bar.png", 500, 26, ALPHA},
    {"data\\ui\\createplayer.png", 320, 46, ALPHA},
    {"data\\ui\\playermenu.png", 512, 334, ALPHA},
    {"data\\ui\\gametypeselector1.png", 340, 380, SOLID},
    {"data\\ui\\gametypeselector2.png", 340, 380, SOLID},
    {"data\\ui\\loadbgcorr1366.png", 1366, 28, ALPHA},
    {"data\\ui\\loadbgcorr1024.png", 1024, 28, ALPHA},
    {"data\\animals/hive.png", 84, 96, SOLID},
    {"data\\animals/hiveshadow1.png", 130, 140, ALPHA},
    {"data\\animals/hiveshadow3.png", 130, 140, ALPHA},
    {"data\\animals/bee1.png", 36, 32, ALPHA},
    {"data\\animals/bee4.png", 36, 32, ALPHA},
    {"data\\animals/skysheep1.png", 150, 104, SOLID},
    {"data\\animals/skysheep4.png", 150, 104, SOLID},
    {"data\\animals/bird1-1.png", 44, 36, ALPHA},
    {"data\\animals/bird1-4.png", 44, 36, ALPHA},
    {"data\\animals/bird-shadow.png", 34, 12, ALPHA},
    {"data\\animals/scarecrow1.png", 110, 156, SOLID},
    {"data\\animals/scarecrow4.png", 110, 156, SOLID},
    {"data\\animals/tree1.png", 200, 190, ALPHA},
    {"data\\animals/tree2.png", 200, 190, ALPHA},
    {"data\\animals/apple11.png", 22, 24, ALPHA},
    {"data\\animals/apple12.png", 22, 24, ALPHA},
    {"data\\animals/apple21.png", 22, 24, ALPHA},
    {"data\\animals/apple22.png", 22, 24, ALPHA},
    {"data\\animals/egg1.png", 26, 32, SOLID},
    {"data\\animals/egg4.png", 26, 32, SOLID},
    {"data\\effects\\glb1.png", 64, 64, ALPHA},
    {"data\\effects\\glb9.png", 64, 64, ALPHA},
    {"data\\effects\\dirt1.png", 28, 28, ALPHA},
    {"data\\effects\\dirt9.png", 28, 28, ALPHA},
    {"data\\effects\\wolle1.png", 28, 24, ALPHA},
    {"data\\effects\\wolle2.png", 28, 24, ALPHA},
    {"data\\effects\\feather1.png", 30, 18, ALPHA},
    {"data\\effects\\feather4.png", 18, 12, ALPHA},
    {"data\\effects\\eggpiece1.png", 20, 16, ALPHA},
    {"data\\effects\\eggpiece2.png", 20, 16, ALPHA},
    {"data\\effects\\bombflare.png", 160, 160, ALPHA},
    {"data\\effects\\sparkle.png", 48, 48, ALPHA},
    {"data\\effects\\sound.png", 64, 64, ALPHA},
    {"data\\effects\\sound2.png", 64, 64, ALPHA},
    {"data\\effects\\star.png", 44, 44, ALPHA},
    {"data\\effects\\cloud.png", 96, 72, ALPHA},
    {"data\\effects\\rainbow.png", 460, 232, ALPHA},
    {"data\\effects\\glowstar.png", 64, 64, ALPHA},
    {"data\\effects\\glowstar2.png", 64, 64, ALPHA},
    {"data\\map\\levelholder.png", 452, 58, ALPHA},
    {"data\\map\\mapdot.png", 12, 12, ALPHA},
    {"data\\map\\mapdotempty.png", 12, 12, ALPHA},
    {"data\\map\\levels-wood.png", 40, 40, ALPHA},
    {"data\\map\\levels-gold.png", 40, 40, ALPHA},
    {"data\\map\\map-ui-up-1366.png", 672, 104, ALPHA},
    {"data\\map\\map-ui-up-1024.png", 492, 104, ALPHA},
    {"data\\map\\map-ui-down-1280.png", 628, 111, ALPHA},
    {"data\\map\\map-icon1-1.png", 150, 100, ALPHA},
    {"data\\map\\map-icon12-2.png", 100, 124, ALPHA},
    {"data\\map\\stagebg1.png", 504, 300, ALPHA},
    {"data\\map\\stagebg12.png", 504, 300, ALPHA},
    {"data\\map\\mapsign.png", 220, 68, ALPHA},
    {"data\\map\\mapbar1.png", 192, 8, ALPHA},
    {"data\\map\\mapbar4.png", 192, 8, ALPHA},
    {"data\\map\\buildbar.png", 292, 36, ALPHA},
    {"data\\map\\buildbarfill.png", 276, 22, ALPHA},
    {"data\\map\\buildbarover.png", 46, 46, ALPHA},
    {"data\\map\\hook.png", 40, 40, ALPHA},
    {"data\\/trophies/tr1.png", 90, 90, SOLID},
    {"data\\/trophies/tr20.png", 90, 90, SOLID},
    {"data\\/trophies/uiup.png", 220, 84, ALPHA},
    {"data\\/trophies/uidown.png", 1366, 212, ALPHA},
    {"data\\/trophies/curtain1.png", 260, 768, ALPHA},   // a drape: the outer trophies stay in view
    {"data\\/trophies/curtain2.png", 700, 768, OPAQUE},
    {"data\\/texts/trophyroom.jpg", 1366, 768, OPAQUE},
    {"data\\story\\storytextfield.png", 800, 132, ALPHA},
    {"data\\story\\arrow.png", 600, 176, ALPHA},
    {"data\\story\\farmer1.png", 240, 304, ALPHA},
    {"data\\story\\farmer2.png", 240, 304, ALPHA},
    {"data\\story\\farmer3.png", 240, 304, ALPHA},
    {"data\\branding\\tillbrook-team.png", 1366, 768, OPAQUE},
    {"data\\branding\\tillbrook-title.png", 1366, 768, OPAQUE},
};

TEST_F(PicturesScenes, EachPictureLoadsAtItsSizeWithItsAlpha) {
    for (const Case& c : kCases) {
        SCOPED_TRACE(c.path);
        TImage img = LoadImage(c.path);
        ASSERT_TRUE(img);
        EXPECT_EQ(ImageFrames(img), 1);
        EXPECT_EQ(ImageWidth(img), c.w);
        EXPECT_EQ(ImageHeight(img), c.h);
        const Coverage all = coverage(img, 0, 0, c.w, c.h);
        if (c.look == VEIL) {
            EXPECT_EQ(all.clear, 0);
            EXPECT_EQ(all.opaque, 0);
        } else if (c.look == OPAQUE || c.look == MASK) {
            if (c.look == OPAQUE) {
                EXPECT_EQ(all.opaque, all.total);
            }
        } else {
            EXPECT_GT(all.clear, 0) << "no transparent surround";
            EXPECT_GT(all.opaque + (all.total - all.clear), 0) << "nothing drawn";
        }
        if (c.look == SOLID || c.look == MASK) {
            // A pixel-exact click target: fully opaque at its middle.
            EXPECT_EQ(alpha_at(img, c.w / 2, c.h / 2), 255);
        }
    }
}

// Every picture of this part, as the data manifest lists it, decodes
// through the game's loader; all but the full-screen pictures and the
// darkening tile have a clear surround.
TEST_F(PicturesScenes, EveryListedPictureDecodes) {
    std::ifstream f(std::string(TILLBROOK_SOURCE_DIR) + "/tools/datagen/manifest.txt");
    ASSERT_TRUE(f.good());
    std::string line;
    bool in_section = false;
    int loaded = 0;
    while (std::getline(f, line)) {
        if (line.rfind("# [", 0) == 0) {
            in_section = line == "# [farm and front-end pictures]";
            continue;
        }
        if (!in_section || line.empty() || line[0] == '#') continue;
        SCOPED_TRACE(line);
        TImage img = LoadImage(line);
        ASSERT_TRUE(img);
        EXPECT_EQ(ImageFrames(img), 1);
        EXPECT_GT(ImageWidth(img), 0);
        EXPECT_GT(ImageHeight(img), 0);
        const bool opaque = line.find("branding/") != std::string::npos || line.find(".jpg") != std::string::npos ||
                            line.find("curtain") != std::string::npos ||
                            line.find("data/ui/coll") == 0;
        // The darkening tile is translucent all over, corners too.
        if (!opaque && line != "data/ui/black.png") {
            EXPECT_EQ(alpha_at(img, 0, 0), 0) << "top-left corner not clear";
        }
        ++loaded;
    }
    EXPECT_EQ(loaded, 435);
}

// Series whose every member must load at one size: the loops of the bonus
// tasks, the nine colours of each effect, the twelve stage icons, the
// trophies and the coloured bars.
TEST_F(PicturesScenes, EverySeriesIsCompleteAndOfOneSize) {
    struct Series {
        std::string prefix, suffix;
        std::vector<int> members;
    };
    const std::vector<Series> series = {
        {"data/animals/bee", ".png", {1, 2, 3, 4}},
        {"data/animals/skysheep", ".png", {1, 2, 3, 4}},
        {"data/animals/bird1-", ".png", {1, 2, 3, 4}},
        {"data/animals/scarecrow", ".png", {1, 2, 3, 4}},
        {"data/animals/egg", ".png", {1, 2, 3, 4}},
        {"data/animals/hiveshadow", ".png", {1, 2, 3}},
        {"data/effects/glb", ".png", {1, 2, 3, 4, 5, 6, 7, 8, 9}},
        {"data/effects/dirt", ".png", {1, 2, 3, 4, 5, 6, 7, 8, 9}},
        {"data/ui/htf", ".png", {1, 2, 3, 4, 5}},
        {"data/map/map-icon", "-1.png", {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12}},
        {"data/map/map-icon", "-2.png", {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12}},
        {"data/map/stagebg", ".png", {1, 3, 4, 5, 6, 7, 8, 10, 11, 12}},
        {"data/map/mapbar", ".png", {1, 2, 3, 4}},
        {"data/trophies/tr", ".png", {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 16, 17, 18, 19, 20}},
        {"data/story/farmer", ".png", {1, 2, 3}},
    };
    for (const Series& s : series) {
        int w = -1, h = -1;
        for (int n : s.members) {
            const std::string path = s.prefix + std::to_string(n) + s.suffix;
            SCOPED_TRACE(path);
            ASSERT_TRUE(series_member(path, w, h));
        }
    }
    for (const char* path : {"data/ui/ui-menu-down-", "data/map/map-ui-up-", "data/map/map-ui-down-"})
        for (int w : {1366, 1280, 1024}) {
            SCOPED_TRACE(std::string(path) + std::to_string(w));
            TImage img = LoadImage(std::string(path) + std::to_string(w) + ".png");
            ASSERT_TRUE(img);
            // The two halves meet at the centre: half the width less the inset.
            const int inset = w == 1366 ? 11 : (w == 1280 ? 12 : 20);
            EXPECT_EQ(ImageWidth(img), w / 2 - inset);
        }
}

// Each of the twelve stages has a landmark of its own on the map, stages
// that share a farm place included: any two landmark pictures differ in
// much of what they show (their visible pixels, by place and colour).
TEST_F(PicturesScenes, EveryStageHasALandmarkOfItsOwn) {
    std::vector<std::vector<uint8_t>> pics;
    int w = 0, h = 0;
    for (int stage = 1; stage <= 12; ++stage) {
        TImage img = LoadImage("data/map/map-icon" + std::to_string(stage) + "-2.png");
        ASSERT_TRUE(img) << stage;
        w = ImageWidth(img);
        h = ImageHeight(img);
        TPixmap p = LockImage(img, 0, 1, 0);
        std::vector<uint8_t> px;
        for (int y = 0; y < h; ++y) px.insert(px.end(), p.pixels + y * p.pitch, p.pixels + y * p.pitch + w * 4);
        UnlockImage(img, 0);
        pics.push_back(px);
    }
    for (int a = 0; a < 12; ++a)
        for (int b = a + 1; b < 12; ++b) {
            int shown = 0, differ = 0;
            for (size_t i = 0; i < pics[a].size(); i += 4) {
                const bool sa = pics[a][i + 3] > 128, sb = pics[b][i + 3] > 128;
                if (!sa && !sb) continue;
                ++shown;
                int d = 0;
                for (int k = 0; k < 3; ++k) d += std::abs(int(pics[a][i + k]) - int(pics[b][i + k]));
                if (sa != sb || d > 60) ++differ;
            }
            EXPECT_GT(differ, shown / 2) << "stages " << a + 1 << " and " << b + 1 << " look alike: " << differ
                                          << " of " << shown << " pixels differ";
        }
}

// The stage popup's preview of a level: the backdrop of the board's place
// centred 4 px right of the popup's middle and 45 px above it, and each
// customer of the board at 0.4 of its size on its order spot (column i, row
// j: 24 i - 267 px right of the backdrop's middle, 24 j - 187 px below it).
// On every board with a backdrop, every customer stands inside the
// backdrop's panel.
TEST_F(PicturesScenes, StagePreviewCustomersStandInsideTheBackdrop) {
    const char* words[18] = {nullptr, "sheep", "lamb", nullptr, "cow", "calf", nullptr, nullptr, nullptr, nullptr,
                             "goat", "goatling", "horse", "foal", "pig", "piglet", "hen", "chick"};
    // The visible box of a picture drawn centred at (x, y) at `scale`.
    struct Box {
        double x0 = 1e9, y0 = 1e9, x1 = -1e9, y1 = -1e9;
    };
    auto box_of = [](const std::string& path, double x, double y, double scale) {
        Box b;
        TImage img = LoadImage(path);
        if (!img) return b;
        TPixmap p = LockImage(img, 0, 1, 0);
        for (int py = 0; py < p.height; ++py)
            for (int px = 0; px < p.width; ++px)
                if (p.pixels[py * p.pitch + px * 4 + 3] > 128) {
                    b.x0 = std::min(b.x0, x + (px - p.width / 2.0) * scale);
                    b.x1 = std::max(b.x1, x + (px + 1 - p.width / 2.0) * scale);
                    b.y0 = std::min(b.y0, y + (py - p.height / 2.0) * scale);
                    b.y1 = std::max(b.y1, y + (py + 1 - p.height / 2.0) * scale);
                }
        UnlockImage(img, 0);
        return b;
    };
    std::map<int, Box> panel;
    for (int set : {1, 3, 4, 5, 6, 7, 8, 10, 11, 12}) panel[set] = box_of("data/map/stagebg" + std::to_string(set) + ".png", 0, 0, 1);
    std::map<int, Box> animal;
    for (int k = 1; k < 18; ++k)
        if (words[k]) animal[k] = box_of(std::string("data/animals/") + words[k] + "1-1.png", 0, 0, 0.4);
    int customers = 0;
    for (int l = 1; l <= 120; ++l)
        for (int t = 1; t <= 3; ++t) {
            char name[64];
            std::snprintf(name, sizeof name, "/data/levelz/board-%03d-%d.lvl", l, t);
            std::ifstream f(std::string(TILLBROOK_BUILD_DIR) + name, std::ios::binary);
            if (!f) continue;
            std::vector<int32_t> v(301, 0);
            f.read(reinterpret_cast<char*>(v.data()), 301 * 4);
            const int set = std::clamp(static_cast<int>(v[0]), 1, 12);
            if (set == 2 || set == 9) continue;
            const Box& bg = panel[set];
            for (int n = 1; n <= 300; ++n) {
                const int code = v[n - 1] + 1, i = (n - 1) % 20 + 1, j = (n - 1) / 20 + 1;
                if (code <= 100 || i < 2 || j < 2) continue;
                const int kind = code - 101;
                if (kind < 1 || kind >= 18 || !words[kind]) continue;
                const Box& a = animal[kind];
                const double x = 24 * i - 267, y = 24 * j - 187;
                ++customers;
                EXPECT_TRUE(x + a.x0 >= bg.x0 && x + a.x1 <= bg.x1 && y + a.y0 >= bg.y0 && y + a.y1 <= bg.y1)
                    << "level " << l << " board " << t << ": the " << words[kind] << " at column " << i << ", row "
                    << j << " stands outside the backdrop (" << bg.x0 << ".." << bg.x1 << " x " << bg.y0 << ".."
                    << bg.y1 << ")";
            }
        }
    EXPECT_GT(customers, 500);
}

// Every animal row in the five frames the game loads (the frames past a
// row's cycle, and the mole's unused order row, repeat frames it shows), with
// its feet where the shadow goes: the shadow is drawn a fixed number of screen pixels below the
// animal's centre, at a perspective scale of about 0.8, so the lowest solid
// pixel of a frame lies about offset / 0.8 below the picture's centre.
TEST_F(PicturesScenes, AnimalsHaveEveryRowAndTheirFeetOverTheShadow) {
    struct Kind {
        const char* word;
        int shadow[3];   // shadow offset per row (0: row not checked)
    };
    const Kind kinds[] = {
        {"sheep", {33, 33, 27}},   {"lamb", {20, 20, 10}},     {"sheepshore", {0, 0, 0}}, {"cow", {43, 43, 17}},
        {"calf", {25, 25, 9}},     {"goat", {40, 50, 15}},     {"goatling", {20, 20, 10}}, {"horse", {40, 52, 15}},
        {"foal", {27, 27, 10}},    {"pig", {35, 35, 15}},      {"piglet", {20, 20, 10}},  {"hen", {20, 20, 15}},
        {"chick", {10, 10, 10}},   {"fox", {25, 25, 15}},      {"mole", {13, 13, 0}},
    };
    for (const Kind& k : kinds) {
        SCOPED_TRACE(k.word);
        TImage shadow = LoadImage(std::string("data\\animals/") + k.word + "-shadow.png");
        EXPECT_TRUE(shadow);
        int w12 = -1, h12 = -1;
        for (int row = 1; row <= 3; ++row) {
            int w = -1, h = -1;
            for (int f = 1; f <= 5; ++f) {
                const std::string path =
                    std::string("data\\animals/") + k.word + std::to_string(row) + "-" + std::to_string(f) + ".png";
                SCOPED_TRACE(path);
                // One size per row; rows 1 and 2 share it, since both set
                // the half sizes the animals turn by when they bump.
                TImage img = series_member(path, w, h);
                ASSERT_TRUE(img);
                if (row < 3) {
                    if (w12 < 0) {
                        w12 = w;
                        h12 = h;
                    }
                    EXPECT_EQ(w, w12);
                    EXPECT_EQ(h, h12);
                }
                // Clear corners: the game draws it again additively and tinted.
                EXPECT_EQ(alpha_at(img, 0, 0), 0);
                EXPECT_EQ(alpha_at(img, w - 1, 0), 0);
                int lowest = -1;
                TPixmap p = LockImage(img, 0, 1, 0);
                for (int y = p.height - 1; y >= 0 && lowest < 0; --y)
                    for (int x = 0; x < p.width; ++x)
                        if (p.pixels[y * p.pitch + x * 4 + 3] > 128) {
                            lowest = y;
                            break;
                        }
                UnlockImage(img, 0);
                const int off = k.shadow[row - 1];
                if (off > 0) {
                    EXPECT_NEAR(lowest, h / 2.0 + off / 0.8, 4.0);
                }
            }
        }
    }
    // Kinds drawn by no picture (the ducks) have no files.
    EXPECT_FALSE(LoadImage("data/animals/duck1-1.png"));
    collected_reports().clear();
}

// Shape checks for the pictures whose pixels the game's logic reads.
TEST_F(PicturesScenes, ClickTargetsAndPlacesSitOnSolidPixels) {
    // The apple places on the tree (offsets from its top-left corner) lie on the crown.
    TImage tree = LoadImage("data\\animals/tree1.png");
    ASSERT_TRUE(tree);
    const int spots[7][2] = {{71, 33}, {93, 76}, {153, 60}, {133, 93}, {117, 37}, {43, 90}, {42, 53}};
    for (auto& s : spots) EXPECT_EQ(alpha_at(tree, s[0], s[1]), 255) << s[0] << "," << s[1];

    // Menu farmer: the sparkle test picks points 104..184 px left of and
    // 142..272 px above the centre; a good share of that region is farmer.
    TImage farmer = LoadImage("data\\ui\\menufarmer.png");
    ASSERT_TRUE(farmer);
    const int cx = ImageWidth(farmer) / 2, cy = ImageHeight(farmer) / 2;
    const Coverage c = coverage(farmer, cx - 184, cy - 272, cx - 104, cy - 142);
    EXPECT_GT(c.opaque * 10, c.total) << c.opaque << " of " << c.total;

    // The mole the pointer tests, the fox in every row: solid bodies.
    for (const char* path : {"data/animals/mole2-1.png", "data/animals/fox1-1.png", "data/animals/fox2-3.png",
                             "data/animals/fox3-1.png"}) {
        TImage img = LoadImage(path);
        ASSERT_TRUE(img) << path;
        const Coverage a = coverage(img, 0, 0, ImageWidth(img), ImageHeight(img));
        EXPECT_GT(a.opaque * 8, a.total) << path;
        EXPECT_GT(a.clear, 0) << path;
    }

    // Trophies: one solid object each, never the whole square (the room
    // shows through), and no two alike.
    std::vector<std::vector<uint8_t>> seen;
    for (int n = 1; n <= 20; ++n) {
        TImage img = LoadImage("data\\/trophies/tr" + std::to_string(n) + ".png");
        ASSERT_TRUE(img) << n;
        const Coverage a = coverage(img, 0, 0, 90, 90);
        EXPECT_GT(a.opaque, 90 * 90 / 6) << n;
        EXPECT_GT(a.clear, 90 * 90 / 5) << n;
        TPixmap p = LockImage(img, 0, 1, 0);
        std::vector<uint8_t> px;
        for (int y = 0; y < p.height; ++y) px.insert(px.end(), p.pixels + y * p.pitch, p.pixels + y * p.pitch + p.width * 4);
        UnlockImage(img, 0);
        for (const auto& o : seen) EXPECT_NE(o, px) << "trophy " << n << " repeats another";
        seen.push_back(px);
    }

    // The darkening tile is dark everywhere (the game never keys it out).
    TImage black = LoadImage("data\\ui\\black.png");
    ASSERT_TRUE(black);
    TPixmap p = LockImage(black, 0, 1, 0);
    EXPECT_LT(p.pixels[0] + p.pixels[1] + p.pixels[2], 60);
    // It dims what lies behind a popup rather than hiding it.
    EXPECT_GT(p.pixels[3], 100);
    EXPECT_LT(p.pixels[3], 200);
    UnlockImage(black, 0);
}

// The popup frames' cream panel is centred: the rim (shadow and wooden
// border, from the picture's edge to the panel) is as wide on the right as
// on the left and at the bottom as at the top, the panel is one even colour
// (no darker band down a side), and it holds what the popups place around
// their centre: buttons at y + 173 (small; x - 82 and x + 82), y + 238
// (medium; x - 170 and x + 170) and y + 273 (big), the new player's name
// field, the stage popup's level strip and the clipboard's check box at
// (+227, -227), the help's farmer at x - 295 and check box at (+350, -230).
TEST_F(PicturesScenes, PopupFramesHaveEvenRimsAndHoldWhatThePopupsPlace) {
    auto half_w = [](const char* path) {
        TImage im = LoadImage(path);
        return im ? ImageWidth(im) / 2 : 999;
    };
    auto half_h = [](const char* path) {
        TImage im = LoadImage(path);
        return im ? ImageHeight(im) / 2 : 999;
    };
    const int butw = std::max(half_w("data\\ui\\button3.png"), half_w("data\\ui\\button4.png"));
    const int buth = std::max(half_h("data\\ui\\button3.png"), half_h("data\\ui\\button4.png"));
    const int box = 16;   // the check box's square, around its centre
    struct Frame {
        const char* path;
        int across, below, above;   // panel reach from the centre that is needed
    };
    const Frame frames[3] = {
        {"data\\ui\\popupsmall.png", std::max(82 + butw, half_w("data\\ui\\createplayer.png")), 173 + buth, 130},
        {"data\\ui\\popupmedium.png",
         std::max({170 + butw, 227 + box, half_w("data\\map\\levelholder.png")}), 238 + buth, 227 + box},
        {"data\\ui\\popupbig.png", std::max(295 + half_w("data\\characters\\farmer1.png"), 350 + box), 273 + buth,
         230 + box},
    };
    auto cream = [](const uint8_t* px) { return px[3] == 255 && px[0] >= 185 && px[1] >= 185 && px[2] >= 185; };
    for (const Frame& f : frames) {
        SCOPED_TRACE(f.path);
        TImage img = LoadImage(f.path);
        ASSERT_TRUE(img);
        TPixmap p = LockImage(img, 0, 1, 0);
        const int w = p.width, h = p.height;
        auto at = [&](int x, int y) { return p.pixels + y * p.pitch + x * 4; };
        int left = 0, right = 0, top = 0, bottom = 0;
        while (left < w && !cream(at(left, h / 2))) ++left;
        while (right < w && !cream(at(w - 1 - right, h / 2))) ++right;
        while (top < h && !cream(at(w / 2, top))) ++top;
        while (bottom < h && !cream(at(w / 2, h - 1 - bottom))) ++bottom;
        EXPECT_NEAR(left, right, 2);
        EXPECT_NEAR(top, bottom, 2);
        EXPECT_GE(left, 12) << "a wooden border all round";
        EXPECT_GE(top, 12);
        // One even colour across the panel, inside its ruled line.
        const uint8_t* mid = at(w / 2, h / 2);
        int uneven = 0;
        for (int x = left + 10; x < w - right - 10; ++x)
            for (int c = 0; c < 3; ++c) uneven += std::abs(at(x, h / 2)[c] - mid[c]) > 10;
        for (int y = top + 10; y < h - bottom - 10; ++y)
            for (int c = 0; c < 3; ++c) uneven += std::abs(at(w / 2, y)[c] - mid[c]) > 10;
        EXPECT_EQ(uneven, 0);
        // Everything placed lies on the panel, 4 px clear of its edge.
        EXPECT_GE(w / 2 - std::max(left, right), f.across + 4);
        EXPECT_GE(h / 2 - bottom, f.below + 4);
        EXPECT_GE(h / 2 - top, f.above + 4);
        UnlockImage(img, 0);
    }
}

// The clipboard's check box stands at (+227, -227) from the medium frame's
// centre, near its top-right corner, whose panel is rounded: the whole of
// the box's square and 4 px around it lie on the cream panel, none on the
// wooden rim or its corner.
TEST_F(PicturesScenes, ClipboardCheckBoxLiesOnThePanelClearOfTheCorner) {
    TImage frame = LoadImage("data\\ui\\popupmedium.png");
    TImage box = LoadImage("data\\ui\\cb.png");
    ASSERT_TRUE(frame && box);
    // The box's square: its opaque pixels around the picture's centre.
    TPixmap b = LockImage(box, 0, 1, 0);
    int x0 = b.width, y0 = b.height, x1 = -1, y1 = -1;
    for (int y = 0; y < b.height; ++y)
        for (int x = 0; x < b.width; ++x)
            if (b.pixels[y * b.pitch + x * 4 + 3] > 0) {
                x0 = std::min(x0, x), x1 = std::max(x1, x);
                y0 = std::min(y0, y), y1 = std::max(y1, y);
            }
    const int bw = b.width, bh = b.height;
    UnlockImage(box, 0);
    ASSERT_GE(x1, x0);
    TPixmap p = LockImage(frame, 0, 1, 0);
    const int hx = p.width / 2 + 227 - bw / 2, hy = p.height / 2 - 227 - bh / 2;   // the box's top-left
    int off = 0;
    for (int y = hy + y0 - 4; y <= hy + y1 + 4; ++y)
        for (int x = hx + x0 - 4; x <= hx + x1 + 4; ++x) {
            const uint8_t* px = p.pixels + y * p.pitch + x * 4;
            off += !(px[3] == 255 && px[0] >= 185 && px[1] >= 185 && px[2] >= 185);
        }
    UnlockImage(frame, 0);
    EXPECT_EQ(off, 0);
}

// The player manager writes a row's name from 232 px left of the popup's
// centre and its points up to 228 px right of it, over the current player's
// highlight bar centred there, on the player list drawn 1 px left of the
// centre. The bar stands at its full height (its straight part, not the
// rounded ends) 6 px beyond both texts, and lies on the list's sheet.
TEST_F(PicturesScenes, ManagerRowsTextsLieOnTheStraightPartOfTheHighlight) {
    TImage bar = LoadImage("data\\ui\\bar.png");
    TImage list = LoadImage("data\\ui\\playermenu.png");
    ASSERT_TRUE(bar && list);
    const int bx = ImageWidth(bar) / 2, bh = ImageHeight(bar);
    // The bar's height in the middle column: the rows it covers there.
    int top = bh, bottom = -1;
    for (int y = 0; y < bh; ++y)
        if (alpha_at(bar, bx, y) == 255) top = std::min(top, y), bottom = std::max(bottom, y);
    ASSERT_LT(top, bottom);
    int short_columns = 0;
    for (int dx = -232 - 6; dx <= 228 + 6; ++dx)
        short_columns += alpha_at(bar, bx + dx, top) != 255 || alpha_at(bar, bx + dx, bottom) != 255;
    EXPECT_EQ(short_columns, 0) << "the texts reach the bar's rounded ends";
    // Every pixel of the bar lies on the list's sheet (the rows are drawn
    // from 140 px above the popup's centre, the list centred 39 px below it).
    const int lx = ImageWidth(list) / 2 - 1, ly = ImageHeight(list) / 2 - 39;
    int off = 0;
    for (int dx = -bx; dx < ImageWidth(bar) - bx; ++dx)
        if (alpha_at(bar, bx + dx, bh / 2) > 0) off += alpha_at(list, lx + dx, ly - 140 + 26 + 10) != 255;
    EXPECT_EQ(off, 0) << "the bar sticks out of the player list";
}

// The map draws each stage's sign centred 43 px below the stage's point,
// its progress bar from 96 px left of and 17 px below that point (growing to
// the right, up to 192 px) and its name from 28 px below it. The bar lies
// whole on the sign with 2 px of the sign's darker track round it, the
// track inside the sign's wooden rim, and the bar ends above the name.
TEST_F(PicturesScenes, MapProgressBarsLieInTheirTrackInsideTheSign) {
    TImage sign = LoadImage("data\\map\\mapsign.png");
    ASSERT_TRUE(sign);
    // The sign's pixel under the point (dx, dy) from the stage's point.
    TPixmap sp = LockImage(sign, 0, 1, 0);
    const int sx = ImageWidth(sign) / 2, sy = ImageHeight(sign) / 2 - 43;
    auto signpx = [&](int dx, int dy) -> const uint8_t* {
        const int x = sx + dx, y = sy + dy;
        static const uint8_t none[4] = {0, 0, 0, 0};
        if (x < 0 || y < 0 || x >= sp.width || y >= sp.height) return none;
        return sp.pixels + y * sp.pitch + x * 4;
    };
    auto lum = [](const uint8_t* px) { return px[0] + px[1] + px[2]; };
    for (int n = 1; n <= 4; ++n) {
        SCOPED_TRACE("bar " + std::to_string(n));
        TImage bar = LoadImage("data\\map\\mapbar" + std::to_string(n) + ".png");
        ASSERT_TRUE(bar);
        ASSERT_EQ(ImageWidth(bar), 192);
        int top = 1000, bottom = -1;
        TPixmap bp = LockImage(bar, 0, 1, 0);
        for (int y = 0; y < bp.height; ++y)
            for (int x = 0; x < bp.width; ++x)
                if (bp.pixels[y * bp.pitch + x * 4 + 3] > 0) top = std::min(top, y), bottom = std::max(bottom, y);
        UnlockImage(bar, 0);
        ASSERT_LE(top, bottom);
        EXPECT_LT(17 + bottom, 27) << "the bar ends above the stage's name";
        // The track: 2 px round the bar, solid and darker than the plank
        // just outside it; the plank 3 px further out is solid too.
        int notrack = 0, noplank = 0;
        for (int dy = 17 + top - 2; dy <= 17 + bottom + 2; ++dy)
            for (int dx = -96 - 2; dx < 96 + 2; ++dx) {
                const uint8_t* px = signpx(dx, dy);
                notrack += px[3] != 255;
            }
        for (int dx = -96 - 5; dx < 96 + 5; ++dx) {
            noplank += signpx(dx, 17 + top - 5)[3] != 255;
            noplank += signpx(dx, 17 + bottom + 5)[3] != 255;
        }
        EXPECT_EQ(notrack, 0) << "the sign holds the bar and its track";
        EXPECT_EQ(noplank, 0) << "the track lies inside the sign";
        EXPECT_LT(lum(signpx(0, 17 + (top + bottom) / 2)), lum(signpx(0, 17 + bottom + 8)) - 90)
            << "the track reads darker than the plank";
    }
    UnlockImage(sign, 0);
}

// The story writes "Continue" in the text font at half strength (full only
// under the pointer), right-aligned 364 px right of and 27 px below the text
// field's centre, on a tab of the field: the tab's face under the word is
// light enough that the font's darkest letter pixels, blended half into it,
// still stand 90 levels of brightness below it.
TEST_F(PicturesScenes, StoryContinueReadsAtHalfStrengthOnItsTab) {
    auto lum = [](const uint8_t* px) { return 0.2126 * px[0] + 0.7152 * px[1] + 0.0722 * px[2]; };
    TImage field = LoadImage("data\\story\\storytextfield.png");
    TImage font = LoadImage("data\\texts\\ftext2.png");
    ASSERT_TRUE(field && font);
    TPixmap f = LockImage(field, 0, 1, 0);
    const int right = f.width / 2 + 364, top = f.height / 2 + 27;
    double face = 255;
    for (int y = top; y < top + 16; ++y)
        for (int x = right - 60; x < right; ++x) face = std::min(face, lum(f.pixels + y * f.pitch + x * 4));
    UnlockImage(field, 0);
    TPixmap g = LockImage(font, 0, 1, 0);
    double ink = 255;
    for (int y = 0; y < g.height; ++y)
        for (int x = 0; x < g.width; ++x)
            if (g.pixels[y * g.pitch + x * 4 + 3] == 255) ink = std::min(ink, lum(g.pixels + y * g.pitch + x * 4));
    UnlockImage(font, 0);
    EXPECT_GE(face - (0.5 * ink + 0.5 * face), 90) << "face " << face << ", ink " << ink;
}

}  // namespace
