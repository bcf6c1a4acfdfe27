// Board files: designs the boards of all 120 levels and writes them as
// data/levelz/board-LLL-T.lvl (three boards for levels ending in 1..6, one for
// the others). Each board is drawn from a set of hand-made symmetric shapes,
// varied by level: later levels get bigger, less regular shapes, more moss,
// stones and animals, and animals with bigger orders. Every board passes the
// validator below before it is written, so a board that could hang, fault or
// never be finished never reaches the game. Everything is seeded by (level,
// board), so the files are the same bytes on every run.
//
// Layout on screen (board x = column * 48, cell y = row * 48 - 20, an order
// animal stands at y = row * 48 + 10 with its wanted items 42 px lower):
// cells stay in columns 2..19 and rows 3..13, clear of the top and bottom
// panels and of the power-up characters in the bottom corners, and every
// board hangs from the top panel: all its columns start in its top row, row
// 3 or 4, so that new items come in from behind the panel (the first level's
// boards begin in row 5, below the help panel it shows). Any customer
// of the board may come to any of its spots, so at every width the game
// draws at, each spot keeps room for the biggest of them: the box that the
// customer in its order pose, its wanted items and its patience heart cover
// (worked out by the game's own functions, match3/orderbox.h) lies between
// the panels, off the power-up characters and their charge icons, off every
// cell and its frame and off the boxes of the other spots, and no customer
// stands in the sky above the meadow, nor over a landmark of the background
// (a tree, the snowman, a hay roll) that stands nearer than itself, nor in
// front of one whose top shows above it.

#include "boards.h"
#include "datagen.h"
#include "landmarks.h"
#include "match3/boardfiles.h"
#include "match3/match3mix-leftright.h"
#include "match3/orderbox.h"
#include "match3/orders.h"

#include <algorithm>
#include <cmath>
#include <cstdarg>
#include <cstdint>
#include <cstdio>
#include <string>
#include <vector>

static const int GRID_W = 20;
static const int GRID_H = 15;
static const int CENTRE_COL = 11;          // the screen's centre at every width
static const int MAX_ITEMS = 149;          // cells + floor markers, one slot spare
static const int MAX_CELLS = 200;
static const int MAX_SPOTS = 20;
static const int BOARDS_VERSION = 1;       // part of every seed

// ---------------------------------------------------------------------------
// Grid access and animals

static int place(int c, int r) { return (r - 1) * GRID_W + (c - 1); }

// The value the board reader sees at (c, r); the first place holds the
// background number and never a cell.
static int grid_value(const int F[301], int c, int r)
{
    if (c < 1 || c > GRID_W || r < 1 || r > GRID_H) return BOARD_EMPTY;
    if (c == 1 && r == 1) return BOARD_EMPTY;
    return F[place(c, r)];
}

static bool is_cell_value(int v) { return v >= 0 && v <= 97; }
static bool is_spot_value(int v) { return v >= BOARD_SPOT; }
static bool cell_at(const int F[301], int c, int r) { return is_cell_value(grid_value(F, c, r)); }

// How many cells the row of (c, r) holds side by side, (c, r) among them.
static int row_across(const int F[301], int c, int r)
{
    int n = 1;
    for (int cc = c - 1; cell_at(F, cc, r); --cc) ++n;
    for (int cc = c + 1; cell_at(F, cc, r); ++cc) ++n;
    return n;
}

// Rows at least this wide see lines across often enough for moss; a board's
// narrower stretches (legs, stems, notches) seldom do.
static const int WIDE_ROW = 6;

// False while the generator finds the board a level had before moss was kept
// out of the narrow stretches (make_board), so that the boards those rules
// do not touch stay as they were and the others keep their moss.
static bool narrow_rules = true;

// True when (c, r) lies in a line of three, across or down, that holds
// neither a stone nor a bug cell: a token stands in the way of a line as a
// stone does until it comes down its column.
static bool in_free_line(const int F[301], int c, int r)
{
    auto free_cell = [&](int cc, int rr) {
        const int v = grid_value(F, cc, rr);
        return is_cell_value(v) && v != BOARD_STONE && v != BOARD_BUG;
    };
    int h = 1, vert = 1;
    for (int cc = c - 1; free_cell(cc, r); --cc) ++h;
    for (int cc = c + 1; free_cell(cc, r); ++cc) ++h;
    for (int rr = r - 1; free_cell(c, rr); --rr) ++vert;
    for (int rr = r + 1; free_cell(c, rr); ++rr) ++vert;
    return h >= 3 || vert >= 3;
}

// The row of the highest bug cell above (c, r) in its column, or 0: its
// token would come to rest on moss at (c, r) (see the validator).
static int bug_above(const int F[301], int c, int r)
{
    for (int rr = 2; rr < r; ++rr)
        if (grid_value(F, c, rr) == BOARD_BUG) return rr;
    return 0;
}

// True when (c, r) ends its row: no cell beside it on one side.
static bool row_end(const int F[301], int c, int r) { return !cell_at(F, c - 1, r) || !cell_at(F, c + 1, r); }

// Item kinds each animal kind orders; a kind with no row orders nothing.
static const int ANIMAL_FOOD[31][4] = {
    {0, 0, 0, 0},   {1, 2, 3, 5},  {1, 3, 2, 5},  {0, 0, 0, 0},  {1, 3, 2, 5},   {1, 3, 2, 5},
    {1, 3, 2, 5},   {1, 3, 2, 5},  {0, 0, 0, 0},  {0, 0, 0, 0},  {1, 2, 3, 5},   {1, 3, 2, 5},
    {1, 1, 3, 5},   {1, 3, 2, 5},  {2, 3, 11, 5}, {2, 3, 11, 5}, {2, 2, 1, 5},   {2, 2, 1, 5},
    {0, 0, 0, 0},   {0, 0, 0, 0},  {0, 0, 0, 0},  {0, 0, 0, 0},  {0, 0, 0, 0},   {0, 0, 0, 0},
    {0, 0, 0, 0},   {0, 0, 0, 0},  {17, 17, 17, 17}, {0, 0, 0, 0}, {0, 0, 0, 0}, {0, 0, 0, 0},
    {0, 0, 0, 0}};

// Animals that may stand at an order spot: they have pictures and their orders
// have a size. Ducks have no pictures, the mole's orders are never counted.
static bool spot_kind_allowed(int k)
{
    switch (k) {
    case 1: case 2: case 4: case 5: case 10: case 11:
    case 12: case 13: case 14: case 15: case 16: case 17:
        return true;
    default:
        return false;
    }
}

static const int SHEEP = 1, LAMB = 2, COW = 4, CALF = 5, GOAT = 10, GOATLING = 11;
static const int HORSE = 12, FOAL = 13, PIG = 14, PIGLET = 15, HEN = 16, CHICK = 17;

// Customers that call the fox (hen, chick, lamb).
static bool fox_caller(int k) { return k == HEN || k == CHICK || k == LAMB; }

static bool fox_set(int set) { return set == 1 || set == 4 || set == 7 || set == 11; }

// The fox enters at y 480 (set 1), 500 or 470 (set 4), 420 or 430 (set 7),
// 470 (set 11) and only takes customers more than 30 px below that: the
// lowest spot row that is always below it.
static int fox_prey_row(int set) { return set == 7 ? 10 : 11; }

static bool fail(std::string& why, const char* fmt, ...) __attribute__((format(printf, 2, 3)));
static bool fail(std::string& why, const char* fmt, ...)
{
    char buf[256];
    va_list ap;
    va_start(ap, fmt);
    vsnprintf(buf, sizeof buf, fmt, ap);
    va_end(ap);
    why = buf;
    return false;
}

int board_count(int level)
{
    if (level < 1 || level > 120) return 0;
    int m = level % 10;
    return (m >= 1 && m <= 6) ? 3 : 1;
}

// ---------------------------------------------------------------------------
// Validator: the rules of every board

// The rows the top row of a board of `level` may be (level 0: a board whose
// level is not known). Row 3 lies right under the top panel, row 4 one
// lower. The first level's help panel (400 x 80 centred at y 130, so down
// to y 170) covers row 3 and the top 21 px of row 4 at every width for as
// long as it shows, so the first level's boards begin in row 5, the top of
// their frame at y 178, below it.
static void top_rows(int level, int& first, int& last)
{
    first = level == 1 ? 5 : 3;
    last = level == 0 || level == 1 ? 5 : 4;
}

