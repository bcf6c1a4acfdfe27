// The trophy room. For now a stand-in: nothing is loaded and the room is
// empty.
#include "frontend/trophyroom.h"

#include "frame/bugreport.h"
#include "frame/fader.h"
#include "frame/programmstuff.h"
#include "frontend/menu.h"
#include "frontend/popups.h"

TImage ddtrophypopup;

int loadtrophystuff() { return 0; }

int insttrophyroom()
{
    where = "insttrophyroom()";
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
    showingamemenu();
    return 0;
}
