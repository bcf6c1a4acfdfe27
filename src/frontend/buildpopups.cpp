// The farm-building popups. Two hints that leave the farm in plain sight
// (they do not darken the screen): the first, after a won level, tells a
// player with enough points that buildings can be bought; the second explains
// the farm view. Each marks itself shown on every frame it is up, so closing
// it by Escape or by its button makes no difference.
//
// The buy popup shows the clicked building's name, description and price. Its
// buttons act only once it is fully open and only on a fresh press, so the
// click that opened it cannot buy. The three small trees come together, and so
// do the pond and the well: buying one buys the group for the price of the
// one clicked. A building is bought only once it is saved: if the profile
// cannot be written, the player keeps the points and the building stays
// unbought.
#include "frontend/buildpopups.h"

#include <string>

#include "frame/bugreport.h"
#include "frame/button.h"
#include "frame/drawings.h"
#include "frame/easysound.h"
#include "frame/farmbuildings.h"
#include "frame/programmstuff.h"
#include "frontend/playerstuff.h"
#include "frontend/popups.h"
#include "text/fonter.h"
#include "text/texter.h"

namespace {
// The five-line hints: headline, five lines and a close button, around (cx, cy).
void hint(int area, int cx, int cy)
{
    SetScale(1.0f, 1.0f);
    sdrawimage(ddpopupsmall, cx, cy);
    textout(mentext(area, 1), cx, cy - 119, 3, 4);
    for (int k = 0; k < 5; ++k) textout(mentext(area, 3 + k), cx, cy - 60 + 30 * k, 3, 7);
    // Both hints close with the first one's label.
    if (butt3(cx, cy + 173, 3, 2, mentext(25, 2)) == 3 || esc == 1) ingamedir = 2;
}

bool inrange(int i) { return i >= 1 && i <= 16; }

// The buildings bought together with building i (i itself among them).
int group(int i, int out[3])
{
    if (i == bg0el_tree1 || i == bg0el_tree2 || i == bg0el_tree3) {
        out[0] = bg0el_tree1;
        out[1] = bg0el_tree2;
        out[2] = bg0el_tree3;
        return 3;
    }
    if (i == bg0el_water || i == bg0el_well) {
        out[0] = bg0el_water;
        out[1] = bg0el_well;
        return 2;
    }
    out[0] = i;
    return 1;
}
}  // namespace

int showbg0help1()
{
    force_bg0build_helpopup1 = 0;
    hint(25, hwidth, hheight);
    return 0;
}

int showbg0help2()
{
    bg0help2shown = 1;
    // Below the middle, so the farm above it stays in view.
    hint(26, hwidth, hheight + 160);
    return 0;
}

int bg0textblock(int i)
{
    if (!inrange(i)) return 0;
    const int* const blocks[13] = {&bg0el_tree1, &bg0el_water,    &bg0el_doghouse, &bg0el_tree4, &bg0el_house,
                                   &bg0el_henhouse, &bg0el_henfood, &bg0el_hay,    &bg0el_sheepbarn, &bg0el_fence,
                                   &bg0el_silo,  &bg0el_hive,     &bg0el_scarecrow};
    if (i == bg0el_tree2 || i == bg0el_tree3) return 1;
    if (i == bg0el_well) return 2;
    for (int e = 0; e < 13; ++e)
        if (*blocks[e] == i) return e + 1;
    return 0;
}

bool buybg0element(int i)
{
    if (!validplayer() || !inrange(i)) return false;
    const int p = aktplayer;
    int members[3];
    const int n = group(i, members);

    int before[3];
    for (int k = 0; k < n; ++k) before[k] = playerbg0elrun[p][members[k]];
    const int firstbefore = playerfirstobject[p];
    const int pointsbefore = playerpoints[p];

    playerfirstobject[p] = 1;
    for (int k = 0; k < n; ++k) playerbg0elrun[p][members[k]] = 2;
    playerpoints[p] -= buildpoints[i];   // once, for the whole group

    if (saveplayer(p) != 0) {
        for (int k = 0; k < n; ++k) playerbg0elrun[p][members[k]] = before[k];
        playerfirstobject[p] = firstbefore;
        playerpoints[p] = pointsbefore;
        protokoll("building not bought", "building " + std::to_string(i) + ": the player could not be saved");
        return false;
    }
    PlayS(soundcoin, mx);
    return true;
}

int showbg0buy()
{
    const int x = bg0buyx, y = bg0buyy;
    const int i = bg0buyshow;
    SetScale(1.0f, 1.0f);
    sdrawimage(ddpopupsmall, x, y);
    textout(gamtext(5, 1), x, y - 130, 3, 4);

    const int e = bg0textblock(i);
    if (e > 0) {
        textout(gamtext(5, 6 * e + 1), x, y - 90, 3, 2);
        for (int k = 0; k < 4; ++k) textout(gamtext(5, 6 * e + 2 + k), x, y - 50 + 30 * k, 3, 7);
    }

    // Nothing to buy without a player or a building; the popup still closes.
    const bool offer = validplayer() && inrange(i);
    const bool built = offer && playerbg0elrun[aktplayer][i] > 1;
    if (built) {
        textout(gamtext(5, 5), x, y + 90, 3, 4);
    } else if (offer) {
        textout(gamtext(5, 4) + u": " + Str(buildpoints[i]), x - 20, y + 90, 3, 4);
        SetScale(0.8f, 0.8f);
        sdrawimage(ddcoin, x + 80, y + 103);
        SetScale(1.0f, 1.0f);
    }

    // Only a fresh press on the fully open popup counts.
    const bool fresh = leftdowncount == 1 && ingame == 16;
    if ((butt3(x - 82, y + 173, 3, 2, gamtext(5, 3)) == 3 && fresh) || esc == 1) ingamedir = 2;
    // A built building's buy button is shown dimmed and never reacts. A buy
    // that could not be saved leaves the popup up, the building unbought.
    if (butt3(x + 82, y + 173, 4, offer && !built ? 2 : 0, gamtext(5, 2)) == 3 && fresh && buybg0element(i))
        ingamedir = 2;
    return 0;
}