// The rules of every board of `level` (0 when not known); `frame` false
// leaves out the check of the frame, for the generator to see whether a
// design lacks nothing else (make_board).
static bool check_board_rules(const int F[301], int level, bool frame, std::string& why)
{
    if (F[0] < 1 || F[0] > 12) return fail(why, "background %d is outside 1..12", F[0]);
    if (F[300] != -1) return fail(why, "the last integer is %d, not -1", F[300]);

    // Values, the empty first column and first row, spots.
    int spots = 0;
    for (int r = 1; r <= GRID_H; ++r)
        for (int c = 1; c <= GRID_W; ++c) {
            if (c == 1 && r == 1) continue;
            int v = F[place(c, r)];
            bool known = v == BOARD_EMPTY || v == BOARD_PLAIN || v == BOARD_BUG || v == BOARD_MOSS ||
                         v == BOARD_STONE || (v >= BOARD_SPOT && spot_kind_allowed(v - BOARD_SPOT));
            if (!known) return fail(why, "value %d at column %d, row %d is not a board value", v, c, r);
            if ((c == 1 || r == 1) && v != BOARD_EMPTY)
                return fail(why, "value %d at column %d, row %d: column 1 and row 1 must stay empty", v, c, r);
            if (is_spot_value(v)) ++spots;
        }
    if (spots < 1) return fail(why, "no order spot");
    if (spots > MAX_SPOTS) return fail(why, "%d order spots, at most %d fit", spots, MAX_SPOTS);

    // One run of cells per column; the item and cell limits.
    int cells = 0, columns = 0, last_used = 0;
    int stone_row[GRID_W + 1] = {0};
    for (int c = 2; c <= GRID_W; ++c) {
        int first = 0, last = 0, stones = 0;
        for (int r = 2; r <= GRID_H; ++r) {
            int v = grid_value(F, c, r);
            if (!is_cell_value(v)) continue;
            if (first == 0) first = r;
            if (last != 0 && last != r - 1)
                return fail(why, "column %d has a gap between rows %d and %d", c, last, r);
            last = r;
            ++cells;
            if (v == BOARD_STONE) {
                ++stones;
                if (stone_row[c] == 0) stone_row[c] = r;
            }
        }
        if (first != 0) {
            // The columns all start in the top row, so the cells form one
            // part exactly when no empty column stands between used ones.
            // Two parts would not do: the help bomb comes only when the whole
            // board has no move, and a part whose own moves have run out
            // would then never change again, its moss out of reach.
            if (last_used != 0 && last_used != c - 1)
                return fail(why, "the board falls into two parts: no cell in column %d, between columns %d and %d",
                            last_used + 1, last_used, c);
            last_used = c;
            ++columns;
        }
        if (stones > 1) return fail(why, "column %d holds %d stones, at most one", c, stones);
    }
    if (cells > MAX_CELLS) return fail(why, "%d cells, at most %d", cells, MAX_CELLS);
    if (cells + columns > MAX_ITEMS)
        return fail(why, "%d cells and %d floor markers need more than %d item slots", cells, columns, MAX_ITEMS);

    for (int r = 2; r <= GRID_H; ++r)
        for (int c = 2; c <= GRID_W; ++c) {
            int v = grid_value(F, c, r);
            if (!is_cell_value(v)) continue;
            // Every cell lies in a line of three.
            int h = 1, vert = 1;
            for (int cc = c - 1; cell_at(F, cc, r); --cc) ++h;
            for (int cc = c + 1; cell_at(F, cc, r); ++cc) ++h;
            for (int rr = r - 1; cell_at(F, c, rr); --rr) ++vert;
            for (int rr = r + 1; cell_at(F, c, rr); ++rr) ++vert;
            if (h < 3 && vert < 3) return fail(why, "cell at column %d, row %d lies in no line of three", c, r);
            // Nothing below a stone gets its item at the start.
            if (stone_row[c] != 0 && r > stone_row[c] && v == BOARD_BUG)
                return fail(why, "bug cell at column %d, row %d lies below a stone", c, r);
        }

    // The frame around the board is made of one border piece per cell, which
    // edges at most two sides of it and never both sides of one axis: a
    // stretch one cell wide (a column sticking up or down, a row sticking
    // out) would stand without a frame on its sides or its end.
    for (int r = 2; r <= GRID_H; ++r)
        for (int c = 2; c <= GRID_W; ++c) {
            if (!cell_at(F, c, r)) continue;
            if (!cell_at(F, c - 1, r) && !cell_at(F, c + 1, r))
                return fail(why, "cell at column %d, row %d stands one cell wide: the frame cannot edge it", c, r);
            if (!cell_at(F, c, r - 1) && !cell_at(F, c, r + 1))
                return fail(why, "cell at column %d, row %d stands one cell tall: the frame cannot edge it", c, r);
        }

    // Every side of a cell that faces an empty place shows the frame. The
    // game gives each cell the one border piece its eight neighbours choose,
    // and some neighbourhoods choose a piece that leaves a side bare, or none
    // at all: a row one cell narrower than the row above and one cell wider
    // than the row below ends in a cell with neither its outer side nor its
    // foot framed. Steps two rows deep, or none, keep the frame whole.
    for (int r = 2; frame && r <= GRID_H; ++r)
        for (int c = 2; c <= GRID_W; ++c) {
            if (!cell_at(F, c, r)) continue;
            const int shape = bordershape(cell_at(F, c, r - 1), cell_at(F, c, r + 1), cell_at(F, c - 1, r),
                                          cell_at(F, c + 1, r), cell_at(F, c - 1, r - 1), cell_at(F, c + 1, r - 1),
                                          cell_at(F, c - 1, r + 1), cell_at(F, c + 1, r + 1));
            const int framed = border_piece_sides(shape);
            const struct {
                int bit, dc, dr;
                const char* name;
            } sides[4] = {{BORDER_ABOVE, 0, -1, "top"}, {BORDER_RIGHT, 1, 0, "right"},
                          {BORDER_BELOW, 0, 1, "bottom"}, {BORDER_LEFT, -1, 0, "left"}};
            for (const auto& s : sides)
                if (!cell_at(F, c + s.dc, r + s.dr) && !(framed & s.bit))
                    return fail(why, "cell at column %d, row %d has no frame on its %s side (border shape %d)", c, r,
                                s.name, shape);
        }

    // Moss near a column's foot: an item there changes only when it or one
    // below it is taken, and with its neighbours as still as itself the last
    // moss there can wait for ever. Two cells under it keep items coming.
    for (int r = 2; r <= GRID_H; ++r)
        for (int c = 2; c <= GRID_W; ++c)
            if (grid_value(F, c, r) == BOARD_MOSS && (!cell_at(F, c, r + 1) || !cell_at(F, c, r + 2)))
                return fail(why, "moss at column %d, row %d has fewer than two cells under it: items seldom fall onto it",
                            c, r);
    // A column of three cells is all foot: only lines across its few rows
    // ever bring new items into it.
    for (int c = 2; c <= GRID_W; ++c) {
        int height = 0, moss = 0;
        for (int r = 2; r <= GRID_H; ++r)
            if (cell_at(F, c, r)) {
                ++height;
                if (grid_value(F, c, r) == BOARD_MOSS) ++moss;
            }
        if (moss > 0 && height < 4)
            return fail(why, "moss in column %d, which holds only %d cells: items seldom fall into it", c, height);
    }

    // Nothing refills the cells under a stone until it breaks. Stones two
    // columns apart leave the column between them alone, one cell wide, once
    // the cells under them run empty: no line can form there, nor break the
    // stones, and the board starves.
    for (int c = 2; c <= GRID_W; ++c)
        for (int c2 = c + 1; c2 <= c + 2 && c2 <= GRID_W; ++c2)
            if (stone_row[c] != 0 && stone_row[c2] != 0)
                return fail(why, "stones in columns %d and %d: the cells between and under them can starve", c, c2);

    // The same holds at a side of the board: beside the emptied cells under
    // a stone there must be three columns of cells, or no line across can
    // form there.
    for (int c = 2; c <= GRID_W; ++c)
        for (int r = stone_row[c] + 1; stone_row[c] != 0 && r <= GRID_H; ++r)
            for (int s : {-1, 1})
                if (cell_at(F, c + s, r) && (!cell_at(F, c + 2 * s, r) || !cell_at(F, c + 3 * s, r)))
                    return fail(why, "cells beside column %d, row %d stand fewer than three wide once the cells under "
                                "the stone in column %d run empty", c, r, c);

    // Moss lies only where a line can take it without a stone in the line
    // (the stone's cell counts once the stone is broken, but the moss above
    // a stone could wait for that for ever).
    for (int r = 2; r <= GRID_H; ++r)
        for (int c = 2; c <= GRID_W; ++c) {
            if (grid_value(F, c, r) != BOARD_MOSS) continue;
            auto free_cell = [&](int cc, int rr) { return cell_at(F, cc, rr) && grid_value(F, cc, rr) != BOARD_STONE; };
            int h = 1, vert = 1;
            for (int cc = c - 1; free_cell(cc, r); --cc) ++h;
            for (int cc = c + 1; free_cell(cc, r); ++cc) ++h;
            for (int rr = r - 1; free_cell(c, rr); --rr) ++vert;
            for (int rr = r + 1; free_cell(c, rr); ++rr) ++vert;
            if (h < 3 && vert < 3) return fail(why, "moss at column %d, row %d lies in no line of three free of stones", c, r);
        }

    // Moss in a stretch two cells wide (a leg of the board hanging from
    // above) is taken only by lines down its column: with no line across,
    // the last moss there can wait for ever.
    for (int r = 2; r <= GRID_H; ++r)
        for (int c = 2; c <= GRID_W; ++c) {
            if (grid_value(F, c, r) != BOARD_MOSS) continue;
            int h = 1;
            for (int cc = c - 1; cell_at(F, cc, r); --cc) ++h;
            for (int cc = c + 1; cell_at(F, cc, r); ++cc) ++h;
            if (h < 3) return fail(why, "moss at column %d, row %d lies in a row of %d cells: no line across can take it", c, r, h);
        }

    // Lines across a narrow stretch (a leg, a stem or a notch of the board)
    // seldom form, nor do lines down its few columns, so its items stand
    // still for thousands of frames: the last moss there kept boards in play
    // for minutes after their last order. Moss lies in rows wide enough for
    // lines across to come often.
    for (int r = 2; narrow_rules && r <= GRID_H; ++r)
        for (int c = 2; c <= GRID_W; ++c)
            if (grid_value(F, c, r) == BOARD_MOSS && row_across(F, c, r) < WIDE_ROW)
                return fail(why, "moss at column %d, row %d lies in a row of %d cells: lines across it seldom form",
                            c, r, row_across(F, c, r));

    // Nor right over a stretch two cells wide: lines down its column run
    // into the stretch, where they seldom form (level 116's second board kept
    // the moss at its edge over such a leg 11,415 frames after its last
    // order).
    for (int r = 2; narrow_rules && r <= GRID_H; ++r)
        for (int c = 2; c <= GRID_W; ++c)
            if (grid_value(F, c, r) == BOARD_MOSS && cell_at(F, c, r + 1) && row_across(F, c, r + 1) < 3)
                return fail(why, "moss at column %d, row %d lies right over a row of %d cells", c, r,
                            row_across(F, c, r + 1));

    // A bug cell's token comes down its column only as items under it are
    // taken, and a token can be neither swapped nor grouped: one that comes
    // to rest on moss keeps it until the items under it go, which in a
    // column running down into a narrow stretch can take minutes, and on
    // the boards mossed most was often the last moss of the board even in
    // the wide body. No moss lies under a bug cell in its column.
    for (int c = 2; narrow_rules && c <= GRID_W; ++c)
        for (int r = 2; r <= GRID_H; ++r)
            if (grid_value(F, c, r) == BOARD_MOSS && bug_above(F, c, r) != 0)
                return fail(why, "moss at column %d, row %d lies under the bug cell in row %d: the token comes to rest "
                            "on it", c, r, bug_above(F, c, r));

    // Nor in no line of three free of bug cells and stones: a corner cell
    // beside a bug cell and over a stone kept level 94's first board in play
    // 14,757 frames after its last order.
    for (int r = 2; narrow_rules && r <= GRID_H; ++r)
        for (int c = 2; c <= GRID_W; ++c)
            if (grid_value(F, c, r) == BOARD_MOSS && !in_free_line(F, c, r))
                return fail(why, "moss at column %d, row %d lies in no line of three free of stones and bug cells", c, r);

    // Nor at the end of a row: one line across reaches it instead of three.
    // Row ends held 13 % of the moss, yet were the last moss in 105 of 124
    // runs that kept a board in play 3,000 to 9,300 frames after its last
    // order.
    for (int r = 2; narrow_rules && r <= GRID_H; ++r)
        for (int c = 2; c <= GRID_W; ++c)
            if (grid_value(F, c, r) == BOARD_MOSS && row_end(F, c, r))
                return fail(why, "moss at column %d, row %d ends its row: one line across reaches it", c, r);

    // Moss under a stone lies bare once the items under the stone are taken,
    // and waits until the stone breaks.
    for (int c = 2; c <= GRID_W; ++c)
        for (int r = stone_row[c] + 1; stone_row[c] != 0 && r <= GRID_H; ++r)
            if (grid_value(F, c, r) == BOARD_MOSS)
                return fail(why, "moss at column %d, row %d lies under the stone in row %d", c, r, stone_row[c]);

    // A stone needs a neighbour whose item can be removed from the start.
    for (int c = 2; c <= GRID_W; ++c) {
        int r = stone_row[c];
        if (r == 0) continue;
        const int dc[3] = {-1, 1, 0}, dr[3] = {0, 0, -1};
        bool breakable = false;
        for (int i = 0; i < 3; ++i) {
            int nc = c + dc[i], nr = r + dr[i];
            int v = grid_value(F, nc, nr);
            if (!is_cell_value(v) || v == BOARD_STONE) continue;
            if (nc >= 2 && stone_row[nc] != 0 && nr > stone_row[nc]) continue;
            breakable = true;
        }
        if (!breakable) return fail(why, "stone at column %d, row %d has no free neighbour left, right or above", c, r);
    }

    // No three bug cells in a line: the middle token would be re-picked.
    for (int r = 2; r <= GRID_H; ++r)
        for (int c = 2; c <= GRID_W; ++c) {
            if (grid_value(F, c, r) != BOARD_BUG) continue;
            if (grid_value(F, c + 1, r) == BOARD_BUG && grid_value(F, c + 2, r) == BOARD_BUG)
                return fail(why, "three bug cells in a row from column %d, row %d", c, r);
            if (grid_value(F, c, r + 1) == BOARD_BUG && grid_value(F, c, r + 2) == BOARD_BUG)
                return fail(why, "three bug cells in a column from column %d, row %d", c, r);
        }

    // At least three item kinds, so the opening position can avoid lines:
    // with kind 4 alone (and the rare 8) the game re-picks items without end
    // and gives the board up. Every board passing here opens within a dozen
    // rounds of re-picks.
    bool fed[21] = {false};
    fed[4] = true;
    for (int r = 1; r <= GRID_H; ++r)
        for (int c = 1; c <= GRID_W; ++c) {
            int v = grid_value(F, c, r);
            if (!is_spot_value(v)) continue;
            for (int j = 0; j < 4; ++j) fed[ANIMAL_FOOD[v - BOARD_SPOT][j]] = true;
        }
    int kinds = 0;
    for (int k = 1; k <= 20; ++k) kinds += fed[k];
    if (kinds < 3) return fail(why, "only %d item kinds on the board", kinds);

    // New items enter above the board and fall into their column. Every
    // column starts in the board's top row, row 3 right under the top panel
    // or row 4, so they come in from behind the panel instead of dropping
    // through the open sky and across the board's frame into a lower column;
    // the first level's boards begin in row 5, below its help panel, where
    // the game shows a new item only from its column's top cell down.
    int top = GRID_H + 1;
    for (int c = 2; c <= GRID_W; ++c)
        for (int r = 2; r < top; ++r)
            if (cell_at(F, c, r)) top = r;
    int first_top = 0, last_top = 0;
    top_rows(level, first_top, last_top);
    if (top < first_top || top > last_top)
        return fail(why, "the board's top row is row %d, not row %s", top,
                    level == 1   ? "5, below the first level's help panel"
                    : level == 0 ? "3 or 4 (5 on the first level)"
                                 : "3 or 4");
    for (int c = 2; c <= GRID_W; ++c) {
        int first = 0;
        for (int r = 2; r <= GRID_H && first == 0; ++r)
            if (cell_at(F, c, r)) first = r;
        if (first != 0 && first != top)
            return fail(why, "column %d starts in row %d, below the board's top row %d: new items would fall into it "
                        "through the open sky", c, first, top);
    }
    return true;
}

