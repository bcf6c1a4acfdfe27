// The board: its tables, its permanent pictures, the building of a board
// from its file, and the board's frame with its gravity.
//
// Building a board reads the grid (in the board reader's view) and makes the
// cells in reading order, records the order spots and opens their orders,
// decides which kinds may appear, puts an invisible floor marker below every
// column segment, fills every cell with an item, turns bug cells' items into
// power-up tokens, sets the stones (the cells below a stone start empty and
// fill when it breaks), restores a saved board when the player resumes (one
// that play could have written on this board; any other is refused and the
// board built afresh), and re-picks items until the opening holds no line of
// three. The slot order of a fresh board is its creation order, and the
// steps rely on it.
//
// Every frame the board lets items fall (a constant 12 px a frame, tested
// pixel by pixel against everything below, floor markers included), collects
// tokens that reach a floor marker, binds resting items to their cells, runs
// the rules in a fixed order and draws. There is no board-at-rest state: the
// rules run while items fall.
#include "match3/match3mix-leftright.h"

#include "farm/animal.h"
#include "farm/bonustasks.h"
#include "farm/effects.h"
#include "frame/background.h"
#include "frame/bugreport.h"
#include "frame/drawings.h"
#include "frame/easysound.h"
#include "frame/fader.h"
#include "frame/farmbuildings.h"
#include "frame/programmstuff.h"
#include "match3/boarddraw.h"
#include "match3/boardfiles.h"
#include "match3/game.h"
#include "match3/gamestuff.h"
#include "match3/hints.h"
#include "match3/orders.h"
#include "match3/playstat.h"
#include "match3/removal.h"
#include "match3/scoring.h"
#include "match3/swaps.h"

#include <algorithm>
#include <vector>

int m3ox = 0;

int boardbuilt = 0;
int cella[201];
int cellx[201];
int celly[201];
int cellmoss[201];
int cellbug[201];
int cellstone[201];
int cellbord[201];
int cellglow[201];
int cellfumm[201];
int cellri[201];
int cellitem[201];

int maxitem = institemslots;
int itema[201];
int itemx[201];
int itemy[201];
int itemf[201];
int itemfalldynamic[201];
int itemrumble[201];
int itembef[201];
int itemtipp[201];
int itemalter[201];
int itembombspreng[201];
int itemcell[201];
int itemnew[201];

int food[31];
int mapfood[21];

int map_cellx[5][201];
int map_celly[5][201];
int map_cella[5][201];
int map_cellbug[5][201];
int map_cellstone[5][201];
int map_cellmoss[5][201];
int map_cellbord[5][201];
int map_itema[5][201];

TImage ddcellborder[31];
TImage ddmapcellborder[31];
TImage ddcell;
TImage ddmapcell;
TImage ddmoss;
TImage ddmapmoss;
TImage ddcellmask;
TImage ddcellmark;
TImage ddcellglow;
TImage ddcoin;
TImage dditem[30];
TImage ddcellarrow[7];

int order_animaltype[21];
int order_animaltypemax = 0;
int omax = 0;
int maxorderplaces = 0;
int mosscount = 0;
int maxmoss = 0;
int bugcount = 0;
int geholfen = 0;
int firstlevelhelp = 0;

int fummcount = 0;
namespace {
int erstfumm = 0, fummcol = 0, letztfumm = 0;   // the group selection
}  // namespace
int fummpipe[201];
int gt3partner1 = 0, gt3partner2 = 0;
int gt3swap = 0, gt3swapdir = 0;
int gt3partner1fumm = 0, gt3partner2fumm = 0;
int swapping = 0;

int m3ox_for_width(int w)
{
    if (w == 1024) return -16;
    if (w == 1280) return 112;
    if (w == 1366) return 155;
    return 0;
}

