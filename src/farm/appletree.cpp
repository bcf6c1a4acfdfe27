// The apple tree, its birds and the scarecrow, on the first stage's farm.
//
// Once the first apple tree is built, apples grow on seven spots of the tree
// (an empty spot 1 in 3000 a frame of play), hang for 300 frames, then drop
// and bounce to the ground, where they lie until picked: 5 points from the
// tree, 2 from the grass. With the scarecrow built, birds fly in from the
// left for the apples and carry off the one they are after. The scarecrow
// charges over 730 frames of play; a click on it when charged sends every
// bird away, serves every waiting mole, and leaves it 500 steps below empty,
// so no bird comes for a long while. Birds need a charge above nought, so
// without the scarecrow none ever comes.
#include "farm/appletree.h"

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
#include "match3/match3mix-leftright.h"
#include "match3/playstat.h"
#include "match3/scoring.h"

int treeactive = 0;
namespace {
int treex = 0, treey = 0;   // the tree's centre on screen
}  // namespace

int apprun[maxapple + 1];
float applex[maxapple + 1];
float appley[maxapple + 1];
namespace {
float applely[maxapple + 1];   // falling speed, down positive
float applefally[maxapple + 1];   // distance still to fall
float applerot[maxapple + 1];   // spin in degrees
float applerotl[maxapple + 1];   // spin speed in degrees a frame
}  // namespace

int birdphase[maxbird + 1];
int birdtarget[maxbird + 1];
int birdx[maxbird + 1];
namespace {
int birdy[maxbird + 1];
int birdani[maxbird + 1];   // flight frame 1..4
int birddir[maxbird + 1];   // horizontal drawing scale: -1 mirrored
}  // namespace

int scarecrowfill = 0;
int scarecrowrun = 0;
int scarecrowani = 1;

namespace {

// The seven spots: offset from the tree picture's top-left corner, and how
// far an apple falls from there to the grass.
struct Spot {
    int dx, dy, fall;
};
const Spot spots[8] = {{0, 0, 0},     {71, 33, 105}, {93, 76, 90}, {153, 60, 90},
                       {133, 93, 80}, {117, 37, 105}, {43, 90, 80}, {42, 53, 90}};

const int charged = 146;   // charging steps until the scarecrow can scare

// The tree and the scarecrow stand where the farm picture leaves room for
// them; false at widths without such a place.
bool treeplace(int& x, int& y)
{
    y = 490;
    if (width == 1366 || width == 1280) x = width - 180;
    else if (width == 1024) x = 936;
    else return false;
    return true;
}

bool scarecrowplace(int& x, int& y)
{
    y = 490;
    if (width == 1366 || width == 1280) x = 220;
    else if (width == 1024) x = 70;
    else return false;
    return true;
}

int clampi(int v, int lo, int hi) { return v < lo ? lo : (v > hi ? hi : v); }

bool anyapple()
{
    for (int n = 1; n <= 7; ++n)
        if (apprun[n] > 0) return true;
    return false;
}

// A hanging apple swells in, a falling one drops, bounces and rolls; the
// pointer picks either.
void apple(int n, int halfw, int halfh)
{
    if (apprun[n] == 0 && gameprogress == 1 && Rand(1, 3000) == 1) {
        apprun[n] = 1;
        applex[n] = static_cast<float>(treex - halfw + spots[n].dx);
        appley[n] = static_cast<float>(treey - halfh + spots[n].dy);
        applefally[n] = static_cast<float>(spots[n].fall);
    }
    if (apprun[n] > 0 && gameprogress == 1) apprun[n] += 1;
    if (apprun[n] > 0) {
        float sc = 1;
        int s = 0;
        if (apprun[n] < 300) {
            sc = apprun[n] * 0.05f;
            if (sc > 1) sc = 1;
            applerot[n] = 0;
        } else {
            if (applefally[n] > 0) {
                applely[n] += 0.4f;
            } else {
                applely[n] = -applely[n] * 0.7f;
                if (applely[n] < -0.5f || applely[n] > 0.5f) applerotl[n] = applely[n] * 3;
            }
            applefally[n] -= applely[n];
            appley[n] += applely[n];
            s = 1;
            applerotl[n] *= 0.9f;
            applerot[n] += applerotl[n];
            applex[n] += applerotl[n] * 0.1f;
        }
        SetScale(sc, sc);
        SetRotation(applerot[n]);
        sdrawimage(ddapple[n % 2][s], applex[n], appley[n]);
        if (gameprogress == 1 && applex[n] - 11 < mx && mx < applex[n] + 11 && appley[n] - 12 < my &&
            my < appley[n] + 12) {
            hoverglow(ddapple[n % 2][0], applex[n], appley[n], 0.2f + globalph, globalph);
            if (fireleft == 1) {
                PlayS(soundcoin, mx);
                const int ix = static_cast<int>(applex[n]), iy = static_cast<int>(appley[n]);
                incpoints(apprun[n] < 300 ? 5 : 2, ix, iy, 1, 0);
                apprun[n] = 0;
                playerapplescollected[aktplayer] += 1;
            }
        }
    }
    SetRotation(0);
    SetScale(1, 1);
}

// One frame of the bird in slot i.
void bird(int i)
{
    int t = birdtarget[i];
    if (t < 1 || t > 7 || apprun[t] == 0) {
        birdphase[i] = 3;
        birdtarget[i] = t = 0;
    }
    int gx = 0, gy = 0;
    if (t > 0) {
        if (birdphase[i] == 1) {
            gx = treex - 200;
            gy = treey - 200;
            birddir[i] = -1;
            if (birdx[i] > treex - 260) birdphase[i] = 2;
        }
        if (birdphase[i] == 2) {
            gx = static_cast<int>(applex[t]);
            gy = static_cast<int>(appley[t] + 20);
            if (birdx[i] > gx - 30 && birdy[i] > gy - 20) {
                birdphase[i] = 3;
                birddir[i] = -1;
                apprun[t] = 0;
            }
        }
    }
    if (birdphase[i] == 3) {
        gx = width + 200;
        gy = hheight + Rand(-100, 100);
        if (birdx[i] > width + 50) birdphase[i] = 0;
    }
    birdx[i] += clampi(static_cast<int>((gx - birdx[i]) * 0.05f), -9, 9);
    birdy[i] += clampi(static_cast<int>((gy - birdy[i]) * 0.05f), -9, 9);
    if (frame % 4 == 1) birdani[i] = birdani[i] % 4 + 1;
    SetScale(static_cast<float>(birddir[i]), 1);
    sdrawimage(ddbirdfly[clampi(birdani[i], 1, 4)], static_cast<float>(birdx[i]), static_cast<float>(birdy[i]));
    SetScale(1, 1);
}

// The charged scarecrow clicked: every mole that shows is served, every bird
// leaves.
void scare(int x)
{
    scarecrowrun = 1;
    PlayS(soundscarecrow1, x);
    const int p = aktplayer;
    for (int j = 1; j <= 20; ++j) {
        if (ordwait[p][j] <= 0 || playerorderclient[p][j] != mole) continue;
        for (int k = 1; k <= 3; ++k) pof[p][j][k] = 0;
        const float ox = static_cast<float>(ordx[p][j] + m3ox), oy = static_cast<float>(ordy[p][j]);
        for (int n = 0; n < 20; ++n)
            insteff(ox, oy, 1008, static_cast<float>(Rand(-5, 5)), static_cast<float>(Rand(-8, 0)));
        PlayS(soundmolesqueak, static_cast<int>(ox));
        molerun = 0;
    }
    bool birds = false;
    for (int i = 1; i <= maxbird; ++i)
        if (birdphase[i] > 0) {
            birdphase[i] = 3;
            birds = true;
        }
    if (birds) PlayS(soundbird1, hwidth);
}

void scarecrow()
{
    int x, y;
    if (!scarecrowplace(x, y)) return;
    const float fx = static_cast<float>(x), fy = static_cast<float>(y);
    if (scarecrowfill < charged && gameprogress == 1 && frame % 5 == 1) {
        scarecrowfill += 1;
        if (scarecrowfill == charged) star_explosion_red(x, y);
    }
    const TImage& im = ddscarecrow[clampi(scarecrowani, 1, 4)];
    if (scarecrowfill < charged) {
        SetAlpha(0.5f * globalph);
        sdrawimage(im, fx, fy);
        SetAlpha(globalph);
        SetBlend(ALPHABLEND);
        SetScale(1, 1);
    } else {
        SetAlpha(globalph);
        sdrawimage(im, fx, fy);
    }
    if (scarecrowfill >= charged && scarecrowrun == 0 && gameprogress == 1 &&
        ImagesCollide(im, x, y, 0, ddcoll, mx, my, 0)) {
        hoverglow(im, fx, fy, 0.3f * globalph, globalph);
        if (fireleft == 1) scare(x);
    }
    if (scarecrowrun > 0) {
        scarecrowrun += 1;
        scarecrowani = (scarecrowrun / 4) % 4 + 1;
        if (scarecrowrun >= 60) {
            scarecrowrun = 0;
            scarecrowfill = -500;
        }
    }
    taskhelp(playerscarecrowhelp, 14);
}

}  // namespace

