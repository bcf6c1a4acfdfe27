// The autoplayer. It keeps only its own plan: the inputs of the next few
// frames (a swap is a press, a held frame, a drag to the partner and a
// release) and how many frames to let pass before it looks again. Every
// decision reads the game's tables as they stand; nothing here writes them,
// so a run of the autoplayer can be replayed from the inputs alone.
//
// Moves are judged on a copy of the resting board: a swap by the lines it
// would make, a group by its connected items, a bomb by its blast. Among
// the moves, one whose removal feeds an open order comes first, then one
// that clears moss, then one whose fall leaves moss for a second swap or
// group to take (a plan of two moves), then one that breaks stones; when
// none does any of these, a move under a moss cell is preferred, since it
// brings a new item onto it, then one that brings a power-up token down (a
// token on moss keeps it, a token on the floor gives a charge), then the
// one nearest the moss. Moss that stays for long calls the cock, the cat
// (on the moss, or under the token standing on it) or the pig.
#include "autoplay.h"

#include <cmath>
#include <cstring>

#include "farm/animal.h"
#include "frame/fader.h"
#include "frame/framestat.h"
#include "frame/programmstuff.h"
#include "frontend/story.h"
#include "match3/game.h"
#include "match3/match3mix-leftright.h"
#include "match3/playstat.h"
#include "match3/pu.h"
#include "match3/swaps.h"
#include "platform/i_input.h"

int autoplaymoves = 0;
int autoplaypace = 0;