void loadmatch3stuff()
{
    where = "loadmatch3stuff()";
    AutoMidHandle(0);
    for (int n = 1; n <= 24; ++n) ddcellborder[n] = LoadIm(datapath + "match3/border" + std::to_string(n) + ".png");
    for (int n = 1; n <= 24; ++n)
        ddmapcellborder[n] = LoadIm(datapath + "match3/mapborder" + std::to_string(n) + ".png");
    AutoMidHandle(1);
    // The help illustrations ddniner and ddhelptileexpl are the menu's
    // (loadmenustuff loads them earlier in start-up).
    ddcell = LoadIm(datapath + "match3/cell.png");
    ddmapcell = LoadIm(datapath + "match3/mapcell.png");
    ddmoss = LoadIm(datapath + "match3/dirt2.png");
    ddmapmoss = LoadIm(datapath + "match3/mapdirt2.png");
    ddcellmask = LoadIm(datapath + "match3/cellmask.png");
    ddcellmark = LoadIm(datapath + "match3/cellmark.png");
    ddcellglow = LoadIm(datapath + "match3/cellglow.png");
    ddcoin = LoadIm(datapath + "game/coin.png");
    for (int n = 1; n <= 16; ++n) dditem[n] = LoadIm(datapath + "match3/item-" + std::to_string(n) + ".png");
    for (int n = 1; n <= 4; ++n) ddcellarrow[n] = LoadIm(datapath + "match3/arrow" + std::to_string(n) + ".png");
}

namespace {
// One set of cell tables: the live board's, or a preview board's.
struct CellTables {
    int *a, *x, *y, *moss, *bug, *stone, *bord;
};

// Puts a cell into the lowest free slot 1..maxcells of the tables; a full
// table stores nothing and gives maxcells + 1.
int addcell(const CellTables& t, int x, int y, int a, int moss, int kaefer, int stone)
{
    for (int i = 1; i <= maxcells; ++i) {
        if (t.a[i] != 0) continue;
        t.a[i] = a;
        t.x[i] = x;
        t.y[i] = y;
        t.moss[i] = moss;
        t.bug[i] = kaefer;
        t.stone[i] = stone;
        t.bord[i] = 0;
        return i;
    }
    return maxcells + 1;
}
}  // namespace

int instcell(int x, int y, int a, int moss, int kaefer, int stone, int door)
{
    (void)door;   // door cells are plain cells
    const int i = addcell({cella, cellx, celly, cellmoss, cellbug, cellstone, cellbord}, x, y, a, moss, kaefer, stone);
    if (i <= maxcells) cellglow[i] = cellfumm[i] = cellri[i] = 0;
    return i;
}

int instmapcell(int t, int x, int y, int a, int moss, int kaefer, int stone)
{
    if (t < 0 || t > 4) return maxcells + 1;
    return addcell({map_cella[t], map_cellx[t], map_celly[t], map_cellmoss[t], map_cellbug[t], map_cellstone[t],
                    map_cellbord[t]},
                   x, y, a, moss, kaefer, stone);
}

int institem(int x, int y, int a, int fall)
{
    for (int i = 1; i <= institemslots; ++i) {
        if (itema[i] != 0) continue;
        itema[i] = a;
        itemx[i] = x;
        itemy[i] = y;
        itemf[i] = fall;
        itemfalldynamic[i] = 0;
        itemrumble[i] = 0;
        itembef[i] = 0;
        itemtipp[i] = 0;
        itemalter[i] = 0;
        itembombspreng[i] = 0;
        return i;
    }
    return institemslots + 1;
}

namespace {
// No exchange under way: no partners, nothing sliding.
void dropswap()
{
    gt3partner1 = 0;
    gt3partner2 = 0;
    gt3swap = 0;
    gt3swapdir = 0;
    gt3partner1fumm = 0;
    gt3partner2fumm = 0;
}
}  // namespace

void resetboardrules()
{
    erstfumm = 0;
    fummcol = 0;
    letztfumm = 0;
    fummcount = 0;
    for (int i = 1; i <= 200; ++i) fummpipe[i] = 0;
    dropswap();
    swapping = 0;
}

void resetboardcounters()
{
    omax = 0;
    maxmoss = 0;
    mosscount = 0;
}

// ---------------------------------------------------------------------------
// Building a board

