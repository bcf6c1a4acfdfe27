// The board's own pictures (data/match3): the cell tile, the 24 border
// pieces and their half-size preview versions, moss, the cell glow, mark and
// hit mask, the hint arrows; and the 3 x 3 board frame and the cell marker of
// the help pages (data/ui/niner.png, data/ui/helptileexpl.png).
//
// Border pieces. The game composes a board's frame from one piece per edge
// cell, chosen by which of the eight neighbours exist, pasted at fixed
// offsets around the tile (some pieces are drawn live under the composed
// board instead). Pieces overlap, and a later paste replaces what lies under
// it, so they only join cleanly if every piece shows exactly what a single
// frame drawn around the whole board would show there. So each piece is cut
// from such a frame: the wooden rim around the union of the cell and the
// neighbours its shape implies, drawn in the piece's own box. The rim is 18
// pixels wide, with rounded outer corners, a dark outline and top-left light.
// Which sides of its cell each piece frames follows from the same table
// (border_piece_sides), for the board validator.
#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "datagen.h"
#include "pictures_game.h"

using namespace art;

namespace pics {
namespace {

const int RIM = 18;   // rim width outside the cells, outline included

// One border shape: the neighbours it assumes (rows top to bottom, "#" a
// cell, "." none; the middle is the cell itself) and the box of its picture
// relative to the tile's top-left, in full-size pixels.
struct Piece {
    const char* hood;   // 9 characters, row by row
    int dx, dy, w, h;
};

// Neighbours the rules fix are as they say; the others are set to the common
// case for pasted pieces (they barely reach into the box) and left empty for
// the live pieces, which lie under the composed board, where any real
// neighbour's tile or piece covers what they assumed.
const Piece kPieces[25] = {
    {"", 0, 0, 0, 0},
    {".../###/...", 0, -18, 48, 20},    // 1 top edge
    {".../###/...", 0, 46, 48, 20},     // 2 bottom edge
    {".#./.#./.#.", -18, 0, 20, 48},    // 3 left edge
    {".#./.#./.#.", 46, 0, 20, 48},     // 4 right edge
    {".../.##/.#.", -18, -18, 66, 66},  // 5 top-left outer corner
    {".../##./.#.", 0, -18, 66, 66},    // 6 top-right outer corner
    {".#./##./...", 0, 0, 66, 66},      // 7 bottom-right outer corner
    {".#./.##/...", -18, 0, 66, 66},    // 8 bottom-left outer corner
    {"##./##./###", 46, 0, 20, 48},     // 9 right edge, board goes on below-right
    {".##/.##/###", -18, 0, 20, 48},    // 10 left edge, board goes on below-left
    {"#../.##/...", -18, -18, 84, 84},  // 11 top edge, board goes on above-left (live)
    {"..#/##./...", -18, -18, 84, 84},  // 12 top edge, board goes on above-right (live)
    {"###/##./##.", 46, -1, 20, 49},    // 13 right edge, board goes on above-right
    {"###/.##/.##", -18, -1, 20, 49},   // 14 left edge, board goes on above-left
    {".../.##/#..", -18, -18, 84, 84},  // 15 bottom edge, board goes on below-left (live)
    {".../##./..#", -18, -18, 84, 84},  // 16 bottom edge, board goes on below-right (live)
    {"##./.##/...", -18, -2, 66, 68},   // 17 bottom-left outer corner, cell above-left
    {".##/##./...", 0, -2, 66, 68},     // 18 bottom-right outer corner, cell above-right
    {".../##./.##", 0, -18, 66, 66},    // 19 top-right outer corner, cell below-right
    {".../.##/##.", -18, -18, 66, 66},  // 20 top-left outer corner, cell below-left
    {"#../.#./.#.", -18, -18, 84, 84},  // 21 top-right outer corner, cell above-left (live)
    {"..#/.#./.#.", -18, -18, 84, 84},  // 22 top-left outer corner, cell above-right (live)
    {".#./.#./..#", -18, -18, 84, 84},  // 23 bottom-left outer corner, cell below-right (live)
    {".#./.#./#..", -18, -18, 84, 84},  // 24 bottom-right outer corner, cell below-left (live)
};

struct Cell {
    int c, r;   // in cell units, relative to the piece's own cell
};

std::vector<Cell> cells_of(const char* hood) {
    std::vector<Cell> v;
    std::string s;
    for (const char* p = hood; *p; ++p)
        if (*p != '/') s += *p;
    for (int i = 0; i < 9 && i < int(s.size()); ++i)
        if (s[i] == '#') v.push_back({i % 3 - 1, i / 3 - 1});
    return v;
}

void cell_rects(cairo_t* cr, const std::vector<Cell>& cells, double grow, double radius) {
    for (const Cell& c : cells)
        round_rect(cr, c.c * 48 - grow, c.r * 48 - grow, 48 + 2 * grow, 48 + 2 * grow, radius);
}

// The outline of the union of the cells grown by `grow`, stroked `w` wide:
// every rectangle is stroked, then the inside of the union is erased, which
// leaves only the union's boundary.
void union_line(cairo_t* cr, const std::vector<Cell>& cells, double grow, double radius, Rgb c,
                double w, double alpha) {
    cairo_push_group(cr);
    cell_rects(cr, cells, grow, radius);
    line(cr, c, w);
    cairo_set_operator(cr, CAIRO_OPERATOR_CLEAR);
    cell_rects(cr, cells, grow - w / 2, std::max(0.0, radius - w / 2));
    cairo_fill(cr);
    cairo_set_operator(cr, CAIRO_OPERATOR_OVER);
    cairo_pop_group_to_source(cr);
    cairo_paint_with_alpha(cr, alpha);
}

const Rgb kWood = hex(0xc98d4c);

// The frame around `cells`, in tile coordinates of the cell at (0, 0). Cells
// are left transparent (tiles are pasted over them).
void rim(cairo_t* cr, const std::vector<Cell>& cells) {
    cell_rects(cr, cells, RIM - 2, RIM - 2);
    body_lined(cr, kWood, pal::outline, 2, 3.5);
    union_line(cr, cells, 9, 9, darken(kWood, 0.25), 1.4, 0.45);      // grain along the rim
    union_line(cr, cells, RIM - 5, RIM - 5, lighten(kWood, 0.4), 1.2, 0.35);
    union_line(cr, cells, 1.5, 2, darken(kWood, 0.5), 3, 1.0);        // seam at the tiles
    cairo_set_operator(cr, CAIRO_OPERATOR_CLEAR);
    for (const Cell& c : cells) cairo_rectangle(cr, c.c * 48, c.r * 48, 48, 48);
    cairo_fill(cr);
    cairo_set_operator(cr, CAIRO_OPERATOR_OVER);
}

// The cell tile, 48 x 48 at the origin: opaque warm wheat with a soft bevel,
// so neighbouring tiles read as a grid of shallow trays.
const Rgb kTile = hex(0xf5e2bd);
void tile(cairo_t* cr) {
    cairo_rectangle(cr, 0, 0, 48, 48);
    fill_radial(cr, 22, 20, 40, lighten(kTile, 0.25), 1, darken(kTile, 0.04), 1);
    cairo_move_to(cr, 1, 47);
    cairo_line_to(cr, 1, 1);
    cairo_line_to(cr, 47, 1);
    line(cr, lighten(kTile, 0.6), 2);
    cairo_move_to(cr, 47, 1);
    cairo_line_to(cr, 47, 47);
    cairo_line_to(cr, 1, 47);
    line(cr, darken(kTile, 0.14), 2);
}

void moss(cairo_t* cr, double size, uint64_t seed) {
    Rng rng(seed);
    double c = size / 2, k = size / 52;
    blob(cr, c, c, 24.5 * k, 24.5 * k, 0.16, rng, 14);
    body_lined(cr, pal::moss, darken(pal::moss, 0.45), 1.2 * k, 3 * k);
    for (int i = 0; i < 22; ++i) {
        double a = rng.range(0, 2 * kPi), r = std::sqrt(rng.uni()) * 19 * k;
        circle(cr, c + r * std::cos(a), c + r * std::sin(a), rng.range(1.3, 3.2) * k);
        flat(cr, i % 3 ? pal::moss_light : darken(pal::moss, 0.25), i % 3 ? 0.8 : 0.6);
    }
}

void glow_square(cairo_t* cr) {
    // Warm light over the tile, brightest along its rim.
    for (int i = 5; i >= 1; --i) {
        double g = i * 1.1;
        round_rect(cr, 4 - g, 4 - g, 48 + 2 * g, 48 + 2 * g, 8 + g);
        flat(cr, hex(0xffe9a0), 0.07);
    }
    round_rect(cr, 5, 5, 46, 46, 8);
    flat(cr, hex(0xfff4c8), 0.55);
    round_rect(cr, 5.5, 5.5, 45, 45, 8);
    line(cr, hex(0xffd24a), 3, 0.95);
    round_rect(cr, 8, 8, 40, 40, 6);
    line(cr, pal::white, 1.4, 0.7);
}

void arrow(cairo_t* cr, int dir) {
    // Drawn pointing right, turned for the other three.
    const double ang[5] = {0, 0, 180, 90, 270};
    cairo_save(cr);
    cairo_translate(cr, 16, 16);
    cairo_rotate(cr, ang[dir] * kPi / 180);
    round_poly(cr, {{-12, -4.5}, {1, -4.5}, {1, -11}, {13, 0}, {1, 11}, {1, 4.5}, {-12, 4.5}}, 2);
    cairo_restore(cr);
    body_lined(cr, hex(0xffd84a), pal::outline, 2, 2.5);
}

// A block of board: tiles on `cells` (at cell origin ox, oy) and their rim.
void board_block(cairo_t* cr, double ox, double oy, const std::vector<Cell>& cells) {
    cairo_save(cr);
    cairo_translate(cr, ox, oy);
    rim(cr, cells);
    for (const Cell& c : cells) {
        cairo_save(cr);
        cairo_translate(cr, c.c * 48, c.r * 48);
        tile(cr);
        cairo_restore(cr);
    }
    cairo_restore(cr);
}

}  // namespace

bool gen_board(const std::string& out) {
    const std::string m3 = out + "/data/match3/";
    bool ok = true;
    for (int n = 1; n <= 24; ++n) {
        const Piece& p = kPieces[n];
        std::vector<Cell> cells = cells_of(p.hood);
        for (int half = 0; half < 2; ++half) {
            double k = half ? 0.5 : 1.0;
            int w = half ? (p.w + 1) / 2 : p.w, h = half ? (p.h + 1) / 2 : p.h;
            Canvas c(w, h);
            cairo_scale(c.cr, k, k);
            cairo_translate(c.cr, -p.dx, -p.dy);
            rim(c.cr, cells);
            ok = save_png(c, m3 + (half ? "mapborder" : "border") + std::to_string(n) + ".png") && ok;
        }
    }
    {
        Canvas c(48, 48);
        tile(c.cr);
        ok = save_png(c, m3 + "cell.png") && ok;
        Canvas m(24, 24);
        cairo_scale(m.cr, 0.5, 0.5);
        tile(m.cr);
        ok = save_png(m, m3 + "mapcell.png") && ok;
    }
    {
        Canvas c(52, 52);
        moss(c.cr, 52, 41);
        ok = save_png(c, m3 + "dirt2.png") && ok;
        Canvas m(26, 26);
        moss(m.cr, 26, 41);
        ok = save_png(m, m3 + "mapdirt2.png") && ok;
    }
    {
        // Hit mask: a solid square one pixel inside the cell, so that the
        // pointer never touches two neighbouring cells at once.
        Canvas c(48, 48);
        cairo_rectangle(c.cr, 1, 1, 46, 46);
        flat(c.cr, hex(0xf0f0f0));
        ok = save_png(c, m3 + "cellmask.png") && ok;
    }
    {
        Canvas c(48, 48);
        round_rect(c.cr, 3, 3, 42, 42, 7);
        line(c.cr, pal::outline, 6);
        round_rect(c.cr, 3, 3, 42, 42, 7);
        line(c.cr, hex(0xff8a2a), 3.5);
        round_rect(c.cr, 6, 6, 36, 36, 5);
        line(c.cr, hex(0xffd080), 1.2, 0.8);
        ok = save_png(c, m3 + "cellmark.png") && ok;
    }
    {
        Canvas c(56, 56);
        glow_square(c.cr);
        ok = save_png(c, m3 + "cellglow.png") && ok;
    }
    for (int d = 1; d <= 4; ++d) {
        Canvas c(32, 32);
        arrow(c.cr, d);
        ok = save_png(c, m3 + "arrow" + std::to_string(d) + ".png") && ok;
    }
    {
        // The help pages' 3 x 3 board, cell centres 48 apart.
        Canvas c(180, 180);
        std::vector<Cell> all;
        for (int r = -1; r <= 1; ++r)
            for (int q = -1; q <= 1; ++q) all.push_back({q, r});
        board_block(c.cr, 66, 66, all);
        ok = save_png(c, out + "/data/ui/niner.png") && ok;
    }
    {
        // Marker over one cell of a help picture: four bright corner brackets.
        Canvas c(64, 64);
        for (int i = 0; i < 4; ++i) {
            cairo_save(c.cr);
            cairo_translate(c.cr, 32, 32);
            cairo_rotate(c.cr, i * kPi / 2);
            cairo_move_to(c.cr, -27, -13);
            cairo_line_to(c.cr, -27, -27);
            cairo_line_to(c.cr, -13, -27);
            cairo_restore(c.cr);
            stroke_lined(c.cr, hex(0xffc83a), 4, 2);
        }
        glow(c.cr, 32, 32, 26, hex(0xfff0b0), 0.35);
        ok = save_png(c, out + "/data/ui/helptileexpl.png") && ok;
    }
    return ok;
}

}  // namespace pics

int border_piece_sides(int shape) {
    if (shape < 1 || shape > 24) return 0;
    const pics::Piece& p = pics::kPieces[shape];
    std::string hood;
    for (const char* q = p.hood; *q; ++q)
        if (*q != '/') hood += *q;
    // A side is framed when the piece is drawn with no cell across it and its
    // box holds the whole rim along it (the rim inside its outline).
    const int depth = pics::RIM - 2;
    struct Side {
        int bit, across;          // the hood's place across the side
        int x0, y0, x1, y1;       // the rim along it, from the tile's top-left
    };
    const Side sides[4] = {{BORDER_ABOVE, 1, 0, -depth, 48, 0},
                           {BORDER_RIGHT, 5, 48, 0, 48 + depth, 48},
                           {BORDER_BELOW, 7, 0, 48, 48, 48 + depth},
                           {BORDER_LEFT, 3, -depth, 0, 0, 48}};
    int framed = 0;
    for (const Side& s : sides)
        if (hood[s.across] == '.' && p.dx <= s.x0 && p.dy <= s.y0 && p.dx + p.w >= s.x1 && p.dy + p.h >= s.y1)
            framed |= s.bit;
    return framed;
}
