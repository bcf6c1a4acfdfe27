// Drawing the board. The static part (tiles and sixteen of the twenty-four
// border shapes) is composed once per board into ddlevel by copying pixel
// rows, so a frame draws one picture instead of up to 200 tiles and pieces;
// the eight other border shapes lie under the tiles' neighbours and are drawn
// live under ddlevel. Every paste is clipped to ddlevel by the pixel layer.
// New items enter above the board, over open sky on the boards that begin
// lower; they are cut at the top edge of their column's highest cell, so
// they are seen only once inside the board, and fade in as they come.
#include "match3/boarddraw.h"

#include "frame/background.h"
#include "frame/drawings.h"
#include "frame/programmstuff.h"
#include "match3/game.h"
#include "match3/match3mix-leftright.h"
#include "match3/playstat.h"
#include "text/fonter.h"
#include "text/texter.h"

TImage ddlevel;

static const int gridcolumns = 20;   // columns of the board grid

bool pastedborder(int shape, int& dx, int& dy)
{
    static const int table[][3] = {{1, 0, -18},  {2, 0, 46},   {3, -18, 0},  {4, 46, 0},   {5, -18, -18}, {6, 0, -18},
                                   {7, 0, 0},    {8, -18, 0},  {9, 46, 0},   {10, -18, 0}, {13, 46, -1},  {14, -18, -1},
                                   {17, -18, -2}, {18, 0, -2}, {19, 0, -18}, {20, -18, -18}};
    for (const auto& row : table)
        if (row[0] == shape) {
            dx = row[1];
            dy = row[2];
            return true;
        }
    return false;
}

bool liveborder(int shape)
{
    switch (shape) {
    case 11: case 12: case 15: case 16: case 21: case 22: case 23: case 24:
        return true;
    default:
        return false;
    }
}

int levelpicturex(int w)
{
    if (w == 1366) return w / 2 - 172 + m3ox_for_width(w);
    if (w == 1280) return w / 2 - 128 + m3ox_for_width(w);
    if (w == 1024) return w / 2 + m3ox_for_width(w);
    return 0;
}

void predrawlevel()
{
    ddlevel = CreateImage(levelpicw, levelpich);
    TPixmap target = LockImage(ddlevel, 0, 1, 1);
    TPixmap pieces[31];
    for (int n = 1; n <= 24; ++n)
        if (ddcellborder[n]) pieces[n] = LockImage(ddcellborder[n], 0, 1, 0);
    TPixmap tile;
    if (ddcell) tile = LockImage(ddcell, 0, 1, 0);
    if (target.pixels) {
        for (int i = 1; i <= maxcells; ++i) {
            int dx = 0, dy = 0;
            if (cella[i] < 1 || cella[i] > 99 || !pastedborder(cellbord[i], dx, dy)) continue;
            if (!pieces[cellbord[i]].pixels) continue;
            Paste(target, pieces[cellbord[i]], cellx[i] + levelkx + dx, celly[i] + levelky + dy);
        }
        if (tile.pixels)
            for (int i = 1; i <= maxcells; ++i)
                if (cella[i] > 0) Paste(target, tile, cellx[i] + levelkx, celly[i] + levelky);
    }
    for (int n = 1; n <= 24; ++n)
        if (ddcellborder[n]) UnlockImage(ddcellborder[n], 0);
    if (ddcell) UnlockImage(ddcell, 0);
    UnlockImage(ddlevel, 0);
}

void drawcells()
{
    float al = GetAlpha();
    mosscount = 0;
    for (int i = 1; i <= maxcells; ++i)
        if (cella[i] > 0 && liveborder(cellbord[i]) && ddcellborder[cellbord[i]])
            DrawImage(ddcellborder[cellbord[i]], cellx[i] - 42 + m3ox + taskx, celly[i] - 42, 0);
    int lx = levelpicturex(width);
    // Before the first board of a run is built there is no picture yet (the
    // level's first frames, until the board slides in): nothing to draw, and
    // nothing amiss to report.
    if (lx != 0 && ddlevel) DrawImage(ddlevel, lx + taskx, hheight, 0);
    SetBlend(ALPHABLEND);
    for (int i = 1; i <= maxcells; ++i) {
        if (cella[i] <= 0 || cellmoss[i] != 1) continue;
        sdrawimage(ddmoss, cellx[i] + m3ox + taskx, celly[i]);
        if (cellx[i] == wholeglow) cellglow[i] = 18;
        mosscount += 1;
    }
    SetBlend(ALPHABLEND);
    for (int i = 1; i <= maxcells; ++i) {
        if (cella[i] <= 0) continue;
        if (cellglow[i] > 0) {
            cellglow[i] -= 1;
            SetBlend(LIGHTBLEND);
            SetAlpha(al * Sin(cellglow[i] * 10.0f));
            sdrawimage(ddcellglow, cellx[i] + m3ox + taskx - 1, celly[i]);
            SetAlpha(al);
            SetBlend(ALPHABLEND);
        }
        if (cellfumm[i] > 0) {
            if (cellfumm[i] < 5) cellfumm[i] += 1;
            SetAlpha(al * cellfumm[i] * 0.2f);
            sdrawimage(ddcellglow, cellx[i] + m3ox + taskx - 1, celly[i]);
            SetAlpha(al);
        }
    }
}

