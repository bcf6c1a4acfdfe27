// The level previews of the stage popup. A preview is the board as its file
// lays it out, at half size: tiles and borders composed once into one
// picture per board, then every frame the live border pieces, the animals at
// their order spots, moss, glowing power-up tokens, stones and random items
// of the kinds the board's customers order. It is built afresh each time a
// hover begins, so its items differ from one hover to the next.
//
// The previews keep their own cell tables (map_cella ... in the board's
// header) apart from the live board's. Unlike the game board, order spots
// count as neighbours when the borders are worked out, so a cell beside an
// animal shows no border on that side.
#include "match3/previews.h"

#include <string>

#include "farm/animal.h"
#include "frame/background.h"
#include "frame/bugreport.h"
#include "frame/drawings.h"
#include "frame/programmstuff.h"
#include "match3/boarddraw.h"
#include "match3/boardfiles.h"
#include "match3/match3mix-leftright.h"
#include "match3/playstat.h"

TImage ddmaplevel[5];
int map_boardok[5];

namespace {
// The shift of board pixels into the preview picture before halving.
const int mapkx = -50;
const int mapky = -100;

bool inpreview(int t) { return t >= 1 && t <= 3; }

void clearboard(int t)
{
    for (int i = 1; i <= maxcells; ++i) {
        map_cella[t][i] = 0;
        map_itema[t][i] = 0;
        map_cellbord[t][i] = 0;
    }
    ddmaplevel[t] = nullptr;
    map_boardok[t] = 0;
}

int mapslotat(int t, int x, int y, int self)
{
    for (int j = 1; j <= maxcells; ++j)
        if (j != self && map_cella[t][j] > 0 && map_cellx[t][j] == x && map_celly[t][j] == y) return 1;
    return 0;
}
}  // namespace

int mappreviewx(int w)
{
    if (w == 1280) return 377;
    if (w == 1024) return 249;
    return 420;
}

int mapitemauswahl(int orderitems)
{
    (void)orderitems;
    mapfood[4] = 1;   // kind 4 may appear on every board, so the draw always ends
    int r;
    do {
        r = Rand(1, 20);
    } while (mapfood[r] == 0);
    if (r <= 5 && Rand(1, 15) == 1) r = 8;
    return r;
}

void predrawlevel_map(int t)
{
    if (!inpreview(t)) return;
    ddmaplevel[t] = CreateImage(maplevelpicw, maplevelpich);
    MidHandleImage(ddmaplevel[t]);
    TPixmap target = LockImage(ddmaplevel[t], 0, 1, 1);
    TPixmap pieces[31];
    for (int n = 1; n <= 24; ++n)
        if (ddmapcellborder[n]) pieces[n] = LockImage(ddmapcellborder[n], 0, 1, 0);
    TPixmap tile;
    if (ddmapcell) tile = LockImage(ddmapcell, 0, 1, 0);
    // Paste clips every piece to the picture: the tiles of the top row
    // reach two pixels above it.
    if (target.pixels) {
        for (int i = 1; i <= maxcells; ++i) {
            const int a = map_cella[t][i];
            int dx = 0, dy = 0;
            if (a < 1 || a > 99 || !pastedborder(map_cellbord[t][i], dx, dy)) continue;
            if (!pieces[map_cellbord[t][i]].pixels) continue;
            Paste(target, pieces[map_cellbord[t][i]], (map_cellx[t][i] + mapkx + dx) / 2,
                  (map_celly[t][i] + mapky + dy) / 2);
        }
        if (tile.pixels)
            for (int i = 1; i <= maxcells; ++i) {
                const int a = map_cella[t][i];
                if (a >= 1 && a <= 99) Paste(target, tile, (map_cellx[t][i] - 50) / 2, (map_celly[t][i] - 100) / 2);
            }
    }
    for (int n = 1; n <= 24; ++n)
        if (ddmapcellborder[n]) UnlockImage(ddmapcellborder[n], 0);
    if (ddmapcell) UnlockImage(ddmapcell, 0);
    UnlockImage(ddmaplevel[t], 0);
    SetScale(1.0f, 1.0f);
}

