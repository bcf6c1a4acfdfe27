// The stage popup. A click on a stage icon of the map opens it for that
// stage. Its row of ten level buttons shows each level's medal; levels 1..7
// open one after the other as the player advances, the bonus levels 8, 9 and
// 10 once the stage's medal sum reaches 7, 14 and 21. While the pointer rests
// on an open level the popup shows that level's boards one after the other,
// each fading in and out over its 200 frames; otherwise it shows how the
// stage's medals add up and what each bonus level still needs. A click on an
// open level starts it once the popup is fully open.
#include "frontend/stagepopup.h"

#include "frame/button.h"
#include "frame/drawings.h"
#include "frame/easysound.h"
#include "frame/programmstuff.h"
#include "frontend/map.h"
#include "frontend/stagemedals.h"
#include "frontend/popups.h"
#include "frontend/uipictures.h"
#include "match3/game.h"
#include "match3/gamestuff.h"
#include "match3/previews.h"
#include "text/fonter.h"
#include "text/texter.h"

namespace {
// The plural word, or the singular one for exactly one.
String points_word(int n) { return n == 1 ? mentext(15, 6) : mentext(15, 5); }


void statistics(int st, float x, float y)
{
    const float xl = x - 150, xr = x + 150;
    textout(mentext(15, 1), x, y - 180, 3, 2);
    textout(Str(g[st]) + u" " + mentext(15, 2), xl, y - 140, 1, 7);
    textout(u"= " + Str(3 * g[st]) + u" " + mentext(15, 5), xr, y - 140, 2, 7);
    textout(Str(s[st]) + u" " + mentext(15, 3), xl, y - 120, 1, 7);
    textout(u"= " + Str(2 * s[st]) + u" " + mentext(15, 5), xr, y - 120, 2, 7);
    textout(Str(b[st]) + u" " + mentext(15, 4), xl, y - 100, 1, 7);
    textout(u"= " + Str(b[st]) + u" " + points_word(b[st]), xr, y - 100, 2, 7);
    textout(u"---", x, y - 80, 3, 7);
    textout(mentext(15, 7), xl, y - 60, 1, 7);
    textout(u"= " + Str(sum[st]) + u" " + points_word(sum[st]), xr, y - 60, 2, 7);
    textout(mentext(15, 8), x, y - 10, 3, 2);
    textout(mentext(15, 9), xl, y + 30, 1, 7);
    textout(stageunlocktext(sum[st], 21), xr, y + 30, 2, 7);
    textout(mentext(15, 10), xl, y + 50, 1, 7);
    textout(stageunlocktext(sum[st], 14), xr, y + 50, 2, 7);
    textout(mentext(15, 11), xl, y + 70, 1, 7);
    textout(stageunlocktext(sum[st], 7), xr, y + 70, 2, 7);
}

// The preview of the hovered level i, its backdrop and one dot per board.
void preview(int i, float x, float y, float al)
{
    int boards = leveltaskcount[i];
    if (boards < 1) boards = 1;
    if (boards > 3) boards = 3;
    map_levelshowrun += 1;
    if (map_levelshowrun > 200) {
        map_levelshowrun = 0;
        map_levelshow += 1;
        if (map_levelshow > boards) map_levelshow = 1;
    }
    if (map_levelshow < 1 || map_levelshow > boards) map_levelshow = 1;
    float alh = al;
    if (boards > 1) {
        if (map_levelshowrun < 10) alh = map_levelshowrun * 0.1f * al;
        else if (map_levelshowrun > 190) alh = (200 - map_levelshowrun) * 0.1f * al;
    }
    SetAlpha(alh);
    SetScale(1.0f, 1.0f);
    const int bg = leveltaskbg[i][map_levelshow];
    if (bg >= 1 && bg <= 12) sdrawimage(ddstagebg[bg], x + 4, y - 45);
    draw_map_match3(map_levelshow);

    for (int t = 1; t <= boards; ++t) {
        const float dx = x + 14.0f * (t - 1) - 7.0f * (boards - 1);
        SetAlpha(al);
        sdrawimage(ddmapdotempty, dx, y + 102);
        if (t == map_levelshow) {
            SetAlpha(alh);
            sdrawimage(ddmapdot, dx + 1, y + 101);
        }
    }
}
}  // namespace

String stageunlocktext(int have, int t)
{
    if (have >= t) return mentext(15, 14);
    return mentext(15, 12) + u" " + Str(t - have) + u" " + points_word(t - have) + mentext(15, 13);
}

bool stagelevelopen(int st, int l)
{
    if (st < 1 || st > 12 || l < 1 || l > 10 || !validplayer()) return false;
    const int i = stagefinish[st - 1] + l;
    if (l <= 7) return playernextlevel[aktplayer] >= i;
    if (l == 8) return sum[st] >= 7;
    if (l == 9) return sum[st] >= 14;
    return sum[st] >= 21;
}

int showmapstage()
{
    const float al = GetAlpha();
    const float x = static_cast<float>(hwidth), y = static_cast<float>(hheight);
    SetScale(1.0f, 1.0f);
    sdrawimage(ddpopupmedium, x, y);
    sdrawimage(ddstagemap, x, y + 170);

    const int st = seite;
    const bool known = st >= 1 && st <= 12;
    int touched = 0;
    if (known) {
        textout(gamtext(2, st), x, y - 230, 3, 4);
        for (int l = 1; l <= 10; ++l) {
            const int i = stagefinish[st - 1] + l;
            if (i < 1 || i > maxlevels) continue;
            const bool ok = stagelevelopen(st, l);
            const float bx = static_cast<float>(xkorr + 488 + 43 * (l - 1));
            const float by = y + 170;
            if (ok && bx - 20 < mx && mx < bx + 20 && by - 20 < my && my < by + 20) {
                // A hover that begins builds the level's previews afresh.
                if (leveltouch[i] == 0) {
                    load_for_map_levelmatch3(i);
                    map_levelshowrun = 0;
                    map_levelshow = 1;
                }
                if (leveltouch[i] < 10) leveltouch[i] += 2;
                // Only a click on the fully open popup counts.
                if (fireleft == 1 && al > 0.95f) {
                    PlayS(soundbutton1, mx);
                    startlevel(i);
                }
                preview(i, x, y, al);
                touched = i;
            } else {
                leveltouch[i] -= 2;
                if (leveltouch[i] < 0) leveltouch[i] = 0;
            }
            if (ok) {
                int medal = playerlevelrank[aktplayer][i];
                if (medal < 0 || medal > 3) medal = 0;
                SetAlpha(al);
                sdrawimage(ddlevels[medal + 1], bx, by);
                SetBlend(LIGHTBLEND);
                SetAlpha(al * leveltouch[i] * 0.05f);
                sdrawimage(ddlevels[medal + 1], bx, by);
            }
            SetBlend(ALPHABLEND);
            SetAlpha(al * 0.5f);
            textout(gamtext(10, l), bx - 2, y + 165, 3, 6);
            if (ok) {
                SetAlpha(al);
                textout(gamtext(10, l), bx - 2, y + 164, 3, 7);
            }
        }
        SetAlpha(al);
        if (touched == 0) statistics(st, x, y);
    }

    SetScale(1.0f, 1.0f);
    SetAlpha(al);
    if (butt3(x, y + 238, 3, 2, mentext(15, 15)) == 3) ingamedir = 2;
    textout(mentext(14, 22), x, y + 110, 3, 2);
    return 0;
}
