// The wiring file. The frame, the board and the farm never include the
// headers of the layers above them; where they must call up (run a screen,
// open a popup, save a player, start a particle) they go through the tables
// and hooks defined here, which are filled before the program starts. This
// file also holds the start-up loading, which touches every module.
#include "screens.h"

#include "farm/animal.h"
#include "farm/effects.h"
#include "farm/skysheep.h"
#include "frame/background.h"
#include "frame/bugreport.h"
#include "frame/drawings.h"
#include "frame/eigener_commoncode.h"
#include "frame/fader.h"
#include "frame/framestat.h"
#include "frame/programmstuff.h"
#include "frame/tillbrook.h"
#include "frontend/buildpopups.h"
#include "frontend/clipboard.h"
#include "frontend/flowpopups.h"
#include "frontend/helpdialog.h"
#include "frontend/intro.h"
#include "frontend/loading.h"
#include "frontend/map.h"
#include "frontend/menu.h"
#include "frontend/options.h"
#include "frontend/playermanager.h"
#include "frontend/playerstuff.h"
#include "frontend/popups.h"
#include "frontend/stagepopup.h"
#include "frontend/story.h"
#include "frontend/textpopups.h"
#include "frontend/trophyroom.h"
#include "frontend/uipictures.h"
#include "match3/boardfiles.h"
#include "match3/game.h"
#include "match3/gamestuff.h"
#include "match3/match3mix-leftright.h"
#include "match3/playstat.h"
#include "text/fonter.h"
#include "text/texter.h"

// ---------------------------------------------------------------------------
// The screen table: one row per value of `show`.
//
// To add a screen: give it a number in frame/fader.h, write its set-up (it
// ends with fadein()) and its frame function in its own file, and add its row
// here. The set-up gets fadeparam1 (intro page, story number); `release` lets
// the screen's per-visit pictures go when another screen is entered (null
// when it keeps none). Nothing else lists the screens.
const ScreenEntry screentable[] = {
    {intro, [](int page) { instintro(page); }, showintro, deleteintrostuff_dynamic},
    {loadd, [](int) { instload(); }, showload, deleteloadstuff_dynamic},
    {menu, [](int) { instmenu(); }, showmenu, deletemenustuff_dynamic},
    {game, [](int) { instgame(); }, showgame, deletegamestuff_dynamic},
    {adventuremap, [](int) { instadventuremap(); }, showadventuremap, deletemapstuff_dynamic},
    {trophyroom, [](int) { insttrophyroom(); }, showtrophyroom, deletetrophystuff_dynamic},
    {story, [](int chapter) { inststory(chapter); }, showstory, deletestorystuff_dynamic},
};
const int screentablesize = sizeof(screentable) / sizeof(screentable[0]);

// ---------------------------------------------------------------------------
// The popup table, in the order the popup manager tests the numbers each
// frame (a body that switches to a popup further down hands over within the
// same frame, to one further up from the next frame).
//
// To add a popup body: write it in the file of its popups (one file per group
// of popups, e.g. frontend/flowpopups.cpp), `int body()` drawing one frame at
// the current alpha, closing its popup with ingamedir = 2; then put its name in
// place of placeholderpopup on its row here. Keep the order of the rows.
const PopupEntry popuptable[] = {
    {popingame, showingamem, true},
    {popquit, showquit, true},
    {popresume, resumegame, true},
    {popnewplayer, newplayer, true},
    {popdeleteplayer, delplayer, true},
    {popmanager, manager, true},
    {popchamp, champions, true},
    {popcredits, credits, true},
    {popoptions, ingameoptions, true},
    {poptrophyhelp, trophyhelp, true},
    {popnewgame, newgame, true},
    {popclipboard, showclipboard, true},
    {popadventurehelp, adventurehelp, true},
    {popbg0buy, showbg0buy, true},
    {popgametype, showgametype, true},
    {pophelp, showhelp, true},
    {popstage, showmapstage, true},
    {popbg0help1, showbg0help1, false},
    {popbg0help2, showbg0help2, false},
};
const int popuptablesize = sizeof(popuptable) / sizeof(popuptable[0]);

// ---------------------------------------------------------------------------
// Hooks: the calls of the lower layers up into the higher ones. To add one,
// declare it in the low header of the layer that calls (frame/framestat.h,
// match3/playstat.h) and set it here.
int (*pop_hook)(int) = openpopup;
int (*showingamemenu_hook)() = showingamemenu;
int (*saveplayer_hook)(int) = saveplayer;
int (*whatstage_hook)() = whatstage;
int (*whatlevel_hook)() = whatlevel;
int (*trophycheck_hook)(int, int) = trophycheck;
int (*openlevelhelp_hook)(int) = openlevelhelp;
int (*openhelptopic_hook)(int) = openhelptopic;
int (*insteff_hook)(float, float, int, float, float) = insteff;
void (*draw_sky_sheep_hook)() = draw_sky_sheep;
void (*loadall_hook)() = loadall;
static void loadgame()
{
    loadmaingraphics();
    instleveltypes();
}
void (*loadgame_hook)() = loadgame;

// ---------------------------------------------------------------------------
// Start-up loading

void loadall()
{
    where = "loadall()";
    if (virginizer == 1) savesettings(1);
    loadsettings();
    if (virginizer == 1) {
        loadplayers(def);
        loadbesttimes(def);
    } else {
        loadplayers(0);
        loadbesttimes(0);
    }
}

void loadmaingraphics()
{
    where = "loadmaingraphics()";
    ddcursor = LoadIm(datapath + "ui/cursor.png");
    ddlogoletter[1] = LoadIm(datapath + "ui/logopart1.png");
    loadmenustuff();
    loaddaybg();
    loadnightbg();
    loadfonts();
    load_preview_level_data();
    loadeffects();
    loadmatch3stuff();
    loadmapstuff();
    loadtrophystuff();
    loadanimals();
    load_menutexts();
    load_storytexts();
    load_gametexts();
    load_helptexts();
    // The help topics can be sorted only once the help texts are read.
    sort_helptexts();
}

int playlevel(int n)
{
    if (n < 1 || n > maxlevels) return -1;
    if (player[1].empty()) {
        deleteplayer(1);
        player[1] = u"Tester";
        gaty[1] = 1;
    }
    aktplayer = 1;
    level = n;
    adlevel[1] = n;
    if (playernextlevel[1] < n) playernextlevel[1] = n;
    mouseok = 1;
    go_to(n);
    return 0;
}
