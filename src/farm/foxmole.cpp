// The fox and the mole. The fox enters from the side of its stage, runs and
// pauses by turns toward a hen, chick, lamb or sheep customer standing below
// it, sneaks the last stretch and strikes: the order is spoilt (bones for a
// thousand frames of play, then a new customer). A click on it chases it off
// for 80 points and keeps further foxes away for the rest of the board. The
// mole digs itself out at its order spot, sits blinking, and is served by a
// click. Clicks on either are read, not taken: whatever handles the click
// later in the frame still sees it.
#include "farm/foxmole.h"

#include <cmath>

#include "farm/animal.h"
#include "farm/effects.h"
#include "frame/background.h"
#include "frame/drawings.h"
#include "frame/easysound.h"
#include "frame/framestat.h"
#include "frame/programmstuff.h"
#include "match3/game.h"
#include "match3/match3mix-leftright.h"
#include "match3/orders.h"
#include "match3/playstat.h"
#include "match3/scoring.h"

namespace {

// Caps a per-frame step, so a fox 200 px from its goal still moves at most the given bound, e.g.
// clampf(200, -3, 3) gives 3.
float clampf(float v, float lo, float hi) { return v < lo ? lo : (v > hi ? hi : v); }

// Clears the slot's kind and its order link; code after a call in the same frame must test
// animal[i] again, as the fox's drawing part does.
void freeslot(int i)
{
    animal[i] = 0;
    animal_order[i] = 0;
}

// Where a fox enters, by stage; false on stages without foxes.
bool entrypoint(float& x, float& y)
{
    // Entry points lie 300 px beyond a screen edge, so the fox walks in from outside; on stages 4
    // and 7 a coin flip picks the side.
    switch (parastage) {
    case 1: x = width + 300.0f; y = 480; return true;
    case 4:
        if (Rand(1, 2) == 1) {
            x = -300; y = 500;
        } else {
            x = width + 300.0f; y = 470;
        }
        return true;
    case 7:
        if (Rand(1, 2) == 1) {
            x = -300; y = 420;
        } else {
            x = width + 300.0f; y = 430;
        }
        return true;
    case 11: x = width + 300.0f; y = 470; return true;
    default: return false;
    }
}

bool preykind(int c) { return c == hen || c == chick || c == lamb || c == sheep; }

}   // namespace

