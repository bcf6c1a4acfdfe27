// The player popups: the manager lists the players by points and lets one be
// chosen, started or deleted; the new-player popup takes a typed name; the
// delete popup asks before a player goes. The three hand over to each other
// at full alpha, without a new fade-in.
//
// A name takes only characters the name font can draw (codes 32..255 with a
// glyph), at most fifteen, and no more once it is 140 pixels wide. It is
// trimmed when it is taken, so a name of blanks alone becomes the default
// name instead of a player who vanishes at the next start. A new player is
// made in the first free slot 1..12 and that slot is emptied first, so
// nothing a former owner of the slot left behind (points, medals,
// buildings) passes to the new player.
#include "frontend/playermanager.h"

#include <utility>

#include "frame/button.h"
#include "frame/drawings.h"
#include "frame/easysound.h"
#include "frame/fader.h"
#include "frame/programmstuff.h"
#include "frontend/menu.h"
#include "frontend/playerstuff.h"
#include "frontend/popups.h"
#include "frontend/uipictures.h"
#include "text/fonter.h"
#include "text/texter.h"

int entry[17];
namespace {
int oldplayer = -1;   // the current player before the manager started a new one
const int maxprofiles = 12;
const int namemax = 15;       // characters
const int namewidth = 140;    // pixels in font 1

// True for a character a name may hold: one the name font draws.
bool nameable(int c) { return c >= 32 && c <= 255 && letterzeiger[1][c] > 0; }

void addtyped(int c)
{
    String& name = player[aktplayer];
    if (eingabe >= namemax) name = Left(name, namemax);
    if (nameable(c) && textbreite(name, 1) < namewidth && eingabe < namemax) {
        name += static_cast<char16_t>(c);
        eingabe += 1;
    }
}

// The first slot 1..15 with a name, -1 when every slot is free.
int firstnamedslot()
{
    for (int s = 1; s <= 15; ++s)
        if (!player[s].empty()) return s;
    return -1;
}

void backtomanager()
{
    pop(popmanager);
    ingame = 16;
}
}  // namespace

int managerentries()
{
    for (int s = 1; s <= 15; ++s) entry[s] = s;
    for (int pass = 1; pass <= 15; ++pass)
        for (int r = 1; r <= 14; ++r)
            if (playerpoints[entry[r]] < playerpoints[entry[r + 1]]) std::swap(entry[r], entry[r + 1]);
    return 0;
}

int newplayerslot()
{
    for (int k = 1; k <= maxprofiles; ++k)
        if (player[k].empty()) return k;
    return 0;
}

int startnewplayer(int firstprofile)
{
    const int k = newplayerslot();
    if (k == 0) return 0;
    oldplayer = firstprofile == 1 ? -1 : aktplayer;
    aktplayer = k;
    deleteplayer(k);
    player[k] = u"";
    eingabe = 0;
    first = firstprofile == 1 ? 1 : 0;
    if (firstprofile != 1) playerid[k] = Rand(0, 100000);
    pop(popnewplayer);
    if (firstprofile != 1) ingame = 16;
    return k;
}

namespace {
// A player given up while its name was being typed, kept to be taken back
// when the quit popup that gave it up is closed again (slot 0: none).
struct Unfinished {
    int slot = 0;
    String name;
    int oldplayer = -1, first = 0, eingabe = 0;
} unfinished;
}  // namespace

void dropunfinishedplayer()
{
    // Once taken (the popup closing) the player is saved and stays.
    if (ingameshow != popnewplayer || ingamedir != 1 || !validplayer()) {
        // The close box pressed again over the quit popup keeps what the
        // first press put aside.
        if (!(ingameshow == popquit && ingame > 0)) unfinished.slot = 0;
        return;
    }
    unfinished = {aktplayer, player[aktplayer], oldplayer, first, eingabe};
    player[aktplayer] = u"";
    aktplayer = first == 1 ? -1 : oldplayer;
    if (!validplayer() || player[aktplayer].empty()) aktplayer = -1;
    oldplayer = -1;
    first = 0;
    eingabe = 0;
}

void takebackunfinishedplayer()
{
    // Nothing can have taken the slot while the quit popup was up, but a
    // slot that holds a name is never overwritten.
    if (unfinished.slot == 0 || !player[unfinished.slot].empty()) return;
    aktplayer = unfinished.slot;
    player[aktplayer] = unfinished.name;
    oldplayer = unfinished.oldplayer;
    first = unfinished.first;
    eingabe = unfinished.eingabe;
    unfinished.slot = 0;
}

int confirmedplayer()
{
    // OK and Cancel both end the popup's opening; OK writes the player.
    const bool pending = validplayer() && ingame > 0 && ingameshow == popnewplayer && ingamedir == 1;
    if (!pending) return aktplayer;
    const int before = first == 1 ? -1 : oldplayer;
    return before >= 1 && before <= 15 && !player[before].empty() ? before : -1;
}

