// Picking, the exchange, the line search and the group selection.
//
// The items keep their positions during an exchange; only drawing offsets
// move, and a standing exchange ends by exchanging the two kinds. The line
// search works on a copy of the item table in which, at the moment of the
// decision, the two partners' kinds are already exchanged, so it sees the
// board as it would be. Every item that is the middle of three equal items
// in a column or a row marks itself and its two neighbours, which marks
// runs of any length whole.
#include "match3/swaps.h"

#include <utility>

#include "frame/drawings.h"
#include "frame/easysound.h"
#include "frame/programmstuff.h"
#include "match3/boarddraw.h"
#include "match3/game.h"
#include "match3/hints.h"
#include "match3/match3mix-leftright.h"
#include "match3/playstat.h"
#include "match3/pu.h"

int abwahl = 0;
int gt3swaplx1 = 0, gt3swaply1 = 0, gt3swaplx2 = 0, gt3swaply2 = 0;

bool pickablekind(int k)
{
    return (k >= 1 && k <= 5) || (k >= 8 && k <= 12);
}

bool matchkind(int k)
{
    return k > 0 && k < floormarker && k != bug && k != stonekind && k != 18;
}

int pointeroveritem(int i)
{
    return ImagesCollide(ddcellmask, itemx[i] + m3ox, itemy[i], 0, ddcoll, mx, my, 0);
}

static void glowunder(int i)
{
    if (itemcell[i] >= 1 && itemcell[i] <= maxcells) cellglow[itemcell[i]] = 9;
}

// Puts item i at the end of the selection with its mark and its highlight.
// The selection has 200 places; an item beyond them is left out.
static void appendselection(int i)
{
    if (fummcount >= 200) return;
    fummcount += 1;
    fummpipe[fummcount] = i;
    if (itemcell[i] >= 1 && itemcell[i] <= maxcells) cellfumm[itemcell[i]] = 1;
    itembef[i] = 1;
}

// A bomb is selected alone, in the third place (the first two stay empty).
static void selectbomb(int i)
{
    fummcount = 3;
    fummpipe[3] = i;
    if (itemcell[i] >= 1 && itemcell[i] <= maxcells) cellfumm[itemcell[i]] = 1;
    itembef[i] = 1;
}

int make_swaps()
{
    abwahl = 0;
    if (!(winrun == 0 && purunning == 0 && ingame == 0 && gt3swap == 0)) return 0;
    for (int i = 1; i <= lastitemslot(); ++i) {
        if (!pickablekind(itema[i])) continue;
        if (!pointeroveritem(i) || gamerun <= 150) continue;
        glowunder(i);
        if (leftdown != 1) continue;
        nixdo = 0;
        if (itema[i] == bombkind) {
            selectbomb(i);
            abwahl = 1;
            gt3partner1 = 0;
            gt3partner1fumm = 0;
            continue;
        }
        if (gt3partner1 == 0) {
            gt3partner1 = i;
            gt3partner1fumm = 0;
            continue;
        }
        int p1 = gt3partner1;
        int n = 0;
        if (itemx[i] == itemx[p1] + cellsize && itemy[i] == itemy[p1])
            n = 1;
        else if (itemx[i] == itemx[p1] - cellsize && itemy[i] == itemy[p1])
            n = 2;
        else if (itemy[i] == itemy[p1] + cellsize && itemx[i] == itemx[p1])
            n = 3;
        else if (itemy[i] == itemy[p1] - cellsize && itemx[i] == itemx[p1])
            n = 4;
        if (n == 0) {
            // A fresh press elsewhere (or on the picked item) unpicks; if the
            // button stays down, the next frame picks the item under it.
            if (leftdowncount == 1) {
                gt3partner1 = 0;
                gt3partner1fumm = 0;
            }
            continue;
        }
        gt3partner2 = i;
        gt3partner2fumm = 0;
        gt3swap = 6;
        gt3swapdir = 1;
        PlayS(soundturnup, itemx[p1]);
        gt3swaplx1 = gt3swaply1 = gt3swaplx2 = gt3swaply2 = 0;
        if (n == 1) {
            gt3swaplx1 = 6;
            gt3swaplx2 = -6;
        } else if (n == 2) {
            gt3swaplx1 = -6;
            gt3swaplx2 = 6;
        } else if (n == 3) {
            gt3swaply1 = 6;
            gt3swaply2 = -6;
        } else {
            gt3swaply1 = -6;
            gt3swaply2 = 6;
        }
    }
    return 0;
}