// ---------------------------------------------------------------------------
// Validator: what the game asks of the boards of a level

// Why a cell may not stand at (c, r) on this level and background, or null.
static const char* cell_place_problem(int level, int set, int c, int r)
{
    if (c < 2 || c > 19) return "outside columns 2..19 of the board picture";
    if (r < 3 || r > 13) return "outside rows 3..13 between the panels";
    if (r == 13 && (c <= 6 || c >= 16)) return "under the power-up characters";
    if (set == 1 && c <= 3 && r >= 9 && r <= 12) return "on the scarecrow";
    if (set == 1 && c >= 18 && r >= 8 && r <= 12) return "on the apple tree";
    if (set == 7 && c <= 3 && r >= 7 && r <= 10) return "on the hive";
    if (level == 1 && r <= 4 && c >= 6 && c <= 16) return "under the first-level help panel";
    return nullptr;
}

// Why an order animal may not stand at (c, r), or null.
static const char* spot_place_problem(const int F[301], int level, int set, int c, int r)
{
    if (c < 2 || c > GRID_W) return "outside columns 2..20";
    if (r < 3 || r > 11) return "outside rows 3..11 (panels, power-up characters)";
    for (int cc = c - 1; cc <= c + 1; ++cc)
        for (int rr = r; rr <= r + 2; ++rr)
            if (cell_at(F, cc, rr)) return "a cell covers the animal or its wanted items";
    bool near = false;
    for (int cc = c - 3; cc <= c + 3 && !near; ++cc)
        for (int rr = r - 3; rr <= r + 3 && !near; ++rr)
            if (cell_at(F, cc, rr)) near = true;
    if (!near) return "too far from the board";
    if (set == 1 && c <= 3 && r >= 9 && r <= 12) return "on the scarecrow";
    if (set == 1 && c >= 18 && r >= 8 && r <= 12) return "on the apple tree";
    if (set == 7 && c <= 3 && r >= 7 && r <= 10) return "on the hive";
    if (level == 1 && r <= 4 && c >= 6 && c <= 16) return "under the first-level help panel";
    return nullptr;
}

// ---------------------------------------------------------------------------
// Validator: the customers on the screen

static const int MOLE = 26;
static const int SCREEN_WIDTHS[3] = {1366, 1280, 1024};   // the 1024 window shows the same 1024 x 768
static const int SCREEN_H = 768;

// The pictures as the picture generator draws them, by the part of each
// that shows, from its handle: each customer's order pose over all its
// frames (the mole digs in its first two rows), the items, the heart, the
// power-up characters (handle at the feet) over all their frames and their
// charge icons; and the height of the top panel halves. The board test
// measures the generated pictures and checks every board file with them
// through the same functions.
struct PoseSize {
    int kind;
    PictureExtent shows;
    int height;   // the picture's height: the heart stands half of it above the customer
};
static const PoseSize POSES[] = {
    {SHEEP, {-47, -40, 46, 36}, 84},    {LAMB, {-32, -38, 30, 15}, 80},
    {COW, {-70, -91, 77, 25}, 186},     {CALF, {-43, -57, 46, 14}, 120},
    {GOAT, {-49, -67, 52, 21}, 140},    {GOATLING, {-31, -39, 31, 15}, 82},
    {HORSE, {-53, -121, 81, 22}, 248},  {FOAL, {-30, -77, 47, 15}, 158},
    {PIG, {-41, -51, 52, 22}, 106},     {PIGLET, {-24, -32, 32, 15}, 68},
    {HEN, {-30, -43, 37, 21}, 92},      {CHICK, {-14, -28, 18, 14}, 60},
    {MOLE, {-25, -22, 25, 19}, 48}};
static const PictureExtent ITEM_SHOWS = {-21, -24, 21, 24}, ICON_SHOWS = {-24, -24, 24, 24};
static const PictureExtent HEART_SHOWS = {-19, -14, 19, 18};
static const PictureExtent PU_SHOWS[5] = {
    {1, 1, 0, 0}, {-50, -174, 60, 0}, {-58, -132, 58, 0}, {-49, -150, 83, 0}, {-64, -171, 64, 0}};
static const int TOP_PANEL_H = 100;

static const PoseSize* pose_of(int kind)
{
    for (const PoseSize& p : POSES)
        if (p.kind == kind) return &p;
    return nullptr;
}

// The customers that may come to the spots of a board with these spot
// kinds: any of them, and the mole from level 11 on (never on set 12).
static std::vector<int> customers_of(std::vector<int> kinds, int level, int set)
{
    if (level >= 11 && set != 12) kinds.push_back(MOLE);
    std::sort(kinds.begin(), kinds.end());
    kinds.erase(std::unique(kinds.begin(), kinds.end()), kinds.end());
    return kinds;
}

static float spot_x(int c, int width) { return (float)(c * 48 + m3ox_for_width(width)); }
static float spot_y(int r) { return (float)(r * 48 + 10); }

// The customer's picture at the spot in column c, pulsing red; its pose, or
// null for a kind without one.
static const PoseSize* customer_look(int kind, int c, int width, OrderLook& look)
{
    const PoseSize* p = pose_of(kind);
    if (!p) return nullptr;
    look.animal = p->shows;
    look.mirrored = spot_x(c, width) < width / 2;
    look.pulse = dangerscale;
    return p;
}

