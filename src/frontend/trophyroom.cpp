// Trophies and the trophy room.
//
// Each player can win twenty trophies for milestones of play. trophycheck
// awards them: the board for a large selection, the power-up bar when all
// four power-ups hold a charge, the win sequence once per won level for the
// statistics trophies. Only one trophy is awarded per level (trophywin stays
// set until the game screen is entered again), so a big selection early in a
// level keeps that level's statistics trophy for a later win.
//
// A trophy's state is 0 not won, 1 won and not yet seen, then 2..20 while the
// room reveals it (the alpha in twentieths), 20 shown. The room is a screen of
// its own: curtains open, newly won trophies burst and fade in at their fixed
// places, won trophies sparkle now and then, and resting the pointer on a
// place shows the trophy's description. Its buttons and the hover wake after
// 100 frames.
#include "frontend/trophyroom.h"

#include "farm/effects.h"
#include "frame/bugreport.h"
#include "frame/button.h"
#include "frame/drawings.h"
#include "frame/fader.h"
#include "frame/programmstuff.h"
#include "frontend/map.h"
#include "frontend/menu.h"
#include "frontend/playerstuff.h"
#include "frontend/popups.h"
#include "frontend/story.h"
#include "match3/game.h"
#include "text/fonter.h"
#include "text/texter.h"

TImage ddtrophy[21];
TImage ddtrophypopup;
namespace {
TImage ddtrophybg, ddtrophyuiup, ddtrophyuidown;
TImage ddcurtain1, ddcurtain2;   // outer and inner curtain, handle top-left
}  // namespace

int trophyroomrun = 0;
int trophyfumm = 0;
float curtain2x = 0.0f;
float curtain2xsoll = 0.0f;

// Places in a room 1024 pixels wide.
static const int placex[21] = {0,   935, 839, 192, 94,  291, 737, 564, 466, 710, 612,
                               515, 420, 320, 926, 108, 902, 782, 246, 126, 514};
static const int placey[21] = {0,   513, 513, 513, 513, 513, 519, 442, 450, 296, 296,
                               296, 296, 296, 252, 252, 103, 103, 103, 103, 151};

int trophyplacex(int i) { return (i >= 1 && i <= 20) ? placex[i] + 171 + xkorr : 0; }
int trophyplacey(int i) { return (i >= 1 && i <= 20) ? placey[i] : 0; }

// ---------------------------------------------------------------------------
// Awards

// Whether statistics trophy t's condition holds for player p.
static bool statisticsheld(int t, int p)
{
    switch (t) {
    case 1: return playerpigs[p] > 50;
    case 2: return playercows[p] > 50;
    case 3: return playersheeps[p] > 50;
    case 4: return playerhens[p] > 50;
    case 5: return playeranimalssaved[p] > 100;
    case 6: return playertilessmashed[p] > 100;
    case 8: return showlevel >= 7;
    case 14: return playerapplescollected[p] > 200;
    case 15: return playerhoneycollected[p] > 100;
    case 16: return playerpuactivated[p][1] >= 12;
    case 17: return playerpuactivated[p][2] >= 12;
    case 18: return playerpuactivated[p][4] >= 12;
    case 19: return playerpuactivated[p][3] >= 12;
    case 20: return showlevel == 120;
    default: return false;
    }
}

int trophychecks = 0, trophycheckn = 0, trophycheckw = 0;

int trophycheck(int n, int w)
{
    trophychecks += 1;
    trophycheckn = n;
    trophycheckw = w;
    if (!validplayer()) return 0;
    int p = aktplayer;
    if (w == 1) {
        // The last one in this order whose condition holds wins; the others
        // wait for later wins.
        static const int order[] = {6, 5, 1, 2, 3, 4, 16, 17, 18, 19, 15, 14, 8, 20};
        for (int t : order)
            if (playertrophyrun[p][t] == 0 && statisticsheld(t, p)) n = t;
    }
    if (n >= 1 && n <= 20 && playertrophyrun[p][n] == 0 && trophywin == 0) {
        trophywin = n;
        playertrophyrun[p][n] = 1;
    }
    return 0;
}

// ---------------------------------------------------------------------------
// Pictures

int loadtrophystuff()
{
    where = "loadtrophystuff()";
    for (int i = 1; i <= 20; ++i) {
        ddtrophy[i] = LoadImage(datapath + "trophies/tr" + std::to_string(i) + ".png");
        // A picture that failed to load has no handle to set.
        if (ddtrophy[i]) MidHandleImage(ddtrophy[i]);
    }
    ddtrophypopup = LoadIm(datapath + "trophies/trophypopup.png");
    return 0;
}

int loadtrophystuff_dynamic()
{
    where = "loadtrophystuff_dynamic()";
    ddtrophybg = LoadIm(datapath + "texts/trophyroom.jpg");
    ddtrophyuiup = LoadIm(datapath + "trophies/uiup.png");
    ddtrophyuidown = LoadIm(datapath + "trophies/uidown.png");
    AutoMidHandle(0);
    ddcurtain1 = LoadIm(datapath + "trophies/curtain1.png");
    ddcurtain2 = LoadIm(datapath + "trophies/curtain2.png");
    AutoMidHandle(1);
    return 0;
}

int deletetrophystuff_dynamic()
{
    ddtrophybg = ddtrophyuiup = ddtrophyuidown = nullptr;
    ddcurtain1 = ddcurtain2 = nullptr;
    return 0;
}

// ---------------------------------------------------------------------------
// The room

