// The adventure map. For now a stand-in: nothing is loaded and the screen
// shows nothing. Where the player stands in the adventure (stage, and level
// within the stage) is real: the game screen's title shows it.
#include "frontend/map.h"

#include "farm/effects.h"
#include "frame/background.h"
#include "frame/bugreport.h"
#include "frame/drawings.h"
#include "frame/easysound.h"
#include "frame/fader.h"
#include "frame/programmstuff.h"
#include "frontend/menu.h"
#include "frontend/playerstuff.h"
#include "frontend/popups.h"
#include "match3/game.h"
#include "match3/gamestuff.h"

int force_bg0build_helpopup1 = 0;
int bg0help2shown = 0;
int mapmovedir = 0;

TImage ddstagemap;
TImage ddlevels[5];

int loadmapstuff()
{
    where = "loadmapstuff()";
    ddstagemap = LoadIm(datapath + "map/levelholder.png");
    ddlevels[1] = LoadIm(datapath + "map/levels-wood.png");
    ddlevels[2] = LoadIm(datapath + "map/levels-bronze.png");
    ddlevels[3] = LoadIm(datapath + "map/levels-silver.png");
    ddlevels[4] = LoadIm(datapath + "map/levels-gold.png");
    return 0;
}

// The map loads no pictures of its own yet, so there is nothing to let go.
int deletemapstuff_dynamic() { return 0; }

int instadventuremap()
{
    where = "instadventuremap()";
    showalt = show;
    daytime = daytimesoll = 1.0f;
    loadgamebg_dynamic(adventuremap, 0);
    deletegamestuff_dynamic();
    mouseok = 1;
    ingame = 0;
    pause_ = -1;
    stage = whatstage();
    if (show != menu) playmusic("music/title.ogg");
    show = adventuremap;
    fadein();
    return 0;
}

int showadventuremap()
{
    menurun += 1;
    drawgamebg();
    layer = ingame > 0 ? 2 : 1;
    // Particles go on moving here (a flying item still arrives).
    globalph = 1.0f;
    SetAlpha(1.0f);
    draweff();
    showingamemenu();
    return 0;
}

int whatstage()
{
    if (!validplayer()) return 1;
    int s = 1;
    for (int k = 1; k <= 20; ++k)
        if (stagefinish[k] < adlevel[aktplayer]) s = k + 1;
    return s > 20 ? 20 : s;
}

int whatlevel()
{
    if (!validplayer()) return 0;
    int s = stage;
    if (s < 1) s = 1;
    if (s > 21) s = 21;
    return adlevel[aktplayer] - stagefinish[s - 1];
}
