// Farm buildings: sixteen pictures that stand on the farm background once
// the player has bought them with points. A building's state per player is
// a frame counter: 0 not bought, 2 just bought, then one step per drawn
// frame up to 50 while it fades in after a burst of stars; anything above 1
// counts as built. On the map's farm view the buildings the player can
// afford show as faint pulsing ghosts, the one under the pointer glows, and
// a click on it opens the buy popup.
//
// The pictures and positions exist for two width classes: one set for 1366
// (shifted 43 pixels left at 1280) and one for 1024. They are loaded with the
// farm background and let go with it.
#include "frame/farmbuildings.h"

#include <algorithm>
#include <string>

#include "frame/bugreport.h"
#include "frame/drawings.h"
#include "frame/fader.h"
#include "frame/framestat.h"
#include "frame/programmstuff.h"

// Numbered from the start (loading the farm numbers them again, the same
// way), so a game entered before the farm was ever shown still knows which
// bonus tasks the player's buildings open.
int bg0el_tree4 = 1, bg0el_well = 2, bg0el_house = 3, bg0el_henhouse = 4, bg0el_doghouse = 5, bg0el_hive = 6,
    bg0el_tree2 = 7, bg0el_henfood = 8, bg0el_scarecrow = 9, bg0el_sheepbarn = 10, bg0el_water = 11,
    bg0el_tree1 = 12, bg0el_hay = 13, bg0el_tree3 = 14, bg0el_silo = 15, bg0el_fence = 16;

int buildpoints[31];
int bg0z[21];
TImage ddbg0element[21];
int bg0elzx[21];
int bg0elzy[21];

int bg0fummel = 0;
int bg0fummrun = 0;
int bg0buyshow = 0;
int bg0buyx = 0;
int bg0buyy = 0;

namespace {
struct Building {
    int* number;      // its bg0el_ global
    int picture;      // picture number
    int price;
    int x1366, y1366; // top-left at 1366 (and, shifted, at 1280)
    int x1024, y1024; // top-left at 1024
};

// Buildings 1..16 in their numbering.
const Building buildings[16] = {
    {&bg0el_tree4, 6, 2000, -4, 242, -3, 206},
    {&bg0el_well, 11, 12000, 526, 201, 394, 171},
    {&bg0el_house, 7, 20000, 0, 270, 0, 231},
    {&bg0el_henhouse, 8, 15000, 640, 164, 475, 122},
    {&bg0el_doghouse, 5, 5000, 12, 490, 10, 416},
    {&bg0el_hive, 15, 8000, 880, 360, 660, 330},
    {&bg0el_tree2, 2, 4000, 474, 508, 348, 412},
    {&bg0el_henfood, 9, 3000, 907, 292, 674, 252},
    {&bg0el_scarecrow, 16, 8000, 940, 440, 720, 410},
    {&bg0el_sheepbarn, 12, 10000, 1001, 306, 755, 260},
    {&bg0el_water, 4, 12000, 198, 288, 148, 245},
    {&bg0el_tree1, 1, 4000, 312, 410, 234, 351},
    {&bg0el_hay, 10, 1000, 651, 260, 493, 212},
    {&bg0el_tree3, 3, 4000, 1106, 526, 830, 451},
    {&bg0el_silo, 14, 30000, 142, 12, 107, 6},
    {&bg0el_fence, 13, 10000, 0, 620, 0, 654},
};

bool farmview() { return mapmovedir == 2 && show == adventuremap; }
}  // namespace

void loadbg0stuff()
{
    where = "loadbg0stuff()";
    bg0fummel = 0;
    bg0fummrun = 0;

    std::string prefix;
    if (width == 1366 || width == 1280) prefix = datapath + "bg/bg0/el-1366-";
    if (width == 1024) prefix = datapath + "bg/bg0/el-1024-";
    AutoMidHandle(0);
    if (!prefix.empty())
        for (int p = 1; p <= 16; ++p) ddbg0element[p] = LoadIm(prefix + std::to_string(p) + ".png");
    AutoMidHandle(1);

    // The 1280 screen shows the 1366 layout shifted left; the shift comes
    // from the width itself, so a display switch places them right at once.
    const int shift = width == 1280 ? -43 : 0;
    for (int e = 1; e <= 16; ++e) {
        const Building& b = buildings[e - 1];
        *b.number = e;
        bg0z[e] = b.picture;
        buildpoints[e] = b.price;
        if (width == 1366 || width == 1280) {
            bg0elzx[e] = b.x1366 + shift;
            bg0elzy[e] = b.y1366;
        } else if (width == 1024) {
            bg0elzx[e] = b.x1024;
            bg0elzy[e] = b.y1024;
        }
    }

    // Buildings bought on an earlier visit stand complete at once.
    if (aktplayer > 0)
        for (int e = 1; e <= 20; ++e)
            if (playerbg0elrun[aktplayer][e] > 1) playerbg0elrun[aktplayer][e] = 50;
}