int killapples()
{
    for (int n = 1; n <= maxapple; ++n) {
        apprun[n] = 0;
        applely[n] = 0;
    }
    return 0;
}

int killbirds()
{
    for (int i = 1; i <= maxbird; ++i) {
        birdphase[i] = 0;
        birdtarget[i] = 0;
    }
    return 0;
}

int instbird(int x, int y, int target)
{
    for (int i = 1; i < maxbird; ++i)
        if (birdphase[i] == 0) {
            birdphase[i] = 1;
            birdx[i] = x;
            birdy[i] = y;
            birdani[i] = Rand(1, 4);
            birdtarget[i] = target;
            return i;
        }
    return 0;
}

int draw_trees_and_apples()
{
    treeactive = 0;
    if (!validplayer() || parastage != 1 || playerbg0elrun[aktplayer][bg0el_tree1] < 2) return 0;
    if (!treeplace(treex, treey)) return 0;
    treeactive = 1;
    sdrawimage(ddtree[1], static_cast<float>(treex), static_cast<float>(treey));
    const int halfw = ImageWidth(ddtree[1]) / 2, halfh = ImageHeight(ddtree[1]) / 2;
    for (int n = 1; n <= 7; ++n) apple(n, halfw, halfh);
    taskhelp(playertreehelp, 12);
    return 0;
}

int draw_birds_and_scarecrow()
{
    SetAlpha(1);
    if (treeactive == 1) {
        if (gameprogress == 1 && Rand(1, 1200) == 1 && anyapple() && scarecrowfill > 0) {
            const int y = Rand(130, hheight);
            PlayS(soundbird1, -50);
            int t = Rand(1, 7);
            while (apprun[t] == 0) t = Rand(1, 7);
            instbird(-50, y, t);
        }
        if (gameprogress == 1)
            for (int i = 1; i <= maxbird; ++i)
                if (birdphase[i] > 0) bird(i);
    }
    SetAlpha(globalph);
    if (treeactive == 1 && playerbg0elrun[aktplayer][bg0el_scarecrow] > 1) scarecrow();
    return 0;
}