// The most one customer at the spot (c, r) covers: pulsing red, every item
// wanted, the heart at its biggest.
static OrderBox customer_box(int kind, int c, int r, int width)
{
    OrderLook look;
    const PoseSize* p = customer_look(kind, c, width, look);
    if (!p) return {1, 1, 0, 0};
    // The most items it orders: no farm building makes the order smaller.
    look.size = ordersize(kind, false, false, false);
    for (int k = 1; k <= look.size; ++k) look.item[k] = ITEM_SHOWS;
    if (kind != MOLE) {
        look.heart = HEART_SHOWS;
        look.heartlift = p->height / 2;
        look.heartsc = heartscalemax;
    }
    return orderbox(spot_x(c, width), spot_y(r), look);
}

// The room the spot (c, r) keeps for whichever of the customers comes.
static OrderBox spot_box(const std::vector<int>& customers, int c, int r, int width)
{
    OrderBox b{1, 1, 0, 0};
    for (int k : customers) b = boxunion(b, customer_box(k, c, r, width));
    return b;
}

// The landmark of the board's stage picture that a customer, its order and
// its heart cover at this width while the landmark stands nearer than the
// customer (its foot lower on the screen than the customer's feet), or that
// stands behind the customer with its top showing above the customer's own
// top (`animal`, the customer's picture alone), or null. The game draws every
// customer over the background, so a customer drawn over the snowman in front
// of it seems to stand on the snowman, with its order on its belly; and a
// small pumpkin or a tree farther off whose top peeks out above a goat seems
// to sit on the goat's back. A landmark wholly hidden behind a customer, or
// showing only beside it, looks right.
// The game draws the picture centred on the screen: the wide one at the
// widths 1366 and 1280, the narrow one at 1024 (and in the window, which
// shows the same 1024 x 768).
static const StageLandmark* landmark_under(const OrderBox& b, const OrderBox& animal, float feet, int set, int width)
{
    const int picture = width >= 1280 ? 1366 : 1024;
    const float dx = (float)(width / 2 - picture / 2);
    for (const StageLandmark& l : stage_landmarks(set, picture)) {
        if (l.flat) continue;
        OrderBox lb{l.x0 + dx, (float)l.y0, l.x1 + 1 + dx, (float)(l.y1 + 1)};
        if (l.y1 + 1 > feet ? boxesoverlap(b, lb) : l.y0 < animal.y0 && boxesoverlap(animal, lb)) return &l;
    }
    return nullptr;
}

// The box of the customer's picture alone at the spot (c, r).
static OrderBox customer_picture_box(int kind, int c, int r, int width)
{
    OrderLook look;
    if (!customer_look(kind, c, width, look)) return {1, 1, 0, 0};
    return orderbox(spot_x(c, width), spot_y(r), look);
}

// Why the spot (c, r) cannot show every customer whole at every width: the
// panels, the power-up bar, a cell or its frame, the sky, or a landmark of
// a landmark of the background in front of it. False with the reason in
// why.
static bool spot_screen_ok(const int F[301], const std::vector<int>& customers, int c, int r, std::string& why)
{
    for (int k : customers) {
        const PoseSize* p = pose_of(k);
        if (!p) continue;
        if (animalfeet(spot_y(r), p->shows) < meadowtop) {
            why = "a customer there stands in the sky above the meadow";
            return false;
        }
    }
    for (int width : SCREEN_WIDTHS) {
        OrderBox b = spot_box(customers, c, r, width);
        PlayArea area = playarea(width, SCREEN_H, TOP_PANEL_H, PU_SHOWS, ICON_SHOWS);
        if (const char* p = playareaproblem(b, area)) {
            why = std::string("at width ") + std::to_string(width) + " a customer there lies " + p;
            return false;
        }
        for (int k : customers) {
            const PoseSize* p = pose_of(k);
            if (!p) continue;
            if (const StageLandmark* l = landmark_under(customer_box(k, c, r, width), customer_picture_box(k, c, r, width),
                                                        animalfeet(spot_y(r), p->shows), F[0], width)) {
                why = std::string("at width ") + std::to_string(width) + " a customer there stands on the " + l->name +
                      " of the background";
                return false;
            }
        }
        for (int rr = 2; rr <= GRID_H; ++rr)
            for (int cc = 2; cc <= GRID_W; ++cc)
                if (cell_at(F, cc, rr) && boxesoverlap(b, cellframebox(cc * 48, rr * 48 - 20, width))) {
                    why = "a customer there covers the cell at column " + std::to_string(cc) + ", row " +
                          std::to_string(rr) + " or its frame";
                    return false;
                }
    }
    return true;
}

// True when customers at the two spots would stand on each other.
static bool spots_collide(const std::vector<int>& customers, int c1, int r1, int c2, int r2)
{
    return boxesoverlap(spot_box(customers, c1, r1, SCREEN_WIDTHS[0]), spot_box(customers, c2, r2, SCREEN_WIDTHS[0]));
}

bool validate_board(const int F[301], std::string& why) { return check_board_rules(F, 0, true, why); }

static bool check_level_rules(int level, int board, const int F[301], bool frame, std::string& why)
{
    if (level < 1 || level > 120) return fail(why, "level %d is outside 1..120", level);
    if (board < 1 || board > board_count(level))
        return fail(why, "level %d has %d boards, not board %d", level, board_count(level), board);
    if (!check_board_rules(F, level, frame, why)) return false;

    int set = F[0];
    // Sets 2 and 9 have no backdrop in the map's preview; set 3 read as the
    // first grid place is a moss code and makes the moss counter start at one.
    if (set == 2 || set == 3 || set == 9) return fail(why, "background %d is not used", set);
    if (level == 11 && set == 12) return fail(why, "level 11 teaches the mole, which never comes on set 12");
    if (level == 12 && !fox_set(set)) return fail(why, "level 12 teaches the fox, which never comes on set %d", set);

    int spots = 0, bugs = 0, moss = 0, stones = 0;
    bool fox_prey = false;
    std::vector<int> spot_c, spot_r;
    for (int r = 1; r <= GRID_H; ++r)
        for (int c = 1; c <= GRID_W; ++c) {
            int v = grid_value(F, c, r);
            if (is_cell_value(v)) {
                if (const char* p = cell_place_problem(level, set, c, r))
                    return fail(why, "cell at column %d, row %d: %s", c, r, p);
                if (v == BOARD_BUG) {
                    ++bugs;
                    if (!cell_at(F, c, r + 1))
                        return fail(why, "bug cell at column %d, row %d is its column's lowest: the token would go at once", c, r);
                }
                if (v == BOARD_MOSS) ++moss;
                if (v == BOARD_STONE) ++stones;
            } else if (is_spot_value(v)) {
                if (const char* p = spot_place_problem(F, level, set, c, r))
                    return fail(why, "order spot at column %d, row %d: %s", c, r, p);
                for (size_t i = 0; i < spot_c.size(); ++i)
                    if (std::abs(spot_c[i] - c) < 2 && std::abs(spot_r[i] - r) < 2)
                        return fail(why, "order spots at column %d, row %d and column %d, row %d stand too close",
                                    spot_c[i], spot_r[i], c, r);
                spot_c.push_back(c);
                spot_r.push_back(r);
                ++spots;
                if (fox_caller(v - BOARD_SPOT) && r >= fox_prey_row(set)) fox_prey = true;
            }
        }

    // Every customer whole on the screen, at every width.
    std::vector<int> kinds;
    for (size_t i = 0; i < spot_c.size(); ++i) kinds.push_back(grid_value(F, spot_c[i], spot_r[i]) - BOARD_SPOT);
    std::vector<int> customers = customers_of(kinds, level, set);
    for (size_t i = 0; i < spot_c.size(); ++i) {
        std::string w;
        if (!spot_screen_ok(F, customers, spot_c[i], spot_r[i], w))
            return fail(why, "order spot at column %d, row %d: %s", spot_c[i], spot_r[i], w.c_str());
        for (size_t j = 0; j < i; ++j)
            if (spots_collide(customers, spot_c[i], spot_r[i], spot_c[j], spot_r[j]))
                return fail(why, "customers at column %d, row %d and column %d, row %d stand on each other", spot_c[j],
                            spot_r[j], spot_c[i], spot_r[i]);
    }

    if (level >= 11 && spots < 2) return fail(why, "one order spot: a mole order would stop the board");
    if (level >= 12 && fox_set(set) && !fox_prey)
        return fail(why, "the fox comes on set %d but no hen, chick or lamb stands at row %d or lower", set,
                    fox_prey_row(set));
    if (level >= 2 && level <= 6 && bugs < 1) return fail(why, "level %d teaches a power-up but has no bug cell", level);
    if ((level == 1 || level == 5) && moss < 1) return fail(why, "level %d needs moss", level);
    if (level < 4 && stones > 0) return fail(why, "stones before level 4");
    if (level == 4 && stones < 1) return fail(why, "level 4 teaches stones but has none");
    return true;
}

bool validate_board_for_level(int level, int board, const int F[301], std::string& why)
{
    return check_level_rules(level, board, F, true, why);
}

// ---------------------------------------------------------------------------
// Seeded random numbers (splitmix64): the same boards on every machine.

static uint64_t rng_state;

static uint64_t rng_next()
{
    uint64_t z = (rng_state += 0x9E3779B97F4A7C15ULL);
    z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ULL;
    z = (z ^ (z >> 27)) * 0x94D049BB133111EBULL;
    return z ^ (z >> 31);
}

static void rng_seed(int level, int board, int attempt)
{
    rng_state = 0x54696C6C62726F6FULL ^ ((uint64_t)BOARDS_VERSION << 56) ^ ((uint64_t)level << 24) ^
                ((uint64_t)board << 16) ^ (uint64_t)attempt;
    rng_next();
}

// Uniform in lo..hi, both included.
static int rnd(int lo, int hi) { return lo + (int)(rng_next() % (uint64_t)(hi - lo + 1)); }
static double rnd01() { return (double)(rng_next() >> 11) * (1.0 / 9007199254740992.0); }
static bool chance(double p) { return rnd01() < p; }

// ---------------------------------------------------------------------------
// Level plan: difficulty, background, animals

