// The eggs. While the hen food stands on the farm, each hen waiting at an
// open order may lay an egg at its feet (1 in 300 a frame), as long as fewer
// than three eggs were alive a frame ago. An egg rolls a short way as it
// comes to rest, darkens in four stages and hatches after 450 frames of play
// into a chick that walks off as a free animal. A click picks it up for 5
// points. Under a popup the eggs stay where they are, neither ageing nor
// answering the pointer.
#include "farm/eggs.h"

#include "farm/animal.h"
#include "farm/bonustasks.h"
#include "farm/effects.h"
#include "frame/drawings.h"
#include "frame/easysound.h"
#include "frame/farmbuildings.h"
#include "frame/framestat.h"
#include "frame/programmstuff.h"
#include "match3/game.h"
#include "match3/match3mix-leftright.h"
#include "match3/playstat.h"
#include "match3/scoring.h"

int eggrun[maxegg + 1];
float eggx[maxegg + 1];
float eggy[maxegg + 1];
namespace {
float eggrot[maxegg + 1];   // roll angle in degrees
float eggrotl[maxegg + 1];   // roll speed, pixels a frame sideways (times 5 in degrees)
int eggcount = 0;   // eggs alive at the end of the last frame
}  // namespace

int killeggs()
{
    for (int j = 1; j <= maxegg; ++j) eggrun[j] = 0;
    return 0;
}

// Each hen waiting at a shown, open order may lay one.
static void layeggs()
{
    const int p = aktplayer;
    if (playerbg0elrun[p][bg0el_henfood] < 2 || eggcount >= 3 || gameprogress != 1) return;
    for (int i = 1; i <= 20; ++i) {
        if (ordwait[p][i] <= 0 || ordsize[p][i] <= 0 || playerorderclient[p][i] != hen) continue;
        taskhelp(playeregghelp, 13);
        if (Rand(1, 300) != 1) continue;
        int j = 1;
        while (j <= maxegg && eggrun[j] != 0) ++j;
        if (j > maxegg) return;
        eggrun[j] = 1;
        eggx[j] = static_cast<float>(ordx[p][i]);
        eggy[j] = static_cast<float>(ordy[p][i] + 16);
        eggrotl[j] = Rand(20, 30) * 0.17f;
        if (Rand(1, 2) == 1) eggrotl[j] = -eggrotl[j];
        eggrot[j] = static_cast<float>(Rand(1, 360));
    }
}

int draw_eggs()
{
    if (!validplayer()) return 0;
    layeggs();
    eggcount = 0;
    for (int j = 1; j <= maxegg; ++j) {
        if (eggrun[j] <= 0) continue;
        if (gameprogress == 1) eggrun[j] += 1;
        eggcount += 1;
        eggrotl[j] *= 0.92f;
        eggx[j] += eggrotl[j];
        eggrot[j] += eggrotl[j] * 5;
        SetRotation(eggrot[j]);
        int look = 1;
        if (eggrun[j] > 300) look = 2;
        if (eggrun[j] > 350) look = 3;
        if (eggrun[j] > 400) look = 4;
        const float x = m3ox + eggx[j], y = eggy[j];
        const int ix = static_cast<int>(x), iy = static_cast<int>(y);
        sdrawimage(ddegg[look], x, y);
        if (gameprogress == 1 && ImagesCollide(ddegg[look], ix, iy, 0, ddcoll2, mx, my, 0)) {
            hoverglow(ddegg[look], x, y, 0.2f, 1.0f);
            if (fireleft == 1) {
                incpoints(5, ix, iy, 7, 0);
                eggrun[j] = 0;
                PlayS(soundcoin, ix);
            }
        }
        if (eggrun[j] > 450) {
            eggrun[j] = 0;
            instanimal(x, y, chick);
            egg_explosion(ix, iy);
            PlayS(soundchick1, ix);
            PlayS(soundegg, ix);
        }
    }
    SetRotation(0);
    return 0;
}
