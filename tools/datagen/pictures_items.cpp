// The board items (data/match3/item-1..16.png) and the power-up animals'
// faces that their tokens show.
//
// Items rest on 48-pixel cells and fill about 40 x 40 of them, keeping their
// lowest rows clear (draw_item_clear_of_entry). Every kind has its own
// silhouette as well as its own colour, so a player who cannot tell red from
// green still tells a clover from an apple: clover (three round
// leaves), corn cob (upright oval), carrot (downward wedge), blueberries
// (three touching balls), water drop, apple, golden star (the rare variant),
// stone (grey cracked boulder), bomb (round with a lit fuse), ladybird (the
// bug), blue flower and pear (kinds the rules accept but never deal), and
// four round tokens with the face of the dog, cat, cock and pig.
#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "datagen.h"
#include "match3/match3mix-leftright.h"
#include "pictures_game.h"

using namespace art;

namespace pics {
namespace {

const double LW = 2.0;   // outline width at item size

void sparkle(cairo_t* cr, double x, double y, double r, double alpha = 1.0) {
    star(cr, x, y, r, r * 0.28, 4, -90, 0);
    flat(cr, pal::white, alpha);
}

void clover(cairo_t* cr) {
    Rgb g = hex(0x4fae3a);
    cairo_move_to(cr, 24, 26);
    cairo_curve_to(cr, 25, 34, 29, 40, 34, 44);
    stroke_lined(cr, hex(0x3f8f2a), 3.2, 1.6);
    // Three heart-shaped leaflets with their points at the middle.
    const double ang[3] = {0, 120, 240};
    for (int pass = 0; pass < 3; ++pass) {
        int i = pass == 0 ? 1 : pass == 1 ? 2 : 0;   // lower leaves first
        double a = ang[i] * kPi / 180;
        double cx = 24 + 9.5 * std::sin(a), cy = 22 - 9.5 * std::cos(a);
        cairo_save(cr);
        cairo_translate(cr, cx, cy);
        cairo_rotate(cr, a);
        heart(cr, 0, 0, 19, 17.5);
        cairo_restore(cr);
        body(cr, g, LW, 3);
        // vein
        cairo_move_to(cr, 24 + 3 * std::sin(a), 22 - 3 * std::cos(a));
        cairo_line_to(cr, 24 + 10 * std::sin(a), 22 - 10 * std::cos(a));
        line(cr, darken(g, 0.3), 1.2, 0.7);
    }
    shine(cr, 19.5, 9.5, 2.6, 1.6, 0.7);
}

void corn(cairo_t* cr) {
    Rgb y = hex(0xf6cf33);
    ellipse(cr, 24, 21, 10, 17.5);
    body(cr, y, LW, 3);
    // kernels: a grid of small bumps clipped to the cob
    cairo_save(cr);
    ellipse(cr, 24, 21, 9.5, 17);
    cairo_clip(cr);
    for (int row = 0; row < 9; ++row)
        for (int col = -2; col <= 2; ++col) {
            double cx = 24 + col * 4.6 + (row % 2) * 2.3, cy = 6.5 + row * 3.8;
            ellipse(cr, cx, cy, 1.9, 1.5);
            flat(cr, lighten(y, 0.45), 0.9);
        }
    cairo_restore(cr);
    shine(cr, 19.5, 11, 2.2, 5, 0.75, 10);
    // husk leaves wrapping the lower half
    Rgb g = hex(0x6cb83f);
    leaf(cr, 25, 45, 9, 17, 7.5);
    body(cr, g, LW, 2);
    leaf(cr, 23, 45, 39, 17, 7.5);
    body(cr, darken(g, 0.08), LW, 2);
    cairo_move_to(cr, 24, 45);
    cairo_line_to(cr, 24, 46.5);
    line(cr, hex(0x3f8f2a), 3);
}

void carrot(cairo_t* cr) {
    Rgb g = hex(0x5cb23c);
    leaf(cr, 23, 15, 13, 2.5, 6);
    body(cr, g, LW, 1.5);
    leaf(cr, 25, 15, 35, 2.5, 6);
    body(cr, g, LW, 1.5);
    leaf(cr, 24, 15, 24, 1, 6.5);
    body(cr, lighten(g, 0.1), LW, 1.5);
    Rgb o = hex(0xf08424);
    std::vector<Pt> p = {{11, 18}, {17, 13.5}, {31, 13.5}, {37, 18}, {34, 28}, {27.5, 41}, {24, 45.5},
                         {20.5, 41}, {14, 28}};
    smooth_closed(cr, p, 0.9);
    body(cr, o, LW, 3);
    // ridges
    const double rows[4][3] = {{20, 15, 21}, {26, 28, 32}, {31, 17.5, 22}, {37, 25, 28}};
    for (auto& r : rows) {
        cairo_move_to(cr, r[1], r[0]);
        cairo_line_to(cr, r[2], r[0] + 0.8);
        line(cr, darken(o, 0.35), 1.4);
    }
    shine(cr, 17, 19.5, 2, 4.5, 0.7, 20);
}

void blueberries(cairo_t* cr) {
    Rgb b = hex(0x4b4fb0);
    const double c[3][2] = {{24, 16}, {15.5, 30}, {32.5, 30}};
    leaf(cr, 26, 10, 36, 4, 4.5);
    body(cr, hex(0x5cb23c), LW, 1.5);
    for (auto& p : c) {
        circle(cr, p[0], p[1], 10.5);
        body(cr, b, LW, 3);
        star(cr, p[0], p[1] - 5, 3.2, 1.3, 5, -90, 0.3);
        flat(cr, darken(b, 0.45));
        shine(cr, p[0] - 4.5, p[1] - 2, 2, 2.8, 0.65, 20);
    }
}

void water(cairo_t* cr) {
    Rgb w = hex(0x4fb2ee);
    teardrop(cr, 24, 29.5, 14, 26);
    body(cr, w, LW, 3.5);
    ellipse(cr, 17.5, 29, 3, 7.5, 8);
    flat(cr, pal::white, 0.85);
    circle(cr, 19, 38.5, 1.8);
    flat(cr, pal::white, 0.8);
    cairo_move_to(cr, 30, 36);
    cairo_curve_to(cr, 32.5, 34, 33.5, 31, 33, 28);
    line(cr, lighten(w, 0.5), 1.6, 0.8);
}

void apple(cairo_t* cr) {
    Rgb r = hex(0xe0322a);
    std::vector<Pt> p = {{24, 14.5}, {31, 11}, {39, 15}, {42, 25}, {38.5, 37}, {31, 43.5}, {24, 42},
                         {17, 43.5}, {9.5, 37}, {6, 25}, {9, 15}, {17, 11}};
    smooth_closed(cr, p, 0.95);
    body(cr, r, LW, 3.5);
    cairo_move_to(cr, 24, 15.5);
    cairo_curve_to(cr, 24, 11, 25, 8, 27, 4.5);
    stroke_lined(cr, hex(0x7a4e24), 2.4, 1.4);
    leaf(cr, 26.5, 9.5, 37, 5.5, 5);
    body(cr, hex(0x5cb23c), LW, 1.5);
    ellipse(cr, 14.5, 21, 2.6, 5, 25);
    flat(cr, pal::white, 0.85);
    circle(cr, 16, 28.5, 1.3);
    flat(cr, pal::white, 0.7);
}

void gold_star(cairo_t* cr) {
    Rgb g = hex(0xf5c52c);
    glow(cr, 24, 25, 23, hex(0xfff0a0), 0.55);
    star(cr, 24, 25.5, 20, 9.5, 5, -90, 0.45);
    body(cr, g, LW, 3);
    // a brighter inner star for depth
    star(cr, 23, 24.5, 11, 5.5, 5, -90, 0.5);
    flat(cr, lighten(g, 0.45), 0.7);
    sparkle(cr, 39, 9, 5);
    sparkle(cr, 9, 40, 3.5, 0.9);
}

void stone(cairo_t* cr) {
    Rng rng(7);
    Rgb s = pal::stone;
    std::vector<Pt> p = {{9, 35}, {7, 26}, {11, 15}, {21, 9}, {32, 10}, {40, 18}, {42, 30}, {38, 39},
                         {24, 42}, {13, 41}};
    smooth_closed(cr, p, 0.85);
    body(cr, s, LW, 3.5);
    // cracks
    cairo_move_to(cr, 21, 10);
    cairo_line_to(cr, 24, 18);
    cairo_line_to(cr, 20, 24);
    cairo_line_to(cr, 23, 31);
    line(cr, pal::stone_crack, 1.6);
    cairo_move_to(cr, 24, 18);
    cairo_line_to(cr, 31, 21);
    line(cr, pal::stone_crack, 1.4);
    cairo_move_to(cr, 36, 37);
    cairo_line_to(cr, 33, 31);
    cairo_line_to(cr, 37, 27);
    line(cr, pal::stone_crack, 1.4);
    // pebbly speckles
    for (int i = 0; i < 6; ++i) {
        circle(cr, rng.range(12, 36), rng.range(16, 38), rng.range(0.7, 1.3));
        flat(cr, pal::stone_dark, 0.8);
    }
    ellipse(cr, 15, 19, 3.5, 2, -35);
    flat(cr, pal::white, 0.45);
}

void bomb(cairo_t* cr) {
    Rgb b = hex(0x3b4560);
    circle(cr, 22, 28, 15.5);
    body(cr, b, LW, 4);
    // cap
    cairo_save(cr);
    cairo_translate(cr, 32.5, 16.5);
    cairo_rotate(cr, 40 * kPi / 180);
    round_rect(cr, -5, -4, 10, 8, 2);
    cairo_restore(cr);
    body(cr, hex(0x8a8f9a), 1.6, 1.5);
    // fuse
    cairo_move_to(cr, 35, 13.5);
    cairo_curve_to(cr, 37, 9, 39, 8.5, 40.5, 7);
    stroke_lined(cr, hex(0xc8a070), 2.2, 1.2);
    // spark
    glow(cr, 41, 6.5, 7, hex(0xffd040), 0.9);
    star(cr, 41, 6.5, 5.5, 2.3, 6, -90, 0);
    flat(cr, hex(0xffb020));
    circle(cr, 41, 6.5, 1.8);
    flat(cr, hex(0xfff6c0));
    ellipse(cr, 15, 21, 5, 3.2, -40);
    flat(cr, pal::white, 0.55);
    circle(cr, 11.5, 27, 1.4);
    flat(cr, pal::white, 0.45);
}

void ladybird(cairo_t* cr) {
    Rgb dark = hex(0x33261c);
    // legs
    for (int s = -1; s <= 1; s += 2)
        for (int i = 0; i < 3; ++i) {
            cairo_move_to(cr, 24 + s * 10, 22 + i * 8);
            cairo_line_to(cr, 24 + s * 17, 19 + i * 9);
            line(cr, dark, 2);
        }
    // antennae
    cairo_move_to(cr, 21, 9);
    cairo_curve_to(cr, 19, 5, 16, 4, 14, 5);
    line(cr, dark, 1.6);
    cairo_move_to(cr, 27, 9);
    cairo_curve_to(cr, 29, 5, 32, 4, 34, 5);
    line(cr, dark, 1.6);
    circle(cr, 24, 12.5, 7);
    body_lined(cr, hex(0x4a3a30), dark, 1.6, 1.5);
    ellipse(cr, 24, 28, 15, 15.5);
    body(cr, hex(0xe2342a), LW, 3);
    cairo_move_to(cr, 24, 13.5);
    cairo_line_to(cr, 24, 43);
    line(cr, dark, 1.6);
    const double spots[6][3] = {{17, 22, 3}, {31, 22, 3}, {15, 32, 2.6}, {33, 32, 2.6}, {20, 39, 2.2}, {28, 39, 2.2}};
    for (auto& s : spots) {
        circle(cr, s[0], s[1], s[2]);
        flat(cr, dark);
    }
    circle(cr, 21, 11, 1.5);
    flat(cr, pal::white);
    circle(cr, 27, 11, 1.5);
    flat(cr, pal::white);
    ellipse(cr, 15.5, 18, 2, 3.5, 30);
    flat(cr, pal::white, 0.6);
}

void blue_flower(cairo_t* cr) {
    Rgb p = hex(0x5a8cf0);
    cairo_move_to(cr, 24, 30);
    cairo_curve_to(cr, 24, 36, 22, 40, 21, 45);
    stroke_lined(cr, hex(0x4fa034), 2.6, 1.3);
    for (int i = 0; i < 5; ++i) {
        double a = (-90 + i * 72) * kPi / 180;
        circle(cr, 24 + 10.5 * std::cos(a), 23 + 10.5 * std::sin(a), 8);
        body(cr, p, LW, 2.5);
    }
    circle(cr, 24, 23, 6.5);
    body(cr, hex(0xf7cf3a), LW, 2);
    circle(cr, 22.5, 21.5, 1.8);
    flat(cr, pal::white, 0.8);
}

void pear(cairo_t* cr) {
    Rgb g = hex(0xb8cf3c);
    std::vector<Pt> p = {{24, 8.5}, {30, 11.5}, {31, 20}, {37, 29}, {37, 38}, {30, 44}, {18, 44},
                         {11, 38}, {11, 29}, {17, 20}, {18, 11.5}};
    smooth_closed(cr, p, 0.9);
    body(cr, g, LW, 3);
    cairo_move_to(cr, 24, 9.5);
    cairo_curve_to(cr, 24, 6, 25, 4, 27, 2.5);
    stroke_lined(cr, hex(0x7a4e24), 2.2, 1.2);
    leaf(cr, 25.5, 6, 34, 4, 4);
    body(cr, hex(0x5cb23c), 1.6, 1.2);
    ellipse(cr, 16, 31, 2.4, 5.5, 15);
    flat(cr, pal::white, 0.75);
    circle(cr, 30, 36, 1);
    flat(cr, darken(g, 0.4), 0.6);
}

// A token stands on moss as often as any item, and nothing takes it off the
// cell but the items under it: its badge stays well inside the moss's
// outline (about 24 px from the middle), so a ring of moss shows round it,
// and it has no halo of its own (the game lays a glow behind it).
const double kTokenScale = 0.8;

void token(cairo_t* cr, int n) {
    static const uint32_t inner[5] = {0, 0x5b9be8, 0xa978e8, 0xf07a5a, 0x78c850};
    cairo_translate(cr, 24, 24);
    cairo_scale(cr, kTokenScale, kTokenScale);
    cairo_translate(cr, -24, -24);
    circle(cr, 24, 24, 20.5);
    body(cr, hex(0xf2c230), LW, 3);
    circle(cr, 24, 24, 16.5);
    body_lined(cr, hex(inner[n]), darken(hex(0xf2c230), 0.45), 1.2, 2.5);
    switch (n) {
        case 1: face_dog(cr, 24, 25, 13); break;
        case 2: face_cat(cr, 24, 25.5, 13); break;
        case 3: face_cock(cr, 24, 25, 13); break;
        default: face_pig(cr, 24, 25, 13); break;
    }
    ellipse(cr, 14, 12, 4, 2, -40);
    flat(cr, pal::white, 0.6);
}

}  // namespace

// ---- faces of the power-up animals (tokens; the characters have their own bodies) ----

void face_dog(cairo_t* cr, double x, double y, double r) {
    double k = r / 13;
    Rgb fur = hex(0xd39a58), ear = hex(0x8a5a32);
    double lw = std::max(1.2, 1.6 * k);
    ellipse(cr, x - 10.5 * k, y - 1 * k, 4 * k, 8 * k, 18);
    body(cr, ear, lw);
    ellipse(cr, x + 10.5 * k, y - 1 * k, 4 * k, 8 * k, -18);
    body(cr, ear, lw);
    ellipse(cr, x, y, 9.5 * k, 10 * k);
    body(cr, fur, lw);
    ellipse(cr, x, y + 4.5 * k, 6 * k, 4.8 * k);
    body(cr, hex(0xf6e2c0), lw * 0.8, 1);
    ellipse(cr, x, y + 2.2 * k, 2.6 * k, 1.9 * k);
    flat(cr, hex(0x33261c));
    cairo_move_to(cr, x, y + 4 * k);
    cairo_line_to(cr, x, y + 6 * k);
    line(cr, hex(0x33261c), 0.9 * k);
    circle(cr, x - 3.8 * k, y - 3 * k, 1.7 * k);
    flat(cr, hex(0x2a1d14));
    circle(cr, x + 3.8 * k, y - 3 * k, 1.7 * k);
    flat(cr, hex(0x2a1d14));
    circle(cr, x - 4.3 * k, y - 3.6 * k, 0.6 * k);
    flat(cr, pal::white);
    circle(cr, x + 3.3 * k, y - 3.6 * k, 0.6 * k);
    flat(cr, pal::white);
}

void face_cat(cairo_t* cr, double x, double y, double r) {
    double k = r / 13;
    Rgb fur = hex(0xf0a040);
    double lw = std::max(1.2, 1.6 * k);
    round_poly(cr, {{x - 10 * k, y - 2 * k}, {x - 9.5 * k, y - 13 * k}, {x - 2 * k, y - 7 * k}}, 2 * k);
    body(cr, fur, lw, 1);
    round_poly(cr, {{x + 10 * k, y - 2 * k}, {x + 9.5 * k, y - 13 * k}, {x + 2 * k, y - 7 * k}}, 2 * k);
    body(cr, fur, lw, 1);
    round_poly(cr, {{x - 8.5 * k, y - 4 * k}, {x - 8.3 * k, y - 10 * k}, {x - 4.5 * k, y - 7 * k}}, 1 * k);
    flat(cr, hex(0xf4a6b4));
    round_poly(cr, {{x + 8.5 * k, y - 4 * k}, {x + 8.3 * k, y - 10 * k}, {x + 4.5 * k, y - 7 * k}}, 1 * k);
    flat(cr, hex(0xf4a6b4));
    ellipse(cr, x, y + 0.5 * k, 10.5 * k, 8.8 * k);
    body(cr, fur, lw);
    // stripes
    for (int i = -1; i <= 1; ++i) {
        cairo_move_to(cr, x + i * 2.8 * k, y - 8 * k);
        cairo_line_to(cr, x + i * 2.2 * k, y - 5 * k);
        line(cr, darken(fur, 0.35), 1.1 * k);
    }
    ellipse(cr, x, y + 4 * k, 4.5 * k, 3 * k);
    flat(cr, hex(0xfff0d8));
    for (int s = -1; s <= 1; s += 2) {
        ellipse(cr, x + s * 4 * k, y - 1 * k, 1.7 * k, 2.3 * k);
        flat(cr, hex(0x3a8a3a));
        ellipse(cr, x + s * 4 * k, y - 1 * k, 0.7 * k, 2 * k);
        flat(cr, hex(0x2a1d14));
        cairo_move_to(cr, x + s * 5 * k, y + 3.5 * k);
        cairo_line_to(cr, x + s * 12.5 * k, y + 2.5 * k);
        line(cr, pal::outline, 0.7 * k, 0.8);
        cairo_move_to(cr, x + s * 5 * k, y + 5 * k);
        cairo_line_to(cr, x + s * 12 * k, y + 6 * k);
        line(cr, pal::outline, 0.7 * k, 0.8);
    }
    round_poly(cr, {{x - 1.6 * k, y + 2.2 * k}, {x + 1.6 * k, y + 2.2 * k}, {x, y + 4 * k}}, 0.6 * k);
    flat(cr, hex(0xe0607a));
}

void face_cock(cairo_t* cr, double x, double y, double r) {
    double k = r / 13;
    double lw = std::max(1.2, 1.6 * k);
    Rgb red = hex(0xe0302a);
    // comb: three bumps
    for (int i = -1; i <= 1; ++i) {
        circle(cr, x + i * 3.6 * k, y - 10.5 * k + std::abs(i) * 1.5 * k, 3.4 * k);
    }
    body(cr, red, lw, 1);
    ellipse(cr, x, y, 9 * k, 10 * k);
    body(cr, hex(0xfbf6ec), lw);
    // wattle
    ellipse(cr, x + 1.5 * k, y + 8.5 * k, 2.4 * k, 3.6 * k);
    body(cr, red, lw * 0.8, 1);
    // beak
    round_poly(cr, {{x - 3.5 * k, y + 1 * k}, {x + 3.5 * k, y + 1 * k}, {x, y + 7 * k}}, 1.2 * k);
    body(cr, hex(0xf5b82e), lw * 0.8, 1);
    circle(cr, x - 4 * k, y - 3 * k, 1.8 * k);
    flat(cr, hex(0x2a1d14));
    circle(cr, x + 4 * k, y - 3 * k, 1.8 * k);
    flat(cr, hex(0x2a1d14));
    circle(cr, x - 4.5 * k, y - 3.6 * k, 0.6 * k);
    flat(cr, pal::white);
    circle(cr, x + 3.5 * k, y - 3.6 * k, 0.6 * k);
    flat(cr, pal::white);
}

void face_pig(cairo_t* cr, double x, double y, double r) {
    double k = r / 13;
    double lw = std::max(1.2, 1.6 * k);
    Rgb pink = hex(0xf5a3b0);
    round_poly(cr, {{x - 11 * k, y - 1 * k}, {x - 11 * k, y - 11 * k}, {x - 3 * k, y - 7 * k}}, 2 * k);
    body(cr, darken(pink, 0.1), lw, 1);
    round_poly(cr, {{x + 11 * k, y - 1 * k}, {x + 11 * k, y - 11 * k}, {x + 3 * k, y - 7 * k}}, 2 * k);
    body(cr, darken(pink, 0.1), lw, 1);
    ellipse(cr, x, y + 0.5 * k, 10.5 * k, 9.5 * k);
    body(cr, pink, lw);
    ellipse(cr, x, y + 3.8 * k, 5 * k, 3.6 * k);
    body(cr, hex(0xf07e94), lw * 0.8, 1);
    ellipse(cr, x - 1.8 * k, y + 3.8 * k, 0.9 * k, 1.5 * k);
    flat(cr, hex(0x8a3a4a));
    ellipse(cr, x + 1.8 * k, y + 3.8 * k, 0.9 * k, 1.5 * k);
    flat(cr, hex(0x8a3a4a));
    circle(cr, x - 4.5 * k, y - 3 * k, 1.6 * k);
    flat(cr, hex(0x2a1d14));
    circle(cr, x + 4.5 * k, y - 3 * k, 1.6 * k);
    flat(cr, hex(0x2a1d14));
    circle(cr, x - 5 * k, y - 3.6 * k, 0.55 * k);
    flat(cr, pal::white);
    circle(cr, x + 4 * k, y - 3.6 * k, 0.55 * k);
    flat(cr, pal::white);
}

void draw_item(cairo_t* cr, int kind) {
    cairo_save(cr);
    switch (kind) {
        case 1: clover(cr); break;
        case 2: corn(cr); break;
        case 3: carrot(cr); break;
        case 4: blueberries(cr); break;
        case 5: water(cr); break;
        case 6: ladybird(cr); break;
        case 7: stone(cr); break;
        case 8: gold_star(cr); break;
        case 9: blue_flower(cr); break;
        case 10: bomb(cr); break;
        case 11: apple(cr); break;
        case 12: pear(cr); break;
        case 13: case 14: case 15: case 16: token(cr, kind - 12); break;
        default: break;
    }
    cairo_restore(cr);
}

namespace {

// New items enter centred 20 px above the screen's top edge (board y
// celloffsety), above the top panel, and wait there while the items before them fall clear, fading in to
// full strength. Drawn from their centre, the lowest rows of a 48-high
// picture would show at the very top of the screen (rows 44 and below at the
// item's size; bombs, which swell by up to 2 per cent as they wobble, from
// row 43), so they stay clear: an item whose drawing reaches lower is moved
// up, and made smaller only when moving it would cut its top.
int first_row_on_screen(int h, double scale) {
    // row y shows when its lower edge, celloffsety + (y + 1 - h / 2) * scale, lies below 0
    return int(std::floor(-celloffsety / scale + h / 2.0 - 1)) + 1;
}

void draw_item_clear_of_entry(Canvas& c, int kind) {
    const int clear_from = first_row_on_screen(c.h, kind == bombkind ? 1.02 : 1.0);
    int top = c.h, bottom = 0;   // rows holding ink: top .. bottom - 1
    {
        Canvas trial(c.w, c.h);
        draw_item(trial.cr, kind);
        const std::vector<uint8_t> px = rgba_of(trial);
        for (int y = 0; y < c.h; ++y)
            for (int x = 0; x < c.w; ++x)
                if (px[(y * c.w + x) * 4 + 3] > 0) {
                    top = std::min(top, y);
                    bottom = std::max(bottom, y + 1);
                }
    }
    cairo_save(c.cr);
    if (bottom > clear_from) {
        const double lift = bottom - clear_from;
        if (top >= lift) {
            cairo_translate(c.cr, 0, -lift);
        } else {
            const double s = double(clear_from) / (bottom - top);
            cairo_translate(c.cr, c.w / 2.0, 0);
            cairo_scale(c.cr, s, s);
            cairo_translate(c.cr, -c.w / 2.0, -top);
        }
    }
    draw_item(c.cr, kind);
    cairo_restore(c.cr);
    // what a soft glow still leaves below
    cairo_save(c.cr);
    cairo_set_operator(c.cr, CAIRO_OPERATOR_CLEAR);
    cairo_rectangle(c.cr, 0, clear_from, c.w, c.h - clear_from);
    cairo_fill(c.cr);
    cairo_restore(c.cr);
}

}  // namespace

bool gen_items(const std::string& out) {
    bool ok = true;
    for (int k = 1; k <= 16; ++k) {
        Canvas c(48, 48);
        draw_item_clear_of_entry(c, k);
        ok = save_png(c, out + "/data/match3/item-" + std::to_string(k) + ".png") && ok;
    }
    return ok;
}

}  // namespace pics