// 0..1: rises over the stages, dips a little at the start of each stage, and
// is highest on the stage's three bonus levels.
static double difficulty(int level)
{
    int s = (level - 1) / 10, pos = (level - 1) % 10 + 1;
    double d = s / 11.0 * 0.85;
    if (pos <= 7) d += (pos - 1) / 6.0 * 0.08;
    else d += 0.08 + (pos - 7) * 0.03;
    return std::min(1.0, d);
}

// Background set of each stage: every board of a stage plays on the place its
// island shows on the map. Sets 2, 3 and 9 are left out (see the validator),
// so the orchard (1, apple tree), the bee garden (7, hive) and the hay field
// (11) serve two stages each, one early and one late, and the apple tree,
// the hive and the fox keep coming back.
static const int STAGE_SET[13] = {0, 1, 4, 5, 7, 11, 6, 7, 8, 1, 10, 11, 12};

static int background_for(int level, int /*board*/)
{
    return STAGE_SET[(level - 1) / 10 + 1];
}

// Animal families (adult, young) and the stage that brings them in.
static const int FAMILY_COUNT = 6;
static const int FAMILY_ADULT[FAMILY_COUNT] = {HEN, SHEEP, COW, GOAT, HORSE, PIG};
static const int FAMILY_YOUNG[FAMILY_COUNT] = {CHICK, LAMB, CALF, GOATLING, FOAL, PIGLET};
static const int FAMILY_STAGE[FAMILY_COUNT] = {1, 1, 2, 3, 4, 5};
static const int POULTRY = 0, SHEEPFOLD = 1;

// ---------------------------------------------------------------------------
// Shapes: every column holds one run of at least three cells, and every
// column starts in the board's top row. New items enter above the board and
// fall into their column; with the top row right under the top panel they
// come in from behind it, so a shape keeps its steps, notches and narrower
// parts to its sides and its bottom, never to its top. Two steps of the
// bottom in a row, the outer one a single row, leave the frame no piece to
// turn round them; whole_frame_steps makes such a step flat or two rows deep.

enum Shape {
    SH_RECT, SH_ROUNDED, SH_CASTLE, SH_HEXAGON, SH_SHOULDERS, SH_NOTCH_BOTTOM, SH_ARCH, SH_FUNNEL,
    SH_BOWTIE, SH_TEE, SH_GATE, SH_HEART, SH_WAVE, SH_BRIDGE, SH_ISLANDS, SH_SLANT, SH_STAIRS, SH_COUNT
};

// The difficulty from which each shape is used.
static const double SHAPE_FROM[SH_COUNT] = {0.0,  0.0,  0.06, 0.1,  0.16, 0.2,  0.26, 0.3, 0.36,
                                            0.42, 0.48, 0.52, 0.58, 0.62, 0.68, 0.76, 0.82};

struct Profile {
    int top[GRID_W + 2];  // first row of the column's run, 0 = column unused
    int bot[GRID_W + 2];  // last row
};

// Builds a shape of half width k (columns 11 - k .. 11 + k) hanging from row
// rT down to at most row rB; p is the shape's own parameter, dir flips the
// one-sided shapes.
static bool build_profile(int shape, int k, int rT, int rB, int p, int dir, Profile& pr)
{
    for (int c = 0; c <= GRID_W + 1; ++c) pr.top[c] = pr.bot[c] = 0;
    int H = rB - rT + 1;
    for (int j = -k; j <= k; ++j) {
        int a = std::abs(j), c = CENTRE_COL + j;
        int b = rB;
        switch (shape) {
        case SH_RECT:
            break;
        case SH_ROUNDED:   // the lower corners cut off
            if (a == k) b -= p;
            if (p == 2 && a == k - 1) b -= 1;
            break;
        case SH_CASTLE:    // battlements along the bottom
            b -= (p == 1) ? a % 2 : ((a + 1) / 2) % 2;
            break;
        case SH_HEXAGON:   // the lower corners bevelled
            b -= std::max(0, a - (k - p));
            break;
        case SH_SHOULDERS: // the outer columns three rows shorter
            if (a > k - p) b -= 3;
            break;
        case SH_NOTCH_BOTTOM:
            if (a <= p) b -= (H >= 8 ? 3 : 2);
            break;
        case SH_ARCH:      // rising to the middle from below
            b -= (k - a) / p;
            break;
        case SH_FUNNEL:
            b -= a / p;
            break;
        case SH_BOWTIE:    // a deep notch under the middle
            b -= 2 * std::max(0, p - a);
            break;
        case SH_TEE:       // arms along the top
            if (a > p) b = rT + (H >= 9 ? 4 : 2);
            break;
        case SH_GATE:      // a lintel over an opening, on two posts
            if (a <= k - p) b = rT + 3;
            break;
        case SH_HEART: {
            int q = std::min(k, H - 4);
            if (k > 1) b -= std::max(0, a - 1) * q / (k - 1);
            break;
        }
        case SH_WAVE: {
            // A triangle wave of period 2p columns, 0..2 rows deep, in whole
            // numbers so that every machine rounds it alike.
            int phase = a % (2 * p);
            int up = phase <= p ? phase : 2 * p - phase;
            b -= (up * 2 + p / 2) / p;
            break;
        }
        case SH_BRIDGE:    // a narrow span between two piers
            if (a <= p) b = rT + 2;
            break;
        case SH_ISLANDS:   // two islands joined by a causeway along the top
            if (a <= p) b = rT + 3;
            break;
        case SH_SLANT:     // the bottom sloping one row every p columns
            b -= (dir * j + k) / p;
            break;
        case SH_STAIRS:    // the bottom in steps of two rows
            b -= std::min(2 * ((dir * j + k) / (2 * p)), H - 3);
            break;
        default:
            return false;
        }
        if (b - rT + 1 < 3) return false;
        pr.top[c] = rT;
        pr.bot[c] = b;
    }
    return true;
}

static bool profile_symmetric(const Profile& pr)
{
    for (int c = 1; c <= GRID_W; ++c) {
        int m = 2 * CENTRE_COL - c;
        int mt = (m >= 1 && m <= GRID_W) ? pr.top[m] : 0, mb = (m >= 1 && m <= GRID_W) ? pr.bot[m] : 0;
        if (pr.top[c] != mt || pr.bot[c] != mb) return false;
    }
    return true;
}

// Nudges a few columns' feet by one row: the harder the level, the less
// regular the shape. Half of the nudges keep the mirror image. The top row
// stays whole (the draw for the end to nudge is made all the same).
static void roughen(Profile& pr, double d)
{
    if (d < 0.5) return;
    int n = rnd(0, (int)((d - 0.4) * 8));
    for (int i = 0; i < n; ++i) {
        int c = rnd(2, 19);
        if (pr.top[c] == 0) continue;
        (void)chance(0.5);
        int delta = chance(0.5) ? 1 : -1;
        bool mirror = chance(0.5);
        int cs[2] = {c, 2 * CENTRE_COL - c};
        for (int m = 0; m < (mirror ? 2 : 1); ++m) {
            int cc = cs[m];
            if (cc < 1 || cc > GRID_W || pr.top[cc] == 0) continue;
            int t = pr.top[cc], b = pr.bot[cc];
            b += delta;
            if (b - t + 1 >= 3 && b <= 13) pr.bot[cc] = b;
        }
    }
}

// A column whose foot lies one row above its neighbour's on one side and one
// row below its other neighbour's ends a row one cell narrower than the row
// above it and one cell wider than the row below: the frame has no piece for
// that cell's outer side and foot (see the validator). Each such step is made
// flat by lengthening the shorter neighbour by a row (where a cell may stand
// there), or two rows deep by shortening the column (while it keeps three
// cells); `longer` says which is tried first. Worked from the centre
// outwards, a side's mirror image right after it, so a symmetric shape stays
// so. False when neither can be done.
static bool whole_frame_steps(Profile& pr, int level, int set, bool longer)
{
    auto used = [&](int c) { return c >= 1 && c <= GRID_W && pr.top[c] != 0; };
    for (int round = 0; round < 40; ++round) {
        bool changed = false;
        for (int a = 0; a <= 9; ++a)
            for (int c : {CENTRE_COL + a, CENTRE_COL - a})
                for (int o : {c + 1, c - 1}) {
                    const int in = 2 * c - o;   // the taller neighbour, o the shorter
                    if (!used(c) || !used(o) || !used(in)) continue;
                    if (!(pr.bot[in] > pr.bot[c] && pr.bot[c] == pr.bot[o] + 1)) continue;
                    const bool can_lengthen = !cell_place_problem(level, set, o, pr.bot[c]);
                    const bool can_shorten = pr.bot[c] - pr.top[c] + 1 > 3;
                    if (can_lengthen && (longer || !can_shorten)) pr.bot[o] += 1;
                    else if (can_shorten) pr.bot[c] -= 1;
                    else return false;
                    changed = true;
                }
        if (!changed) return true;
    }
    return false;
}

// ---------------------------------------------------------------------------
// Board design

struct Spot {
    int c, r;
    int kind;
};

