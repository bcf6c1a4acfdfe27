// The level flow and the play time. A level is one or three boards; each is
// done when its moss is cleared and its orders reach the quota, then it
// slides out over 110 frames (taskx grows with the square of the frame), the
// task clipboard may come up between boards, and the next board slides in
// over another 110 frames. The level cannot be lost, only be slow: the play
// time turns into the time of day, which darkens the sky and decides the
// medal, and the time bar in the bottom panel shows it against the medal
// thresholds. A board that cannot be built ends the visit: the game goes
// back to the map, keeping a saved level whose board was to be resumed as it
// was and dropping any other level whole.
#include "match3/tasks.h"

#include "farm/animal.h"
#include "farm/bonustasks.h"
#include "frame/background.h"
#include "frame/bugreport.h"
#include "frame/drawings.h"
#include "frame/fader.h"
#include "frame/programmstuff.h"
#include "match3/boardfiles.h"
#include "match3/game.h"
#include "match3/match3mix-leftright.h"
#include "match3/playstat.h"
#include "text/fonter.h"
#include "text/texter.h"

#include <algorithm>

void droplevelinprogress(int p)
{
    adload[p] = 0;
    playertask[p] = 0;
    playertime[p] = 0;
    playerhivecollected[p] = 0;
    for (int o = 0; o < 23; ++o) {
        ordsize[p][o] = ordwait[p][o] = 0;
        for (int k = 0; k < 4; ++k) pof[p][o][k] = pofserve[p][o][k] = 0;
        for (int k = 0; k < 6; ++k) playerordercoin[p][o][k] = 0;
        playerorderrun[p][o] = playerorderrundir[p][o] = playerorderprev[p][o] = 0;
        playerorderclient[p][o] = playerorderpartner[p][o] = 0;
        ordx[p][o] = ordy[p][o] = 0;
    }
    playerordercount[p] = 0;
    anzitems[p] = anzmoss[p] = anzkaefer[p] = 0;
}

void leaveunbuiltlevel()
{
    where = "leaveunbuiltlevel()";
    // A saved level whose board still waits to be resumed is kept whole: the
    // player goes back to the map as before the level was started, and can
    // resume it once the board can be built. Anything else is dropped: left
    // as it stood, the task number would carry over to the next level
    // started, which would open on a later board, or be won at once with no
    // board played.
    if (validplayer() && adload[aktplayer] != 1) droplevelinprogress(aktplayer);
    points = 0;
    resetbonustasks();
    fadeout(adventuremap, 0, 0);
}

int initialize_next_task()
{
    where = "initialize_next_task()";
    killanimals();
    if (!validplayer()) return 0;
    const int p = aktplayer;
    // What a saved level holds before its board is built: should the build
    // fail, the save is put back as it was, for the way back keeps it.
    const int saved = adload[p];
    const int savedtask = playertask[p];
    int built = 1;
    if (playertask[p] == 0) {
        // A level saved before its first board existed: the first build
        // restores the saved board, the second replaces it from the file.
        playertask[p] = 1;
        taskdir = 1;
        taskrun = 110;
        taskx = 10000;
        built = preparelevelmatch3();
    }
    ingamedir = 2;
    if (playertask[p] > leveltaskcount[showlevel]) {
        winrun = 1;
        return 0;
    }
    if (built) built = preparelevelmatch3();
    if (built) boarddone = 0;
    if (!built) {
        // A build that took the saved board before it failed (one that would
        // not open) has cleared the resume mark, and the first board of a
        // level saved before its first board existed has raised the task.
        if (saved == 1) {
            adload[p] = 1;
            playertask[p] = savedtask;
        }
        leaveunbuiltlevel();
    }
    return 0;
}

int findboarddone()
{
    if (!validplayer()) return 0;
    // A board marked to be resumed is not done before it is built (its build
    // takes the mark off as it restores it); the mark a save puts on the
    // board standing (the quit popup's opening) does not hold it back.
    if (taskdir != 0 || boardbuilt != 1 || mosscount > 0 || winrun != 0 || loserun != 0 ||
        playerordercount[aktplayer] < omax)
        return 0;
    taskrun = 0;
    taskdir = 2;
    taskhookrun = 0;
    boarddone = playertask[aktplayer];
    return 1;
}