void deletebg0stuff()
{
    for (int p = 1; p <= 20; ++p) ddbg0element[p] = nullptr;
}

void drawbg0element_single(int i)
{
    if (aktplayer < 1 || i < 1 || i > 20) return;
    const TImage& pic = ddbg0element[bg0z[i]];
    const int hw = ImageWidth(pic) / 2;
    const int hh = ImageHeight(pic) / 2;
    const float x = static_cast<float>(bg0elzx[i]);
    const float y = static_cast<float>(bg0elzy[i]);
    int& run = playerbg0elrun[aktplayer][i];
    const bool affordable = playerpoints[aktplayer] >= buildpoints[i];

    // Not bought but affordable: a faint pulsing ghost on the farm view.
    if (run == 0 && farmview() && affordable) {
        SetBlend(LIGHTBLEND);
        SetAlpha(0.3f + 0.1f * Sin(static_cast<float>((static_cast<long long>(frame) * 5) % 360)));
        sdrawimage(pic, x, y);
        SetBlend(ALPHABLEND);
        SetAlpha(1.0f);
    }

    if (run > 1) {
        if (run == 2) {
            // Just bought: a burst of stars over the picture.
            const int r = static_cast<int>(hw * 0.8f);
            const int s = static_cast<int>(hh * 0.8f);
            for (int k = 1; k <= 30; ++k) {
                const int dx = Rand(-r, r);
                const int dy = Rand(-s, s);
                const int lx = Rand(-10, 10);
                const int ly = Rand(-10, 4);
                insteff(x + hw + dx, y + hh + dy, eff_star, static_cast<float>(lx), static_cast<float>(ly));
            }
        }
        if (run < 50) run += 1;
        SetAlpha(run * 0.02f);
        sdrawimage(pic, x, y);
        SetAlpha(1.0f);
    }

    if (farmview() && ingame == 0 && (run > 1 || affordable) && pic) {
        if (x < mx && mx < x + 2 * hw && y < my && my < y + 2 * hh) bg0fummel = i;
    }
}

void drawbg0elements()
{
    if (aktplayer < 1) return;
    bg0fummel = 0;

    if (showlevel == 1 && playernextlevel[aktplayer] == 2 && show == adventuremap && mapmovedir == 2 &&
        ingame == 0 && bg0help2shown == 0)
        pop(popbg0help2);

    // Back to front; the fence stands on the farm only from level 12 on.
    const int order[15] = {bg0el_silo,      bg0el_water,     bg0el_tree4,     bg0el_house,
                           bg0el_doghouse,  bg0el_well,      bg0el_henhouse,  bg0el_henfood,
                           bg0el_sheepbarn, bg0el_hive,      bg0el_scarecrow, bg0el_hay,
                           bg0el_tree1,     bg0el_tree2,     bg0el_tree3};
    for (int e : order) drawbg0element_single(e);
    if (adlevel[aktplayer] >= 12) drawbg0element_single(bg0el_fence);

    if (bg0fummel > 0) {
        bg0fummrun += 1;
        const float glow = std::min(1.0f, bg0fummrun * 0.05f);
        const TImage& pic = ddbg0element[bg0z[bg0fummel]];
        if (pic) {
            SetBlend(LIGHTBLEND);
            SetAlpha(0.4f * glow);
            sdrawimage(pic, static_cast<float>(bg0elzx[bg0fummel]), static_cast<float>(bg0elzy[bg0fummel]));
            SetBlend(ALPHABLEND);
            SetAlpha(1.0f);
        }
        // The map's own buttons lie in the bottom corners.
        const bool incorner = my > height - 60 && (mx < 140 || mx > width - 140);
        if (fireleft == 1 && leftdowncount == 1 && !incorner) {
            bg0buyshow = bg0fummel;
            bg0buyx = hwidth;
            bg0buyy = hheight;
            pop(popbg0buy);
        }
    }
    if (bg0fummel == 0) bg0fummrun = 0;
    SetAlpha(1.0f);
}
