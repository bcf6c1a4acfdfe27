// The wiring file. The frame, the board and the farm never include the
// headers of the layers above them; where they must call up by number (run a
// screen, run a popup's body) they go through the two tables defined here;
// the few other upward calls are declared in the low state headers and called
// directly. This file also holds the start-up loading, which touches every
// module, and playlevel, which starts a level for the headless runner and the
// tests.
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
    {intro, [](int p) { instintro(p); }, showintro, deleteintrostuff_dynamic},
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
// the current alpha, closing its popup with ingamedir = 2; give its number a
// row here, where the manager should test it. Keep the order of the rows.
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
// Start-up loading

void loadgame()
{
    loadmaingraphics();
    instleveltypes();
}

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
    if (playernextlevel[1] < n) playernextlevel[1] = n;
    mouseok = 1;
    // In the adventure, as the menu's resume and new game leave the game:
    // a level left in the middle saves its board to be resumed.
    adventure = 1;
    // The map's own start, so that a level in progress is resumed or dropped
    // by the same rule: started any other way, the task number a profile
    // keeps between boards would open the level on a later board, or win it
    // with no board played.
    startlevel(n);
    return 0;
}
