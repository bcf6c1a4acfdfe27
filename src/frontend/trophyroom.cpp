// The trophy room. For now a stand-in: of its pictures only the description
// frame is loaded (the first level's help panel on the game screen is drawn
// on it), the room is empty, and a trophy award is only recorded.
#include "frontend/trophyroom.h"

#include "farm/effects.h"
#include "frame/bugreport.h"
#include "frame/drawings.h"
#include "frame/fader.h"
#include "frame/programmstuff.h"
#include "frontend/menu.h"
#include "frontend/popups.h"
#include "match3/game.h"

TImage ddtrophypopup;

int loadtrophystuff()
{
    where = "loadtrophystuff()";
    ddtrophypopup = LoadIm("data\\/trophies/trophypopup.png");
    return 0;
}

int insttrophyroom()
{
    where = "insttrophyroom()";
    deletegamestuff_dynamic();
    mouseok = 1;
    showalt = show;
    ingame = 0;
    pause_ = -1;
    menurun = 0;
    show = trophyroom;
    fadein();
    return 0;
}

int showtrophyroom()
{
    menurun += 1;
    layer = ingame > 0 ? 2 : 1;
    // Particles go on moving here (a flying item still arrives).
    globalph = 1.0f;
    SetAlpha(1.0f);
    draweff();
    showingamemenu();
    return 0;
}

int trophychecks = 0;
int trophycheckn = 0, trophycheckw = 0;

int trophycheck(int n, int w)
{
    trophychecks += 1;
    trophycheckn = n;
    trophycheckw = w;
    return 0;
}