int insttrophyroom()
{
    where = "insttrophyroom()";
    deletegamestuff_dynamic();
    deletemenustuff_dynamic();
    deletestorystuff_dynamic();
    deletemapstuff_dynamic();
    loadtrophystuff_dynamic();
    page = 1;
    mouseok = 1;
    showalt = show;
    ingame = 0;
    pause_ = -1;
    menurun = 0;
    trophyroomrun = 0;
    show = trophyroom;
    trophyfumm = 0;
    fadein();
    return 0;
}

// A newly won trophy (state 1) is drawn faintly until the room has run 100
// frames; then it steps to 2, bursts in the next frame and is fully shown
// 18 frames later.
static void drawtrophy(int i, int p)
{
    int x = trophyplacex(i), y = trophyplacey(i);
    int& state = playertrophyrun[p][i];
    if (state <= 0) return;
    if (state == 2) {
        insteff(static_cast<float>(x), static_cast<float>(y), 2000, 0, 0);
        for (int k = 1; k <= 30; ++k)
            insteff(static_cast<float>(x), static_cast<float>(y), 104, static_cast<float>(Rand(-7, 7)),
                    static_cast<float>(Rand(-7, 7)));
    }
    if (trophyroomrun > 100 && state < 20) state += 1;
    SetAlpha(0.05f * state);
    sdrawimage(ddtrophy[i], static_cast<float>(x), static_cast<float>(y));
    SetAlpha(1);
    if (Rand(1, 100) == 2) {
        int sx = x + Rand(-40, 40);
        int sy = y + Rand(-40, 40);
        if (ImagesCollide(ddtrophy[i], x, y, 0, ddcoll, sx, sy, 0))
            insteff(static_cast<float>(sx), static_cast<float>(sy), eff_sparkles, 0, 0);
    }
}

static bool hovers(int i)
{
    int x = trophyplacex(i), y = trophyplacey(i);
    if (ImagesCollide(ddcoll2, mx, my, 0, ddtrophy[i], x, y, 0)) return true;
    return x - 45 < mx && mx < x + 45 && y - 45 < my && my < y + 45;
}

// The description of trophy h, kept on the screen near the edges.
static void drawdescription(int h)
{
    int x = trophyplacex(h), y = trophyplacey(h);
    // A frame that failed to load is not measured: the text stays at its place.
    if (ddtrophypopup) {
        int half = ImageWidth(ddtrophypopup) / 2;
        if (x - half < 0) x = half;
        else if (x + half > width) x = width - half;
    }
    SetAlpha((trophyfumm - 50) * 0.05f);
    sdrawimage(ddtrophypopup, static_cast<float>(x), static_cast<float>(y + 120));
    textout(mentext(24, 3 + h), static_cast<float>(x), static_cast<float>(y + 106), 3, 7);
}

int showtrophyroom()
{
    SetColor(fadecolor, fadecolor, fadecolor);
    SetBlend(SOLIDBLEND);
    sdrawimage(ddtrophybg, static_cast<float>(hwidth), static_cast<float>(hheight));
    SetBlend(ALPHABLEND);
    trophyroomrun += 1;
    int hovered = 0;
    if (validplayer()) {
        int p = aktplayer;
        for (int i = 1; i <= 20; ++i) {
            drawtrophy(i, p);
            if (trophyroomrun > 100 && hovers(i)) hovered = i;
        }
        // A developer's aid: with the developer keys on, holding Enter marks
        // random trophies as won, to be revealed again. A player's Enter does
        // nothing here.
        if (enter == 1 && cheatenabled == 1) playertrophyrun[p][Rand(1, 20)] = 1;
    }
    SetAlpha(1);
    globalph = 1;

    sdrawimage(ddtrophyuiup, static_cast<float>(hwidth + 2), 46);
    textout(mentext(24, 1), static_cast<float>(hwidth), 27, 3, 2);
    sdrawimage(ddtrophyuidown, static_cast<float>(hwidth), static_cast<float>(height - 106));

    int l = trophyroomrun >= 100 ? 1 : -1;
    if (butt3(static_cast<float>(hwidth - 150), 702, 3, l, mentext(24, 2)) == 3) fadeout(menu, 0, 0);
    if (butt3(static_cast<float>(hwidth + 150), 702, 3, l, mentext(24, 3)) == 3) pop(poptrophyhelp);

    draweff();
    drawcurtains();

    if (ingame > 0) hovered = 0;
    if (hovered == 0) {
        trophyfumm = 0;
    } else {
        trophyfumm += 1;
        if (trophyfumm > 50) drawdescription(hovered);
    }
    SetAlpha(1);
    layer = ingame > 0 ? 2 : 1;
    showingamemenu();
    return 0;
}

int drawcurtains()
{
    if (trophyroomrun == 1) {
        curtain2x = static_cast<float>(xkorr);
        if (width == 1366 || width == 1280) curtain2xsoll = xkorr - 515.0f;
        else if (width == 1024) curtain2xsoll = xkorr - 525.0f;
    }
    if (trophyroomrun > 60) {
        float step = (curtain2x - curtain2xsoll) * 0.04f;
        if (step > 20) step = 20;
        curtain2x -= step;
    }
    sdrawimage(ddcurtain2, curtain2x, 0);
    SetScale(-1, 1);
    sdrawimage(ddcurtain2, width - curtain2x, 0);
    SetScale(1, 1);
    float cx = (width == 1366 || width == 1280) ? static_cast<float>(xkorr) : width == 1024 ? xkorr + 30.0f : 0.0f;
    sdrawimage(ddcurtain1, cx, 0);
    SetScale(-1, 1);
    sdrawimage(ddcurtain1, width - cx, 0);
    SetScale(1, 1);
    return 0;
}