// The fox's animalanitype is its gait: 6 runs (up to 3 px a frame), 1 pauses, 4 sneaks (up to 1
// px); each picks its picture row further down.
void animal_fox(int i)
{
    // Saved so the pulsing alpha of the scared marker and the edge arrow can be put back exactly.
    float al = GetAlpha();
    foxrun += 1;
    int d = 0;
    // Without a valid player p is 0, and a fox with a target then drops it.
    int p = validplayer() ? aktplayer : 0;

    // Kind and picture both 0 means a freshly placed fox; the target loop keeps overwriting, so
    // the highest-numbered matching order, standing more than 30 px below the entry, wins.
    if (animalani[i] == 0 && animalanitype[i] == 0) {
        entrypoint(animalx[i], animaly[i]);
        foxtarget = 0;
        if (p > 0)
            for (int j = 1; j <= 20; ++j)
                if (ordsize[p][j] > 0 && ordwait[p][j] > 0 && ordy[p][j] > animaly[i] + 30 &&
                    preykind(playerorderclient[p][j]))
                    foxtarget = j;
        if (foxtarget == 0) {
            foxrun = 0;
            freeslot(i);
            return;
        }
        // Direction 1 means heading left, matching the rule below that a negative step sets 1.
        animaldir[i] = animalx[i] > hwidth ? 1 : -1;
        animalani[i] = 1;
        animalanitype[i] = 6;
        // The number of 4-picture cycles before the fox switches between running and pausing.
        animalanicount[i] = Rand(5, 7);
        PlayS(soundfoxbark, static_cast<int>(animalx[i]));
    }

    int t = animalanitype[i];
    if (animal[i] == fox && (t == 4 || t == 6 || t == 1)) {
        float dx = 3, dy = 1;
        // The target order ended or the player is gone: on or near the screen the fox keeps
        // running 3 px that way, with d = 1000 so the sneak and dash switches below cannot fire;
        // far outside it is removed.
        if (foxtarget > 0 && (p == 0 || ordwait[p][foxtarget] < 0 || ordsize[p][foxtarget] <= 0)) {
            if (animalx[i] > -80 && animalx[i] < width + 80) {
                foxtarget = 0;
                d = 1000;
                animalanitype[i] = 6;
                dx = animaldir[i] == 1 ? -3.0f : 3.0f;
                dy = 1;
                PlayS(soundfoxpant, static_cast<int>(animalx[i]));
            } else {
                foxtarget = 0;
                foxrun = 0;
                freeslot(i);
                return;
            }
        }
        float px = 0, py = 0;
        if (foxtarget > 0) {
            px = static_cast<float>(ordx[p][foxtarget] + m3ox);
            py = static_cast<float>(ordy[p][foxtarget]);
            t = animalanitype[i];
            // Sneaking aims at the order spot itself, running 50 px above it and only ever
            // downward; pausing stands still but still measures the distance d.
            if (t == 4) {
                dx = px - animalx[i];
                dy = py - animaly[i];
                d = static_cast<int>(std::sqrt(dx * dx + dy * dy));
                dx = clampf(dx, -1, 1);
                dy = clampf(dy, -0.5f, 0.5f);
            } else if (t == 6) {
                dx = px - animalx[i];
                dy = (py - 50) - animaly[i];
                d = static_cast<int>(std::sqrt(dx * dx + dy * dy));
                dx = clampf(dx, -3, 3);
                dy = clampf(dy, 0, 1);
            } else if (t == 1) {
                float ex = px - animalx[i], ey = (py - 50) - animaly[i];
                d = static_cast<int>(std::sqrt(ex * ex + ey * ey));
                dx = 0;
                dy = 0;
            }
        }
        if (dx < -0.001f) animaldir[i] = 1;
        if (dx > 0.001f) animaldir[i] = -1;
        animalx[i] += dx;
        // Near the screen vertical movement is halved, so a step dy of 1 moves 0.5 px.
        if (animalx[i] > -50 && animalx[i] < width + 50)
            animaly[i] += dy * 0.5f;
        else
            animaly[i] += dy;
        // A picture lasts 5 frames, so a cycle of four takes 20 frames before the count drops.
        if (frame % 5 == 0) animalani[i] += 1;
        if (animalani[i] > 4) {
            animalani[i] = 1;
            animalanicount[i] -= 1;
            int tt = animalanitype[i];
            // Run and pause alternate only beyond 300 px; within 250 it sneaks, and within 100 the
            // later line turns it back to running for the final dash.
            if (d > 300 && foxtarget > 0 && animalanicount[i] <= 0 && (tt == 6 || tt == 1)) {
                if (tt == 6) {
                    animalanitype[i] = 1;
                    animalanicount[i] = Rand(3, 5);
                } else {
                    animalanitype[i] = 6;
                    animalanicount[i] = Rand(3, 5);
                    PlayS(soundfoxpant, static_cast<int>(animalx[i]));
                }
            }
            if (d < 250) animalanitype[i] = 4;
            if (d < 100) animalanitype[i] = 6;
        }
        // Strike within 70 px: at most three of the order's places are cleared, the order waits at
        // -1000 and is marked foxed; a sheep customer gets no burst.
        if (foxtarget > 0 && d < 70) {
            int s = foxtarget;
            int size = ordsize[p][s] < 3 ? ordsize[p][s] : 3;
            for (int k = 1; k <= size; ++k) pof[p][s][k] = 0;
            ordwait[p][s] = -1000;
            ordfoxed[p][s] = 1;
            int c = playerorderclient[p][s];
            if (c == lamb) woll_explosion_lamb(static_cast<int>(px), static_cast<int>(py));
            if (c == hen) woll_explosion_hen(static_cast<int>(px), static_cast<int>(py));
            if (c == chick) woll_explosion_chick(static_cast<int>(px), static_cast<int>(py));
            PlayS(soundfoxattack, static_cast<int>(animalx[i]));
            animalsound(c, static_cast<int>(animalx[i]));
            foxtarget = 0;
            animalanicount[i] = 1000;
            animalanitype[i] = 6;
            animalani[i] = 1;
        }
    }

    if (animal[i] == fox) {
        int tt = animalanitype[i];
        // Rows: run 2, pause 1, sneak 3, else 0; a picture index outside 0..6 falls back to 0.
        int row = tt == 6 ? 2 : (tt == 1 ? 1 : (tt == 4 ? 3 : 0));
        int f = animalani[i] >= 0 && animalani[i] <= 6 ? animalani[i] : 0;
        TImage im = ddanimal[fox][row][f];
        // The click is only read, not cleared; after the slot is freed the marker is still drawn
        // at the last position this frame.
        if (fireleft == 1 && ImagesCollide(im, static_cast<int>(animalx[i]), static_cast<int>(animaly[i]), 0, ddcoll2,
                                           mx, my, 0)) {
            foxtarget = 0;
            foxscared = 1;
            incpoints(80, static_cast<int>(animalx[i]), static_cast<int>(animaly[i]), 6, 0);
            star_explosion_red(static_cast<int>(animalx[i]), static_cast<int>(animaly[i]));
            freeslot(i);
            PlayS(soundfoxhowl, mx);
        }
        if (foxscared > 0) {
            SetAlpha(al * (0.8f + 0.2f * Sin(20.0f * frame)));
            if (ddfoxscared) sdrawimage(ddfoxscared, animalx[i], animaly[i] - 50);
            SetAlpha(al);
        }
        animalshadowy[i] = animalanitype[i] == 4 ? 15 : 25;
        // While it still has a target and is more than 50 px off screen, a pulsing arrow at that
        // edge shows where it will enter.
        if (animal[i] == fox && foxtarget > 0 && (animalx[i] > width + 50 || animalx[i] < -50)) {
            SetAlpha(al * (0.5f + 0.3f * Sin(10.0f * frame)));
            if (animalx[i] > width + 50 && ddfoxarrow1) sdrawimage(ddfoxarrow1, width - 40.0f, animaly[i]);
            if (animalx[i] < -50 && ddfoxarrow2) sdrawimage(ddfoxarrow2, 40, animaly[i]);
            SetAlpha(al);
        }
    }
}