int bordershape(int ob, int un, int li, int re, int obli, int obre, int unli, int unre)
{
    int s = 0;
    if (li && re && !ob && !obli && !obre) s = 1;
    if (li && re && !un && !unli && !unre) s = 2;
    if (ob && un && !li && !obli && !unli) s = 3;
    if (ob && un && !re && !obre && !unre) s = 4;
    if (re && !ob && !li && !obre && !unli) s = 5;
    if (li && !ob && !re && !obli && !unre) s = 6;
    if (li && !un && !re && !unli && !obre) s = 7;
    if (re && !un && !li && !unre && !obli) s = 8;
    if (ob && unre && !re) s = 9;
    if (ob && unli && !li) s = 10;
    if (re && obli && !ob) s = 11;
    if (li && obre && !ob) s = 12;
    if (un && obre && !re) s = 13;
    if (un && obli && !li) s = 14;
    if (re && unli && !un) s = 15;
    if (li && unre && !un) s = 16;
    if (re && obli && !un && !li && !unre) s = 17;
    if (li && obre && !un && !re && !unli) s = 18;
    if (li && unre && !ob && !re && !obli) s = 19;
    if (re && unli && !ob && !li && !obre) s = 20;
    if (un && obli && !ob && !re && !unre) s = 21;
    if (un && obre && !ob && !li && !unli) s = 22;
    if (ob && unre && !un && !li && !obli) s = 23;
    if (ob && unli && !un && !re && !obre) s = 24;
    return s;
}

static int cellat(int x, int y, int self)
{
    for (int j = 1; j <= maxcells; ++j)
        if (j != self && cella[j] != 0 && cellx[j] == x && celly[j] == y) return 1;
    return 0;
}

int itemauswahl(int orderitems)
{
    (void)orderitems;
    food[4] = 1;   // kind 4 is allowed on every board, so the draw always ends
    int r;
    do {
        r = Rand(1, 20);
    } while (food[r] != 1);
    if (r == 5 && waterbuilt()) r = Rand(1, 2);
    if (r <= 5 && Rand(1, 15) == 1) r = 8;
    return r;
}

// The first item slot in use at (x, y), or 0. Positions are widened: a
// restored board's positions come from the profile as they were stored.
static int itemslotat(long long x, long long y)
{
    for (int j = 1; j <= lastitemslot(); ++j)
        if (itema[j] != 0 && itemx[j] == x && itemy[j] == y) return j;
    return 0;
}

// Re-picks the middle of every three equal items along one axis, through the
// neighbour slots of each item (before[i] at -d, after[i] at +d).
static bool no3pass(const int before[201], const int after[201])
{
    bool changed = false;
    for (int i = 1; i <= lastitemslot(); ++i) {
        // The kinds that make lines in play also make them at the opening.
        if (!matchkind(itema[i])) continue;
        int k = itema[i];
        if (after[i] && before[i] && itema[after[i]] == k && itema[before[i]] == k) {
            itema[i] = itemauswahl(0);
            changed = true;
        }
    }
    return changed;
}

// The generated boards settle within a dozen rounds. A big board that allowed
// kind 4 alone (with the rare 8 now and then) would keep making new lines as
// it mends old ones and might go on without end. Every board the readers
// take has an animal that orders at least three kinds, yet the rounds stay
// bounded: a board that does not settle is given up instead.
bool makeno3groups()
{
    // Items only change kind here, never place, and every kind drawn is in
    // use: each item's neighbours are found once.
    static int above[201], below[201], left[201], right[201];
    for (int i = 1; i <= lastitemslot(); ++i) {
        long long x = itemx[i], y = itemy[i];
        above[i] = itemslotat(x, y - cellsize);
        below[i] = itemslotat(x, y + cellsize);
        left[i] = itemslotat(x - cellsize, y);
        right[i] = itemslotat(x + cellsize, y);
    }
    for (int round = 1; round <= maxno3rounds; ++round) {
        bool v = no3pass(above, below);
        bool h = no3pass(left, right);
        if (!v && !h) return true;
    }
    return false;
}

// Power-up of a bug cell's token by level: the early levels teach one power-up each.
static int tokenpowerup(int lev)
{
    int h = Rand(1, 4);
    if (lev <= 5) h = Rand(1, 3);
    if (lev <= 4) h = Rand(1, 2);
    if (lev <= 2) h = Rand(1, 1);
    if (lev == 2) h = 1;
    if (lev == 3) h = 2;
    if (lev == 5) h = 3;
    if (lev == 6) h = 4;
    return h;
}

static bool fallingkind(int k) { return k > 0 && k < floormarker && k != stonekind && k != 18; }

