// The win sequence. Once the last board has slid out, winrun counts the
// frames of the sequence: a rainbow rises with the win sign, then the medal
// the time of day earned shows on a coloured rainbow while sparkles of its
// colour fall, a trophy won on the way takes its place, and two buttons lead
// on to the next level or back to the map. A medal only ever goes up: a
// slow replay of a level keeps the better medal of an earlier one.
#include "match3/win.h"

#include "farm/effects.h"
#include "frame/background.h"
#include "frame/bugreport.h"
#include "frame/button.h"
#include "frame/drawings.h"
#include "frame/easysound.h"
#include "frame/fader.h"
#include "frame/farmbuildings.h"
#include "frame/programmstuff.h"
#include "match3/game.h"
#include "match3/playstat.h"
#include "match3/tasks.h"
#include "text/fonter.h"
#include "text/texter.h"

#include <algorithm>
#include <vector>

// 1 once a player leaving the finished level has been given its win: the
// sequence still drawn on the way out neither awards nor records again.
static int winkept = 0;

void resetwin() { winkept = 0; }

// A player with a thousand points who never bought a farm building is led
// to the farm: only the map button shows, and the map opens the first hint.
static bool firstbuildingdue(int p) { return playerfirstobject[p] == 0 && playerpoints[p] >= 1000; }

int medal_of(float dt)
{
    if (dt < 0.833f) return 3;
    if (dt > 1.0f) return 1;
    return 2;
}

static void recordmedal(int medal)
{
    if (!validplayer() || showlevel < 1 || showlevel > maxlevels) return;
    int& rank = playerlevelrank[aktplayer][showlevel];
    if (rank < medal) rank = medal;
}

// The progression of a won level in memory: the road moved on when the
// newest level was won, the level no longer in progress, its points banked.
static void advance(int p)
{
    if (adlevel[p] == playernextlevel[p]) {
        // The road runs through the levels ending in 1..7 of each stage and
        // goes on from the seventh to the next stage's first.
        const int r = level % 10;
        const int step = r == 7 ? 4 : (r < 7 ? 1 : 0);
        level += step;
        adlevel[p] += step;
        playernextlevel[p] += step;
    }
    droplevelinprogress(p);
    playerpoints[p] += points;
    points = 0;
}

int winreset()
{
    where = "winreset()";
    if (!validplayer()) return 0;
    advance(aktplayer);
    saveplayer(aktplayer);
    return 0;
}

// The sequence's pictures, drawn only while the game runs.
static void drawwin()
{
    if (pause_ != -1) return;
    if (winrun < 550) winrun += 1;
    if (winrun == 2 && winkept == 0) trophycheck(0, 1);
    const float s2 = Sin(2.0f * frame), s4 = Sin(4.0f * frame);
    const float sc = 3 + 0.01f * s4;
    const float r1 = std::min(2.0f * winrun - 180, 0.0f);
    float a1 = std::min(0.02f * winrun, 1.0f) * (0.9f + 0.1f * s2);
    if (winrun >= 181) a1 *= (200 - winrun) * 0.05f;
    setdrawingoptions(r1, sc, sc, LIGHTBLEND, a1);
    if (winrun < 200) sdrawimage(ddrainbow, hwidth, height);

    if (winrun >= 200) {
        const int medal = medal_of(daytime);
        const TImage& rainbow = medal == 3 ? ddrainbowgold : medal == 2 ? ddrainbowsilver : ddrainbowbronze;
        const TImage& sign = medal == 3 ? ddgoldsign : medal == 2 ? ddsilversign : ddbronzesign;
        const int c = medal == 3 ? 4 : medal == 2 ? 7 : 6;
        if (winrun < 350 && Rand(1, 2) == 1) {
            const int a = Rand(180, 360);
            insteff(static_cast<int>(hwidth + 570 * Cos(a)), static_cast<int>(height + 570 * Sin(a)), 500 + c, 0, 0);
        }
        float a2 = std::min((winrun - 200) * 0.05f, 1.0f) * (0.9f + 0.1f * s2);
        setdrawingoptions(r1, sc, sc, ALPHABLEND, a2);
        sdrawimage(rainbow, hwidth, height);
        SetScale(1, 1);
        if (trophywin > 0 && winrun > 320) a2 = std::clamp(1 - (winrun - 340) * 0.05f, 0.0f, 1.0f);
        SetAlpha(a2);
        textout(gamtext(1, 2), hwidth, hheight - 50, 3, 1);
        SetRotation(std::min(3.0f * winrun - 200, 0.0f));
        sdrawimage(sign, hwidth, hheight + 50);
        SetRotation(0);
        if (winkept == 0) recordmedal(medal);
    }

    float a3 = std::min(0.05f * winrun, 1.0f);
    if (winrun >= 181) a3 = std::max(1 - (winrun - 180) * 0.05f, 0.0f);
    const float k = std::max(2 - 0.05f * winrun, 1.0f) + 0.01f * s2;
    const float r3 = std::min(3.0f * winrun - 200, 0.0f) + 5 * s2;
    setdrawingoptions(r3, k, k, ALPHABLEND, a3);
    sdrawimage(ddwinsign, hwidth, hheight + 50);

    if (trophywin > 0 && trophywin <= 20 && winrun > 350) {
        const float a4 = std::clamp((winrun - 350) * 0.05f, 0.0f, 1.0f);
        setdrawingoptions(static_cast<float>(frame), 0.3f, 0.3f, ALPHABLEND, a4);
        sdrawimage(ddsunglow, hwidth, hheight);
        setdrawingoptions(r3, 1, 1, ALPHABLEND, a4);
        sdrawimage(ddtrophy[trophywin], hwidth, hheight);
        SetRotation(0);
        textout(mentext(24, 24), hwidth, hheight - 90, 3, 1);
        textout(mentext(24, 3 + trophywin), hwidth, hheight + 70, 3, 1);
    }
    restore_drawingoptions();
}