void animal_mole(int i)
{
    int o = animal_order[i];
    // An order slot outside 1..20, no player, or an order no longer waiting leaves the mole
    // untouched.
    if (o < 1 || o > 20 || !validplayer()) return;
    int p = aktplayer;
    if (ordwait[p][o] <= 0) return;
    // First frame moves 0 to 2; for 40 frames the picture is molerun / 10 (digging, e.g. 25 gives
    // 2), then picture 2 shows for 20 of every 300 frames as a blink.
    if (molerun == 0) molerun = 1;
    molerun += 1;
    if (molerun < 40)
        animalani[i] = molerun / 10;
    else
        animalani[i] = (molerun % 300 < 20) ? 2 : 1;
    animalanitype[i] = 4;
    // Scale back to 1 so the hit test below matches the unscaled picture.
    SetScale(1, 1);
    float x = static_cast<float>(ordx[p][o] + m3ox), y = static_cast<float>(ordy[p][o]);
    // Tested against one fixed mole picture with ddcoll; ordglow 9 lights its order while hovered.
    if (ImagesCollide(ddanimal[mole][2][1], static_cast<int>(x), static_cast<int>(y), 0, ddcoll, mx, my, 0)) {
        ordglow[o] = 9;
        if (fireleft == 1) {
            // A click serves the order by clearing its three places and throws 20 particles upward
            // and sideways.
            pof[p][o][1] = 0;
            pof[p][o][2] = 0;
            pof[p][o][3] = 0;
            for (int n = 0; n < 20; ++n)
                insteff(x, y, 1008, static_cast<float>(Rand(-5, 5)), static_cast<float>(Rand(-8, 0)));
            PlayS(soundmolesqueak, static_cast<int>(x));
            freeslot(i);
            return;
        }
    }
    animalshadowy[i] = 13;
}
