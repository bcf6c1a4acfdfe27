// The sky sheep. From the second level on, while the board is in play, a
// sheep-shaped cloud sets out from beyond the left edge about once in 8000
// frames and drifts right at 2 pixels a frame, trailing small puffs; it
// bleats as its middle crosses the edge. A click bursts it into a ring of
// puffs for 20 points. Under a popup, a pause or the win sequence it stands
// still and cannot be clicked. It needs no building, and it is the only
// thing that makes cloud puffs, so the puffs are drawn here every frame,
// behind the landscape.
#include "farm/skysheep.h"

#include "farm/animal.h"
#include "farm/effects.h"
#include "frame/drawings.h"
#include "frame/easysound.h"
#include "frame/fader.h"
#include "frame/framestat.h"
#include "frame/programmstuff.h"
#include "match3/game.h"
#include "match3/playstat.h"
#include "match3/scoring.h"

int skysheeprun = 0;
int skysheepx = 0;
namespace {
int skysheepani = 1;   // its picture 1..4

const int skysheepy = 110;

void burst(int x, int y)
{
    incpoints(20, x, y, 7, 0);
    skysheeprun = 0;
    for (int n = 0; n < 25; ++n) {
        const int hx = Rand(-100, 100), hy = Rand(-100, 100);
        instcloud(x + hx * 0.5f, y + hy * 0.5f, hx * 0.01f, hy * 0.01f);
    }
    PlayS(soundcoin, x);
    PlayS(soundpucollect, x);
}

}  // namespace

void draw_sky_sheep()
{
    const bool open = ingame == 0 && pause_ == -1 && winrun == 0 && loserun == 0 && show == game && showlevel > 1;
    if (open && Rand(1, 8000) == 1 && skysheeprun == 0) {
        skysheeprun = 1;
        skysheepx = -100;
        skysheepani = 1;
        killclouds();
    }
    if (skysheeprun > 0) {
        if (open) {
            skysheepx += 2;
            skysheeprun += 1;
            if (skysheepx == 0) PlayS(soundcloudsheep, 200);
        }
        const int x = skysheepx, y = skysheepy;
        if (open && skysheeprun % 4 == 0) skysheepani = skysheepani % 4 + 1;
        if (open && Rand(1, 3) == 1)
            instcloud(static_cast<float>(x + Rand(-30, 30)), static_cast<float>(y + 35), Rand(-100, -20) * 0.01f,
                      Rand(-100, -20) * 0.01f);
        const TImage& im = ddskysheep[skysheepani >= 1 && skysheepani <= 4 ? skysheepani : 1];
        SetScale(-0.7f, 0.7f);
        sdrawimage(im, static_cast<float>(x), static_cast<float>(y));
        if (open && ImagesCollide(im, x, y, 0, ddcoll2, mx, my, 0)) {
            SetBlend(LIGHTBLEND);
            SetAlpha(0.2f * globalph);
            sdrawimage(im, static_cast<float>(x), static_cast<float>(y));
            SetBlend(ALPHABLEND);
            SetAlpha(globalph);
            if (fireleft == 1) burst(x, y);
        }
        SetScale(1, 1);
        if (skysheepx > width + 50) skysheeprun = 0;
    }
    drawclouds();
    SetScale(1.0f, 1.0f);
    SetBlend(ALPHABLEND);
}