static int awayby6(int v)
{
    return v > 0 ? v + 6 : (v < 0 ? v - 6 : 0);
}

static int towards0by6(int v)
{
    return v > 0 ? v - 6 : (v < 0 ? v + 6 : 0);
}

int gt3swappen()
{
    if (gt3swap <= 0) return 0;
    if (gt3swapdir == 1) {
        // At the turning point the exchange waits for the line search to
        // decide it, which a popup over the board puts off.
        if (gt3swap >= 48) return 0;
        gt3swap += 6;
        gt3swaplx1 = awayby6(gt3swaplx1);
        gt3swaply1 = awayby6(gt3swaply1);
        gt3swaplx2 = awayby6(gt3swaplx2);
        gt3swaply2 = awayby6(gt3swaply2);
    } else if (gt3swapdir == 2) {
        gt3swap += 6;
        gt3swaplx1 = towards0by6(gt3swaplx1);
        gt3swaply1 = towards0by6(gt3swaply1);
        gt3swaplx2 = towards0by6(gt3swaplx2);
        gt3swaply2 = towards0by6(gt3swaply2);
        if (gt3swap >= 96) {
            gt3swap = 0;
            gt3swapdir = 0;
            gt3partner1 = 0;
            gt3partner2 = 0;
        }
    }
    return 0;
}

int gt3checkmove(int how)
{
    (void)how;
    static int ka[201], kx[201], ky[201], kf[201], mark[201];
    int last = lastitemslot();
    for (int i = 1; i <= last; ++i) {
        ka[i] = itema[i];
        kx[i] = itemx[i];
        ky[i] = itemy[i];
        kf[i] = itemf[i];
        mark[i] = 0;
    }
    int p1 = gt3partner1, p2 = gt3partner2;
    bool partners = p1 >= 1 && p1 <= last && p2 >= 1 && p2 <= last;
    if (gt3swap == 48 && partners) std::swap(ka[p1], ka[p2]);

    // The resting item of kind k at (x, y), 0 when there is none.
    auto restingat = [&](int x, int y, int k) {
        for (int j = 1; j <= last; ++j)
            if (ka[j] == k && kf[j] == 0 && kx[j] == x && ky[j] == y) return j;
        return 0;
    };
    bool any = false;
    for (int pass = 0; pass < 2; ++pass)
        for (int i = 1; i <= last; ++i) {
            if (!matchkind(ka[i]) || kf[i] != 0) continue;
            int dx = pass == 0 ? 0 : cellsize, dy = pass == 0 ? cellsize : 0;
            int a = restingat(kx[i] + dx, ky[i] + dy, ka[i]);
            if (a == 0) continue;
            int b = restingat(kx[i] - dx, ky[i] - dy, ka[i]);
            if (b == 0) continue;
            mark[i] = mark[a] = mark[b] = 1;
            any = true;
        }

    if (any) {
        fummcount = 0;
        for (int i = 1; i <= last; ++i)
            if (mark[i]) appendselection(i);
        abwahl = 1;
        if (gt3swap == 48) {
            gt3swap = 0;
            gt3swapdir = 0;
            gt3swaplx1 = gt3swaply1 = gt3swaplx2 = gt3swaply2 = 0;
            if (partners) std::swap(itema[p1], itema[p2]);
            gt3partner1 = 0;
            gt3partner2 = 0;
        }
        return -1;
    }
    if (gt3swap == 48) {
        gt3swapdir = 2;
        int sx = (p1 >= 0 && p1 <= maxitems) ? itemx[p1] : 0;
        PlayS(soundpuno, sx);
        PlayS(soundturndown, sx);
    }
    return 0;
}