// Order animals around the board: mirrored pairs where the board is
// symmetric, spread out, close to the cells. The first `need_low` spots go to
// rows at or below `low_row` (the fox's prey).
// Every spot keeps room for each of `customers` on the screen (see the
// validator), and no two spots' customers stand on each other.
static std::vector<Spot> place_spots(const int F[301], int level, int set, int want, bool symmetric, int low_row,
                                     bool need_low, const std::vector<int>& customers)
{
    bool cand[GRID_W + 2][GRID_H + 3] = {{false}};
    std::string why;
    for (int c = 2; c <= GRID_W; ++c)
        for (int r = 3; r <= 11; ++r)
            cand[c][r] = grid_value(F, c, r) == BOARD_EMPTY && !spot_place_problem(F, level, set, c, r) &&
                         spot_screen_ok(F, customers, c, r, why);

    std::vector<Spot> spots;
    auto spacing_ok = [&](int c, int r) {
        for (const Spot& s : spots)
            if ((std::abs(s.c - c) < 2 && std::abs(s.r - r) < 2) || spots_collide(customers, s.c, s.r, c, r))
                return false;
        return true;
    };
    auto score = [&](int c, int r) {
        int spread = 6;
        for (const Spot& s : spots) spread = std::min(spread, std::max(std::abs(s.c - c), std::abs(s.r - r)));
        int near = 9;
        for (int cc = c - 3; cc <= c + 3; ++cc)
            for (int rr = r - 3; rr <= r + 3; ++rr)
                if (cell_at(F, cc, rr)) near = std::min(near, std::max(std::abs(cc - c), std::abs(rr - r)));
        double snug = near == 2 ? 3 : near == 1 ? 2 : 1;
        return spread * 4.0 + snug * 2.0 + rnd01() * 3.0;
    };

    bool low_done = !need_low;
    while ((int)spots.size() < want) {
        double best = -1e9;
        int bc = 0, br = 0;
        bool bpair = false;
        for (int c = 2; c <= GRID_W; ++c)
            for (int r = 3; r <= 11; ++r) {
                if (!cand[c][r] || !spacing_ok(c, r)) continue;
                if (!low_done && r < low_row) continue;
                int m = 2 * CENTRE_COL - c;
                bool pair_ok = symmetric && c < CENTRE_COL && m <= GRID_W && cand[m][r] && spacing_ok(m, r) &&
                               !spots_collide(customers, c, r, m, r) && want - (int)spots.size() >= 2;
                double s = score(c, r);
                if (pair_ok) s = (s + score(m, r)) / 2 + 2.0;
                else if (symmetric && c != CENTRE_COL) s -= 6.0;
                if (s > best) { best = s; bc = c; br = r; bpair = pair_ok; }
            }
        if (best < -1e8) break;
        spots.push_back({bc, br, 0});
        if (bpair) spots.push_back({2 * CENTRE_COL - bc, br, 0});
        low_done = true;
    }
    if (!low_done) spots.clear();
    return spots;
}

static int pick_kind(int family, double adult_chance)
{
    return chance(adult_chance) ? FAMILY_ADULT[family] : FAMILY_YOUNG[family];
}

// Chooses the board's cast: the animal families its customers come from.
static std::vector<int> choose_cast(int level, double d, bool fox_board)
{
    int s = (level - 1) / 10 + 1, pos = (level - 1) % 10 + 1;
    std::vector<int> open;
    for (int f = 0; f < FAMILY_COUNT; ++f)
        if (FAMILY_STAGE[f] <= s) open.push_back(f);

    // The cast: one family early, up to three later; a stage that brings a
    // new family puts it first on its early levels.
    int nf = d < 0.2 ? 1 : d < 0.5 ? rnd(1, 2) : rnd(2, 3);
    if (level <= 2) nf = 1;
    std::vector<int> cast;
    int featured = -1;
    for (int f = 0; f < FAMILY_COUNT; ++f)
        if (FAMILY_STAGE[f] == s && pos <= 4) featured = f;
    if (level <= 2) featured = POULTRY;
    else if (level <= 4) featured = SHEEPFOLD;
    if (featured >= 0) cast.push_back(featured);
    while ((int)cast.size() < nf && cast.size() < open.size()) {
        int f = open[rnd(0, (int)open.size() - 1)];
        if (std::find(cast.begin(), cast.end(), f) == cast.end()) cast.push_back(f);
    }
    if (fox_board && std::find(cast.begin(), cast.end(), POULTRY) == cast.end() &&
        std::find(cast.begin(), cast.end(), SHEEPFOLD) == cast.end())
        cast.push_back(chance(0.6) ? POULTRY : SHEEPFOLD);
    return cast;
}

// Every kind of the cast's families: the customers its spots keep room for.
static std::vector<int> cast_kinds(const std::vector<int>& cast)
{
    std::vector<int> kinds;
    for (int f : cast) {
        kinds.push_back(FAMILY_ADULT[f]);
        kinds.push_back(FAMILY_YOUNG[f]);
    }
    return kinds;
}

// Chooses the animal kinds of the spots from the cast.
static void choose_kinds(std::vector<Spot>& spots, const std::vector<int>& cast, double d, bool fox_board,
                         int low_row)
{
    double adult = 0.25 + 0.6 * d;
    std::sort(spots.begin(), spots.end(), [](const Spot& a, const Spot& b) { return a.r != b.r ? a.r < b.r : a.c < b.c; });
    for (size_t i = 0; i < spots.size(); ++i) {
        if (spots[i].kind != 0) continue;
        int f = (i == 0) ? cast[0] : cast[rnd(0, (int)cast.size() - 1)];
        spots[i].kind = pick_kind(f, adult);
        // The mirror image often gets the same animal.
        for (size_t j = i + 1; j < spots.size(); ++j)
            if (spots[j].r == spots[i].r && spots[j].c == 2 * CENTRE_COL - spots[i].c && chance(0.5))
                spots[j].kind = spots[i].kind;
    }
    // A board of two spots or more shows at least one grown animal: only
    // hens lay the eggs of the hen-food task, and a board of chicks alone
    // would hide that task on the level that explains it.
    if (spots.size() >= 2) {
        bool grown = false;
        for (const Spot& sp : spots)
            for (int f : cast)
                if (sp.kind == FAMILY_ADULT[f]) grown = true;
        if (!grown)
            for (int f : cast)
                if (spots[0].kind == FAMILY_YOUNG[f]) {
                    spots[0].kind = FAMILY_ADULT[f];
                    break;
                }
    }
    if (fox_board) {
        // A hen, chick or lamb low enough for the fox to stalk.
        bool ok = false;
        for (const Spot& sp : spots)
            if (sp.r >= low_row && fox_caller(sp.kind)) ok = true;
        if (!ok)
            for (Spot& sp : spots)
                if (sp.r >= low_row) {
                    bool poultry = std::find(cast.begin(), cast.end(), POULTRY) != cast.end();
                    bool sheep = std::find(cast.begin(), cast.end(), SHEEPFOLD) != cast.end();
                    sp.kind = poultry && (!sheep || chance(0.5)) ? (chance(0.5) ? HEN : CHICK) : LAMB;
                    break;
                }
    }
}

// Cells in mirror pairs (or the centre column) from a scored list.
struct Pick {
    double score;
    int c, r;
};

static std::vector<Pick> mirrored_order(std::vector<Pick> list, bool symmetric)
{
    std::sort(list.begin(), list.end(), [](const Pick& a, const Pick& b) {
        if (a.score != b.score) return a.score > b.score;
        return a.r != b.r ? a.r < b.r : a.c < b.c;
    });
    if (!symmetric) return list;
    std::vector<Pick> out;
    std::vector<bool> taken(list.size(), false);
    for (size_t i = 0; i < list.size(); ++i) {
        if (taken[i]) continue;
        taken[i] = true;
        out.push_back(list[i]);
        int mc = 2 * CENTRE_COL - list[i].c;
        if (mc == list[i].c) continue;
        for (size_t j = i + 1; j < list.size(); ++j)
            if (!taken[j] && list[j].c == mc && list[j].r == list[i].r) {
                taken[j] = true;
                out.push_back(list[j]);
                break;
            }
    }
    return out;
}

// How design_board leaves the steps the frame cannot edge (whole_frame_steps).
enum Steps { STEPS_AS_DRAWN, STEPS_LONGER, STEPS_SHORTER };

