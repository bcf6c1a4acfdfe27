// The sixteen farm buildings (data/bg/bg0/el-1366-N.png and el-1024-N.png)
// that points buy and that stand on the farmyard picture.
//
// The game places each picture by its top-left corner, and the corners lie
// close together (the house and the old tree share theirs), so each picture
// holds its building in a box of its own, with a clear margin at the left or
// top where needed. The farm view takes a click anywhere in a picture,
// margins included, for the picture drawn last (back to front: silo, water
// tower, poplar, house, doghouse, well, henhouse, henfood, sheepbarn, hive,
// scarecrow, hay, the three fruit trees, fence), so no picture may reach
// over anything that a building drawn before it shows. Where a later
// picture's corner lies up and left of an earlier building, that building
// stands out of its way: the house's picture begins at the screen's left
// edge, so the poplar, whose corner lies there too, stands right of the
// house; the poplar's picture then reaches under the silo, which ends above
// it; and the fence's picture, whose top lies 34 px above its rails at 1366,
// keeps the fruit trees above that top.
// All sixteen built, each building stands on free ground of its own at 1366
// (1280 is the same farm shifted) and at 1024, and the farmyard's paths run
// between them. Width 1280 shows the 1366 farm 43 px further left, so no
// building begins left of x 47 in the 1366 farm: the house and the doghouse
// keep a clear margin that the left edge cuts at 1280. Each building is
// drawn at the scale its box allows, clipped to the box.
#include <algorithm>
#include <cmath>
#include <string>

#include "datagen.h"
#include "pictures_game.h"

using namespace art;

