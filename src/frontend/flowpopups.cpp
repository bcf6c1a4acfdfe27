// The popups that lead between the main menu, the adventure map and the
// levels. Resume leads back into the adventure under way, or to a new one
// through the new-game question; a new adventure begins with the choice of
// its game type; the quit popup ends the program after saving; and the game
// screen's own menu holds the level, leaves it resumable for the map or the
// menu, or switches to the help or the options.
//
// The resume, new-game and game-type popups switch among themselves by
// changing the open popup's number, so the fade and the darkening run on
// unbroken. The game-type selectors wait 30 frames of their own popup before
// they take a click, so the click that led there cannot choose a type.
#include "frontend/flowpopups.h"

#include "frame/button.h"
#include "frame/drawings.h"
#include "frame/easysound.h"
#include "frame/fader.h"
#include "frame/programmstuff.h"
#include "frontend/menu.h"
#include "frontend/playerstuff.h"
#include "frontend/popups.h"
#include "frontend/uipictures.h"
#include "match3/game.h"
#include "match3/match3mix-leftright.h"
#include "match3/tasks.h"
#include "match3/win.h"
#include "text/fonter.h"
#include "text/texter.h"

namespace {
// The frame and the three texts of the small dialogs, from menu-text area a.
void smalldialog(int a)
{
    sdrawimage(ddpopupsmall, hwidth, hheight);
    textout(mentext(a, 1), hwidth, hheight - 119, 3, 4);
    textout(mentext(a, 2), hwidth, hheight - 32, 3, 7);
    textout(mentext(a, 3), hwidth, hheight + 8, 3, 7);
}

// One selector of the game-type popup: i = 1 casual, 2 action.
void gametypeselector(int i)
{
    const float al = GetAlpha();
    const int fx = i == 1 ? hwidth + 190 : hwidth - 190;
    const int fy = hheight + 40;
    const TImage& sel = ddgametypeselector[i];

    fsc[i] -= 0.005f;
    if (fsc[i] < 0.0f) fsc[i] = 0.0f;
    if (validplayer() && gaty[aktplayer] < 1 && gatydelay == 0 &&
        ImagesCollide(ddcoll3, mx, my, 0, sel, fx, fy, 0) == 1) {
        fsc[i] += 0.01f;
        if (fsc[i] > 0.05f) fsc[i] = 0.05f;
        // The click stays in fireleft: the fade-out that go_to starts takes it.
        if (fireleft == 1) {
            PlayS(soundselect, mx);
            gaty[aktplayer] = i;
            go_to(1);
        }
    }
    if (validplayer() && gaty[aktplayer] == i) {
        SetBlend(LIGHTBLEND);
        SetScale(1.01f, 1.01f);
        sdrawimage(sel, fx, fy);
        SetBlend(ALPHABLEND);
        SetScale(1.0f, 1.0f);
    }
    SetAlpha((fsc[i] * 6.0f + 0.7f) * al);
    sdrawimage(sel, fx, fy);
    sdrawimage(ddgamemode[i], fx, fy - 200);
    for (int k = 0; k < 4; ++k) textout(mentext(22, 4 + 5 * (i - 1) + k), fx, fy - 140 + 20 * k, 3, 6);
    SetAlpha(al);
}
}  // namespace

// The player leaves the game screen (or the program): a level whose last
// board is done is won, however the player goes; anything else is saved,
// a level in play to be resumed. The board went on under the popup the
// player leaves by while the task step waited for it to close, so a board
// done by now (its last order served by an item that was on its way) is
// found done here: the last board wins the level, another leaves it to go
// on with the next board, rather than come back finished to be played
// again. Only on the game screen: elsewhere the board arrays still hold
// the board of the last visit.
static void saveonleaving()
{
    if (show == game) findboarddone();
    if (keepwonlevel() == 0 && aktplayer > -1) saveplayer(aktplayer);
}

