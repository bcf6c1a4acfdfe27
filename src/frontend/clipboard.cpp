// The task clipboard. Between two boards the game shows the level's boards
// as numbered cards: the one about to be played pulses, the finished ones
// carry a tick, the tick of the board just finished lands with a short
// shrinking animation. Its button starts the next board, or the win after
// the last one; the box in its corner switches the clipboard off.
#include "frontend/clipboard.h"

#include "farm/effects.h"
#include "frame/button.h"
#include "frame/drawings.h"
#include "frame/easysound.h"
#include "frame/fader.h"
#include "frame/programmstuff.h"
#include "frontend/popups.h"
#include "match3/game.h"
#include "match3/tasks.h"
#include "text/fonter.h"
#include "text/texter.h"

#include <algorithm>

static void drawcard(int i, float x, float y)
{
    if (i >= 1 && i <= 3) sdrawimage(ddtasknumber[i], x - 90, y + 37);
}

int showclipboard()
{
    const float a = GetAlpha();
    const float x = static_cast<float>(hwidth), y = hheight - 12.0f;
    const int n = std::clamp(leveltaskcount[std::clamp(showlevel, 0, maxlevel - 1)], 0, 4);
    const int task = validplayer() ? playertask[aktplayer] : 0;
    SetScale(1, 1);
    sdrawimage(ddpopupsmall, x, y);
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
    return 0;
}