// What the board's file tells about a saved level of it beyond the built
// tables: where its order spots stand, and whether it has bug cells (whose
// tokens are the only ones a board ever holds).
namespace {
struct BuiltBoard {
    int spotx[maxorderspots + 1] = {0}, spoty[maxorderspots + 1] = {0};
    int spots = 0;
    bool bugcells = false;
};

// A kind a new item may be drawn as on this board: the kinds its animals
// order and kind 4, the rare 8, and 1 or 2 where kind 5 is drawn beside the
// water tower. Orders want only these. A 5 stays among them once the tower
// stands: play dealt it before, and a level saved then keeps its 5s.
bool dealtkind(int k)
{
    if (k < 1 || k > 20 || k == bug || k == stonekind || k == bombkind) return false;
    return food[k] == 1 || k == 8 || ((k == 1 || k == 2) && food[5] == 1 && waterbuilt());
}

// A kind play can put among this board's falling items: a dealt kind, a
// bomb, and a token where bug cells made them.
bool boardkind(int k, const BuiltBoard& b)
{
    if (k > tokenkind && k <= tokenkind + 4) return b.bugcells;
    return k == bombkind || dealtkind(k);
}

// An item of one column of the saved board, floor markers and stones included.
struct ColumnItem {
    int y, kind;
};

// Two items of a column closer than a cell: play makes that only with new
// items entering above the board, where the one behind waits at the entry
// until the one ahead has moved a cell away.
bool overlapallowed(const ColumnItem& upper, const ColumnItem& lower)
{
    return upper.y == celloffsety && fallingkind(upper.kind) && fallingkind(lower.kind);
}

// The saved board's items against the board just built: each column holds
// the count it was built with (play puts every removed item's replacement
// into its own column, and a broken stone drops in what construction took
// from below it), stones and floor markers stand where the build put them.
bool saveditemsusable(int p, const BuiltBoard& b, const int builtnew[201])
{
    int lowest[21], count[21];
    for (int c = 0; c <= 20; ++c) lowest[c] = count[c] = 0;
    for (int i = 1; i <= maxcells; ++i)
        if (cella[i] != 0) lowest[cellx[i] / cellsize] = std::max(lowest[cellx[i] / cellsize], celly[i]);
    for (int j = 1; j <= maxitems; ++j) {
        if (itema[j] == 0 || itema[j] == floormarker) continue;
        count[itemx[j] / cellsize] += itema[j] == stonekind ? builtnew[j] : 1;
    }

    std::vector<ColumnItem> column[21];
    int markers = 0;
    for (int n = 1; n <= maxitems; ++n) {
        const int k = itemloada[p][n];
        if (k == 0) continue;
        const int x = itemloadx[p][n], y = itemloady[p][n], c = x / cellsize;
        if (x % cellsize != 0 || c < 1 || c > 20 || lowest[c] == 0 || y < celloffsety) return false;
        if (k == floormarker || k == stonekind) {
            const int j = itemslotat(x, y);
            if (j == 0 || itema[j] != k) return false;
            if (k == floormarker) markers += 1;
            if (k == stonekind) {
                int cell = 0;
                for (int i = 1; i <= maxcells && cell == 0; ++i)
                    if (cella[i] != 0 && cellx[i] == x && celly[i] == y) cell = i;
                if (cell == 0 || cellloadstone[p][cell] != 1) return false;
                count[c] -= builtnew[j];
            }
        } else {
            if (!boardkind(k, b) || y > lowest[c]) return false;
            count[c] -= 1;
        }
        column[c].push_back({y, k});
    }
    int builtmarkers = 0;
    for (int j = 1; j <= maxitems; ++j)
        if (itema[j] == floormarker) builtmarkers += 1;
    if (markers != builtmarkers) return false;
    for (int c = 1; c <= 20; ++c) {
        if (count[c] != 0) return false;
        std::vector<ColumnItem>& col = column[c];
        std::sort(col.begin(), col.end(), [](const ColumnItem& u, const ColumnItem& v) { return u.y < v.y; });
        for (size_t i = 0; i < col.size(); ++i)
            for (size_t j = i + 1; j < col.size() && col[j].y - col[i].y < cellsize; ++j)
                if (!overlapallowed(col[i], col[j])) return false;
    }
    return true;
}

// The saved orders: an open one stands on its own spot (slot s is always
// spot s's), wants only kinds the board deals (the mole its own), holds
// nothing past its size, marks an arrival only where an item was on its
// way, and the open ones reach the quota: every slot stays open while the
// quota needs it, and nothing opens a closed one again.
bool savedordersusable(int p, const BuiltBoard& b)
{
    int open = 0;
    for (int s = 1; s <= 20; ++s) {
        const int size = ordsize[p][s];
        if (size <= 0) continue;
        open += 1;
        if (s > b.spots || ordx[p][s] != b.spotx[s] || ordy[p][s] != b.spoty[s]) return false;
        for (int k = 1; k <= 3; ++k) {
            const int v = pof[p][s][k];
            if (v == 0) continue;
            if (k > size || (v >= 100 && pofserve[p][s][k] != 1)) return false;
            const int wanted = v >= 100 ? v - 100 : v;
            if (wanted == 0) continue;
            if (playerorderclient[p][s] == mole ? wanted != 17 : !dealtkind(wanted)) return false;
        }
    }
    return open >= std::min(b.spots, omax - playerordercount[p]);
}
}  // namespace