// Draws one partner zoomed by its step and again with a pulsing glow.
static void drawpartner(int slot, int& zoom, int ox, int oy, float alpha)
{
    if (slot < 1 || slot > maxitems) return;
    int k = itema[slot];
    if (!(k < 100)) return;
    if (gt3swapdir < 2) {
        if (zoom < 10) zoom += 1;
    } else if (zoom > 0) {
        zoom -= 1;
    }
    // Only kinds with a picture are drawn.
    if (k < 1 || k >= 30) return;
    float s = 1.0f + zoom * 0.02f;
    SetScale(s, s);
    float x = static_cast<float>(itemx[slot] + ox + m3ox + taskx);
    float y = static_cast<float>(itemy[slot] + oy);
    // An item picked while it still comes in is seen only inside the board,
    // as the item drawing shows it.
    const bool cut = cutcomingin(columntop(itemx[slot]), itemy[slot]);
    SetAlpha(alpha);
    sdrawimage(dditem[k], x, y);
    SetBlend(LIGHTBLEND);
    SetAlpha(alpha * (0.4f + 0.2f * Sin(frame * 10.0f)));
    sdrawimage(dditem[k], x, y);
    SetBlend(ALPHABLEND);
    SetAlpha(alpha);
    if (cut) uncut();
}

int drawgt3partner()
{
    float alpha = GetAlpha();
    drawpartner(gt3partner1, gt3partner1fumm, gt3swaplx1, gt3swaply1, alpha);
    drawpartner(gt3partner2, gt3partner2fumm, gt3swaplx2, gt3swaply2, alpha);
    SetScale(1, 1);
    return 0;
}

bool fourneighbours(int a, int b)
{
    return (itemy[a] == itemy[b] && (itemx[a] - itemx[b] == cellsize || itemx[b] - itemx[a] == cellsize)) ||
           (itemx[a] == itemx[b] && (itemy[a] - itemy[b] == cellsize || itemy[b] - itemy[a] == cellsize));
}

int make_groups()
{
    if (gt3partner1 > 0) {
        gt3partner1 = 0;
        gt3partner2 = 0;
    }
    abwahl = 0;
    if (!(winrun == 0 && purunning == 0 && ingame == 0 && gt3swap == 0 && gamerun > 150)) return 0;
    int last = lastitemslot();
    for (int i = 1; i <= last; ++i) {
        if (!pickablekind(itema[i]) || !pointeroveritem(i)) continue;
        glowunder(i);
        if (!(rightdown == 1 && rightdowncount == 1)) continue;
        nixdo = 0;
        if (itema[i] == bombkind) {
            selectbomb(i);
        } else {
            appendselection(i);
            // Seven growth passes; an item marked during a pass is visited
            // later in the same pass when its slot is higher.
            for (int pass = 1; pass <= 7; ++pass)
                for (int ki = 1; ki <= last; ++ki) {
                    if (itembef[ki] <= 0 || itema[ki] <= 0) continue;
                    for (int kj = 1; kj <= last; ++kj)
                        if (itema[kj] > 0 && itema[kj] == itema[ki] && itembef[kj] == 0 && fourneighbours(ki, kj))
                            appendselection(kj);
                }
        }
        if (fummcount < 3) {
            for (int h = 1; h <= 200; ++h) {
                int s = fummpipe[h];
                if (s < 1 || s > maxitems) continue;
                itembef[s] = 0;
                if (itemcell[s] >= 1 && itemcell[s] <= maxcells) cellfumm[itemcell[s]] = 0;
                fummpipe[h] = 0;
            }
            fummcount = 0;
            abwahl = 0;
        } else {
            abwahl = 1;
        }
    }
    return 0;
}
