// The adventure map. For now a stand-in: nothing is loaded, the screen shows
// nothing and every player stands in stage 1.
#include "frontend/map.h"

#include "frame/background.h"
#include "frame/bugreport.h"
#include "frame/drawings.h"
#include "frame/easysound.h"
#include "frame/fader.h"
#include "frame/programmstuff.h"
#include "frontend/menu.h"
#include "frontend/popups.h"

int force_bg0build_helpopup1 = 0;
int bg0help2shown = 0;
int mapmovedir = 0;

int loadmapstuff() { return 0; }

int instadventuremap()
{
    where = "instadventuremap()";
    showalt = show;
    daytime = daytimesoll = 1.0f;
    loadgamebg_dynamic(adventuremap, 0);
    mouseok = 1;
    ingame = 0;
    pause_ = -1;
    stage = whatstage();
    if (show != menu) playmusic("/music/title.ogg");
    show = adventuremap;
    fadein();
    return 0;
}

int showadventuremap()
{
    menurun += 1;
    drawgamebg();
    layer = ingame > 0 ? 2 : 1;
    showingamemenu();
    return 0;
}

int whatstage() { return 1; }