int maketasks()
{
    if (gamerun < 50 || ingame != 0 || pause_ != -1 || !validplayer()) return 0;
    const int p = aktplayer;
    findboarddone();
    if (taskdir == 1) {
        taskrun -= 1;
        if (taskrun <= 0) {
            taskrun = 0;
            taskdir = 0;
        }
    }
    if (taskdir == 2) {
        taskrun += 1;
        if (taskrun >= 110) {
            taskdir = 1;
            taskrun = 110;
            // The board has slid out: until the next one is built there is
            // none in play, so none is saved to resume (the arrays still
            // hold the finished one).
            boardbuilt = 0;
            if (playertask[p] > leveltaskcount[showlevel]) {
                winrun = 1;
            } else {
                // The board after a finished one; a level's first (task 0
                // before it), unless a saved level resumes on its own.
                if (boarddone > 0)
                    playertask[p] = boarddone + 1;
                else if (adload[p] != 1)
                    playertask[p] += 1;
                animals_run_away();
                if (taskon == 1)
                    pop(popclipboard);
                else
                    initialize_next_task();
            }
        }
    }
    // Kept as a float: the board glides by fractions of a pixel rather than
    // in whole-pixel jumps.
    if (taskdir == 1)
        taskx = taskrun * taskrun * 0.1f;
    else if (taskdir == 2)
        taskx = -(taskrun * taskrun * 0.1f);
    else
        taskx = 0;
    return 0;
}

void playonsaved()
{
    // Asked by what play stood at, not by the frame count: the clipboard
    // before the first board builds it with the counter still at 50.
    if (show == game && validplayer() && (boardbuilt == 1 || nextboardafterleaving() > 0)) adload[aktplayer] = 0;
}

bool levelfinished()
{
    if (winrun > 0) return true;
    return boarddone > 0 && showlevel >= 1 && showlevel < maxlevel && boarddone >= leveltaskcount[showlevel];
}

int nextboardafterleaving()
{
    if (boarddone <= 0 || levelfinished()) return 0;
    return boarddone + 1;
}

float daytime_of(int lev, int t)
{
    const int l = std::clamp(lev, 0, 199);
    const int sum = std::max(1, levelmossmax[l] + levelordermax[l]);
    const float f = (1000 / sum) * 0.000012f;
    return std::min(t * f, 1.25f);
}

// The bar under the board: gold up to 204 of its 308 pixels, silver to 256,
// bronze to the end, filled to 0.8 of the time of day.
static void drawtimebar()
{
    const float x0 = hwidth - 154.0f;
    const float y0 = static_cast<float>(height - uiy + 37);
    sdrawimage(ddtimebar, static_cast<float>(hwidth), y0 + 17);
    const float w = std::min(308.0f * daytimesoll * 0.8f, 308.0f);
    SetScale(std::min(w / 204.0f, 1.0f), 1);
    if (w > 0) sdrawimage(ddtimebargold, x0, y0);
    if (w > 204) {
        SetScale(std::min((w - 204) / 52.0f, 1.0f), 1);
        sdrawimage(ddtimebarsilver, x0 + 204, y0);
    }
    if (w > 256) {
        SetScale(std::min((w - 256) / 52.0f, 1.0f), 1);
        sdrawimage(ddtimebarbronze, x0 + 256, y0);
    }
    SetScale(1, 1);
    for (float dx : {0.0f, 204.0f, 256.0f, 307.0f}) sdrawimage(ddtimebarteiler, x0 + dx, y0);
    textout(gamtext(3, 5), static_cast<float>(hwidth), static_cast<float>(height - uiy + 48), 3, 7);
}

int manage_daytiming()
{
    if (validplayer()) {
        const int p = aktplayer;
        if (ingame == 0 && pause_ == -1 && gamerun > 150 && winrun == 0 && loserun == 0 && taskdir != 2 &&
            boardbuilt == 1)
            playertime[p] += 1;
        if (winrun == 0) daytimesoll = daytime_of(showlevel, playertime[p]);
    }
    daytimesoll = std::min(daytimesoll, 1.25f);
    drawtimebar();
    return 0;
}
