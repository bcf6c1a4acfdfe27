// The main menu. The player starts or resumes the adventure from here
// (directly, or through the new-player, game-type and resume popups), enters
// the trophy room, and opens the high-score, options, player, credits and
// quit popups. The welcome sign drops in from above, the three main buttons
// glide up from below (and glide away while a popup is up, since then only
// the popup's buttons react), and the bottom bar carries four more buttons
// and its decor: a farmer who sparkles now and then, a grain sack, a clover
// and a chicken.
//
// The bar and the grass are drawn by the loading screen as well, so that its
// last frame and the menu's first frame look alike: coming from there the
// menu does not fade in and the bar stays where it is.
#include "frontend/menu.h"

#include <algorithm>

#include "farm/effects.h"
#include "frame/background.h"
#include "frame/bugreport.h"
#include "frame/button.h"
#include "frame/drawings.h"
#include "frame/easysound.h"
#include "frame/fader.h"
#include "frame/programmstuff.h"
#include "frontend/loading.h"
#include "frontend/map.h"
#include "frontend/playermanager.h"
#include "frontend/playerstuff.h"
#include "frontend/popups.h"
#include "frontend/story.h"
#include "match3/game.h"
#include "text/fonter.h"
#include "text/texter.h"

int showalt = 0;
int menurun = 0;
int uiy = 0;
int uisy = 0;
int page = 0;
float welcomey = 0.0f;
float menubutty[11];
namespace {
float menubuttsy[11];   // the y each slides toward
}  // namespace
float menubuttyreal[11];

TImage ddscores;
TImage ddbar;
TImage ddcreateplayer;
TImage ddplayermenu;
TImage ddgametypeselector[3];

namespace {
const int buttplay = 6;
const int butttrophies = 7;
const int buttscores = 8;

// The bottom bar by width: the decor's offset from the centre, the bar
// picture (-1 none), its inset from the screen edges and the x of the outer
// bar buttons.
struct BarLayout {
    int x, picture, inset, b;
};

BarLayout barlayout()
{
    if (width == 1366) return {380, 0, 11, 136};
    if (width == 1280) return {340, 1, 12, 135};
    if (width == 1024) return {320, 2, 20, 144};
    return {0, -1, 0, 0};
}
}  // namespace

int loadmenustuff_dynamic()
{
    AutoMidHandle(1);
    ddscores = LoadIm(datapath + "ui/scores2.png");
    ddbar = LoadIm(datapath + "ui/bar.png");
    ddcreateplayer = LoadIm(datapath + "ui/createplayer.png");
    ddplayermenu = LoadIm(datapath + "ui/playermenu.png");
    ddgametypeselector[1] = LoadIm(datapath + "ui/gametypeselector1.png");
    ddgametypeselector[2] = LoadIm(datapath + "ui/gametypeselector2.png");
    return 0;
}

int deletemenustuff_dynamic()
{
    ddscores = ddbar = ddcreateplayer = ddplayermenu = nullptr;
    for (TImage& im : ddgametypeselector) im = nullptr;
    return 0;
}

int instmenu()
{
    where = "instmenu()";
    showalt = show;
    daytime = daytimesoll = 1.0f;
    if (playercursor == -1) ShowMouse();
    releasescreens(menu);
    loadmenustuff_dynamic();
    welcomey = -50.0f;
    page = 1;
    mouseok = 1;
    ingame = 0;
    pause_ = -1;
    menurun = 0;
    loadgamebg_dynamic(menu, 0);
    // Between the menu and the map the title music plays on.
    if (showalt != adventuremap) {
        musiklaut = 0;
        playmusic("music/title.ogg");
    }
    if (showalt != loadd) setuibar(height + 500);
    menubutty[buttplay] = static_cast<float>(height + 300);
    menubutty[butttrophies] = static_cast<float>(height + 250);
    menubutty[buttscores] = static_cast<float>(height + 350);
    winrun = 0;
    if (showalt != loadd) fadein();
    show = menu;
    return 0;
}

int drawelcome(int x, int y)
{
    sdrawimage_check(ddwelcomesign, static_cast<float>(x), static_cast<float>(y));
    SetAlpha(std::min(1.0f, menurun * 0.025f));
    const String who = validplayer() ? player[aktplayer] : mentext(8, 3);
    textout(mentext(8, 2) + u" " + who, static_cast<float>(x), static_cast<float>(y - 13), 3, 4);
    SetAlpha(1.0f);
    return 0;
}

int menu_newplayer()
{
    // With twelve players already (none of them current) there is no free
    // slot: the manager lets one be chosen instead.
    if (startnewplayer(1) == 0) pop(popmanager);
    return 0;
}

int openmanager()
{
    if (aktplayer > -1) pop(popmanager);
    else menu_newplayer();
    return 0;
}