void load_for_map_levelmatch3(int l)
{
    where = "load_for_map_levelmatch3(" + std::to_string(l) + ")";
    for (int t = 1; t <= 3; ++t) clearboard(t);
    if (l < 1 || l > maxlevels) {
        protokoll("preview", "no level " + std::to_string(l));
        return;
    }
    int boards = leveltaskcount[l];
    if (boards > 3) boards = 3;
    for (int t = 1; t <= boards; ++t) {
        // A board that cannot be read shows nothing rather than the board
        // read before it.
        if (!readboardgrid(l, t)) {
            protokoll("preview not built", "level " + std::to_string(l) + " board " + std::to_string(t));
            continue;
        }
        for (int r = 1; r <= 15; ++r)
            for (int c = 1; c <= 20; ++c) {
                const int code = hla[(r - 1) * 20 + c];
                if (code <= 0 || c * cellsize <= 50 || r * cellsize <= 50) continue;
                // An animal outside the animal tables is no spot.
                if (code > 100 && !isspot(code)) continue;
                instmapcell(t, c * cellsize, r * cellsize, code, code == 4, code == 3, code == 5);
            }
        for (int i = 1; i <= maxcells; ++i) {
            const int a = map_cella[t][i];
            if (a < 1 || a > 99) continue;
            const int x = map_cellx[t][i], y = map_celly[t][i], d = cellsize;
            map_cellbord[t][i] =
                bordershape(mapslotat(t, x, y - d, i), mapslotat(t, x, y + d, i), mapslotat(t, x - d, y, i),
                            mapslotat(t, x + d, y, i), mapslotat(t, x - d, y - d, i), mapslotat(t, x + d, y - d, i),
                            mapslotat(t, x - d, y + d, i), mapslotat(t, x + d, y + d, i));
        }
        predrawlevel_map(t);

        for (int f = 1; f <= 20; ++f) mapfood[f] = 0;
        for (int n = 1; n <= 20; ++n) {
            const int kind = preview_order_animaltype[l][t][n];
            if (kind < 1 || kind > 30) continue;
            for (int k = 1; k <= 4; ++k) {
                const int wanted = animalfood[kind][k];
                if (wanted >= 1 && wanted <= 20) mapfood[wanted] = 1;
            }
        }
        mapfood[4] = 1;

        for (int i = 1; i <= maxcells; ++i) {
            const int a = map_cella[t][i];
            if (a <= 0) continue;
            if (a < 100) map_itema[t][i] = mapitemauswahl(0);
            if (map_cellbug[t][i] == 1) map_itema[t][i] = Rand(13, 16);
        }
        // A stone holds up its column: the cells below it start empty.
        for (int i = 1; i <= maxcells; ++i) {
            if (map_cella[t][i] <= 0 || map_cellstone[t][i] != 1) continue;
            map_itema[t][i] = stonekind;
            for (int j = 1; j <= maxcells; ++j)
                if (map_cella[t][j] > 0 && map_cella[t][j] < 100 && map_cellx[t][j] == map_cellx[t][i] &&
                    map_celly[t][j] > map_celly[t][i])
                    map_itema[t][j] = 0;
        }
        map_boardok[t] = 1;
    }
}

void draw_map_match3(int t)
{
    SetBlend(ALPHABLEND);
    if (!inpreview(t) || map_boardok[t] == 0) return;
    const float px = static_cast<float>(mappreviewx(width));
    const float py = static_cast<float>(mappreviewy);
    auto sx = [&](int i) { return map_cellx[t][i] / 2 + px; };
    auto sy = [&](int i) { return map_celly[t][i] / 2 + py; };

    for (int i = 1; i <= maxcells; ++i) {
        const int shape = map_cellbord[t][i];
        if (map_cella[t][i] > 0 && liveborder(shape)) sdrawimage(ddmapcellborder[shape], sx(i) - 21, sy(i) - 21);
    }
    SetScale(1.0f, 1.0f);
    sdrawimage(ddmaplevel[t], px + 253, py + 193);

    for (int i = 1; i <= maxcells; ++i) {
        const int a = map_cella[t][i];
        if (a > 100) {
            const int kind = spotkind(a);
            if (kind > 0) {
                // Animals face left; those left of the centre turn round.
                if (sx(i) < hwidth) SetScale(-0.4f, 0.4f);
                else SetScale(0.4f, 0.4f);
                sdrawimage(ddanimal[kind][1][1], sx(i), sy(i) + 9);
            }
        }
        SetScale(1.0f, 1.0f);
        if (a >= 1 && a <= 99 && map_cellmoss[t][i] == 1) sdrawimage(ddmapmoss, sx(i), sy(i));
    }

    SetScale(0.1f, 0.1f);
    SetRotation(static_cast<float>(frame * 2));
    for (int i = 1; i <= maxcells; ++i)
        if (map_itema[t][i] >= 13 && map_itema[t][i] <= 16) sdrawimage(ddsunglow, sx(i), sy(i));
    SetRotation(0.0f);

    SetScale(0.5f, 0.5f);
    for (int i = 1; i <= maxcells; ++i) {
        const int k = map_itema[t][i];
        if (k > 0 && k < 30) sdrawimage(dditem[k], sx(i), sy(i));
    }
    SetBlend(ALPHABLEND);
    SetScale(1.0f, 1.0f);
}