// A saved level is taken when play could have written it on this board;
// anything else (a damaged profile) could bring back a board that never
// comes to rest, never fills a cell or never serves its quota. Free item
// slots are no fault: a removed item's slot stays free until a new one
// takes it, so a board saved just after a clear holds them. Moss and
// unbroken stones stay on cells the file gave them.
static bool savedlevelusable(int p, const BuiltBoard& b, const int builtnew[201])
{
    for (int i = 1; i <= maxcells; ++i) {
        const bool cell = cella[i] != 0;
        if (cellloadmoss[p][i] == 1 && !(cell && cellmoss[i] == 1)) return false;
        if (cellloadstone[p][i] == 1 && !(cell && cellstone[i] == 1)) return false;
    }
    return saveditemsusable(p, b, builtnew) && savedordersusable(p, b);
}

static bool savedboardempty(int p)
{
    for (int i = 1; i <= 200; ++i)
        if (itemloada[p][i] != 0) return false;
    return true;
}

int preparelevelmatch3()
{
    where = "preparelevelmatch3()";
    int p = aktplayer;
    boardbuilt = 0;
    if (!validplayer()) {
        protokoll("board", "no player chosen");
        return 0;
    }

    // A level left between two boards saved no board: it comes back on the
    // board it was to go on to, built afresh from its file with orders and
    // tokens of its own, as if the clipboard's button had been pressed.
    if (adload[p] == 1 && savedboardempty(p)) {
        adload[p] = 0;
        points = adloadpoints[p];
    }

    // 1. Empty board and per-board counts.
    geholfen = 0;
    for (int k = 1; k <= maxorderspots; ++k) order_animaltype[k] = 0;
    maxmoss = 0;
    maxorderplaces = 0;
    omax = levelmaxorders(level);
    for (int i = 1; i <= 200; ++i) {
        cella[i] = 0;
        itema[i] = 0;
        itemalter[i] = 0;
    }

    // 2. The grid. A board file that cannot be read builds nothing.
    int t = playertask[p];
    if (showlevel >= 1 && showlevel < maxlevel && t > leveltaskcount[showlevel]) t = leveltaskcount[showlevel];
    if (!readboardgrid(showlevel, t)) {
        protokoll("board not built", "level " + std::to_string(showlevel) + " board " + std::to_string(t));
        order_animaltypemax = 0;
        mosscount = 0;
        bugcount = 0;
        return 0;
    }

    // 3, 4. Order slots: emptied for a fresh board, kept when resuming.
    const bool fresh = adload[p] == 0;
    if (fresh) {
        for (int o = 1; o <= 20; ++o) {
            ordsize[p][o] = 0;
            ordfoxed[p][o] = 0;
            ordx[p][o] = 0;
            ordy[p][o] = 0;
            playerorderclient[p][o] = 0;
            playerorderrun[p][o] = 0;
            playerorderrundir[p][o] = 0;
            playerorderprev[p][o] = 0;
            playerorderpartner[p][o] = 0;
            for (int j = 1; j <= 3; ++j) {
                pof[p][o][j] = 0;
                pofserve[p][o][j] = 0;
                playerordercoin[p][o][j] = 0;
            }
        }
        playerordercount[p] = 0;
    } else {
        for (int o = 1; o <= 20; ++o)
            if (ordsize[p][o] > 0) maxorderplaces = o;
        landsaveditems(p);
        wantsafterwater(p);
    }

    // 5. Cells and order spots in reading order. Codes are counted before the
    // position test, so column 1 and row 1 count without making a cell.
    bugcount = 0;
    mosscount = 0;
    order_animaltypemax = 0;
    BuiltBoard built;
    int k = 0;
    for (int r = 1; r <= 15; ++r)
        for (int c = 1; c <= 20; ++c) {
            int code = hla[(r - 1) * 20 + c];
            if (code > 0 && code < 99) {
                int moss = 0, kaefer = 0, stone = 0, door = 0;
                if (code == 4) {
                    moss = 1;
                    mosscount += 1;
                    maxmoss = mosscount;
                }
                if (code == 3 && adload[p] == 0) {
                    kaefer = 1;
                    bugcount += 1;
                }
                if (code == 3) built.bugcells = true;
                if (code == 5) stone = 1;
                if (code == 6) door = 1;
                int x = c * cellsize + celloffsetx, y = r * cellsize + celloffsety;
                if (x > 50 && y > 50) instcell(x, y, 1, moss, kaefer, stone, door);
            }
            // Spots past the twentieth and animals outside the tables are not spots.
            if (isspot(code) && k < maxorderspots) {
                k += 1;
                order_animaltypemax = k;
                order_animaltype[k] = spotkind(code);
                built.spots = k;
                built.spotx[k] = c * cellsize;
                built.spoty[k] = r * cellsize + 10;
                if (adload[p] == 0) instorder(built.spotx[k], built.spoty[k], 0);
            }
        }

    // 6. Kinds allowed on this board.
    for (int f = 1; f <= 20; ++f) food[f] = 0;
    for (int s = 1; s <= order_animaltypemax; ++s)
        if (order_animaltype[s] > 0)
            for (int j = 1; j <= 4; ++j) {
                int kind = animalfood[order_animaltype[s]][j];
                if (kind >= 0 && kind <= 30) food[kind] = 1;
            }
    food[0] = 0;
    food[4] = 1;

    // 7. A floor marker below every cell.
    for (int i = 1; i <= maxcells; ++i)
        if (cella[i] != 0) institem(cellx[i], celly[i] + cellsize, floormarker, 0);

    // 8. Border shapes.
    for (int i = 1; i <= maxcells; ++i) {
        if (cella[i] == 0) continue;
        int x = cellx[i], y = celly[i], d = cellsize;
        cellbord[i] = bordershape(cellat(x, y - d, i), cellat(x, y + d, i), cellat(x - d, y, i), cellat(x + d, y, i),
                                  cellat(x - d, y - d, i), cellat(x + d, y - d, i), cellat(x - d, y + d, i),
                                  cellat(x + d, y + d, i));
    }

    // 9. Items: the marker on a cell gives way to the cell's item, so markers
    // stay only below the lowest cell of each column segment.
    for (int i = 1; i <= maxcells; ++i) {
        if (cella[i] == 0) continue;
        for (int j = 1; j <= maxitems; ++j)
            if (itema[j] == floormarker && itemx[j] == cellx[i] && itemy[j] == celly[i]) itema[j] = 0;
        institem(cellx[i], celly[i], itemauswahl(0), 0);
    }

    // 10. Tokens on bug cells, stones on stone cells.
    for (int i = 1; i <= maxcells; ++i) {
        if (cella[i] == 0) continue;
        for (int j = 1; j <= maxitems; ++j) {
            if (!(itema[j] >= 1 && itema[j] <= 99 && itemx[j] == cellx[i] && itemy[j] == celly[i])) continue;
            if (cellbug[i] == 1) {
                itema[j] = bug;
                itema[j] = tokenkind + tokenpowerup(showlevel);
            }
            if (cellstone[i] == 1) {
                itema[j] = stonekind;
                itemnew[j] = 1;
                for (int m = 1; m <= maxitems; ++m) {
                    if (itema[m] == 0 || itemx[m] != itemx[j] || itemy[m] <= itemy[j]) continue;
                    if (itema[m] == floormarker || itema[m] == stonekind || itema[m] == 18) break;
                    itema[m] = 0;
                    itemnew[j] += 1;
                }
            }
        }
    }

    // 11. Restore the saved board. The save does not keep what a stone drops
    // when it breaks: a stone restored drops what the one built there would.
    int builtstone[201];
    for (int i = 1; i <= maxitems; ++i) builtstone[i] = (itema[i] == stonekind) ? itemnew[i] : 0;
    if (adload[p] == 1 && !savedlevelusable(p, built, builtstone)) {
        // Not a level play could have saved on this board: the board is
        // played afresh, built again from its file with orders of its own.
        protokoll("board", "saved board refused");
        adload[p] = 0;
        return preparelevelmatch3();
    }
    const bool restored = adload[p] == 1;
    if (restored) {
        int builtx[201], builty[201];
        for (int i = 1; i <= maxitems; ++i) {
            builtx[i] = itemx[i];
            builty[i] = itemy[i];
        }
        for (int i = 1; i <= maxitems; ++i) itema[i] = 0;
        for (int i = 1; i <= 200; ++i) {
            cellmoss[i] = cellloadmoss[p][i];
            cellstone[i] = cellloadstone[p][i];
            itemx[i] = itemloadx[p][i];
            itemy[i] = itemloady[p][i];
            itema[i] = itemloada[p][i];
            if (itema[i] == stonekind) {
                itemnew[i] = 1;
                for (int j = 1; j <= maxitems; ++j)
                    if (builtstone[j] > 0 && builtx[j] == itemx[i] && builty[j] == itemy[i]) itemnew[i] = builtstone[j];
            }
        }
        points = adloadpoints[p];
    }

    // 12. Per-board state of the rules.
    winrun = 0;
    loserun = 0;
    resetboardrules();
    for (int i = 1; i <= 200; ++i) {
        cellitem[i] = 0;
        itemcell[i] = 0;
    }
    adload[p] = 0;

    // 13..15.
    resetbonustasks();
    firstlevelhelp = (showlevel == 1 && playerpoints[p] <= 50) ? 1 : 0;
    // A restored board comes back as it was saved: a line it holds was made
    // in play (the save caught it before its removal) and is removed, to the
    // player's credit, once the board runs again. Only a board built from
    // its file is kept from opening on lines.
    if (!restored && !makeno3groups()) {
        // Played as it stands the board would clear itself; it goes the way
        // of an unreadable one, and takes nothing of its own along.
        protokoll("board not built", "level " + std::to_string(showlevel) + " board " + std::to_string(t) +
                                         ": no opening without lines of three");
        for (int i = 1; i <= 200; ++i) {
            cella[i] = 0;
            itema[i] = 0;
        }
        if (fresh)
            for (int o = 1; o <= 20; ++o) ordsize[p][o] = 0;
        order_animaltypemax = 0;
        mosscount = 0;
        bugcount = 0;
        return 0;
    }
    predrawlevel();
    loadgamebg_dynamic(game, 0);
    molerun = 0;

    // 16. A resumed board whose quota is met gets no open order.
    if (playerordercount[p] >= omax)
        for (int o = 1; o <= 20; ++o) ordsize[p][o] = 0;
    boardbuilt = 1;
    return 1;
}

