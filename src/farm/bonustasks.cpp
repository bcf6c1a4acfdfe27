// What the bonus tasks share, and the reset that starts every board.
//
// The tasks run only while the board is being played (gameprogress); they
// read clicks but never take them, so one click collects whatever lies under
// the pointer and still reaches the board. Each of the eggs, the apple tree,
// the scarecrow and the hive explains itself once per player through the
// help dialog; the flags live in the profile, so a help shown once stays
// shown after a restart.
#include "farm/bonustasks.h"

#include "frame/drawings.h"
#include "frame/framestat.h"
#include "match3/playstat.h"

int resetbonustasks()
{
    killeggs();
    killbees();
    killbirds();
    killapples();
    scarecrowani = 1;
    scarecrowfill = 0;
    scarecrowrun = 0;
    treeactive = 0;
    skysheeprun = 0;
    return 0;
}

void taskhelp(int* flag, int topic)
{
    if (!validplayer() || flag[aktplayer] != 0) return;
    if (ingame != 0 || gamerun <= 36) return;
    flag[aktplayer] = 1;
    openhelptopic(topic);
}

void hoverglow(const TImage& image, float x, float y, float a, float after)
{
    SetBlend(LIGHTBLEND);
    SetAlpha(a);
    sdrawimage(image, x, y);
    SetBlend(ALPHABLEND);
    SetAlpha(after);
}