// keep_moss, when not -1, is the moss the board must hold (make_board).
static bool design_board(int level, int board, int attempt, Steps steps, int keep_moss, int F[301])
{
    double d = difficulty(level);
    int set = background_for(level, board);
    bool fox_board = level >= 12 && fox_set(set);
    int low_row = fox_prey_row(set);

    for (int i = 0; i < 301; ++i) F[i] = BOARD_EMPTY;
    F[0] = set;

    // Shape: the level's palette of recent shapes, a different one per board;
    // after ten failed attempts a board moves on to the next shape.
    rng_seed(level, 0, 0);
    std::vector<int> palette;
    for (int sh = 0; sh < SH_COUNT; ++sh)
        if (SHAPE_FROM[sh] <= d + 0.04 && SHAPE_FROM[sh] >= d - 0.5) palette.push_back(sh);
    for (int sh = SH_COUNT - 1; palette.size() < 3 && sh >= 0; --sh)
        if (SHAPE_FROM[sh] <= d + 0.04 && std::find(palette.begin(), palette.end(), sh) == palette.end())
            palette.push_back(sh);
    for (size_t i = palette.size(); i > 1; --i) std::swap(palette[i - 1], palette[rnd(0, (int)i - 1)]);
    int shape = palette[(board - 1 + attempt / 10) % palette.size()];

    rng_seed(level, board, attempt);
    int kmax = (set == 1) ? (fox_board ? 5 : 6) : 7;
    int k = std::max(4, std::min(kmax, 4 + (int)std::lround(d * 2.5) + rnd(-1, 1)));
    int h = std::max(5, std::min(11, 7 + (int)std::lround(d * 3.0) + rnd(-1, 1)));
    if (level == 1) { k = 4; h = 7; }
    // A level tuned for rows gets a taller, wider board: room for more moss,
    // which lengthens its day (the draws above are made all the same).
    // Where the background's landmarks leave no room for customers beside
    // such a board, it comes out a column narrower on each side.
    if (board_tuning[level][4] > 0) {
        k = std::min(kmax, attempt < 1000 ? 6 : 5);
        h = std::max(5, std::min(11, board_tuning[level][4]));
    }
    while ((2 * k + 1) * (h + 1) > MAX_ITEMS) --h;
    // The top row is the first the level allows, row 3 right under the top
    // panel, so that new items come in from behind it (row 5 on the first
    // level, below its help panel); a row lower only where no design fits.
    // The draw is made all the same.
    int rtop_min = 0, rtop_max = 0;
    top_rows(level, rtop_min, rtop_max);
    rtop_max = std::min(rtop_max, 13 - h + 1);
    if (rtop_max < rtop_min) return false;
    (void)rnd(-1, 1);
    int rT = attempt < 1500 ? rtop_min : rtop_max;
    int rB = rT + h - 1;

    int p = 1;
    switch (shape) {
    case SH_ROUNDED: p = (h >= 7 && k >= 4) ? rnd(1, 2) : 1; break;
    case SH_CASTLE: p = rnd(1, 2); break;
    case SH_HEXAGON: p = rnd(1, std::min(3, k - 1)); break;
    case SH_SHOULDERS: case SH_NOTCH_BOTTOM: p = rnd(1, 2); break;
    case SH_ARCH: case SH_FUNNEL: p = k > 4 ? 2 : rnd(1, 2); break;
    case SH_BOWTIE: p = rnd(1, 2); break;
    case SH_TEE: p = rnd(1, 2); break;
    case SH_GATE: p = rnd(2, 3); break;
    case SH_WAVE: p = rnd(3, 4); break;
    case SH_BRIDGE: p = rnd(1, 2); break;
    case SH_ISLANDS: p = 1; break;
    case SH_SLANT: p = rnd(2, 3); break;
    case SH_STAIRS: p = rnd(2, 3); break;
    default: break;
    }
    int dir = chance(0.5) ? 1 : -1;
    Profile pr;
    if (!build_profile(shape, k, rT, rB, p, dir, pr)) return false;
    roughen(pr, d);

    // Keep the cells clear of panels, corners and the background's objects,
    // by shortening columns from below.
    for (int c = 1; c <= GRID_W; ++c) {
        if (pr.top[c] == 0) continue;
        for (int r = pr.top[c]; r <= pr.bot[c]; ++r)
            if (cell_place_problem(level, set, c, r)) {
                pr.bot[c] = r - 1;
                break;
            }
        if (pr.bot[c] - pr.top[c] + 1 < 3) return false;
        for (int r = pr.top[c]; r <= pr.bot[c]; ++r) {
            if (cell_place_problem(level, set, c, r)) return false;
            F[place(c, r)] = BOARD_PLAIN;
        }
    }
    int cells = 0, columns = 0;
    for (int c = 1; c <= GRID_W; ++c)
        if (pr.top[c] != 0) {
            ++columns;
            cells += pr.bot[c] - pr.top[c] + 1;
        }
    if (cells + columns > MAX_ITEMS) return false;
    bool symmetric = profile_symmetric(pr);

    // Stones: none before level 4, then one to six, in mirror pairs with a
    // cell above (to break them) and cells below (held back until then).
    int stones = 0;
    if (level == 4) stones = 2;
    else if (level > 4) stones = std::max(1, (int)std::lround(d * 5.0) + rnd(0, 1));
    // The level's tuning has the last word (the draw above is made all the
    // same, so the rest of the board comes out as it would).
    if (level >= 4 && board_tuning[level][2] >= 0) stones = std::max(level == 4 ? 1 : 0, board_tuning[level][2]);
    {
        std::vector<Pick> list;
        int srow = rnd(0, 2);
        for (int c = 2; c <= 19; ++c) {
            if (pr.top[c] == 0 || pr.bot[c] - pr.top[c] + 1 < 4) continue;
            int len = pr.bot[c] - pr.top[c] + 1;
            int r = pr.top[c] + 1 + std::min(srow, len - 3);
            list.push_back({rnd01() + (c % 2 == CENTRE_COL % 2 ? 0.5 : 0.0), c, r});
        }
        std::vector<Pick> order = mirrored_order(list, symmetric);
        auto clear_of_stones = [&](int sc) {
            for (int c = sc - 2; c <= sc + 2; ++c)
                for (int r = 3; r <= 13; ++r)
                    if (grid_value(F, c, r) == BOARD_STONE) return false;
            return true;
        };
        int placed = 0;
        for (size_t i = 0; i < order.size() && placed < stones; ++i) {
            const Pick& pk = order[i];
            int mc = 2 * CENTRE_COL - pk.c;
            // On a symmetric board a stone comes with its mirror image, which
            // follows it in the list.
            if (symmetric && mc != pk.c) {
                if (i + 1 >= order.size() || order[i + 1].c != mc || order[i + 1].r != pk.r) continue;
                ++i;
                if (!clear_of_stones(pk.c) || !clear_of_stones(mc)) continue;
                F[place(pk.c, pk.r)] = BOARD_STONE;
                F[place(mc, pk.r)] = BOARD_STONE;
                placed += 2;
            } else {
                if (!clear_of_stones(pk.c)) continue;
                F[place(pk.c, pk.r)] = BOARD_STONE;
                ++placed;
            }
        }
        if (level == 4 && placed == 0) return false;
    }
    int stone_row[GRID_W + 2] = {0};
    for (int c = 2; c <= 19; ++c)
        for (int r = 3; r <= 13; ++r)
            if (grid_value(F, c, r) == BOARD_STONE) stone_row[c] = r;

    // Bug cells: one or two on the levels that teach a power-up, later a few.
    int bugs = 0;
    if (level >= 2 && level <= 6) bugs = rnd(1, 2);
    else if (level >= 7) bugs = rnd(0, 3);
    {
        std::vector<Pick> list;
        for (int c = 2; c <= 19; ++c)
            for (int r = pr.top[c]; pr.top[c] != 0 && r < pr.bot[c]; ++r) {
                if (grid_value(F, c, r) != BOARD_PLAIN) continue;
                if (stone_row[c] != 0 && r > stone_row[c]) continue;
                if (pr.bot[c] - pr.top[c] + 1 < 4) continue;
                double upper = 1.0 - (double)(r - pr.top[c]) / (pr.bot[c] - pr.top[c] + 1);
                list.push_back({upper + rnd01(), c, r});
            }
        std::vector<Pick> order = mirrored_order(list, symmetric);
        int placed = 0;
        for (const Pick& pk : order) {
            if (placed >= bugs) break;
            bool lonely = true;
            for (int dc = -1; dc <= 1; ++dc)
                for (int dr = -1; dr <= 1; ++dr)
                    if (grid_value(F, pk.c + dc, pk.r + dr) == BOARD_BUG) lonely = false;
            if (!lonely) continue;
            F[place(pk.c, pk.r)] = BOARD_BUG;
            ++placed;
        }
    }

    // Moss: a share of the cells that grows with the level, laid out in one
    // of a few patterns.
    {
        double share = 0.05 + 0.35 * d + (rnd01() - 0.5) * 0.06;
        int moss = std::max(level <= 5 ? 2 : 1, (int)std::lround(cells * share));
        if (board_tuning[level][1] >= 0) moss = std::max(level == 1 || level == 5 ? 2 : 0, board_tuning[level][1]);
        if (keep_moss >= 0) moss = keep_moss;
        int pattern = level <= 3 ? rnd(0, 2) : rnd(0, 7);
        double mid = (rT + rB) / 2.0;
        std::vector<Pick> list;
        int open = 0;
        for (int c = 2; c <= 19; ++c)
            for (int r = pr.top[c]; pr.top[c] != 0 && r <= pr.bot[c]; ++r) {
                if (grid_value(F, c, r) != BOARD_PLAIN) continue;
                // Never on a column's two lowest cells, under a stone or in a
                // short column (see the validator); the draw below is made
                // all the same, so the rest of the board comes out as before.
                const int across = row_across(F, c, r);
                const bool barred = !cell_at(F, c, r + 1) || !cell_at(F, c, r + 2) ||
                                    (stone_row[c] != 0 && r > stone_row[c]) || pr.bot[c] - pr.top[c] + 1 < 4 ||
                                    across < 3;
                // Nor in a narrow stretch of the board, under a bug cell or
                // at the end of a row, where the last moss kept boards in
                // play for minutes (see the validator).
                const bool still = narrow_rules && (across < WIDE_ROW || bug_above(F, c, r) != 0 || row_end(F, c, r) ||
                                                    !in_free_line(F, c, r) || row_across(F, c, r + 1) < 3);
                double dx = c - CENTRE_COL, dy = r - mid;
                double dist = std::sqrt(dx * dx + dy * dy * 1.5);
                double s = 0;
                switch (pattern) {
                case 0: s = r - pr.bot[c]; break;                        // bottom band
                case 1: s = -dist; break;                                // centre patch
                case 2: s = dist; break;                                 // outer ring
                case 3: s = ((c + r) % 2 == 0 ? 20 : 0) - dist; break;   // chequers
                case 4: s = pr.top[c] - r; break;                        // top band
                case 5: s = (std::abs(std::abs((int)dx) - std::abs((int)std::lround(dy))) <= 0 ? 20 : 0) - dist; break;  // a cross of diagonals
                case 6: s = ((c % 2) == 0 ? 20 : 0) + r - pr.bot[c]; break;  // stripes from the bottom
                default: {
                    bool edge = !cell_at(F, c - 1, r) || !cell_at(F, c + 1, r) || !cell_at(F, c, r - 1) ||
                                !cell_at(F, c, r + 1);
                    s = edge ? 20 - dist : -dist;                        // along the border
                    break;
                }
                }
                const double pick = s + rnd01() * 0.5;
                if (!barred) ++open;
                if (!barred && !still) list.push_back({pick, c, r});
            }
        // The moss the narrow stretches would have held goes elsewhere on
        // the board; a shape with too little room elsewhere is not taken, so
        // the level keeps its moss.
        if (keep_moss >= 0 && (int)list.size() < keep_moss) return false;
        (void)open;
        std::vector<Pick> order = mirrored_order(list, symmetric);
        for (int i = 0; i < (int)order.size(); ++i) {
            // Stop at the count, but never between a cell and its mirror image.
            bool mirror_of_last = i > 0 && symmetric && order[i].r == order[i - 1].r &&
                                  order[i].c == 2 * CENTRE_COL - order[i - 1].c;
            if (i >= moss && !mirror_of_last) break;
            F[place(order[i].c, order[i].r)] = BOARD_MOSS;
        }
    }

    // Order animals.
    int want = std::min(9, 2 + (int)std::lround(d * 5.0) + rnd(0, 1));
    if (board_tuning[level][3] >= 0) want = board_tuning[level][3];
    std::vector<int> cast = choose_cast(level, d, fox_board);
    std::vector<int> customers = customers_of(cast_kinds(cast), level, set);
    std::vector<Spot> spots = place_spots(F, level, set, want, symmetric, low_row, fox_board, customers);
    int min_spots = level >= 11 ? 2 : 1;
    if ((int)spots.size() < min_spots) return false;
    choose_kinds(spots, cast, d, fox_board, low_row);
    for (const Spot& s : spots) F[place(s.c, s.r)] = BOARD_SPOT + s.kind;
    F[300] = -1;

    // Last, the steps the frame cannot edge are reshaped (the board keeps its
    // stones, moss and animals where they are, and every draw above is made
    // as for the shape before): a cell added below a column's foot is plain,
    // a foot taken away holds no stone or bug, and moss that comes to lie
    // within two cells of a shortened column's foot is left out.
    if (steps == STEPS_AS_DRAWN) return true;
    Profile whole = pr;
    if (!whole_frame_steps(whole, level, set, steps == STEPS_LONGER)) return false;
    for (int c = 1; c <= GRID_W; ++c) {
        if (whole.bot[c] > pr.bot[c])
            for (int r = pr.bot[c] + 1; r <= whole.bot[c]; ++r) {
                if (F[place(c, r)] != BOARD_EMPTY) return false;
                F[place(c, r)] = BOARD_PLAIN;
            }
        if (whole.bot[c] < pr.bot[c]) {
            for (int r = whole.bot[c] + 1; r <= pr.bot[c]; ++r) {
                if (F[place(c, r)] != BOARD_PLAIN && F[place(c, r)] != BOARD_MOSS) return false;
                F[place(c, r)] = BOARD_EMPTY;
            }
            for (int r = whole.bot[c] - 1; r <= whole.bot[c]; ++r)
                if (F[place(c, r)] == BOARD_MOSS) F[place(c, r)] = BOARD_PLAIN;
        }
    }
    return true;
}