// ---------------------------------------------------------------------------
// The board's frame

// A token touching a floor marker leaves the board: a new item enters above
// the column, the token flies to its power-up, 10 points.
static void collecttoken(int i)
{
    int u = itema[i] - tokenkind;
    int sx = itemx[i] + m3ox;
    institem(itemx[i], celloffsety, itemauswahl(0), 0);
    insteff(sx, itemy[i], eff_pu_up + u, 0, 0);
    insteff(sx, itemy[i], 309, 0, 0);
    for (int n = 1; n <= 10; ++n) insteff(sx, itemy[i], 109, Rand(-100, 100) * 0.04f, Rand(-100, 100) * 0.04f);
    incpoints(10, sx, itemy[i], 7, 0);
    PlayS(soundcoin, sx);
    if (itemcell[i] >= 1 && itemcell[i] <= maxcells) cellitem[itemcell[i]] = 0;
    itemcell[i] = 0;
    itema[i] = 0;
    if (validplayer()) anzkaefer[aktplayer] += 1;
}

int item_slide()
{
    for (int i = 1; i <= maxitems; ++i)
        if (itema[i] > 0 && i > maxitem) maxitem = i;
    for (int i = 1; i <= 200; ++i) {
        cellitem[i] = 0;
        itemcell[i] = 0;
    }
    if (gamerun > 50) {
        for (int i = 1; i <= maxitems; ++i)
            if (fallingkind(itema[i])) itemf[i] = 1;
        int last = maxitem;
        for (int i = 1; i <= last; ++i) {
            if (!fallingkind(itema[i])) continue;
            for (int step = 0; step < 12; ++step) {
                bool blocked = false, collected = false;
                for (int j = 1; j <= last; ++j) {
                    if (j == i || itema[j] <= 0) continue;
                    if (itemx[j] != itemx[i] || !(itemy[i] < itemy[j] && itemy[j] <= itemy[i] + cellsize)) continue;
                    blocked = true;
                    itemf[i] = 0;
                    if (itemfalldynamic[i] == -1) itemfalldynamic[i] = 6;
                    if (itema[j] == floormarker && itema[i] >= 13 && itema[i] <= 16) {
                        collecttoken(i);
                        collected = true;
                        break;
                    }
                }
                if (collected || blocked) break;
                itemy[i] += 1;
                itemfalldynamic[i] = -1;
            }
        }
    }
    for (int i = 1; i <= maxitem; ++i) {
        if (itema[i] <= 0 || itema[i] >= floormarker) continue;
        for (int j = 1; j <= maxcells; ++j)
            if (cella[j] > 0 && itemx[i] == cellx[j] && itemy[i] == celly[j]) {
                itemcell[i] = j;
                cellitem[j] = i;
            }
    }
    return 0;
}

