// The main menu. For now a stand-in: the title logo over the sky and the
// farm (with the current player's buildings), and the title music; Escape
// (or the window's close box) opens the quit popup.
// The interface pictures are loaded for real, since the pause overlay and the
// popups draw them.
#include "frontend/menu.h"

#include "farm/effects.h"
#include "frame/background.h"
#include "frame/bugreport.h"
#include "frame/drawings.h"
#include "frame/easysound.h"
#include "frame/fader.h"
#include "frame/programmstuff.h"
#include "frontend/loading.h"
#include "frontend/popups.h"
#include "frontend/trophyroom.h"
#include "match3/game.h"

TImage ddblack;
TImage ddpopupsmall;
TImage ddbutt3[21];
TImage ddniner;
TImage ddhelptileexpl;
TImage ddcoll;
TImage ddcoll2;
TImage ddgras1, ddgras2;
int showalt = 0;
int menurun = 0;
int uiy = 0;
int uisy = 0;

int loadmenustuff()
{
    where = "loadmenustuff()";
    ddblack = LoadIm("data\\ui\\black.png");
    ddpopupsmall = LoadIm("data\\ui\\popupsmall.png");
    for (int i = 1; i <= 6; ++i) ddbutt3[i] = LoadIm("data\\ui\\button" + std::to_string(i) + ".png");
    ddniner = LoadIm("data\\ui\\niner.png");
    ddhelptileexpl = LoadIm("data\\ui\\helptileexpl.png");
    AutoMidHandle(0);
    ddcoll = LoadIm("data\\ui\\coll.png");
    ddcoll2 = LoadIm("data\\ui\\coll2.png");
    AutoMidHandle(1);
    ddgras1 = LoadIm("data\\ui\\gras1.png");
    ddgras2 = LoadIm("data\\ui\\gras2.png");
    return 0;
}

// The menu loads no pictures of its own per visit yet.
int deletemenustuff_dynamic() { return 0; }

int instmenu()
{
    where = "instmenu()";
    showalt = show;
    daytime = daytimesoll = 1.0f;
    loadgamebg_dynamic(menu, 0);
    if (playercursor == -1) ShowMouse();
    deletegamestuff_dynamic();
    deletetrophystuff_dynamic();
    mouseok = 1;
    ingame = 0;
    pause_ = -1;
    menurun = 0;
    if (show != adventuremap) {
        musiklaut = 0;
        playmusic("/music/title.ogg");
    }
    if (show != loadd) fadein();
    show = menu;
    return 0;
}

int showmenu()
{
    menurun += 1;
    drawgamebg();
    layer = 1;
    if (ingame > 0) layer = 2;
    sdrawimage_check(ddlogoletter[1], hwidth, 200);
    if (layer == 1 && esc == 1 && escwait == 30 && fade == in) pop(popquit);
    // Particles go on moving here (a flying item still arrives).
    globalph = 1.0f;
    SetAlpha(1.0f);
    draweff();
    showingamemenu();
    return 0;
}