// What a reshaped board keeps of the board it replaces: at least its moss,
// and, while a design can be found so, its order spots and about its cells.
struct Keep {
    int moss = -1, spots = 0, cells_min = 0, cells_max = 1000;
};

static int count_of(const int F[301], bool (*is)(int))
{
    int n = 0;
    for (int c = 2; c <= GRID_W; ++c)
        for (int r = 2; r <= GRID_H; ++r) n += is(grid_value(F, c, r));
    return n;
}
static bool is_moss(int v) { return v == BOARD_MOSS; }
static int moss_of(const int F[301]) { return count_of(F, is_moss); }

static bool keeps(const int F[301], const Keep& k)
{
    const int cells = count_of(F, is_cell_value);
    return moss_of(F) >= k.moss && count_of(F, is_spot_value) >= k.spots && cells >= k.cells_min &&
           cells <= k.cells_max;
}

// The first design from attempt `from` on that passes and keeps what `keep`
// asks; its attempt in `found`.
static bool find_board(int level, int board, int from, const Keep& keep, int F[301], int& found, std::string& why)
{
    const int keep_moss = keep.moss;
    why = "no design fitted the board's shape";
    // A design is taken as drawn when it passes. One that lacks only a whole
    // frame gets its steps reshaped, first by lengthening, then by
    // shortening columns; a design that breaks another rule is left, so that
    // the boards whose frame was whole as drawn stay as they were.
    for (int attempt = from; attempt < 2000; ++attempt) {
        found = attempt;
        if (!design_board(level, board, attempt, STEPS_AS_DRAWN, keep_moss, F)) continue;
        std::string w;
        if (check_level_rules(level, board, F, true, w) && keeps(F, keep)) return true;
        why = w;
        if (!check_level_rules(level, board, F, false, w)) continue;
        for (Steps steps : {STEPS_LONGER, STEPS_SHORTER}) {
            if (!design_board(level, board, attempt, steps, keep_moss, F)) continue;
            if (check_level_rules(level, board, F, true, w) && keeps(F, keep)) return true;
            why = w;
        }
    }
    return false;
}

bool make_board(int level, int board, int F[301], std::string& why)
{
    if (board < 1 || board > board_count(level)) return fail(why, "level %d has no board %d", level, board);
    // The board as it came before moss was kept out of the narrow
    // stretches of the board; taken when it holds none there.
    narrow_rules = false;
    int found = 0;
    const bool before = find_board(level, board, 0, Keep(), F, found, why);
    narrow_rules = true;
    if (!before) return false;
    if (check_level_rules(level, board, F, true, why)) return true;
    // Otherwise the same design with its moss elsewhere, or the next one
    // that has room for as much moss: the level keeps its day and its work,
    // and, where a design allows, its customers and about its size.
    Keep keep;
    keep.moss = moss_of(F);
    keep.spots = count_of(F, is_spot_value);
    const int cells = count_of(F, is_cell_value);
    keep.cells_min = cells * 9 / 10;
    keep.cells_max = cells * 23 / 20;
    int again = 0;
    if (find_board(level, board, found, keep, F, again, why)) return true;
    Keep loose = keep;
    loose.spots = 0;
    loose.cells_min = 0;
    loose.cells_max = 1000;
    if (find_board(level, board, found, loose, F, again, why)) return true;
    // A board mossed nearly all over has no room elsewhere for the moss of
    // its row ends and under its bug cells: it keeps its design with less
    // moss (about a sixth less at most, but on the first level's small
    // boards, whose 43 to 45 moss cells became 35).
    const int most = keep.moss;
    for (int less = 1; less <= std::max(2, most / 4); ++less) {
        keep.moss = loose.moss = most - less;
        if (find_board(level, board, found, keep, F, again, why)) return true;
        if (find_board(level, board, found, loose, F, again, why)) return true;
    }
    return false;
}

std::string board_text(const int F[301])
{
    std::string s;
    char line[64];
    snprintf(line, sizeof line, "background %d\n", F[0]);
    s += line;
    for (int r = 1; r <= GRID_H; ++r) {
        for (int c = 1; c <= GRID_W; ++c) {
            int v = grid_value(F, c, r);
            char ch = '?';
            if (c == 1 && r == 1) ch = ' ';
            else if (v == BOARD_EMPTY) ch = '.';
            else if (v == BOARD_PLAIN) ch = 'o';
            else if (v == BOARD_BUG) ch = 'B';
            else if (v == BOARD_MOSS) ch = 'm';
            else if (v == BOARD_STONE) ch = '#';
            else if (is_spot_value(v)) {
                switch (v - BOARD_SPOT) {
                case SHEEP: ch = 'S'; break;
                case LAMB: ch = 's'; break;
                case COW: ch = 'C'; break;
                case CALF: ch = 'c'; break;
                case GOAT: ch = 'G'; break;
                case GOATLING: ch = 'g'; break;
                case HORSE: ch = 'H'; break;
                case FOAL: ch = 'f'; break;
                case PIG: ch = 'P'; break;
                case PIGLET: ch = 'p'; break;
                case HEN: ch = 'N'; break;
                case CHICK: ch = 'n'; break;
                default: ch = '!'; break;
                }
            }
            s += ch;
            s += ' ';
        }
        s += '\n';
    }
    return s;
}

// ---------------------------------------------------------------------------
// Writing

// Reads each written file back through the game's own board readers and
// compares what they see with F: the whole file, the board reader's grid (the
// played board), the statistics reader's grid, and that both views give the
// same moss cells and the same animals in the same order, so the medal times
// and task cards agree with the board that is played.
static bool check_with_game_readers(const std::string& path, const int F[301], std::string& why)
{
    int G[boardfileints];
    if (!readboardints(path, G)) return fail(why, "the game cannot read %s", path.c_str());
    for (int i = 0; i < 301; ++i)
        if (G[i] != F[i]) return fail(why, "%s differs at integer %d", path.c_str(), i);

    if (!readboardgridpath(path)) return fail(why, "the board reader refuses %s", path.c_str());
    int board_moss = 0;
    std::vector<int> board_spots;
    for (int r = 1; r <= GRID_H; ++r)
        for (int c = 1; c <= GRID_W; ++c) {
            int code = hla[(r - 1) * GRID_W + c];
            if (code != F[place(c, r)] + 1) return fail(why, "the board reader sees column %d, row %d wrong", c, r);
            bool made = c * 48 > 50 && r * 48 - 20 > 50;
            if (code == BOARD_MOSS + 1 && made) ++board_moss;
            if (spotkind(code) > 0) board_spots.push_back(spotkind(code));
        }

    if (!readstatisticsgridpath(path)) return fail(why, "the statistics reader refuses %s", path.c_str());
    if (hla[0] != F[0]) return fail(why, "the statistics reader sees background %d, not %d", hla[0], F[0]);
    int stat_moss = 0;
    std::vector<int> stat_spots;
    for (int n = 1; n <= 300; ++n) {
        if (hla[n] == BOARD_MOSS + 1) ++stat_moss;
        if (spotkind(hla[n]) > 0) stat_spots.push_back(spotkind(hla[n]));
    }
    if (stat_moss != board_moss)
        return fail(why, "the statistics count %d moss, the board has %d moss cells", stat_moss, board_moss);
    if (stat_spots != board_spots) return fail(why, "the statistics list other animals than the board");
    return true;
}

static std::string board_path(const std::string& out, int level, int board)
{
    char name[64];
    snprintf(name, sizeof name, "/data/levelz/board-%03d-%d.lvl", level, board);
    return out + name;
}

bool gen_boards(const std::string& out)
{
    // A board that cannot be made is reported and the others are still
    // written, so that a tuning tried on every level shows all it breaks.
    bool all = true;
    for (int level = 1; level <= 120; ++level) {
        int count = board_count(level);
        for (int t = 1; t <= count; ++t) {
            int F[301];
            std::string why;
            if (!make_board(level, t, F, why)) {
                fprintf(stderr, "boards: level %d board %d: no valid board: %s\n", level, t, why.c_str());
                all = false;
                continue;
            }
            unsigned char bytes[1204];
            for (int i = 0; i < 301; ++i) {
                uint32_t u = (uint32_t)F[i];
                bytes[4 * i] = (unsigned char)(u & 0xFF);
                bytes[4 * i + 1] = (unsigned char)((u >> 8) & 0xFF);
                bytes[4 * i + 2] = (unsigned char)((u >> 16) & 0xFF);
                bytes[4 * i + 3] = (unsigned char)((u >> 24) & 0xFF);
            }
            std::string path = board_path(out, level, t);
            if (!write_file(path, bytes, sizeof bytes)) {
                fprintf(stderr, "boards: cannot write %s\n", path.c_str());
                return false;
            }
            if (!check_with_game_readers(path, F, why)) {
                fprintf(stderr, "boards: level %d board %d: %s\n", level, t, why.c_str());
                return false;
            }
        }
        // The statistics reader tries boards 1..5 of every level: a board file
        // left over beyond the level's count would add moss and animals that
        // nobody plays.
        for (int t = count + 1; t <= 5; ++t) std::remove(board_path(out, level, t).c_str());
    }
    return all;
}
