// The bee hive. On the seventh stage's farm, from the second level on and
// once the hive is built, bees of three colours fly in from the right, hover
// above the hive and then go in; only a bee of the hive's own colour brings
// honey (3 each), and a click on the hive switches its colour. Which colour
// the new bees mostly have moves on with the time the hive has stood this
// visit, every 12 seconds, after a minute every 6, so the player has to keep
// up. The honey is counted on the hive and paid out as points while each
// finished board slides away: 10 at a time, the rest one by one. The colour
// stays over the boards of a level; the bees do not.
#include "farm/hive.h"

#include "farm/animal.h"
#include "farm/bonustasks.h"
#include "farm/effects.h"
#include "frame/background.h"
#include "frame/drawings.h"
#include "frame/easysound.h"
#include "frame/farmbuildings.h"
#include "frame/framestat.h"
#include "frame/programmstuff.h"
#include "match3/game.h"
#include "match3/playstat.h"
#include "match3/scoring.h"
#include "text/fonter.h"

int hiveactive = 0;
int hiverun = 0;
int hivecolor = 1;
namespace {
int hiveglow = 0;   // frames left of the glow after a delivery
}  // namespace

int beephase[maxbee + 1];
namespace {
int beex[maxbee + 1], beey[maxbee + 1];
int beecol[maxbee + 1];   // colour 1..3; 0 once it reached the hive
int beewait[maxbee + 1];   // frames spent hovering
int beeani[maxbee + 1];   // flight frame 1..4

bool hiveplace(int& x, int& y)
{
    y = 390;
    if (width == 1366) x = 204;
    else if (width == 1280) x = 161;
    else if (width == 1024) x = 100;
    else return false;
    return true;
}

int clampi(int v, int lo, int hi) { return v < lo ? lo : (v > hi ? hi : v); }

bool near(int v, int goal) { return goal - 20 < v && v < goal + 20; }

// The glow marker each bee carries, in the colours of the hive's halos.
const TImage& marker(int c)
{
    static const TImage none;
    if (c == 1) return ddgl[4];
    if (c == 2) return ddgl[1];
    if (c == 3) return ddgl[3];
    return none;
}

// One frame of the bee in slot i; the hive stands at (x, y).
void bee(int i, int x, int y)
{
    int gx = 0, gy = 0;
    if (beephase[i] == 1) {
        gx = x + Rand(-60, 60);
        gy = y + Rand(-40, 80) - 300;
        if (near(beex[i], gx) && near(beey[i], gy)) beephase[i] = 2;
    }
    if (beephase[i] == 2) {
        gx = x + Rand(-60, 60);
        gy = y + Rand(-40, 80) - 300;
        beewait[i] += 1;
        if (beewait[i] > 100 && Rand(1, 30) == 1) beephase[i] = beecol[i] == hivecolor ? 3 : 4;
    }
    if (beephase[i] == 3) {
        gx = x + Rand(-20, 20);
        gy = y + Rand(-20, 20);
        if (near(beex[i], gx) && near(beey[i], gy)) {
            if (beecol[i] == hivecolor) {
                playerhivecollected[aktplayer] += 3;
                playerhoneycollected[aktplayer] += 1;
                hiveglow = 10;
                PlayS(soundcoin, gx);
            }
            beephase[i] = 4;
            beecol[i] = 0;
        }
    }
    if (beephase[i] == 4) {
        gx = -50;
        gy = hheight + Rand(-100, 100);
        if (-70 < beex[i] && beex[i] < -30 && near(beey[i], gy)) beephase[i] = 0;
    }
    beex[i] += clampi(static_cast<int>((gx - beex[i]) * 0.05f), -3, 3);
    beey[i] += clampi(static_cast<int>((gy - beey[i]) * 0.05f), -3, 3);
    beeani[i] = beeani[i] % 4 + 1;
    const float bx = static_cast<float>(beex[i]), by = static_cast<float>(beey[i]);
    sdrawimage(ddbee[clampi(beeani[i], 1, 4)], bx, by);
    // A bee that has left its honey (colour 0) carries no marker.
    if (beecol[i] > 0) {
        SetScale(0.7f, 0.7f);
        sdrawimage(marker(beecol[i]), bx + 2, by + 18);
        SetScale(1, 1);
    }
}

}  // namespace

void resethive() { hiverun = 0; }

int killbees()
{
    for (int i = 1; i <= maxbee; ++i) beephase[i] = 0;
    return 0;
}

int instbee(int x, int y, int c)
{
    for (int i = 1; i < maxbee; ++i)
        if (beephase[i] == 0) {
            beecol[i] = c;
            beephase[i] = 1;
            beex[i] = x;
            beey[i] = y;
            beeani[i] = Rand(1, 4);
            beewait[i] = 0;
            return i;
        }
    return 0;
}

int draw_hive_and_bees()
{
    int x = 0, y = 0;
    hiveactive = validplayer() && parastage == 7 && showlevel >= 2 && playerbg0elrun[aktplayer][bg0el_hive] >= 2 &&
                 hiveplace(x, y);
    if (!hiveactive) return 0;
    taskhelp(playerbeehelp, 11);
    hiverun += 1;
    if (hiverun == 1) {
        hivecolor = 1;
        hiveglow = 0;
        killbees();
    }
    const float fx = static_cast<float>(x), fy = static_cast<float>(y);
    sdrawimage(ddhiveshadow[clampi(hivecolor, 1, 3)], fx, fy);
    if (ingame == 0 && pause_ == -1 && winrun == 0 && loserun == 0 &&
        ImagesCollide(ddhive, x, y, 0, ddcoll, mx, my, 0)) {
        hoverglow(ddhiveshadow[clampi(hivecolor, 1, 3)], fx, fy, GetAlpha(), GetAlpha());
        if (fireleft == 1) {
            hivecolor = hivecolor % 3 + 1;
            PlayS(soundbutton1, x);
        }
    }
    if (hiveglow > 0) {
        hiveglow -= 1;
        hoverglow(ddhiveshadow[clampi(hivecolor, 1, 3)], fx, fy, globalph * (1 - hiveglow * 0.1f), globalph);
    }
    sdrawimage(ddhive, fx, fy);
    textout(Str(playerhivecollected[aktplayer]), fx + 5, fy + 30, 3, 3);

    if (gameprogress == 1 && Rand(1, 500) == 1) {
        const int sx = width + 50, sy = Rand(130, hheight);
        int c = (hiverun / 600) % 3 + 1;
        if (hiverun > 3000) c = (hiverun / 300) % 3 + 1;
        if (Rand(1, 5) == 1) c = Rand(1, 3);
        PlayS(soundbee, sx);
        instbee(sx, sy, c);
    }
    if (gameprogress == 1)
        for (int i = 1; i <= maxbee; ++i)
            if (beephase[i] > 0) bee(i, x, y);

    int& honey = playerhivecollected[aktplayer];
    if (taskdir == 2 && gamerun > 150 && winrun % 2 == 0 && honey > 0 && frame % 5 == 0) {
        const int pay = honey >= 10 ? 10 : 1;
        honey -= pay;
        incpoints(pay, x, y, 4, 0);
        PlayS(soundcoin, x);
    }
    return 0;
}