namespace pics {
namespace {

// Where a building stands inside its picture: the clear margin at the left
// and top, and the box it fills.
struct Box {
    int left, top, w, h;
};

struct Building {
    int w, h;   // the size the drawing was made for
    void (*draw)(cairo_t* cr, double w, double h);
    Box wide, narrow;   // at 1366 and 1280, and at 1024
};

const Rgb kPlank = hex(0xc98d4c), kRoof = hex(0xc8503a), kTrim = hex(0xf4eadc);

void wall(cairo_t* cr, double x, double y, double w, double h, Rgb c, bool planks) {
    round_rect(cr, x, y, w, h, 3);
    body(cr, c, 2, 4);
    if (planks) {
        cairo_save(cr);
        cairo_rectangle(cr, x + 2, y + 2, w - 4, h - 4);
        cairo_clip(cr);
        for (double px = x + 12; px < x + w - 4; px += 12) {
            cairo_move_to(cr, px, y + 2);
            cairo_line_to(cr, px, y + h - 2);
            line(cr, darken(c, 0.3), 1.2, 0.45);
        }
        cairo_restore(cr);
    }
}

void window(cairo_t* cr, double x, double y, double w, double h, bool shutters = true) {
    if (shutters) {
        round_rect(cr, x - w * 0.42, y, w * 0.38, h, 2);
        body(cr, hex(0x5a8cc8), 1.6, 1.5);
        round_rect(cr, x + w * 1.04, y, w * 0.38, h, 2);
        body(cr, hex(0x5a8cc8), 1.6, 1.5);
    }
    round_rect(cr, x, y, w, h, 3);
    body_lined(cr, kTrim, pal::outline, 2, 2);
    round_rect(cr, x + 4, y + 4, w - 8, h - 8, 2);
    fill_vgrad(cr, y, y + h, hex(0xbfe6fa), hex(0x6ab4e0));
    cairo_move_to(cr, x + w / 2, y + 4);
    cairo_line_to(cr, x + w / 2, y + h - 4);
    cairo_move_to(cr, x + 4, y + h / 2);
    cairo_line_to(cr, x + w - 4, y + h / 2);
    line(cr, kTrim, 2.5);
    cairo_move_to(cr, x + 7, y + h * 0.42);
    cairo_line_to(cr, x + w * 0.32, y + 7);
    line(cr, pal::white, 2, 0.6);
}

void door(cairo_t* cr, double x, double y, double w, double h, Rgb c) {
    cairo_new_path(cr);
    cairo_move_to(cr, x, y + h);
    cairo_line_to(cr, x, y + w / 2);
    cairo_arc(cr, x + w / 2, y + w / 2, w / 2, kPi, 2 * kPi);
    cairo_line_to(cr, x + w, y + h);
    cairo_close_path(cr);
    body(cr, c, 2, 3);
    circle(cr, x + w * 0.78, y + h * 0.6, 2.4);
    flat(cr, pal::gold);
}

// A roof: a gable from (x0, base) to (x1, base) rising to `top`, with eaves.
void gable(cairo_t* cr, double x0, double x1, double base, double top, Rgb c) {
    double mid = (x0 + x1) / 2;
    round_poly(cr, {{x0 - 10, base}, {mid, top}, {x1 + 10, base}}, 6);
    body(cr, c, 2.2, 5);
    // shingle rows
    cairo_save(cr);
    round_poly(cr, {{x0 - 8, base - 2}, {mid, top + 3}, {x1 + 8, base - 2}}, 5);
    cairo_clip(cr);
    for (double y = top + 14; y < base; y += 12) {
        cairo_move_to(cr, x0 - 10, y);
        cairo_line_to(cr, x1 + 10, y);
        line(cr, darken(c, 0.3), 1.4, 0.5);
    }
    cairo_restore(cr);
}

void leafy(cairo_t* cr, double x, double y, double r, Rgb c, uint64_t seed, Rgb dots = {-1, 0, 0}) {
    Rng g(seed);
    for (int i = 0; i < 8; ++i) {
        double a = -kPi / 2 + (i - 3.5) * 0.7;
        circle(cr, x + std::cos(a) * r * 0.58 * g.range(0.85, 1.1), y + std::sin(a) * r * 0.45 + r * 0.18,
               r * g.range(0.48, 0.58));
    }
    circle(cr, x, y, r * 0.72);
    body(cr, c, 2.2, std::max(4.0, r * 0.12));
    for (int i = 0; i < 7; ++i) {
        circle(cr, x + g.range(-0.55, 0.35) * r, y + g.range(-0.6, 0.1) * r, r * g.range(0.1, 0.17));
        flat(cr, lighten(c, 0.3), 0.55);
    }
    if (dots.r >= 0)
        for (int i = 0; i < 12; ++i) {
            double a = g.range(0, 2 * kPi), d = std::sqrt(g.uni()) * r * 0.78;
            circle(cr, x + d * std::cos(a), y + d * std::sin(a) * 0.85, std::max(3.0, r * 0.07));
            body(cr, dots, 1.2, 1);
        }
}

void tree_pic(cairo_t* cr, double w, double h, Rgb leaves, uint64_t seed, Rgb dots) {
    double x = w / 2, ground = h - 12, r = w * 0.42;
    ground_shadow(cr, x, ground, w * 0.38, 10, 0.3);
    round_poly(cr, {{x - r * 0.2, ground}, {x - r * 0.12, ground - h * 0.5}, {x + r * 0.12, ground - h * 0.5}, {x + r * 0.2, ground}}, 4);
    body(cr, hex(0x8a5a32), 2, 3);
    leafy(cr, x, r + 8, r, leaves, seed, dots);
}

void tree1(cairo_t* cr, double w, double h) { tree_pic(cr, w, h, hex(0x4f9f3a), 11, {-1, 0, 0}); }
void tree2(cairo_t* cr, double w, double h) { tree_pic(cr, w, h, hex(0x6cb840), 12, hex(0xf4a6b4)); }
void tree3(cairo_t* cr, double w, double h) { tree_pic(cr, w, h, hex(0x5aa83a), 13, hex(0xf7d23e)); }

void tree4(cairo_t* cr, double w, double h) {
    // a tall old poplar that stands behind the house
    double x = w / 2, ground = h - 10;
    ground_shadow(cr, x, ground, w * 0.4, 8, 0.3);
    round_poly(cr, {{x - w * 0.12, ground}, {x - w * 0.06, h * 0.3}, {x + w * 0.06, h * 0.3}, {x + w * 0.12, ground}}, 4);
    body(cr, hex(0x7a4e2a), 2, 3);
    const Rgb greens[4] = {hex(0x3f8f34), hex(0x4a9a38), hex(0x54a63c), hex(0x5aae42)};
    for (int i = 0; i < 4; ++i) leafy(cr, x, h * (0.62 - i * 0.15), w * 0.4, greens[i], 14 + i);
}

void water_tower(cairo_t* cr, double w, double h) {
    double x = w / 2, ground = h - 8;
    ground_shadow(cr, x, ground, w * 0.45, 8, 0.3);
    // legs and braces
    for (int s = -1; s <= 1; s += 2) {
        cairo_move_to(cr, x + s * w * 0.38, ground);
        cairo_line_to(cr, x + s * w * 0.26, h * 0.48);
        stroke_lined(cr, hex(0x8a5a32), 8, 2);
    }
    for (int i = 0; i < 2; ++i) {
        double y0 = ground - 10 - i * 50, y1 = y0 - 45;
        cairo_move_to(cr, x - w * 0.36 + i * 8, y0);
        cairo_line_to(cr, x + w * 0.3, y1);
        cairo_move_to(cr, x + w * 0.36 - i * 8, y0);
        cairo_line_to(cr, x - w * 0.3, y1);
        stroke_lined(cr, hex(0x9a6a3a), 4, 1.5);
    }
    // the tank
    round_rect(cr, x - w * 0.42, h * 0.16, w * 0.84, h * 0.34, 8);
    body(cr, kPlank, 2.2, 5);
    for (int i = 1; i < 3; ++i) {
        cairo_move_to(cr, x - w * 0.42, h * 0.16 + i * h * 0.113);
        cairo_line_to(cr, x + w * 0.42, h * 0.16 + i * h * 0.113);
        line(cr, hex(0x5a6a7a), 3.5);
    }
    round_poly(cr, {{x - w * 0.48, h * 0.17}, {x, h * 0.02}, {x + w * 0.48, h * 0.17}}, 5);
    body(cr, kRoof, 2.2, 4);
    // a drop on the tank: this is the water
    teardrop(cr, x, h * 0.35, 12, 22);
    body(cr, hex(0x4fb2ee), 1.8, 2);
    // spout and a puddle
    cairo_move_to(cr, x + w * 0.3, h * 0.5);
    cairo_line_to(cr, x + w * 0.3, h * 0.62);
    cairo_line_to(cr, x + w * 0.44, h * 0.62);
    stroke_lined(cr, hex(0x7a8a9a), 5, 1.5);
}

void doghouse(cairo_t* cr, double w, double h) {
    double ground = h - 8;
    ground_shadow(cr, w / 2, ground, w * 0.48, 7, 0.3);
    wall(cr, w * 0.12, h * 0.42, w * 0.76, ground - h * 0.42, hex(0xd09a50), true);
    gable(cr, w * 0.12, w * 0.88, h * 0.46, h * 0.06, hex(0x3f78d8));
    cairo_new_path(cr);
    cairo_move_to(cr, w * 0.36, ground);
    cairo_line_to(cr, w * 0.36, h * 0.66);
    cairo_arc(cr, w / 2, h * 0.66, w * 0.14, kPi, 2 * kPi);
    cairo_line_to(cr, w * 0.64, ground);
    cairo_close_path(cr);
    flat(cr, hex(0x3b2a1e));
    // a bowl with a bone
    ellipse(cr, w * 0.86, ground - 4, 11, 5);
    body(cr, hex(0xd8493a), 1.6, 1.5);
}

void house(cairo_t* cr, double w, double h) {
    // a narrow two-storey farmhouse at the farm's left edge, between the
    // screen's edge and the poplar
    double ground = h - 10, eave = h * 0.4;
    ground_shadow(cr, w / 2, ground, w * 0.5, 10, 0.3);
    // chimney behind the roof
    round_rect(cr, w * 0.66, h * 0.07, 22, h * 0.2, 3);
    body(cr, hex(0xb8604a), 2, 2);
    wall(cr, 12, eave - 6, w - 24, ground - eave + 6, hex(0xf2dfb8), false);
    gable(cr, 12, w - 12, eave, h * 0.03, kRoof);
    window(cr, w * 0.5 - 16, h * 0.2, 32, 30, false);   // attic window
    // a trim between the floors
    round_rect(cr, 14, h * 0.64, w - 28, 7, 2);
    body(cr, kPlank, 1.6, 1.5);
    const double ww = 32, wh = 36;
    for (int i = 0; i < 2; ++i) {
        double wx = i ? w - 30 - ww : 30;
        window(cr, wx, h * 0.46, ww, wh);
        double wy = h * 0.7;
        window(cr, wx, wy, ww, wh);
        // a flower box under it
        round_rect(cr, wx - 4, wy + wh + 1, ww + 8, 9, 2);
        body(cr, kPlank, 1.6, 1.5);
        for (int f = 0; f < 3; ++f) {
            circle(cr, wx + 6 + f * 10, wy + wh - 2, 4);
            body(cr, f % 2 ? hex(0xf7d23e) : hex(0xe0342c), 1.2, 1);
        }
    }
    door(cr, w * 0.5 - 22, h * 0.7, 44, ground - h * 0.7, hex(0x8a5a32));
    // step
    round_rect(cr, w * 0.5 - 28, ground - 6, 56, 8, 2);
    body(cr, pal::stone, 1.6, 1.5);
}

void henhouse(cairo_t* cr, double w, double h) {
    double ground = h - 8;
    ground_shadow(cr, w / 2, ground, w * 0.45, 8, 0.3);
    for (int i = 0; i < 4; ++i) {
        double x = w * (0.2 + i * 0.2);
        cairo_move_to(cr, x, ground);
        cairo_line_to(cr, x, ground - 30);
        stroke_lined(cr, hex(0x8a5a32), 6, 1.5);
    }
    wall(cr, w * 0.12, h * 0.38, w * 0.76, ground - 26 - h * 0.38, hex(0xd8a860), true);
    gable(cr, w * 0.12, w * 0.88, h * 0.42, h * 0.05, hex(0xc86a3a));
    // round hatch and a ramp
    circle(cr, w * 0.36, h * 0.58, 14);
    flat(cr, hex(0x3b2a1e));
    circle(cr, w * 0.36, h * 0.58, 14);
    line(cr, kTrim, 3);
    window(cr, w * 0.58, h * 0.48, 30, 24, false);
    round_poly(cr, {{w * 0.26, ground - 26}, {w * 0.46, ground - 26}, {w * 0.2, ground + 2}, {w * 0.04, ground + 2}}, 2);
    body(cr, kPlank, 1.8, 2);
}

void henfood(cairo_t* cr, double w, double h) {
    double ground = h - 6;
    ground_shadow(cr, w / 2, ground, w * 0.48, 6, 0.3);
    // a sack of grain beside a trough
    round_poly(cr, {{w * 0.56, ground}, {w * 0.6, h * 0.2}, {w * 0.95, h * 0.22}, {w * 0.98, ground}}, 10);
    body(cr, hex(0xe6d2a4), 2, 3);
    cairo_move_to(cr, w * 0.62, h * 0.34);
    cairo_line_to(cr, w * 0.92, h * 0.34);
    line(cr, hex(0xa88a5a), 2);
    round_poly(cr, {{w * 0.02, h * 0.5}, {w * 0.6, h * 0.5}, {w * 0.54, ground}, {w * 0.08, ground}}, 4);
    body(cr, kPlank, 2, 2);
    ellipse(cr, w * 0.31, h * 0.5, w * 0.27, 5);
    flat(cr, hex(0xf2cf6a));
    Rng g(9);
    for (int i = 0; i < 14; ++i) {
        circle(cr, w * g.range(0.08, 0.54), h * 0.5 + g.range(-3, 3), 1.4);
        flat(cr, hex(0xc89838));
    }
}

void hay(cairo_t* cr, double w, double h) {
    double ground = h - 6;
    ground_shadow(cr, w / 2, ground, w * 0.48, 6, 0.3);
    auto bale = [&](double x, double y, double bw, double bh) {
        round_rect(cr, x, y, bw, bh, 6);
        body(cr, hex(0xe8c058), 2, 3);
        for (int i = 1; i < 3; ++i) {
            cairo_move_to(cr, x + bw * i / 3.0, y + 2);
            cairo_line_to(cr, x + bw * i / 3.0, y + bh - 2);
            line(cr, hex(0xb88a2a), 1.8);
        }
        Rng g(uint64_t(x * 7 + y));
        for (int i = 0; i < 12; ++i) {
            double sx = x + g.range(4, bw - 4), sy = y + g.range(4, bh - 4);
            cairo_move_to(cr, sx, sy);
            cairo_line_to(cr, sx + g.range(-5, 5), sy + g.range(-2, 2));
            line(cr, hex(0xfbe49a), 1.2, 0.8);
        }
    };
    bale(w * 0.03, h * 0.5, w * 0.46, ground - h * 0.5);
    bale(w * 0.51, h * 0.5, w * 0.46, ground - h * 0.5);
    bale(w * 0.25, h * 0.08, w * 0.48, h * 0.42);
    // a pitchfork leaning on it
    cairo_move_to(cr, w * 0.92, ground);
    cairo_line_to(cr, w * 0.8, h * 0.05);
    stroke_lined(cr, hex(0xa06a34), 3, 1.2);
}

void well(cairo_t* cr, double w, double h) {
    double ground = h - 8, x = w / 2;
    ground_shadow(cr, x, ground, w * 0.48, 7, 0.3);
    for (int s = -1; s <= 1; s += 2) {
        round_rect(cr, x + s * w * 0.36 - 5, h * 0.16, 10, h * 0.56, 3);
        body(cr, hex(0x8a5a32), 1.8, 2);
    }
    gable(cr, w * 0.1, w * 0.9, h * 0.26, h * 0.02, kRoof);
    // crank beam, rope, bucket
    cairo_move_to(cr, x - w * 0.36, h * 0.36);
    cairo_line_to(cr, x + w * 0.36, h * 0.36);
    stroke_lined(cr, hex(0xa06a34), 6, 1.5);
    cairo_move_to(cr, x, h * 0.36);
    cairo_line_to(cr, x, h * 0.5);
    line(cr, hex(0xc8a070), 2);
    round_poly(cr, {{x - 10, h * 0.5}, {x + 10, h * 0.5}, {x + 8, h * 0.6}, {x - 8, h * 0.6}}, 2);
    body(cr, hex(0x9a9a94), 1.6, 1.5);
    // stone ring
    round_rect(cr, w * 0.12, h * 0.62, w * 0.76, ground - h * 0.62, 10);
    body(cr, pal::stone, 2.2, 4);
    for (int r = 0; r < 2; ++r)
        for (int i = 0; i < 4; ++i) {
            double bx = w * 0.14 + (i + (r % 2) * 0.5) * w * 0.18, by = h * 0.66 + r * (ground - h * 0.62) * 0.45;
            round_rect(cr, bx, by, w * 0.16, (ground - h * 0.62) * 0.36, 4);
            line(cr, pal::stone_dark, 1.4, 0.7);
        }
    ellipse(cr, x, h * 0.63, w * 0.36, 6);
    flat(cr, hex(0x2f4a5a));
}

void sheepbarn(cairo_t* cr, double w, double h) {
    double ground = h - 10;
    ground_shadow(cr, w / 2, ground, w * 0.5, 10, 0.3);
    // a red barn with a gambrel roof and big doors
    double top = h * 0.04, eave = h * 0.4, knee = h * 0.18;
    wall(cr, w * 0.08, eave - 6, w * 0.84, ground - eave + 6, hex(0xc8503a), true);
    round_poly(cr, {{w * 0.02, eave}, {w * 0.16, knee}, {w * 0.5, top}, {w * 0.84, knee}, {w * 0.98, eave}}, 6);
    body(cr, hex(0x7a3a2e), 2.2, 5);
    round_poly(cr, {{w * 0.14, eave - 4}, {w * 0.22, knee + 8}, {w * 0.5, top + 16}, {w * 0.78, knee + 8}, {w * 0.86, eave - 4}}, 5);
    body(cr, hex(0xc8503a), 1.6, 3);
    // hay loft
    round_rect(cr, w * 0.42, h * 0.2, w * 0.16, h * 0.14, 3);
    body_lined(cr, hex(0x3b2a1e), kTrim, 3, 1);
    // doors with white X braces
    for (int s = 0; s < 2; ++s) {
        double dx = w * (0.3 + s * 0.2), dw = w * 0.2, dy = h * 0.5;
        round_rect(cr, dx, dy, dw, ground - dy, 2);
        body_lined(cr, hex(0xb04434), kTrim, 3, 2);
        cairo_move_to(cr, dx + 4, dy + 4);
        cairo_line_to(cr, dx + dw - 4, ground - 4);
        cairo_move_to(cr, dx + dw - 4, dy + 4);
        cairo_line_to(cr, dx + 4, ground - 4);
        line(cr, kTrim, 4);
    }
    window(cr, w * 0.13, h * 0.52, 36, 30, false);
    window(cr, w * 0.87 - 36, h * 0.52, 36, 30, false);
}

void fence_pic(cairo_t* cr, double w, double h) {
    double ground = h - 10, ph = h * 0.72;
    for (int r = 0; r < 2; ++r) {
        double y = ground - ph * (0.3 + r * 0.38);
        round_rect(cr, -6, y - 7, w + 12, 14, 4);
        body(cr, kPlank, 2, 2);
    }
    for (double x = 20; x < w; x += 74) {
        round_poly(cr, {{x - 9, ground + 4}, {x - 9, ground - ph + 10}, {x, ground - ph}, {x + 9, ground - ph + 10}, {x + 9, ground + 4}}, 3);
        body(cr, lighten(kPlank, 0.05), 2, 2.5);
    }
}

void silo(cairo_t* cr, double w, double h) {
    double x = w / 2, ground = h - 8, r = w * 0.4;
    ground_shadow(cr, x, ground, w * 0.48, 8, 0.3);
    round_rect(cr, x - r, h * 0.16, 2 * r, ground - h * 0.16, 6);
    body(cr, hex(0xd8dde4), 2.2, 6);
    for (double y = h * 0.24; y < ground - 10; y += 26) {
        cairo_move_to(cr, x - r, y);
        cairo_line_to(cr, x + r, y);
        line(cr, hex(0xa4acb8), 2);
    }
    // dome
    cairo_new_path(cr);
    cairo_arc(cr, x, h * 0.17, r + 4, kPi, 2 * kPi);
    cairo_close_path(cr);
    body(cr, kRoof, 2.2, 5);
    // ladder
    for (int s = 0; s < 2; ++s) {
        cairo_move_to(cr, x + r * 0.45 + s * 12, h * 0.2);
        cairo_line_to(cr, x + r * 0.45 + s * 12, ground);
        line(cr, hex(0x6a7280), 2);
    }
    for (double y = h * 0.22; y < ground; y += 12) {
        cairo_move_to(cr, x + r * 0.45, y);
        cairo_line_to(cr, x + r * 0.45 + 12, y);
        line(cr, hex(0x6a7280), 1.6);
    }
}

void hive(cairo_t* cr, double w, double h) {
    double x = w / 2, ground = h - 6;
    ground_shadow(cr, x, ground, w * 0.45, 5, 0.3);
    round_rect(cr, x - 3, h * 0.6, 6, ground - h * 0.6, 2);
    body(cr, hex(0x8a5a32), 1.4, 1);
    round_rect(cr, x - w * 0.4, h * 0.58, w * 0.8, 8, 2);
    body(cr, kPlank, 1.4, 1);
    // a straw skep: stacked rounded rings
    for (int i = 0; i < 4; ++i) {
        double rw = w * (0.4 - i * 0.07), y = h * 0.52 - i * h * 0.11;
        round_rect(cr, x - rw, y - h * 0.1, 2 * rw, h * 0.12, h * 0.06);
        body(cr, hex(0xe8b84a), 1.6, 1.5);
    }
    circle(cr, x, h * 0.48, 5);
    flat(cr, hex(0x3b2a1e));
}

void scarecrow(cairo_t* cr, double w, double h) {
    double x = w / 2, ground = h - 6;
    ground_shadow(cr, x, ground, w * 0.3, 5, 0.3);
    cairo_move_to(cr, x, ground);
    cairo_line_to(cr, x, h * 0.2);
    stroke_lined(cr, hex(0x8a5a32), 6, 1.5);
    cairo_move_to(cr, x - w * 0.46, h * 0.38);
    cairo_line_to(cr, x + w * 0.46, h * 0.38);
    stroke_lined(cr, hex(0x8a5a32), 5, 1.5);
    // shirt
    round_poly(cr, {{x - w * 0.42, h * 0.34}, {x + w * 0.42, h * 0.34}, {x + w * 0.2, h * 0.44}, {x + w * 0.22, h * 0.7}, {x - w * 0.22, h * 0.7}, {x - w * 0.2, h * 0.44}}, 5);
    body(cr, hex(0x5a8cc8), 2, 3);
    for (int i = 0; i < 3; ++i) {
        cairo_move_to(cr, x - w * 0.2, h * (0.46 + i * 0.08));
        cairo_line_to(cr, x + w * 0.2, h * (0.46 + i * 0.08));
        line(cr, hex(0x3f6aa8), 2, 0.7);
    }
    // straw hands, head and hat
    for (int s = -1; s <= 1; s += 2)
        for (int k = -1; k <= 1; ++k) {
            cairo_move_to(cr, x + s * w * 0.42, h * 0.38);
            cairo_line_to(cr, x + s * w * 0.5, h * 0.38 + k * 5);
            line(cr, hex(0xe8c058), 2);
        }
    circle(cr, x, h * 0.24, w * 0.16);
    body(cr, hex(0xf2dca0), 2, 2);
    circle(cr, x - 4, h * 0.23, 1.8);
    circle(cr, x + 4, h * 0.23, 1.8);
    flat(cr, hex(0x3b2a1e));
    cairo_new_path(cr);
    cairo_arc(cr, x, h * 0.26, 5, 0.2 * kPi, 0.8 * kPi);
    line(cr, hex(0x3b2a1e), 1.4);
    round_rect(cr, x - w * 0.3, h * 0.13, w * 0.6, 6, 3);
    body(cr, hex(0xb8803a), 1.8, 1.5);
    round_rect(cr, x - w * 0.15, h * 0.03, w * 0.3, h * 0.11, 4);
    body(cr, hex(0xb8803a), 1.8, 1.5);
}

// Picture numbers 1..16 as the building table names them. The comments give
// each box on screen (x0..x1 x y0..y1) at 1366, then at 1024. The story
// scenes put a calf, a hen and three chicks on the farm at places of their
// own; three boxes stop short of them, so that no animal stands on a
// building.
const Building kBuildings[17] = {
    {0, 0, nullptr, {}, {}},
    // 1 tree1: 312..462 x 410..610; 234..338 x 351..501
    {170, 190, tree1, {0, 0, 150, 200}, {0, 0, 104, 150}},
    // 2 tree2: 474..574 x 508..620; 348..442 x 412..518, above the story calf at 1024
    {160, 180, tree2, {0, 0, 100, 112}, {0, 0, 94, 106}},
    // 3 tree3: 1106..1191 x 526..620; 830..950 x 451..591
    {180, 200, tree3, {0, 0, 85, 94}, {0, 0, 120, 140}},
    // 4 water tower: 198..298 x 288..468; 148..228 x 245..395
    {130, 210, water_tower, {0, 0, 100, 180}, {0, 0, 80, 150}},
    // 5 doghouse: 50..154 x 490..576, clear of the story hen at 1366; 10..106 x 416..502
    {120, 100, doghouse, {38, 0, 104, 86}, {0, 0, 96, 86}},
    // 6 tree4, a slim poplar right of the house: 146..192 x 270..472; 96..140 x 230..396
    {50, 230, tree4, {150, 28, 46, 202}, {99, 24, 44, 166}},
    // 7 house: 47..141 x 292..480; 3..88 x 231..401
    {200, 400, house, {47, 22, 94, 188}, {3, 0, 85, 170}},
    // 8 henhouse: 640..820 x 164..256; 475..625 x 122..206
    {200, 160, henhouse, {0, 0, 180, 92}, {0, 0, 150, 84}},
    // 9 henfood: 907..995 x 292..354; 674..748 x 252..304
    {100, 70, henfood, {0, 0, 88, 62}, {0, 0, 74, 52}},
    // 10 hay, below the henhouse: 651..791 x 266..356; 493..610 x 214..290
    {150, 100, hay, {0, 6, 140, 90}, {0, 2, 117, 76}},
    // 11 well: 526..606 x 201..311; 394..460 x 171..261
    {110, 140, well, {0, 0, 80, 110}, {0, 0, 66, 90}},
    // 12 sheepbarn: 1001..1291 x 306..520; 771..985 x 260..436, right of the scarecrow's picture
    {300, 230, sheepbarn, {0, 0, 290, 214}, {16, 0, 214, 176}},
    // 13 fence across the screen: 0..1366 x 654..754; 0..1024 x 654..754
    {1366, 100, fence_pic, {0, 34, 1366, 100}, {0, 0, 1024, 100}},
    // 14 silo: 142..192 x 12..242; 107..145 x 6..206
    {110, 300, silo, {0, 0, 50, 230}, {0, 0, 38, 200}},
    // 15 hive: 880..934 x 360..434; 660..708 x 330..396
    {70, 90, hive, {0, 0, 54, 74}, {0, 0, 48, 66}},
    // 16 scarecrow, below the barn's eaves at 1024: 940..996 x 440..572 (897..953 at 1280,
    // above a story chick); 720..770 x 450..580
    {90, 150, scarecrow, {0, 0, 56, 132}, {0, 40, 50, 130}},
};

}  // namespace

bool gen_buildings(const std::string& out) {
    const std::string dir = out + "/data/bg/bg0/";
    bool ok = true;
    for (int n = 1; n <= 16; ++n) {
        const Building& b = kBuildings[n];
        for (int narrow = 0; narrow < 2; ++narrow) {
            const Box& box = narrow ? b.narrow : b.wide;
            // The drawing keeps its proportions where it can: it is scaled
            // by the tighter of the two fits and drawn on a design canvas of
            // the box's shape.
            const double k = n == 13 ? 1.0 : std::min(double(box.w) / b.w, double(box.h) / b.h);
            Canvas c(box.left + box.w, box.top + box.h);
            cairo_rectangle(c.cr, box.left, box.top, box.w, box.h);
            cairo_clip(c.cr);
            cairo_translate(c.cr, box.left, box.top);
            cairo_scale(c.cr, k, k);
            b.draw(c.cr, box.w / k, box.h / k);
            ok = save_png(c, dir + "el-" + (narrow ? "1024-" : "1366-") + std::to_string(n) + ".png") && ok;
        }
    }
    return ok;
}

}  // namespace pics
