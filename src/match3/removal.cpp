// Removal, moss, stones and bombs. Everything happens within the frame of the
// removal; what lasts is the changed cells, the new items above the board,
// the shake values, the particles and the statistics. Removed items are
// replaced one for one in their own columns: a new item starts at board
// y -20 and gravity brings it down. A bomb's blast spares items still
// entering above the board, other bombs, tokens and floor markers; one blast
// never sets off another bomb.
#include "match3/removal.h"

#include <cmath>

#include "farm/effects.h"
#include "frame/easysound.h"
#include "frame/programmstuff.h"
#include "match3/game.h"
#include "match3/match3mix-leftright.h"
#include "match3/orders.h"
#include "match3/playstat.h"
#include "match3/scoring.h"
#include "match3/swaps.h"

static bool validslot(int i) { return i >= 1 && i <= maxitems; }
static bool validcell(int c) { return c >= 1 && c <= maxcells; }
static bool stoneitem(int k) { return k == stonekind || k == 18; }

static void countstat(int* stat)
{
    if (validplayer()) stat[aktplayer] += 1;
}

// Item i leaves the board: a new item enters above its column, its flash
// shows where it was.
static void replaceitem(int i)
{
    int k = itema[i];
    institem(itemx[i], celloffsety, itemauswahl(0), 0);
    insteff(static_cast<float>(itemx[i] + m3ox), static_cast<float>(itemy[i]), 10000 + k, 0, 0);
    countstat(anzitems);
    if (validcell(itemcell[i])) cellitem[itemcell[i]] = 0;
    itemcell[i] = 0;
    itema[i] = 0;
}

static void clearmoss(int c, int x, int y)
{
    int sx = x + m3ox;
    mosssoundx = sx;
    countstat(anzmoss);
    insteff(static_cast<float>(sx), static_cast<float>(y), 304, 0, 0);
    for (int k = 1; k <= 20; ++k) {
        int r1 = Rand(1, 7);
        int r2 = Rand(1, 7);
        insteff(static_cast<float>(sx), static_cast<float>(y), 1004, r1 * Cos(36.0f * k), r2 * Sin(36.0f * k));
    }
    cellmoss[c] = 0;
    countstat(playertilessmashed);
    incpoints(3, sx, y, 4, 0);
}

int mosscheck(int i)
{
    if (!validslot(i)) return 0;
    int c = itemcell[i];
    if (validcell(c) && cellmoss[c] == 1) clearmoss(c, itemx[i], itemy[i]);
    return 0;
}

int mosscheckpu2(int c)
{
    if (validcell(c) && cellmoss[c] == 1) clearmoss(c, cellx[c], celly[c]);
    return 0;
}

int stonecheck(int j)
{
    if (!validslot(j)) return 0;
    int c = itemcell[j];
    if (!validcell(c) || cellstone[c] != 1) return 0;
    int sx = itemx[j] + m3ox;
    float fx = static_cast<float>(sx), fy = static_cast<float>(itemy[j]);
    stonesoundx = sx;
    cellstone[c] = 0;
    insteff(fx, fy, 307, 0, 0);
    for (int k = 1; k <= 30; ++k) {
        int r1 = Rand(1, 7);
        int r2 = Rand(1, 7);
        insteff(fx, fy, 1007, r1 * Cos(36.0f * k), r2 * Sin(36.0f * k));
    }
    // One new item for the stone's own cell and one for each cell below it
    // that construction emptied. A count larger than the free item slots
    // (a damaged saved board) stops when the table is full.
    for (int n = 1; n <= itemnew[j]; ++n)
        if (institem(itemx[j], celloffsety, itemauswahl(0), 0) > institemslots) break;
    insteff(fx, fy, 10000 + itema[j], 0, 0);
    incpoints(10, sx, itemy[j], 7, 0);
    PlayS(soundcoin, sx);
    cellitem[c] = 0;
    itemcell[j] = 0;
    itema[j] = 0;
    countstat(anzitems);
    return 0;
}