int ingamehelptopic(int lev)
{
    if (lev >= 1 && lev <= 7) return lev;
    if (lev == 11) return 8;
    if (lev == 12) return 9;
    if (lev == 13) return 10;
    return 1;
}

int resumegame()
{
    const int cx = hwidth, cy = hheight;
    smalldialog(2);
    if (butt3(cx - 82, cy + 173, 3, 2, mentext(2, 6)) == 3) ingameshow = popnewgame;
    if (butt3(cx + 82, cy + 173, 3, 2, mentext(2, 4)) == 3 && validplayer()) {
        adventure = 1;
        level = adlevel[aktplayer];
        fadeout(adventuremap, 0, 0);
    }
    if (butt3(cx, cy + 105, 3, 2, mentext(2, 5)) == 3 || esc == 1) ingamedir = 2;
    return 0;
}

int newgame()
{
    const int cx = hwidth, cy = hheight;
    smalldialog(3);
    if (butt3(cx - 82, cy + 173, 3, 2, mentext(3, 4)) == 3 && validplayer()) {
        adventure = 1;
        deleteplayerfornewadventure(aktplayer);
        ingameshow = popgametype;
    }
    if (butt3(cx + 82, cy + 173, 4, 2, mentext(3, 5)) == 3) ingameshow = popresume;
    return 0;
}

int showgametype()
{
    const int cx = hwidth, cy = hheight;
    if (gatydelay > 0) gatydelay -= 1;
    sdrawimage(ddpopupbig, cx, cy);
    textout(mentext(22, 1), cx, cy - 238, 3, 4);
    textout(mentext(22, 2), cx, cy - 191, 3, 7);
    gametypeselector(1);
    gametypeselector(2);
    if (butt3(cx, cy + 273, 3, 2, mentext(22, 13)) == 3 || esc == 1) ingamedir = 2;
    return 0;
}

int showquit()
{
    const int cx = hwidth, cy = hheight;
    smalldialog(1);
    if (butt3(cx - 82, cy + 173, 3, 2, mentext(1, 4)) == 3 || esc == 1) {
        closequit();
        // Opening the popup saved the level in play to be resumed, on its
        // board or, between two boards, on the next; played on, it is no
        // longer offered for resuming (a board waiting to be resumed finishes
        // only once it is unmarked). A saved level whose board still waits
        // to be rebuilt keeps the mark as it is.
        playonsaved();
    }
    if (butt3(cx + 82, cy + 173, 4, 2, mentext(1, 5)) == 3) {
        saveonleaving();
        stopmusic();
        fadeout(exxx, 0, 0);
    }
    return 0;
}

int showingamem()
{
    const int cx = hwidth, cy = hheight;
    sdrawimage(ddpopupsmall, cx, cy);
    textout(mentext(13, 1), cx, cy - 119, 3, 4);
    textout(mentext(13, 2), cx, cy - 72, 3, 7);

    if (butt3(cx, cy - 10, 3, 2, mentext(13, 7)) == 3) {
        page = ingamehelptopic(showlevel);
        helpwanted = 1;
        helpppage = 1;
        ingameshow = pophelp;
    }
    if (butt3(cx, cy + 40, 3, 2, mentext(13, 6)) == 3) ingameshow = popoptions;
    if (butt3(cx, cy + 90, 3, 2, mentext(13, 3)) == 3) {
        saveonleaving();
        fadeout(adventuremap, 0, 0);
    }
    if (butt3(cx - 82, cy + 173, 4, 2, mentext(13, 4)) == 3) {
        saveonleaving();
        fadeout(menu, 0, 0);
    }
    if (butt3(cx + 82, cy + 173, 3, 2, mentext(13, 8)) == 3 || (esc == 1 && escwait == 30)) {
        ingamedir = 2;
        // Escape here ends a pause the focus loss began over the menu, the
        // way the overlay's click does: the save it made is played on.
        if (pause_ == 1) playonsaved();
        pause_ = -1;
    }
    return 0;
}