namespace {

using Frame = std::vector<PlayerInput>;

std::vector<Frame> plan;   // inputs of the coming frames, first at the back
int waitframes = 0;        // frames to let pass before the next look
int lastpopup = 0;         // the popup last answered, and how often in a row
int popupanswers = 0;
int moleclicks = 0;        // mole clicks since the last move on the board
int lastmoss = -1;         // moss left when last looked, and the moves since it changed
int idlemoves = 0;
int restframes = 0;        // frames in a row the board has rested, up to the last one looked at

const int cols = 22, rows = 17;   // grid places 1..20 x 1..15 with a margin

void queue(std::vector<Frame> frames, int settle)
{
    plan.assign(frames.rbegin(), frames.rend());
    waitframes = settle;
}

PlayerInput mv(int x, int y) { return {PlayerInput::move, x, y}; }
PlayerInput pr(int b) { return {PlayerInput::press, b, 0}; }
PlayerInput rl(int b) { return {PlayerInput::release, b, 0}; }

// A click with the left button: point, press, let go.
void click(int x, int y, int settle = 2)
{
    queue({{mv(x, y)}, {pr(1)}, {rl(1)}}, settle);
}

void key(int code, int settle = 2)
{
    queue({{{PlayerInput::keydown, code, 0}}, {{PlayerInput::keyup, code, 0}}}, settle);
}

// The pointer's 5 x 5 mask hangs from its top-left corner: aim its middle.
int aimx(int x) { return x - 2; }
int aimy(int y) { return y - 2; }

// ---- the resting board, as a grid of item slots ----

struct Board {
    int slot[cols][rows];   // item slot resting at the place, 0 none
    int kind[cols][rows];   // its kind; 0 none, below 0 an item not yet known
    bool cell[cols][rows];  // a cell of the board
    bool moss[cols][rows];  // a cell still under moss
};

bool placeof(int x, int y, int& c, int& r)
{
    if ((x - celloffsetx) % cellsize != 0 || (y - celloffsety) % cellsize != 0) return false;
    c = (x - celloffsetx) / cellsize;
    r = (y - celloffsety) / cellsize;
    return c >= 1 && c <= 20 && r >= 1 && r <= 15;
}

bool fallingkind(int k) { return k > 0 && k < floormarker && k != stonekind && k != 18; }
bool stonekindof(int k) { return k == stonekind || k == 18; }

// True when nothing moves: no item falls or waits above the board, no swap,
// selection or power-up runs, and the board is in place.
bool boardrests()
{
    if (gamerun <= 150 || taskdir != 0 || taskx != 0 || gt3swap != 0 || abwahl != 0 || fummcount != 0 ||
        purunning != 0 || winrun != 0 || pause_ != -1)
        return false;
    const int p = aktplayer;
    if (playertask[p] < 1 || playertask[p] > leveltaskcount[showlevel]) return false;
    for (int i = 1; i <= maxitems; ++i) {
        const int k = itema[i];
        if (k <= 0 || k >= floormarker) continue;
        if (itemcell[i] == 0) return false;
        if (fallingkind(k) && itemf[i] != 0) return false;
    }
    return true;
}

void readboard(Board& b)
{
    std::memset(&b, 0, sizeof b);
    for (int j = 1; j <= maxcells; ++j) {
        int c = 0, r = 0;
        if (cella[j] <= 0 || !placeof(cellx[j], celly[j], c, r)) continue;
        b.cell[c][r] = true;
        b.moss[c][r] = cellmoss[j] == 1;
    }
    for (int i = 1; i <= maxitems; ++i) {
        const int k = itema[i];
        int c = 0, r = 0;
        if (k <= 0 || k >= floormarker || !placeof(itemx[i], itemy[i], c, r)) continue;
        b.slot[c][r] = i;
        b.kind[c][r] = k;
    }
}

// ---- what a removal is worth ----

struct Wants {
    bool kind[32] = {};
    bool any = false;
};

Wants openwants()
{
    Wants w;
    const int p = aktplayer;
    for (int s = 1; s <= 20; ++s) {
        if (ordsize[p][s] <= 0 || ordx[p][s] <= 30) continue;
        for (int k = 1; k <= 3; ++k) {
            const int v = pof[p][s][k];
            if (v > 0 && v < 32 && pofserve[p][s][k] == 0) {
                w.kind[v] = true;
                w.any = true;
            }
        }
    }
    return w;
}

// Places removed by a move, as a mask over the grid.
struct Removal {
    bool at[cols][rows] = {};
    int count = 0;
};

// Lines of three or more on the grid, as the rules find them.
void findlines(const int kind[cols][rows], Removal& rm)
{
    rm = Removal();
    for (int c = 1; c <= 20; ++c)
        for (int r = 1; r <= 15; ++r) {
            const int k = kind[c][r];
            if (!matchkind(k)) continue;
            if (c >= 2 && c <= 19 && kind[c - 1][r] == k && kind[c + 1][r] == k)
                rm.at[c - 1][r] = rm.at[c][r] = rm.at[c + 1][r] = true;
            if (r >= 2 && r <= 14 && kind[c][r - 1] == k && kind[c][r + 1] == k)
                rm.at[c][r - 1] = rm.at[c][r] = rm.at[c][r + 1] = true;
        }
    for (int c = 1; c <= 20; ++c)
        for (int r = 1; r <= 15; ++r)
            if (rm.at[c][r]) rm.count += 1;
}

// Walks the group of equal items joined to (c, r) through their four
// neighbours, marking each in `seen` (and in `rm` when given), until the
// group ends or `enough` items are counted; gives the count.
int floodgroup(const Board& b, int c, int r, bool (&seen)[cols][rows], Removal* rm, int enough)
{
    const int k = b.kind[c][r];
    int stack[cols * rows][2], top = 0, n = 0;
    stack[top][0] = c;
    stack[top][1] = r;
    ++top;
    seen[c][r] = true;
    while (top > 0 && n < enough) {
        --top;
        const int sc = stack[top][0], sr = stack[top][1];
        n += 1;
        if (rm) {
            rm->at[sc][sr] = true;
            rm->count += 1;
        }
        const int dc[4] = {-1, 1, 0, 0}, dr[4] = {0, 0, -1, 1};
        for (int d = 0; d < 4; ++d) {
            const int nc = sc + dc[d], nr = sr + dr[d];
            if (nc < 1 || nc > 20 || nr < 1 || nr > 15 || seen[nc][nr] || b.kind[nc][nr] != k) continue;
            seen[nc][nr] = true;
            stack[top][0] = nc;
            stack[top][1] = nr;
            ++top;
        }
    }
    return n;
}

// Size of the group of equal items joined to (c, r), counted up to `enough`.
int groupsize(const Board& b, int c, int r, int enough)
{
    const int k = b.kind[c][r];
    if (!pickablekind(k) || k == bombkind) return 0;
    bool seen[cols][rows] = {};
    return floodgroup(b, c, r, seen, nullptr, enough);
}

// True when the items at (c1, r1) and its neighbour (c2, r2) may be
// exchanged: a press picks both, neither is a bomb (a press sets a bomb off)
// and their kinds differ.
bool swappable(const Board& b, int c1, int r1, int c2, int r2)
{
    if (c2 < 1 || c2 > 20 || r2 < 1 || r2 > 15) return false;
    const int k1 = b.kind[c1][r1], k2 = b.kind[c2][r2];
    return pickablekind(k1) && pickablekind(k2) && k1 != bombkind && k2 != bombkind && k1 != k2;
}

// True when (c, r) of kind k would lie in a line of three.
bool inline3(const int kind[cols][rows], int c, int r, int k)
{
    auto at = [&](int cc, int rr) { return cc >= 1 && cc <= 20 && rr >= 1 && rr <= 15 && kind[cc][rr] == k; };
    int h = 1, v = 1;
    for (int cc = c - 1; at(cc, r); --cc) ++h;
    for (int cc = c + 1; at(cc, r); ++cc) ++h;
    for (int rr = r - 1; at(c, rr); --rr) ++v;
    for (int rr = r + 1; at(c, rr); ++rr) ++v;
    return h >= 3 || v >= 3;
}

// True when one move would take the item off the moss cell (c, r): a group
// that holds it, or a swap that lines up three through it. Such a line lies
// within two places of the cell along its row or its column, so the swaps
// that can make one move an item into one of those nine places (the cell's
// own item swapped away counts too: what comes onto the cell may line up).
bool mossreachable(Board& b, int c, int r, bool groups)
{
    if (groups && groupsize(b, c, r, 3) >= 3) return true;
    const int dc[4] = {-1, 1, 0, 0}, dr[4] = {0, 0, -1, 1};
    for (int i = -2; i <= 2; ++i)
        for (int along = 0; along < 2; ++along) {
            if (along == 1 && i == 0) continue;   // the cell itself, once
            const int pc = along == 0 ? c + i : c, pr = along == 0 ? r : r + i;
            if (pc < 1 || pc > 20 || pr < 1 || pr > 15) continue;
            for (int d = 0; d < 4; ++d) {
                const int qc = pc + dc[d], qr = pr + dr[d];
                if (!swappable(b, pc, pr, qc, qr)) continue;
                std::swap(b.kind[pc][pr], b.kind[qc][qr]);
                const int k = b.kind[c][r];
                const bool hit = matchkind(k) && inline3(b.kind, c, r, k);
                std::swap(b.kind[pc][pr], b.kind[qc][qr]);
                if (hit) return true;
            }
        }
    return false;
}

// True when one move would take an item at or below the moss cell (c, r)'s
// row in its column or the two beside it on either side, so that new items
// come onto it or next to it.
bool nearmove(Board& b, int c, int r, bool groups)
{
    for (int cc = c - 2; cc <= c + 2; ++cc)
        for (int rr = r - 1; rr <= 15; ++rr) {
            if (cc < 1 || cc > 20 || rr < 1) continue;
            const int k = b.kind[cc][rr];
            if (!pickablekind(k) || k == bombkind) continue;
            if (groups && groupsize(b, cc, rr, 3) >= 3) return true;
            const int nc[2] = {cc + 1, cc}, nr[2] = {rr, rr + 1};
            for (int d = 0; d < 2; ++d) {
                if (!swappable(b, cc, rr, nc[d], nr[d])) continue;
                const int k2 = b.kind[nc[d]][nr[d]];
                std::swap(b.kind[cc][rr], b.kind[nc[d]][nr[d]]);
                const bool hit = inline3(b.kind, cc, rr, k2) || inline3(b.kind, nc[d], nr[d], k);
                std::swap(b.kind[cc][rr], b.kind[nc[d]][nr[d]]);
                if (hit) return true;
            }
        }
    return false;
}

// The board after a removal: moss under removed items goes, the items above
// fall into the gaps and new, unknown items enter at the top of each column
// (below a stone the gaps stay empty).
void fall(const Board& b, const Removal& rm, Board& out)
{
    out = b;
    int unknown = -1;
    for (int c = 1; c <= 20; ++c) {
        for (int r = 1; r <= 15; ++r)
            if (rm.at[c][r]) out.moss[c][r] = false;
        int r = 15;
        bool top = false;
        while (!top) {
            // One stretch of the column between stones, bottom up.
            int lo = r;
            while (lo >= 1 && !(b.cell[c][lo] && stonekindof(b.kind[c][lo]))) --lo;
            top = lo < 1;
            int write = r;
            for (int rr = r; rr > lo; --rr) {
                if (!b.cell[c][rr]) continue;
                if (b.kind[c][rr] != 0 && !rm.at[c][rr]) {
                    while (write > lo && !b.cell[c][write]) --write;
                    out.kind[c][write] = b.kind[c][rr];
                    out.slot[c][write] = 0;
                    --write;
                }
            }
            for (; write > lo; --write)
                if (b.cell[c][write]) out.kind[c][write] = top ? unknown-- : 0;
            r = lo - 1;
        }
    }
}

bool tokenkind(int k) { return k >= 13 && k <= 16; }

// While moss is left, a token brought to the floor gives a charge (the cock
// clears moss, the cat strikes it), and a token standing on moss keeps it
// until the items under it are taken: counts the tokens a removal brings
// down, once more for one on moss, and twice more for one that reaches the
// floor.
long tokensdown(const Board& b, const Removal& rm)
{
    bool anymoss = false;
    for (int c = 1; c <= 20 && !anymoss; ++c)
        for (int r = 1; r <= 15 && !anymoss; ++r) anymoss = b.moss[c][r];
    if (!anymoss) return 0;
    long n = 0;
    for (int c = 1; c <= 20; ++c)
        for (int r = 1; r <= 15; ++r) {
            if (!tokenkind(b.kind[c][r])) continue;
            // The cells under it down to the floor (nothing falls through a stone).
            int below = 0, taken = 0;
            for (int rr = r + 1; rr <= 15 && b.cell[c][rr] && !stonekindof(b.kind[c][rr]); ++rr) {
                below += 1;
                if (rm.at[c][rr]) taken += 1;
            }
            if (taken > 0) n += 1 + (b.moss[c][r] ? 1 : 0) + (taken >= below ? 2 : 0);
        }
    return n;
}

long worth(const Board& b, const Removal& rm, const Wants& w, bool blast, bool groups)
{
    long fed = 0, moss = 0, stones = 0, stir = 0, starve = 0;
    bool fedkind[32] = {};
    bool stonehit[cols][rows] = {};
    for (int c = 1; c <= 20; ++c)
        for (int r = 1; r <= 15; ++r) {
            if (!rm.at[c][r]) continue;
            const int k = b.kind[c][r];
            if (k > 0 && k < 32 && w.kind[k] && !fedkind[k]) {
                fedkind[k] = true;
                fed += 1;
            }
            if (b.moss[c][r]) moss += 1;
            if (stonekindof(k)) stonehit[c][r] = true;
            // Nothing refills a place under a stone until the stone breaks.
            for (int rr = r - 1; rr >= 1; --rr)
                if (stonekindof(b.kind[c][rr])) {
                    starve += 1;
                    break;
                }
            if (!blast) {
                const int dc[4] = {-1, 1, 0, 0}, dr[4] = {0, 0, -1, 1};
                for (int d = 0; d < 4; ++d) {
                    const int nc = c + dc[d], nr = r + dr[d];
                    if (nc >= 1 && nc <= 20 && nr >= 1 && nr <= 15 && stonekindof(b.kind[nc][nr]))
                        stonehit[nc][nr] = true;
                }
            }
        }
    for (int c = 1; c <= 20; ++c)
        for (int r = 1; r <= 15; ++r)
            if (stonehit[c][r]) stones += 1;
    // A line or a group feeds an order with one item, a blast with one of
    // each kind it destroys.
    if (!blast && fed > 1) fed = 1;

    // What the fall brings: moss cleared by the lines it makes, moss left
    // within one move's reach (a plan of two moves, the new items that enter
    // from the top matching nothing), and the items it moves near the moss.
    long cascade = 0, reach = 0, near = 0;
    Board after;
    fall(b, rm, after);
    Removal more;
    findlines(after.kind, more);
    for (int c = 1; c <= 20; ++c)
        for (int r = 1; r <= 15; ++r) {
            if (more.at[c][r] && after.moss[c][r]) cascade += 1;
            if (!after.moss[c][r]) continue;
            if (!more.at[c][r] && mossreachable(after, c, r, groups)) reach += 1;
            else if (!more.at[c][r] && nearmove(after, c, r, groups)) near += 1;
            // Removals at or below the moss's row in its own column and the
            // next ones bring new items onto it or beside it.
            for (int cc = c - 2; cc <= c + 2; ++cc) {
                if (cc < 1 || cc > 20) continue;
                bool moved = false;
                for (int rr = r - 1; rr <= 15 && !moved; ++rr)
                    if (rr >= 1 && rm.at[cc][rr]) moved = true;
                const int d = cc < c ? c - cc : cc - c;
                if (moved) stir += d == 0 ? 30 : (d == 1 ? 20 : 8);
            }
        }
    // When nothing above tells the moves apart, the one nearest the moss
    // (by column: the new items enter down the columns of the removal) is
    // the one a player tries.
    bool removedin[cols] = {};
    for (int c = 1; c <= 20; ++c)
        for (int r = 1; r <= 15; ++r) removedin[c] = removedin[c] || rm.at[c][r];
    long prox = 0;
    for (int c = 1; c <= 20; ++c)
        for (int r = 1; r <= 15; ++r) {
            if (!after.moss[c][r]) continue;
            for (int cc = 1; cc <= 20; ++cc) {
                const int d = cc < c ? c - cc : cc - c;
                if (removedin[cc] && 12 - d > prox) prox = 12 - d;
            }
        }
    const long tokens = tokensdown(b, rm);
    // One plan is worth more than a stone or a token brought down, but
    // however much moss it opens, never as much as moss taken now.
    const long twomoves = reach > 0 ? 400 : 0;
    return fed * 100000 + moss * 1000 + cascade * 800 + twomoves + stones * 300 + tokens * 100 + near * 60 + stir +
           prox * 3 + rm.count - starve * 40;
}

struct Move {
    enum Kind { none, swap, group, bomb } kind = none;
    int c1 = 0, r1 = 0, c2 = 0, r2 = 0;
    long value = -1;
};

void consider(Move& best, const Move& m)
{
    if (m.value > best.value) best = m;
}

Move bestmove(const Board& b, const Wants& w, bool groups)
{
    Move best;
    // Swaps of two pickable neighbours that make a line.
    static Board after;
    after = b;
    for (int c = 1; c <= 20; ++c)
        for (int r = 1; r <= 15; ++r) {
            const int nc[2] = {c + 1, c}, nr[2] = {r, r + 1};
            for (int d = 0; d < 2; ++d) {
                if (!swappable(b, c, r, nc[d], nr[d])) continue;
                // The removal sees the board after the exchange.
                std::swap(after.kind[c][r], after.kind[nc[d]][nr[d]]);
                Removal rm;
                findlines(after.kind, rm);
                if (rm.count > 0) consider(best, Move{Move::swap, c, r, nc[d], nr[d], worth(after, rm, w, false, groups)});
                std::swap(after.kind[c][r], after.kind[nc[d]][nr[d]]);
            }
        }
    // Bombs: a press sets one off.
    for (int c = 1; c <= 20; ++c)
        for (int r = 1; r <= 15; ++r) {
            if (b.kind[c][r] != bombkind) continue;
            Removal rm;
            const int bi = b.slot[c][r];
            for (int c2 = 1; c2 <= 20; ++c2)
                for (int r2 = 1; r2 <= 15; ++r2) {
                    const int j = b.slot[c2][r2];
                    const int k = b.kind[c2][r2];
                    if (!j || (k >= 13 && k <= 16) || k == bombkind) continue;
                    if (itemx[j] <= 30 || itemy[j] <= 60) continue;
                    const double dx = itemx[j] - itemx[bi], dy = itemy[j] - itemy[bi];
                    if (static_cast<int>(std::sqrt(dx * dx + dy * dy)) >= 110) continue;
                    rm.at[c2][r2] = true;
                    rm.count += 1;
                }
            rm.at[c][r] = true;
            consider(best, Move{Move::bomb, c, r, 0, 0, worth(b, rm, w, true, groups) + 1});
        }
    if (!groups) return best;
    // Groups: equal pickable items joined through their four neighbours.
    static bool seen[cols][rows];
    std::memset(seen, 0, sizeof seen);
    for (int c = 1; c <= 20; ++c)
        for (int r = 1; r <= 15; ++r) {
            const int k = b.kind[c][r];
            if (seen[c][r] || !pickablekind(k) || k == bombkind) continue;
            Removal rm;
            floodgroup(b, c, r, seen, &rm, cols * rows);
            if (rm.count < 3) continue;
            consider(best, Move{Move::group, c, r, 0, 0, worth(b, rm, w, false, groups)});
        }
    return best;
}

int screenx(int c) { return static_cast<int>(c * cellsize + celloffsetx + m3ox + taskx); }
int screeny(int r) { return r * cellsize + celloffsety; }

bool cattakes(int k) { return k > 0 && k < floormarker && k != bug && !tokenkind(k); }

// What the cat should strike for the moss: the item on a moss cell, or,
// where a token stands on the moss, the item under the token, which brings
// the token down a cell. False when no moss is left to strike at.
bool catmoss(const Board& b, int& tc, int& tr)
{
    for (int pass = 0; pass < 2; ++pass)
        for (int c = 1; c <= 20; ++c)
            for (int r = 1; r <= 15; ++r) {
                if (!b.moss[c][r]) continue;
                if (pass == 0 && cattakes(b.kind[c][r])) {
                    tc = c, tr = r;
                    return true;
                }
                if (pass == 1 && tokenkind(b.kind[c][r]) && r < 15 && cattakes(b.kind[c][r + 1])) {
                    tc = c, tr = r + 1;
                    return true;
                }
            }
    return false;
}

// The cat called for the moss waits for its click: strike the moss (or,
// should the moss have gone meanwhile, the first item that rests, so that
// the cat does not wait for ever).
void catstrikes()
{
    Board b;
    readboard(b);
    int c = 0, r = 0;
    if (!catmoss(b, c, r)) {
        for (int cc = 1; cc <= 20 && !c; ++cc)
            for (int rr = 1; rr <= 15 && !c; ++rr)
                if (cattakes(b.kind[cc][rr])) c = cc, r = rr;
        if (!c) return;
    }
    autoplaymoves += 1;
    click(aimx(screenx(c)), aimy(screeny(r)), 3);
}

void makemove(const Move& m, bool groups)
{
    const int x1 = aimx(screenx(m.c1)), y1 = aimy(screeny(m.r1));
    autoplaymoves += 1;
    moleclicks = 0;
    if (m.kind == Move::swap) {
        // Press on the first item, hold a frame, drag onto the partner, let go.
        const int x2 = aimx(screenx(m.c2)), y2 = aimy(screeny(m.r2));
        queue({{mv(x1, y1), pr(1)}, {}, {mv(x2, y2)}, {rl(1)}}, 2);
    } else {
        // Groups and bombs: the right button where groups are allowed, else
        // a left press on the bomb.
        const int b = groups ? 2 : 1;
        queue({{mv(x1, y1), pr(b)}, {rl(b)}}, 2);
    }
}

// A mole sitting at its order spot is served by a click.
bool clickmole()
{
    const int p = aktplayer;
    for (int s = 1; s <= 20; ++s) {
        if (playerorderclient[p][s] != mole || ordsize[p][s] <= 0 || ordwait[p][s] <= 0) continue;
        // Three clicks that did not serve it: play the board a move first.
        if (moleclicks >= 3) return false;
        if (molerun < 45) return true;   // still digging itself out: wait for it
        moleclicks += 1;
        autoplaymoves += 1;
        click(aimx(ordx[p][s] + m3ox), aimy(ordy[p][s]), 3);
        return true;
    }
    return false;
}

// The open popup, fully faded in: the answer a player gives it.
void answerpopup()
{
    popupanswers = ingameshow == lastpopup ? popupanswers + 1 : 1;
    lastpopup = ingameshow;
    if (ingameshow == popclipboard) {
        click(hwidth, hheight - 12 + 238);
    } else if (ingameshow == pophelp && popupanswers % 2 == 1) {
        // Its close button; should a click not close it, Escape the next time.
        click(hwidth, hheight + 273);
    } else {
        // Any other popup closes on Escape.
        key(27);
    }
}

bool winbuttonswait()
{
    return winrun > (trophywin > 0 ? 350 : 200) + 2 && winrun < 600;
}

void answerwin()
{
    const int p = aktplayer;
    if (!winbuttonswait()) return;
    const bool kauf = playerfirstobject[p] == 0 && playerpoints[p] >= 1000;
    if (adlevel[p] == playernextlevel[p] && !kauf)
        click(hwidth, hheight + 140, 5);
    else
        click(hwidth, hheight + 200, 5);
}

void decide()
{
    if (fade != in) return;
    if (show == story) {
        if (storyend == 0) {
            const bool narrow = width == 1024;
            click(narrow ? 105 : width - 80, narrow ? height - 98 : height - 30, 5);
        }
        return;
    }
    if (show != game || !validplayer()) return;
    if (ingame > 0 || ingameshow != 0) {
        if (ingame == 16 && ingamedir == 1 && pause_ == -1) answerpopup();
        return;
    }
    lastpopup = 0;
    popupanswers = 0;
    if (winrun > 0) {
        answerwin();
        return;
    }
    if (purun[2] > 0 && puani[2] < 3 && purun[1] == 0 && purun[3] == 0 && purun[4] == 0) {
        catstrikes();
        return;
    }
    if (!boardrests()) return;
    // A swap picked before and left standing would pair with the next press:
    // a right press away from the board lets it go.
    if (gt3partner1 != 0) {
        queue({{mv(hwidth, 4), pr(2)}, {rl(2)}}, 1);
        return;
    }
    // A person looks a while before each move.
    if (restframes < autoplaypace) return;
    if (clickmole()) return;
    const bool groups = forcematch3swap != 1;
    Board b;
    readboard(b);
    const Move m = bestmove(b, openwants(), groups);
    // Moss that no move has touched for a long while: the cock clears moss,
    // the cat strikes the item on it (or under a token standing on it), the
    // pig gives items new kinds.
    if (mosscount != lastmoss) {
        lastmoss = mosscount;
        idlemoves = 0;
    }
    if (mosscount > 0 && idlemoves >= 25 && m.value < 1000) {
        int tc = 0, tr = 0;
        const bool catcan = catmoss(b, tc, tr);
        for (int n : {3, 2, 4}) {
            if (playerpurank[aktplayer][n] <= 0 || purun[n] != 0 || (n == 2 && !catcan)) continue;
            idlemoves = 0;
            autoplaymoves += 1;
            click(pux[n], height - 60, 3);
            return;
        }
    }
    if (m.kind != Move::none) idlemoves += 1;
    if (m.kind != Move::none) makemove(m, groups);
}

}  // namespace