int playmatch3()
{
    where = "playmatch3()";
    if (width == 1024 || width == 1280 || width == 1366) m3ox = m3ox_for_width(width);
    int p = aktplayer;
    if (!validplayer() || showlevel < 1 || showlevel >= maxlevel) return 0;
    if (!(playertask[p] > 0 && playertask[p] <= leveltaskcount[showlevel] && winrun == 0)) return 0;
    playergametype[p] = 3;
    if (rightdown == 1) playergametype[p] = 2;
    // A resumed level has its task number before its board is built: the
    // tables then hold no board of it, and its saved orders must not be
    // served (their customers replaced from spots not yet read) before the
    // board that deals them stands.
    if (boardbuilt != 1) return 0;
    item_slide();
    if (playergametype[p] == 2) make_groups();
    if (playergametype[p] == 3) make_swaps();
    gt3_tipp();
    if (forcematch3swap == 1) playergametype[p] = 3;
    if (playergametype[p] == 3) gt3swappen();
    // The line search marks what the removal takes in the same frame. Under
    // a popup the removal waits, while items go on falling: a line an item
    // made only in passing would stay selected, glowing, long after it was
    // gone. So the search waits with it, and finds in the first frame of
    // play whatever lines still stand.
    if (gamerun > 150 && ingame == 0) gt3checkmove(0);
    if (forcematch3swap == 1) playergametype[p] = 3;
    if (gt3swap > 0 && playergametype[p] == 2) {
        dropswap();
        Print("sicherung! Wenn Spiel stockt, war ein bug");
    }
    if (forcematch3swap == 1) playergametype[p] = 3;
    if (taskdir != 2 && ingame == 0 && pause_ == -1 && winrun == 0) remove_items();
    globalph = 1.0f;
    SetAlpha(globalph);
    if (forcematch3swap == 1) playergametype[p] = 3;
    draworders();
    drawcells();
    drawitems();
    drawgt3partner();
    restore_drawingoptions();
    SetAlpha(globalph);
    if (showlevel == 1 && firstlevelhelp > 0) show_game_help_first_level();
    return 0;
}

int itemsonboard()
{
    int n = 0;
    for (int i = 1; i <= maxitems; ++i)
        if (itema[i] >= 1 && itema[i] <= 998) n += 1;
    return n;
}