static void winbuttons()
{
    restore_drawingoptions();
    if (!validplayer() || winkept == 1 || winrun <= (trophywin > 0 ? 350 : 200)) return;
    const int p = aktplayer;
    for (int i = 1; i <= 16; ++i)
        if (buildpoints[i] <= playerpoints[p] && playerbg0elrun[p][i] == 0) {
            textout(gamtext(1, 7), hwidth, hheight + 250, 3, 1);
            break;
        }
    const bool kauf = firstbuildingdue(p);
    if (adlevel[p] == playernextlevel[p] && !kauf && butt3(hwidth, hheight + 140, 1, 1, gamtext(1, 1)) == 3) {
        const int won = showlevel;
        winrun = 600;
        winreset();
        force_bg0build_helpopup1 = 0;
        if ((won - 1) % 10 < 6)
            go_to(level);
        else
            fadeout(adventuremap, 0, 0);
    }
    if (butt3(hwidth, hheight + 200, 1, 1, gamtext(1, 6)) == 3) {
        winrun = 600;
        winreset();
        force_bg0build_helpopup1 = firstbuildingdue(p) ? 1 : 0;
        fadeout(adventuremap, 0, 0);
    }
    SetAlpha(1);
}

bool winpending()
{
    return show == game && validplayer() && winkept == 0 && winrun < 600 && levelfinished();
}

// What the sequence would have done by its buttons, in memory: the trophy
// test of its first frames, the medal of the time the level took (the shown
// time of day may still be on its way there before the medal shows), the
// progression. From now on the sequence neither awards nor records again.
static void givewin()
{
    if (winrun < 2) trophycheck(0, 1);
    recordmedal(medal_of(winrun >= 200 ? daytime : daytimesoll));
    winkept = 1;
    advance(aktplayer);
}

int keepwonlevel()
{
    where = "keepwonlevel()";
    if (!winpending()) return 0;
    const int p = aktplayer;
    givewin();
    saveplayer(p);
    force_bg0build_helpopup1 = firstbuildingdue(p) ? 1 : 0;
    return 1;
}

int savewonlevel()
{
    where = "savewonlevel()";
    if (!winpending()) return saveplayer(aktplayer);
    const int p = aktplayer;
    // The profile as play left it, and what the win changes beside it, are
    // put back once the won profile is written: to the player who stays the
    // win is still to come.
    const std::vector<int> asplayed = profileints(p);
    const int nextlevel = level, levelpoints = points, trophyshown = trophywin;
    const int checks = trophychecks, checkn = trophycheckn, checkw = trophycheckw;
    givewin();
    const int written = saveplayer(p);
    setprofileints(p, asplayed);
    level = nextlevel;
    points = levelpoints;
    trophywin = trophyshown;
    trophychecks = checks;
    trophycheckn = checkn;
    trophycheckw = checkw;
    winkept = 0;
    return written;
}

int makewin()
{
    if (winrun <= 0) return 0;
    if (winrun == 1 && pause_ == -1) playmusic("/music/win.wav");
    drawwin();
    winbuttons();
    return 0;
}