void autoplay_reset()
{
    plan.clear();
    waitframes = 0;
    lastpopup = 0;
    popupanswers = 0;
    moleclicks = 0;
    lastmoss = -1;
    idlemoves = 0;
    restframes = 0;
    autoplaymoves = 0;
}

bool autoplay_atwin()
{
    return show == game && fade == in && validplayer() && ingame == 0 && ingameshow == 0 && winbuttonswait();
}

std::vector<PlayerInput> autoplay_next()
{
    // Counted on every frame, also while a plan runs or the player waits.
    restframes = boardrests() ? restframes + 1 : 0;
    if (!plan.empty()) {
        Frame f = plan.back();
        plan.pop_back();
        return f;
    }
    if (waitframes > 0) {
        waitframes -= 1;
        return {};
    }
    decide();
    if (plan.empty()) return {};
    Frame f = plan.back();
    plan.pop_back();
    return f;
}

void autoplay_inject(const PlayerInput& input)
{
    switch (input.kind) {
    case PlayerInput::move: InjectMouseMove(input.a, input.b); break;
    case PlayerInput::press: InjectMouseButton(input.a, true); break;
    case PlayerInput::release: InjectMouseButton(input.a, false); break;
    case PlayerInput::keydown: InjectKey(input.a, true); break;
    case PlayerInput::keyup: InjectKey(input.a, false); break;
    }
}
