// The farm-building bar and the farm view. In the map view a bar at the top
// of the map tells whether the player's points buy a farm building; while one
// can be bought it sparkles and pulses. A click on the bar switches to the
// farm view: the map's icons and bars slide away and the farm behind them,
// drawn by the background, becomes the place where buildings are chosen and
// bought (the farm drawing does the hover and the click, the buy popup the
// purchase). The farm view has a back button, locked for the 50 frames of the
// slide so that a double click cannot bounce the view back at once, a help
// button and the player's points in the top right corner.
#include "frontend/farmview.h"

#include "farm/effects.h"
#include "frame/button.h"
#include "frame/drawings.h"
#include "frame/easysound.h"
#include "frame/farmbuildings.h"
#include "frame/programmstuff.h"
#include "frontend/map.h"
#include "frontend/playerstuff.h"
#include "frontend/popups.h"
#include "text/fonter.h"
#include "text/texter.h"

bool farmbuyable()
{
    if (!validplayer()) return false;
    for (int i = 1; i <= 16; ++i)
        if (playerbg0elrun[aktplayer][i] == 0 && playerpoints[aktplayer] >= buildpoints[i]) return true;
    return false;
}

int farmbuiltcount()
{
    if (!validplayer()) return 0;
    int n = 0;
    for (int i = 1; i <= 16; ++i)
        if (playerbg0elrun[aktplayer][i] > 1) ++n;
    return n;
}

namespace {
// Sin of frame x k degrees, kept small so the float stays exact.
float pulse(int k) { return Sin(static_cast<float>((static_cast<long long>(frame) * k) % 360)); }

// A LIGHTBLEND pass of the bar's filling at alpha a.
void glowfill(float x, float y, float a)
{
    SetBlend(LIGHTBLEND);
    SetAlpha(a);
    sdrawimage(ddbuildbarfill, x, y);
    SetAlpha(1.0f);
    SetBlend(ALPHABLEND);
}
}  // namespace

int map_build_farm()
{
    if (!validplayer()) return 0;
    const float cx = static_cast<float>(hwidth);
    const int y = uiy - 57;
    const float by = static_cast<float>(y + 7);   // the bar's centre row

    textout(mentext(14, 23), cx, static_cast<float>(y - 31), 3, 2);
    sdrawimage(ddbuildbar, cx, by);

    const bool buyable = farmbuyable();
    const bool allbuilt = farmbuiltcount() == 16;

    // Sparkles drift outward from the middle of the bar.
    if (buyable) {
        const int hx = Rand(-140, 140);
        const int hy = Rand(-15, 15);
        insteff(cx + hx, by + hy, eff_star_small, hx * 0.01f, hy * 0.03f);
    }

    sdrawimage(ddbuildbarfill, cx, by);
    sdrawimage(ddbuildbarover, cx - 144, by);
    SetAlpha(1.0f);
    if (buyable) glowfill(cx, by, 0.2f + 0.1f * pulse(10));

    const String bartext = allbuilt ? mentext(14, 28) : (buyable ? mentext(14, 26) : mentext(14, 25));
    textout(bartext, cx, static_cast<float>(y + 1), 3, 7);

    // The bar answers whatever is up: its click also closes an open popup.
    if (hwidth - 144 < mx && mx < hwidth + 144 && by - 16 < my && my < by + 16) {
        glowfill(cx, by, 0.2f);
        if (fireleft == 1 && mapmovedir == 1) {
            mapmovedir = 2;
            mapmoverun = 50;
            PlayS(soundturnup, hwidth);
            ingamedir = 2;
        }
    }

    if (mapmoverun > 0) mapmoverun -= 1;

    // The farm view's buttons rise from below as the map's bars leave.
    const float fy = static_cast<float>(height + uiy / 2 + 20);
    if (butt3(70, fy, 3, 1, mentext(14, 29)) == 3 && mapmovedir == 2 && mapmoverun == 0) {
        mapmovedir = 1;
        mapmoverun = 50;
        for (int i = 1; i <= 20; ++i) mapx[i] = -1000.0f;
        PlayS(soundturndown, 0);
    }
    if (butt3(static_cast<float>(width - 70), fy, 3, 1, mentext(14, 30)) == 3 && mapmovedir == 2)
        pop(popbg0help2);

    // The points come down from above the screen.
    const float y2 = static_cast<float>(-75 - y / 2);
    if (allbuilt) textout(mentext(14, 28), cx, y2, 3, 3);
    textout(Str(playerpoints[aktplayer]), static_cast<float>(width - 47), y2, 2, 1);
    SetScale(0.7f, 0.7f);
    sdrawimage(ddcoin, static_cast<float>(width - 23), y2 + 12);
    SetScale(1.0f, 1.0f);
    return 0;
}