int bombcheck(int i, int ausloeser)
{
    (void)ausloeser;
    if (!validslot(i) || itema[i] != bombkind) return 0;
    int sx = itemx[i] + m3ox;
    float fx = static_cast<float>(sx), fy = static_cast<float>(itemy[i]);
    incpoints(10, sx, itemy[i], 9, 0);
    geholfen = 0;
    itembombspreng[i] = 1;
    PlayS(soundbomb, sx);
    PlayS(soundcoin, sx);
    insteff(fx, fy, 2000, 0, 0);
    for (int n = 1; n <= 30; ++n) insteff(fx, fy, 109, static_cast<float>(Rand(-7, 7)), static_cast<float>(Rand(-7, 7)));

    // The kinds the blast destroyed, each with the place of its last item.
    int noted[20] = {0}, notedx[20] = {0}, notedy[20] = {0};
    int last = lastitemslot();
    for (int j = 1; j <= last; ++j) {
        int k = itema[j];
        if (j == i || itembombspreng[j] != 0 || k <= 0 || itembef[j] != 0) continue;
        if (itemx[j] <= 30 || itemy[j] <= 60) continue;
        if ((k >= 13 && k <= 16) || k == floormarker || k == bombkind) continue;
        double dx = itemx[j] - itemx[i], dy = itemy[j] - itemy[i];
        int d = static_cast<int>(std::sqrt(dx * dx + dy * dy));
        if (!stoneitem(k)) {
            int r = static_cast<int>(30 - d * 0.05);
            itemrumble[j] = r < 0 ? 0 : (r > 30 ? 30 : r);
        }
        if (d >= 110) continue;
        if (k >= 1 && k <= 19) {
            noted[k] = 1;
            notedx[k] = itemx[j];
            notedy[k] = itemy[j];
        }
        mosscheck(j);
        if (stoneitem(k)) stonecheck(j);
        if (itema[j] > 0) replaceitem(j);
    }
    for (int k = 1; k <= 19; ++k)
        if (noted[k]) ordercheck(notedx[k], notedy[k], k);
    return 0;
}

static int selectedkind(int place)
{
    int s = fummpipe[place];
    return validslot(s) ? itema[s] : 0;
}

int remove_items()
{
    if (abwahl != 1) return 0;
    int last = lastitemslot();
    for (int i = 1; i <= last; ++i) {
        if (itema[i] <= 0 || itema[i] >= floormarker) continue;
        if (validcell(itemcell[i])) {
            cellri[itemcell[i]] = 0;
            cellfumm[itemcell[i]] = 0;
        }
        itembef[i] = 0;
    }
    int lastkind = 0, lastx = 0, lasty = 0;
    if (fummcount > 2) {
        // The removal's two sounds sound where the selection begins.
        int sx = hwidth;
        for (int p = 1; p <= 200; ++p)
            if (validslot(fummpipe[p])) {
                sx = itemx[fummpipe[p]] + m3ox;
                break;
            }
        PlayS(soundturnup, sx);
        PlayS(soundpuready, sx);
        if (fummcount == 5)
            trophycheck(13, 0);
        else if (fummcount == 6)
            trophycheck(12, 0);
        else if (fummcount == 7)
            trophycheck(11, 0);
        else if (fummcount == 8)
            trophycheck(10, 0);
        else if (fummcount >= 9)
            trophycheck(9, 0);

        bool forged = false;
        for (int p = 1; p <= 200; ++p) {
            int s = fummpipe[p];
            if (!validslot(s)) continue;
            for (int j = 1; j <= last; ++j)
                if (stoneitem(itema[j]) && fourneighbours(j, s)) stonecheck(j);
            mosscheck(s);
            bombcheck(s, 0);
            bool forgedhere = false;
            int k1 = selectedkind(1), k2 = selectedkind(2);
            if (itema[s] == 4 && (k1 == 4 || k1 == bombkind) && (k2 == 4 || k2 == bombkind) && fummcount >= 5 &&
                !forged) {
                itema[s] = bombkind;
                forged = forgedhere = true;
                float fx = static_cast<float>(itemx[s] + m3ox), fy = static_cast<float>(itemy[s]);
                PlayS(soundpucollect, itemx[s] + m3ox);
                for (int n = 1; n <= 50; ++n)
                    insteff(fx, fy, 109, static_cast<float>(Rand(-7, 7)), static_cast<float>(Rand(-7, 7)));
                insteff(fx, fy, 309, 0, 0);
            }
            lastkind = itema[s];
            lastx = itemx[s];
            lasty = itemy[s];
            if (itema[s] > 0 && !forgedhere) replaceitem(s);
        }
    }
    fummcount = 0;
    for (int p = 1; p <= 200; ++p) fummpipe[p] = 0;
    ordercheck(lastx, lasty, lastkind);
    abwahl = 0;
    return 0;
}