int playerok()
{
    if (!validplayer()) return 1;
    player[aktplayer] = Trim(player[aktplayer]);
    if (player[aktplayer].empty()) player[aktplayer] = mentext(5, 5);
    eingabe = 0;
    savesettings(0);
    saveplayer(aktplayer);
    first = 0;
    ingamedir = 2;
    PlayS(soundselect, hwidth);
    return 1;
}

int manager()
{
    const float al = GetAlpha();
    const int x = hwidth, y = hheight;
    sdrawimage(ddpopupmedium, x, y);
    sdrawimage(ddplayermenu, x - 1, y + 39);
    textout(mentext(4, 1), x, y - 220, 3, 4);
    textout(mentext(4, 8), x, y - 170, 3, 7);

    int c = 0;
    for (int r = 1; r <= maxprofiles; ++r) {
        const int s = entry[r];
        if (s < 1 || s > 15 || player[s].empty()) continue;
        c += 1;
        const int ry = y - 140 + 26 * c;
        if (s == aktplayer) sdrawimage(ddbar, x, ry + 10);
        const bool hovered = hwidth - 230 < mx && mx < hwidth + 230 && ry + 1 < my && my < ry + 23;
        if (hovered && fireleft == 1 && ingame == 16) {
            fireleft = 0;
            aktplayer = s;
        }
        SetAlpha(hovered ? al : 0.8f * al);
        textout(player[s], x - 232, ry, 1, 1);
        textout(mentext(4, 2) + u" " + Str(playernextlevel[s]), x - 37, ry, 1, 1);
        textout(Str(playerpoints[s]) + u" " + mentext(4, 7), x + 228, ry, 2, 1);
        SetAlpha(al);
    }

    if (butt3(x, y + 238, 3, 2, mentext(4, 6)) == 3 || (esc == 1 && escwait == 30)) {
        savesettings(0);
        ingamedir = 2;
    }
    if (butt3(x - 170, y + 238, 3, c < maxprofiles ? 2 : -1, mentext(4, 4)) == 3) startnewplayer(0);
    if (butt3(x + 170, y + 238, 3, 2, mentext(4, 5)) == 3) {
        pop(popdeleteplayer);
        ingame = 16;
    }
    return 0;
}

int newplayer()
{
    const int x = hwidth, y = hheight;
    sdrawimage(ddpopupsmall, x, y);
    textout(mentext(5, 1), x, y - 119, 3, 4);
    textout(mentext(5, 2), x, y - 72, 3, 7);

    const int c = GetChar();
    if (c > 0 && validplayer()) {
        if (c == 8) {
            if (!player[aktplayer].empty()) {
                player[aktplayer].pop_back();
                if (eingabe > 0) eingabe -= 1;
            }
        } else if (c == 13) {
            playerok();
        } else {
            addtyped(c);
        }
    }

    sdrawimage(ddcreateplayer, x, y);
    if (validplayer()) {
        const String cursor = (fade == in && frame % 12 < 6) ? u"_" : u"";
        textout(player[aktplayer] + cursor, x - 140, y - 10, 1, 1);
    }

    if (butt3(x - 82, y + 173, 3, 2, mentext(5, 4)) == 3 || esc == 1) {
        if (validplayer()) player[aktplayer] = u"";
        if (first == 1) {
            aktplayer = -1;
            oldplayer = -1;
            first = 0;
            ingamedir = 2;
        } else {
            aktplayer = oldplayer;
            savesettings(0);
            backtomanager();
        }
        esc = 0;
    }
    if (butt3(x + 82, y + 173, 3, 2, mentext(5, 3)) == 3) playerok();
    return 0;
}

int delplayer()
{
    const int x = hwidth, y = hheight;
    sdrawimage(ddpopupsmall, x, y);
    textout(mentext(6, 1), x, y - 119, 3, 4);
    textout(mentext(6, 2), x, y - 52, 3, 7);
    textout(mentext(6, 3), x, y - 12, 3, 7);
    if (validplayer()) textout(player[aktplayer], x, y + 34, 3, 2);

    if (butt3(x - 82, y + 173, 3, 2, mentext(6, 5)) == 3 || esc == 1) {
        backtomanager();
        esc = 0;
    }
    if (butt3(x + 82, y + 173, 4, 2, mentext(6, 4)) == 3 && validplayer()) {
        deleteplayer(aktplayer);
        saveplayer(aktplayer);
        aktplayer = firstnamedslot();
        if (aktplayer == -1) ingamedir = 2;
        else backtomanager();
        savesettings(0);
    }
    return 0;
}
