// The task clipboard. Between two boards the game shows the level's boards
// as numbered cards: the one about to be played pulses, the finished ones
// carry a tick, the tick of the board just finished lands with a short
// shrinking animation. Its button starts the next board, or the win after
// the last one; the box in its corner switches the clipboard off.
#include "frontend/clipboard.h"

#include "farm/animal.h"
#include "farm/effects.h"
#include "frame/button.h"
#include "frame/drawings.h"
#include "frame/easysound.h"
#include "frame/fader.h"
#include "frame/programmstuff.h"
#include "frontend/popups.h"
#include "frontend/uipictures.h"
#include "match3/boardfiles.h"
#include "match3/game.h"
#include "match3/tasks.h"
#include "text/fonter.h"
#include "text/texter.h"

#include <algorithm>
#include <cmath>

// Where a card's animal and its shadow stand below the card's centre, by
// kind: each animal is drawn at 0.7 of its size with its feet on the card,
// its shadow just under them.
struct CardAnimal {
    int kind, shadowdy, animaldy;
};
static const CardAnimal cardanimals[] = {
    {hen, 47, 30},  {chick, 50, 40}, {cow, 47, 15},   {calf, 50, 30},     {pig, 52, 25},   {piglet, 47, 30},
    {sheep, 52, 25}, {lamb, 52, 35}, {goat, 51, 20}, {goatling, 52, 35}, {horse, 46, 15}, {foal, 54, 30},
};

// One card: the board's number and the animal of its first order spot (a
// board without order spots shows the number alone).
static void drawcard(int i, float x, float y)
{
    if (i >= 1 && i <= 3) sdrawimage(ddtasknumber[i], x - 90, y + 37);
    const int lev = std::clamp(showlevel, 0, 120);
    const int t = (i >= 1 && i <= 5) ? preview_order_animaltype[lev][i][1] : 0;
    if (t < 1 || t > 30) return;
    int shadowdy = 23, animaldy = 20;
    for (const CardAnimal& c : cardanimals)
        if (c.kind == t) shadowdy = c.shadowdy, animaldy = c.animaldy;
    SetScale(0.7f, 0.7f);
    sdrawimage(ddanimalshadow[t], x, y + shadowdy);
    sdrawimage(ddanimal[t][1][1], x, y + animaldy);
    SetScale(1, 1);
}

// The box in the corner that switches the clipboard off (or on again) from
// the next board on. The settings file keeps it when the settings are next
// written (options, quit, suspend).
static void taskcheckbox(float x, float y)
{
    const float hx = x + 227, hy = y - 227;
    sdrawimage(ddcheckbox, hx, hy);
    if (taskon == 1) sdrawimage(ddhook, hx, hy);
    textout(gamtext(13, 4), hx - 30, hy - 4, 2, 7);
    if (std::abs(mx - hx) < 20 && std::abs(my - hy) < 20) {
        SetBlend(LIGHTBLEND);
        sdrawimage(ddcheckbox, hx, hy);
        SetBlend(ALPHABLEND);
        if (fireleft == 1) taskon = taskon == 1 ? 0 : 1;
    }
}

int showclipboard()
{
    const float a = GetAlpha();
    const float x = static_cast<float>(hwidth), y = hheight - 12.0f;
    const int n = std::clamp(leveltaskcount[std::clamp(showlevel, 0, maxlevel - 1)], 0, 4);
    const int task = validplayer() ? playertask[aktplayer] : 0;
    SetScale(1, 1);
    sdrawimage(ddpopupmedium, x, y);
    textout(gamtext(13, 1), x, y - 203, 3, 4);
    textout(gamtext(13, 5), x, y - 170, 3, 7);
    static const int offs[5][4] = {{0}, {0}, {-70, 70}, {-120, 0, 120}, {-150, -50, 50, 150}};
    for (int i = 1; i <= n; ++i) {
        const float tx = x, ty = y + offs[n][i - 1];
        drawcard(i, tx, ty);
        if (i == std::max(task, 1)) {
            SetAlpha(a * (0.1f + 0.2f * Sin(10.0f * frame)));
            SetBlend(LIGHTBLEND);
            drawcard(i, tx, ty);
            SetBlend(ALPHABLEND);
            SetAlpha(a);
        }
        if (task > i) {
            if (task == i + 1) {
                if (a > 0.9f) taskhookrun = std::min(taskhookrun + 1, 25);
                if (taskhookrun == 24) {
                    star_explosion_green(static_cast<int>(tx + 140), static_cast<int>(ty + 26));
                    PlayS(soundturnup, hwidth);
                    PlayS(soundselect, hwidth);
                }
                const float s = 3 - taskhookrun * 0.08f;
                SetAlpha(a * taskhookrun * 0.04f);
                SetScale(s, s);
                sdrawimage(ddtaskhook, tx + 140, ty + 26);
                SetScale(1, 1);
                SetAlpha(a);
            } else {
                sdrawimage(ddtaskhook, tx + 140, ty + 26);
            }
        }
    }
    SetAlpha(a);
    SetScale(1, 1);
    const String label = gamtext(13, task > n ? 3 : 2);
    if (butt3(x, y + 238, 3, 2, label) == 3 || (esc == 1 && ingame == 16 && ingamedir == 1)) {
        esc = 0;
        initialize_next_task();
    }
    taskcheckbox(x, y);
    return 0;
}