int columntop(int x)
{
    int top = 0;
    for (int c = 1; c <= maxcells; ++c)
        if (cella[c] > 0 && cellx[c] == x && (top == 0 || celly[c] < top)) top = celly[c];
    return top;
}

bool cutcomingin(int top, int y)
{
    if (top == 0 || y >= top) return false;
    const int edge = top - cellsize / 2;
    SetViewport(0, edge, width, height - edge);
    return true;
}

void uncut()
{
    SetViewport(0, 0, width, height);
}

void drawitems()
{
    // Where each column's highest cell lies: new items come in above it.
    int tops[gridcolumns + 1] = {};
    for (int c = 1; c <= gridcolumns; ++c) tops[c] = columntop(c * cellsize + celloffsetx);
    for (int i = 1; i <= maxitems; ++i) {
        int k = itema[i];
        if (k < 1 || k > 998 || i == gt3partner1 || i == gt3partner2) continue;
        int rx = m3ox, ry = 0;
        if (itemrumble[i] > 0) {
            itemrumble[i] -= 1;
            int r = itemrumble[i];
            rx = m3ox + Rand(static_cast<int>(-0.2f * r), static_cast<int>(0.2f * r));
            ry = Rand(static_cast<int>(-0.2f * r), static_cast<int>(0.2f * r));
        }
        if (itemfalldynamic[i] > 0) itemfalldynamic[i] -= 1;
        int hy = itemfalldynamic[i];
        float x = itemx[i] + rx + taskx, y = itemy[i] + hy + ry;
        // A new item shows only once it is inside the board: until it has
        // come down to its column's highest cell it is cut at that cell's
        // top edge (the pixel it is drawn higher while falling counted).
        // Items on the cells are drawn whole, their shake and wobble too.
        const int ix = itemx[i] - celloffsetx, c = ix / cellsize;
        const int top = ix % cellsize == 0 && c >= 1 && c <= gridcolumns ? tops[c] : columntop(itemx[i]);
        const bool cut = cutcomingin(top, itemy[i] + hy);
        if (k >= 13 && k <= 16) {
            SetScale(0.3f, 0.3f);
            SetRotation(gamerun * 2.0f);
            sdrawimage(ddsunglow, x, y);
            SetRotation(0);
            SetScale(1, 1);
        }
        if (k == bombkind) {
            SetScale(0.3f, 0.3f);
            SetRotation(gamerun * 2.0f);
            sdrawimage(ddsunglow, x, y);
            SetRotation(0);
            SetScale(1 + 0.02f * Sin(frame * 10.0f + i * 80.0f), 1 + 0.02f * Cos(frame * 10.0f + i * 80.0f));
        }
        if (itemtipp[i] > 0) {
            itemtipp[i] += 1;
            if (itemtipp[i] >= 72) itemtipp[i] = 0;
        }
        if (itemalter[i] < 20) itemalter[i] += 1;
        SetAlpha(itemalter[i] * 0.05f * globalph);
        SetRotation(itemtipp[i] > 0 ? 10.0f * Sin(itemtipp[i] * 10.0f) : 0.0f);
        // Kinds without a picture (17, 18 and any other) draw nothing.
        if (k < 30) sdrawimage(dditem[k], x, y);
        if (cut) uncut();
        SetAlpha(globalph);
        SetRotation(0);
        SetScale(1, 1);
    }
    SetAlpha(globalph);
    static const int ax[5] = {0, 24, -24, 0, 0};
    static const int ay[5] = {0, 0, 0, 24, -24};
    for (int i = 1; i <= maxcells; ++i) {
        if (cella[i] <= 0 || cellri[i] < 1 || cellri[i] > 4) continue;
        sdrawimage(ddcellarrow[cellri[i]], cellx[i] + m3ox + taskx + ax[cellri[i]], celly[i] + ay[cellri[i]]);
    }
    SetAlpha(globalph);
}

void show_game_help_first_level()
{
    float a = 1.0f;
    int p = aktplayer;
    if (validplayer()) {
        if (playerpoints[p] <= 0) {
            if (firstlevelhelp < 16) firstlevelhelp += 1;
            a = firstlevelhelp * 0.0625f;
        }
        if (playerpoints[p] > 50) {
            if (firstlevelhelp > 0) firstlevelhelp -= 1;
            a = firstlevelhelp * 0.0625f;
        }
    }
    SetAlpha(a);
    sdrawimage(ddtrophypopup, hwidth, 130);
    textout(helptext(15, 1), hwidth, 107, 3, 7);
    textout(helptext(15, 2), hwidth, 124, 3, 7);
    SetAlpha(globalph);
}