int draw_menu_ui_and_decor()
{
    const BarLayout bl = barlayout();
    const int hx = hwidth - bl.x;
    uisy = height - 120;
    uiy = static_cast<int>(uiy - (uiy - uisy) * 0.1f);
    const int hy = uiy - 100;

    sdrawimage_check(ddmenufarmer, hx, hy);
    // Now and then a sparkle, somewhere on the farmer's hat and shoulders.
    if (Rand(1, 50) == 1) {
        const int px = hx - 144 + Rand(-40, 40);
        const int py = hy - 202 + Rand(-70, 60);
        if (ddcoll && ddmenufarmer && ImagesCollide(ddcoll, px, py, 0, ddmenufarmer, hx, hy, 0))
            insteff(px, py, eff_sparkles, 0, 0);
    }
    sdrawimage_check(ddmenugrain, hwidth + bl.x, uiy - 90);

    // One half of the bar and its mirror image.
    if (bl.picture >= 0) {
        sdrawimage(ddmenuuidown[bl.picture], bl.inset, uiy);
        SetScale(-1.0f, 1.0f);
        sdrawimage(ddmenuuidown[bl.picture], width - bl.inset, uiy);
        SetScale(1.0f, 1.0f);
    }
    sdrawimage_check(ddclover, hwidth, uiy + 50);
    sdrawimage_check(ddmenuchicken, hwidth + bl.x - 20, uiy - 90);
    return 0;
}

int draw_gras()
{
    // The grass keeps its place while the bar slides.
    const int y = height - 120;
    sdrawimage_check(ddgras2, hwidth - 640, y + 90);
    sdrawimage_check(ddgras2, hwidth + 300, y + 90);
    SetScale(-0.9f, 1.0f);
    sdrawimage(ddgras1, hwidth - 300, y + 100);
    sdrawimage(ddgras1, hwidth + 640, y + 100);
    SetScale(0.7f, 0.7f);
    sdrawimage_check(ddgras1, hwidth + 520, y + 110);
    SetScale(1.0f, 1.0f);
    return 0;
}

int showmenu()
{
    SetColor(fadecolor, fadecolor, fadecolor);
    globalph = 1.0f;
    SetBlend(ALPHABLEND);
    SetAlpha(1.0f);

    drawgamebg();
    drawlogo();
    draw_menu_ui_and_decor();

    welcomey = welcomey - (welcomey - 40.0f) * 0.2f;
    drawelcome(hwidth, static_cast<int>(welcomey));
    if (validplayer() && gaty[aktplayer] >= 1 && gaty[aktplayer] <= 2)
        sdrawimage_check(ddgamemode[gaty[aktplayer]], width - 70, welcomey - 10);

    menurun += 1;
    layer = ingame > 0 ? 2 : 1;
    SetAlpha(std::min(1.0f, menurun * 0.05f));

    // The main buttons glide below the screen while a popup is up.
    menubuttsy[buttplay] = layer == 2 ? height + 300 : 375;
    menubuttsy[butttrophies] = layer == 2 ? height + 250 : 442;
    menubuttsy[buttscores] = layer == 2 ? height + 350 : 509;
    for (int i = buttplay; i <= buttscores; ++i) {
        menubutty[i] = menubutty[i] - (menubutty[i] - menubuttsy[i]) * 0.1f;
        menubuttyreal[i] = menubutty[i];
    }

    if (butt3(hwidth, menubuttyreal[buttplay], 1, 1, mentext(12, 6)) == 3) {
        if (aktplayer < 0) menu_newplayer();
        else if (adlevel[aktplayer] != 0) pop(popresume);
        else if (gaty[aktplayer] < 1) pop(popgametype);
        else go_to(1);
    }
    const int trophylayer = validplayer() && gaty[aktplayer] != 0 ? 1 : -1;
    if (butt3(hwidth, menubuttyreal[butttrophies], 1, trophylayer, mentext(12, 7)) == 3 && aktplayer > -1)
        fadeout(trophyroom, 0, 0);
    if (butt3(hwidth, menubuttyreal[buttscores], 1, 1, mentext(12, 8)) == 3) pop(popchamp);

    const BarLayout bl = barlayout();
    const float by = static_cast<float>(uiy + 50);
    if (butt3(bl.b, by, 2, 1, mentext(12, 2)) == 3) pop(popoptions);
    if (butt3(bl.b + 157, by, 2, 1, mentext(12, 5)) == 3) openmanager();
    if (butt3(width - bl.b - 157, by, 2, 1, mentext(12, 4)) == 3) pop(popcredits);
    if (butt3(width - bl.b, by, 2, 1, mentext(12, 1)) == 3) pop(popquit);

    SetAlpha(1.0f);
    draw_gras();
    draweff();
    showingamemenu();
    return 0;
}
