// The interface pictures: pointers, the title logo, button plates, the
// help/trophy panel, the game screen's panels (three widths), counter fields
// and time bar, the win and medal signs, small game pictures (coin, heart,
// tick, bones, fox arrows, task numbers) and the effect pictures (medal
// rainbows, coloured glows).
//
// Interface things are wooden signs and plates with cream captions and
// parchment insets, rounded everywhere. Where the game draws text over a
// picture (button labels, counters, titles, captions) the picture leaves a
// calm area there; sizes follow the positions the game draws at, noted at
// each picture.
#include <algorithm>
#include <cmath>
#include <string>

#include "datagen.h"
#include "match3/match3mix-leftright.h"
#include "pictures_game.h"

using namespace art;

namespace pics {

void wood_plank(cairo_t* cr, double x, double y, double w, double h, double r, Rgb base,
                uint64_t seed) {
    round_rect(cr, x, y, w, h, r);
    body_lined(cr, base, pal::outline, 2, std::min(5.0, h * 0.12));
    // grain: long wavy lines and a knot or two, clipped to the plank
    Rng g(seed);
    cairo_save(cr);
    round_rect(cr, x + 3, y + 3, w - 6, h - 6, std::max(0.0, r - 3));
    cairo_clip(cr);
    int lines = std::max(2, int(h / 9));
    for (int i = 0; i < lines; ++i) {
        double ly = y + h * (i + 0.5) / lines + g.range(-2, 2);
        double ph = g.range(0, 6), amp = g.range(0.6, 1.6);
        cairo_move_to(cr, x, ly);
        for (double px = x; px <= x + w; px += 8)
            cairo_line_to(cr, px, ly + amp * std::sin((px - x) * 0.03 + ph));
        line(cr, darken(base, 0.28), 1.1, 0.45);
    }
    for (int i = 0; i < int(w / 160) + 1; ++i) {
        double kx = x + g.range(0.15, 0.85) * w, ky = y + g.range(0.3, 0.7) * h;
        ellipse(cr, kx, ky, 5, 2.2);
        line(cr, darken(base, 0.35), 1.2, 0.5);
    }
    cairo_restore(cr);
    // a lit top edge
    cairo_move_to(cr, x + r, y + 3.5);
    cairo_line_to(cr, x + w - r, y + 3.5);
    line(cr, lighten(base, 0.45), 1.6, 0.6);
}

void parchment(cairo_t* cr, double x, double y, double w, double h, double r) {
    round_rect(cr, x, y, w, h, r);
    body_lined(cr, pal::parchment, darken(pal::wood_deep, 0.1), 1.6, 2.5);
    round_rect(cr, x + 2, y + 2, w - 4, h - 4, std::max(0.0, r - 2));
    line(cr, pal::parchment_dark, 1.2, 0.7);
}

namespace {

const Rgb kWood = hex(0xc48a4a);

void leaf_sprig(cairo_t* cr, double x, double y, double s, double ang_deg) {
    cairo_save(cr);
    cairo_translate(cr, x, y);
    cairo_rotate(cr, ang_deg * kPi / 180);
    leaf(cr, 0, 0, 22 * s, -10 * s, 9 * s);
    body(cr, hex(0x6cb840), 1.6, 2);
    leaf(cr, 0, 0, 8 * s, -22 * s, 8 * s);
    body(cr, hex(0x5aa83a), 1.6, 2);
    leaf(cr, 0, 0, 24 * s, 6 * s, 7 * s);
    body(cr, hex(0x4f9a34), 1.6, 2);
    cairo_restore(cr);
}

void pointer(Canvas& c) {
    std::vector<Pt> p = {{2, 2}, {2, 38}, {11, 30.5}, {18, 46}, {25, 42.5}, {18.5, 28}, {30, 27}};
    cairo_save(c.cr);
    cairo_translate(c.cr, 3, 3);
    round_poly(c.cr, p, 2);
    cairo_restore(c.cr);
    flat(c.cr, pal::outline, 0.3);
    round_poly(c.cr, p, 2);
    body_lined(c.cr, hex(0xfff6dc), pal::outline, 2.2, 2.5);
}

void cat_pointer(Canvas& c) {
    // a cat peeking in from the lower right, one paw stretched up toward the
    // pointer's tip
    Rgb fur = hex(0xf0a040);
    cairo_move_to(c.cr, 50, 66);
    cairo_curve_to(c.cr, 36, 56, 26, 40, 20, 22);
    stroke_lined(c.cr, fur, 13, 2);
    for (int i = 0; i < 2; ++i) {
        cairo_move_to(c.cr, 33 - i * 5, 50 - i * 11);
        cairo_line_to(c.cr, 27 - i * 5, 48 - i * 11);
        line(c.cr, darken(fur, 0.35), 2.2);
    }
    circle(c.cr, 19, 19, 10);
    body(c.cr, fur, 2, 2);
    ellipse(c.cr, 19, 21.5, 4.2, 3.4);
    flat(c.cr, hex(0xf4a6b4));
    for (int i = -1; i <= 1; ++i) {
        circle(c.cr, 19 + i * 4.2, 14.2 + std::abs(i) * 1.6, 1.9);
        flat(c.cr, hex(0xf4a6b4));
    }
    face_cat(c.cr, 54, 56, 28);
}

void logo(Canvas& c) {
    double w = c.w, h = c.h;
    ground_shadow(c.cr, w / 2, h - 22, w * 0.42, 16, 0.3);
    // an arched sign board
    cairo_new_path(c.cr);
    cairo_move_to(c.cr, 40, 70);
    cairo_curve_to(c.cr, w * 0.3, 28, w * 0.7, 28, w - 40, 70);
    cairo_line_to(c.cr, w - 52, h - 40);
    cairo_curve_to(c.cr, w * 0.7, h - 62, w * 0.3, h - 62, 52, h - 40);
    cairo_close_path(c.cr);
    body_lined(c.cr, kWood, pal::outline, 3, 6);
    cairo_save(c.cr);
    cairo_move_to(c.cr, 46, 74);
    cairo_curve_to(c.cr, w * 0.3, 34, w * 0.7, 34, w - 46, 74);
    cairo_line_to(c.cr, w - 58, h - 46);
    cairo_curve_to(c.cr, w * 0.7, h - 68, w * 0.3, h - 68, 58, h - 46);
    cairo_close_path(c.cr);
    cairo_clip(c.cr);
    Rng g(5);
    for (int i = 0; i < 9; ++i) {
        double y = 50 + i * 17;
        cairo_move_to(c.cr, 0, y);
        for (double x = 0; x <= w; x += 10) cairo_line_to(c.cr, x, y - 26 * std::sin(x / w * kPi) + std::sin(x * 0.04 + i) * 1.5);
        line(c.cr, darken(kWood, 0.28), 1.3, 0.4);
    }
    cairo_restore(c.cr);
    // title
    double ty = h * 0.62;
    text(c.cr, "Tillbrook", w / 2 + 4, ty + 5, 92, pal::outline, pal::outline, 5);
    text(c.cr, "Tillbrook", w / 2, ty, 92, hex(0xffe27a), pal::outline, 5);
    cairo_save(c.cr);
    cairo_rectangle(c.cr, 0, 0, w, ty - 30);
    cairo_clip(c.cr);
    text(c.cr, "Tillbrook", w / 2, ty, 92, hex(0xfff6c8), pal::outline, 0);
    cairo_restore(c.cr);
    // garnish: leaves, an apple and a carrot on the corners; nothing on the
    // top edge, where the menu's welcome sign hangs over the logo
    leaf_sprig(c.cr, 60, 78, 1.5, 200);
    leaf_sprig(c.cr, w - 60, 78, 1.5, -20);
    cairo_save(c.cr);
    cairo_translate(c.cr, 18, 84);
    cairo_scale(c.cr, 1.5, 1.5);
    draw_item(c.cr, 11);
    cairo_restore(c.cr);
    cairo_save(c.cr);
    cairo_translate(c.cr, w - 88, 80);
    cairo_scale(c.cr, 1.5, 1.5);
    draw_item(c.cr, 3);
    cairo_restore(c.cr);
}

void button(Canvas& c, Rgb base, uint64_t seed) {
    wood_plank(c.cr, 2, 2, c.w - 5, c.h - 5, std::min(14.0, c.h * 0.32), base, seed);
    // a soft inner bevel so the plate reads as pressable
    round_rect(c.cr, 6, 6, c.w - 13, c.h - 13, std::min(10.0, c.h * 0.25));
    line(c.cr, lighten(base, 0.3), 1.5, 0.5);
}

void knob(Canvas& c) {
    double r = c.w / 2.0 - 3;
    circle(c.cr, c.w / 2.0, c.h / 2.0, r);
    body_lined(c.cr, kWood, pal::outline, 2, 4);
    circle(c.cr, c.w / 2.0, c.h / 2.0, r * 0.55);
    body_lined(c.cr, hex(0xf2c230), darken(hex(0xf2c230), 0.5), 1.4, 2);
    shine(c.cr, c.w / 2.0 - r * 0.4, c.h / 2.0 - r * 0.45, r * 0.25, r * 0.14, 0.6);
}

void panel_frame(Canvas& c) {
    wood_plank(c.cr, 2, 2, c.w - 5, c.h - 5, 16, kWood, 31);
    parchment(c.cr, 10, 9, c.w - 21, c.h - 19, 10);
}

void win_sign(Canvas& c) {
    double w = c.w, h = c.h;
    // two posts' tops peeking above, ropes, the board
    wood_plank(c.cr, 10, 26, w - 21, h - 40, 22, kWood, 77);
    round_rect(c.cr, 22, 38, w - 45, h - 64, 14);
    line(c.cr, darken(kWood, 0.3), 2, 0.6);
    text(c.cr, "Well done!", w / 2 + 3, h * 0.66 + 4, 58, pal::outline, pal::outline, 4);
    text(c.cr, "Well done!", w / 2, h * 0.66, 58, pal::cream, pal::outline, 4);
    leaf_sprig(c.cr, 26, 34, 1.2, 200);
    leaf_sprig(c.cr, w - 26, 34, 1.2, -20);
    for (int i = 0; i < 3; ++i) {
        double x = w / 2 - 70 + i * 70;
        star(c.cr, x, 22, 14, 6.5, 5, -90, 0.4);
        body(c.cr, pal::gold, 1.8, 2);
    }
}

void medal_sign(Canvas& c, Rgb metal, Rgb ribbon) {
    // The caption is written above the sign before it is drawn and the win
    // buttons come just below it, so the medal keeps to the middle of its
    // picture: nothing across the top, nothing in the bottom quarter.
    double w = c.w, cx = w / 2;
    double my = c.h / 2.0, r = 58;
    // ribbons behind the medal
    for (int s = -1; s <= 1; s += 2) {
        round_poly(c.cr, {{cx + s * 8, 44}, {cx + s * 46, 44}, {cx + s * 30, my + 4}, {cx + s * 18, my - 6}, {cx + s * 4, my + 4}}, 3);
        body(c.cr, ribbon, 2, 3);
    }
    // the medal
    circle(c.cr, cx, my, r);
    body_lined(c.cr, metal, darken(metal, 0.55), 2.5, 7);
    circle(c.cr, cx, my, r * 0.78);
    line(c.cr, darken(metal, 0.25), 3, 0.8);
    star(c.cr, cx, my + 3, r * 0.55, r * 0.25, 5, -90, 0.4);
    body_lined(c.cr, lighten(metal, 0.25), darken(metal, 0.45), 2, 3);
    shine(c.cr, cx - r * 0.45, my - r * 0.5, r * 0.22, r * 0.1, 0.7, -40);
}

void counter_field(Canvas& c, int icon_a, int icon_b, double split) {
    parchment(c.cr, 2, 2, c.w - 5, c.h - 5, 12);
    cairo_move_to(c.cr, split, 7);
    cairo_line_to(c.cr, split, c.h - 8);
    line(c.cr, pal::parchment_dark, 2);
    const int icons[2] = {icon_a, icon_b};
    const double xs[2] = {8, split + 6};
    for (int i = 0; i < 2; ++i) {
        cairo_save(c.cr);
        cairo_translate(c.cr, xs[i], 3);
        cairo_scale(c.cr, 0.66, 0.66);
        switch (icons[i]) {
            case 0: {   // orders: a little basket
                round_poly(c.cr, {{6, 22}, {42, 22}, {37, 44}, {11, 44}}, 4);
                body(c.cr, hex(0xd09a50), 2, 2);
                cairo_new_path(c.cr);
                cairo_arc(c.cr, 24, 24, 14, kPi, 2 * kPi);
                stroke_lined(c.cr, hex(0xd09a50), 3, 1.5);
                cairo_save(c.cr);
                cairo_translate(c.cr, 8, -8);
                cairo_scale(c.cr, 0.6, 0.6);
                draw_item(c.cr, 11);
                cairo_restore(c.cr);
                break;
            }
            case 1: {   // moss
                Rng g(3);
                blob(c.cr, 24, 28, 18, 14, 0.3, g, 9);
                body(c.cr, pal::moss, 2, 2);
                for (int k = 0; k < 6; ++k) {
                    circle(c.cr, g.range(12, 36), g.range(20, 36), 2.5);
                    flat(c.cr, pal::moss_light);
                }
                break;
            }
            case 2: {   // tasks: a small clipboard
                round_rect(c.cr, 10, 8, 28, 36, 4);
                body(c.cr, kWood, 2, 2);
                round_rect(c.cr, 14, 13, 20, 27, 2);
                flat(c.cr, pal::parchment);
                round_rect(c.cr, 18, 5, 12, 7, 2);
                body(c.cr, hex(0x9a9a94), 1.5, 1);
                for (int k = 0; k < 3; ++k) {
                    cairo_move_to(c.cr, 18, 20 + k * 6);
                    cairo_line_to(c.cr, 30, 20 + k * 6);
                    line(c.cr, darken(pal::parchment_dark, 0.3), 1.6);
                }
                break;
            }
            default: {   // points: a coin
                circle(c.cr, 24, 26, 15);
                body(c.cr, pal::gold, 2, 3);
                star(c.cr, 24, 26.5, 8, 3.8, 5, -90, 0.3);
                flat(c.cr, darken(pal::gold, 0.3));
                break;
            }
        }
        cairo_restore(c.cr);
    }
}

// Top panel, left half, drawn with its top-left corner at (m, 9) at rest: a
// wooden bar across the top of the screen with the title plaque at its right
// end (the screen's middle), where the two halves meet. The counter field
// sits on the bar at (202 - m, 37) and reaches 344 - m, so on narrow screens
// the plaque starts just right of it.
//
// Under the bar, over every column a board may use, hangs a deeper plank
// whose lower edge is the line the boards hang from (y 100 on the screen,
// where a board's top cells begin). New items drop in above the board and
// fall behind it, and the board's own top frame piece lies behind it too. Its
// outline stays inside the picture's row 90, the screen's row 99.
void panel_top(Canvas& c, int margin, int width) {
    double w = c.w, pl = std::max(w - 190, 352.0 - margin);
    // The plank: from a little left of the first column a board may use to
    // the middle of the screen, where the mirrored half continues it.
    const double first = 2 * cellsize - cellsize / 2 + m3ox_for_width(width) - margin;
    const double lx = std::max(18.0, first - 14), top = 48, bottom = 88.8, r = 10;
    auto plank = [&](double in) {
        cairo_new_path(c.cr);
        cairo_move_to(c.cr, lx + in, top);
        cairo_line_to(c.cr, w + 20, top);
        cairo_line_to(c.cr, w + 20, bottom - in);
        cairo_line_to(c.cr, lx + r, bottom - in);
        cairo_curve_to(c.cr, lx + in + 2, bottom - in, lx + in, bottom - in - 2, lx + in, bottom - r);
        cairo_close_path(c.cr);
    };
    const Rgb deep = darken(kWood, 0.12);
    plank(0);
    body_lined(c.cr, deep, pal::outline, 2.2, 4);
    Rng pg(47);
    cairo_save(c.cr);
    plank(3);
    cairo_clip(c.cr);
    for (int i = 0; i < 3; ++i) {
        double ly = 70 + i * 7 + pg.range(-1.5, 1.5), ph = pg.range(0, 6);
        cairo_move_to(c.cr, lx, ly);
        for (double x = lx; x <= w; x += 8) cairo_line_to(c.cr, x, ly + 1.0 * std::sin(x * 0.02 + ph));
        line(c.cr, darken(deep, 0.3), 1.1, 0.4);
    }
    for (double x = lx + 120; x < w - 40; x += 170 + pg.range(-20, 20)) {
        cairo_move_to(c.cr, x, 66);
        cairo_line_to(c.cr, x, bottom);
        line(c.cr, darken(deep, 0.4), 2, 0.6);
        circle(c.cr, x + 7, 80, 2.2);
        flat(c.cr, darken(deep, 0.45), 0.8);
    }
    cairo_restore(c.cr);
    // a shadow under the bar's lower edge, on the plank
    cairo_move_to(c.cr, lx + 4, 70);
    cairo_line_to(c.cr, w, 70);
    line(c.cr, darken(deep, 0.45), 3, 0.35);

    // The bar's outline runs along the picture's first rows, so that it is
    // opaque from the screen's y 9 down.
    const double t = 2.2;
    auto outline = [&](double in) {
        cairo_new_path(c.cr);
        cairo_move_to(c.cr, 14, t + in);
        cairo_line_to(c.cr, w + 20, t + in);
        cairo_line_to(c.cr, w + 20, 82 - in);
        cairo_line_to(c.cr, pl + 22, 82 - in);
        cairo_curve_to(c.cr, pl - 6, 82 - in, pl - 10, 66 - in, pl - 36, 66 - in);
        cairo_line_to(c.cr, 22, 66 - in);
        cairo_curve_to(c.cr, 8 + in, 66 - in, 4 + in, 58, 4 + in, 46);
        cairo_line_to(c.cr, 4 + in, 13);
        cairo_curve_to(c.cr, 4 + in, 6 + in, 8 + in, t + in, 14, t + in);
        cairo_close_path(c.cr);
    };
    outline(0);
    body_lined(c.cr, kWood, pal::outline, 2.2, 5);
    Rng g(12);
    cairo_save(c.cr);
    outline(3);
    cairo_clip(c.cr);
    for (int i = 0; i < 7; ++i) {
        double ly = 10 + i * 10 + g.range(-2, 2), ph = g.range(0, 6);
        cairo_move_to(c.cr, 0, ly);
        for (double x = 0; x <= w; x += 8) cairo_line_to(c.cr, x, ly + 1.2 * std::sin(x * 0.025 + ph));
        line(c.cr, darken(kWood, 0.28), 1.1, 0.4);
    }
    // plank seams
    for (double x = 150; x < pl - 50; x += 190 + g.range(-20, 20)) {
        cairo_move_to(c.cr, x, 6);
        cairo_line_to(c.cr, x, 64);
        line(c.cr, darken(kWood, 0.4), 2, 0.6);
        circle(c.cr, x - 7, 14, 2.2);
        circle(c.cr, x - 7, 56, 2.2);
        flat(c.cr, darken(kWood, 0.45), 0.8);
    }
    cairo_restore(c.cr);
    cairo_move_to(c.cr, 16, t + 3.5);
    cairo_line_to(c.cr, w, t + 3.5);
    line(c.cr, lighten(kWood, 0.45), 1.6, 0.6);
    // the title plaque's parchment (its middle is the screen's centre)
    round_rect(c.cr, pl, 12, w - pl + 30, 62, 12);
    body_lined(c.cr, pal::parchment, darken(pal::wood_deep, 0.1), 1.8, 3);
    leaf_sprig(c.cr, 10, 64, 1.1, 160);
}

// Bottom panel, left half: a low wooden ledge along the bottom edge where
// the power-up characters stand, rising in the middle into the console that
// holds the time bar and the menu button.
void panel_bottom(Canvas& c) {
    double w = c.w, h = c.h;
    cairo_new_path(c.cr);
    cairo_move_to(c.cr, 4, h + 4);
    cairo_line_to(c.cr, 4, 112);
    cairo_curve_to(c.cr, 4, 104, 8, 100, 16, 100);
    cairo_line_to(c.cr, w - 250, 100);
    cairo_curve_to(c.cr, w - 214, 100, w - 222, 48, w - 180, 48);
    cairo_line_to(c.cr, w + 20, 48);
    cairo_line_to(c.cr, w + 20, h + 4);
    cairo_close_path(c.cr);
    body_lined(c.cr, kWood, pal::outline, 2.2, 5);
    Rng g(21);
    cairo_save(c.cr);
    cairo_rectangle(c.cr, 6, 0, w + 20, h);
    cairo_clip(c.cr);
    for (int i = 0; i < 9; ++i) {
        double ly = 56 + i * 10 + g.range(-2, 2), ph = g.range(0, 6);
        cairo_move_to(c.cr, 0, ly);
        for (double x = 0; x <= w; x += 8) cairo_line_to(c.cr, x, ly + 1.2 * std::sin(x * 0.025 + ph));
        cairo_save(c.cr);
        line(c.cr, darken(kWood, 0.28), 1.1, 0.35);
        cairo_restore(c.cr);
    }
    cairo_restore(c.cr);
    // redraw the outline over the grain that strayed outside
    cairo_save(c.cr);
    cairo_set_operator(c.cr, CAIRO_OPERATOR_DEST_IN);
    cairo_new_path(c.cr);
    cairo_move_to(c.cr, 2, h + 4);
    cairo_line_to(c.cr, 2, 112);
    cairo_curve_to(c.cr, 2, 102, 6, 98, 16, 98);
    cairo_line_to(c.cr, w - 250, 98);
    cairo_curve_to(c.cr, w - 216, 98, w - 224, 46, w - 180, 46);
    cairo_line_to(c.cr, w + 20, 46);
    cairo_line_to(c.cr, w + 20, h + 4);
    cairo_close_path(c.cr);
    cairo_set_source_rgba(c.cr, 0, 0, 0, 1);
    cairo_fill(c.cr);
    cairo_restore(c.cr);
    cairo_move_to(c.cr, 18, 103.5);
    cairo_line_to(c.cr, w - 252, 103.5);
    line(c.cr, lighten(kWood, 0.45), 1.6, 0.6);
    cairo_move_to(c.cr, w - 178, 51.5);
    cairo_line_to(c.cr, w, 51.5);
    line(c.cr, lighten(kWood, 0.45), 1.6, 0.6);
    // grass along the ledge
    for (double x = 10; x < w - 250; x += g.range(10, 22)) {
        double hh = g.range(6, 12);
        for (int b = -1; b <= 1; ++b) {
            cairo_move_to(c.cr, x + b * 3, 101);
            cairo_line_to(c.cr, x + b * 6, 101 - hh * (b ? 0.75 : 1));
        }
        stroke_lined(c.cr, hex(0x6cb840), 2.2, 1);
    }
}

// The time bar lies on the bottom console between y0 and y0 + 34, right
// above the menu button (whose top is at y0 + 34 when it is 34 high): a
// wooden frame 34 high with a dark well 26 high, which the segments fill.
const double kWellTop = 4, kWellH = 26;

void time_frame(Canvas& c) {
    wood_plank(c.cr, 2, 1, c.w - 5, c.h - 3, 10, kWood, 8);
    round_rect(c.cr, 9, kWellTop - 0.5, 310, kWellH + 1, 4);
    body_lined(c.cr, hex(0x5a4032), pal::outline, 1.2, 2);
    // inner shadow at the top of the well
    round_rect(c.cr, 10, kWellTop, 308, 6, 3);
    flat(c.cr, pal::outline, 0.35);
}

// A segment fills the well's rows; its rows above and below stay clear.
void time_segment(Canvas& c, Rgb col) {
    double t = kWellTop, h = kWellH;
    cairo_rectangle(c.cr, 0, t, c.w, h);
    fill_vgrad(c.cr, t, t + h, lighten(col, 0.35), darken(col, 0.18));
    cairo_rectangle(c.cr, 0, t + 3, c.w, 6);
    flat(c.cr, pal::white, 0.35);
    cairo_rectangle(c.cr, 0, t + h - 3, c.w, 3);
    flat(c.cr, darken(col, 0.4), 0.6);
}

void tick(Canvas& c) {
    round_poly(c.cr, {{6, 26}, {14, 18}, {21, 26}, {38, 6}, {46, 13}, {21, 41}}, 3);
    body_lined(c.cr, hex(0x5cc03a), pal::outline, 2.2, 3);
}

void heart_pic(Canvas& c) {
    heart(c.cr, c.w / 2.0, c.h / 2.0 + 1, c.w - 7, c.h - 7);
    body_lined(c.cr, hex(0xec3c4a), darken(hex(0xec3c4a), 0.6), 2, 3);
    shine(c.cr, c.w * 0.3, c.h * 0.33, 4.5, 2.6, 0.8, -40);
}

void bones(Canvas& c) {
    for (int s = -1; s <= 1; s += 2) {
        cairo_save(c.cr);
        cairo_translate(c.cr, c.w / 2.0, c.h / 2.0);
        cairo_rotate(c.cr, s * 0.42);
        round_rect(c.cr, -22, -4.5, 44, 9, 4);
        for (int e = -1; e <= 1; e += 2) {
            circle(c.cr, e * 23, -5, 6);
            circle(c.cr, e * 23, 5, 6);
        }
        cairo_restore(c.cr);
        body_lined(c.cr, hex(0xf6efe0), hex(0x8a7a66), 2, 2.5);
    }
}

void fox_face(cairo_t* cr, double x, double y, double r) {
    Rgb fur = hex(0xe8742a);
    round_poly(cr, {{x - r * 0.95, y - r * 0.1}, {x - r * 0.8, y - r * 1.05}, {x - r * 0.2, y - r * 0.6}}, r * 0.12);
    body(cr, fur, 1.6, 1.5);
    round_poly(cr, {{x + r * 0.95, y - r * 0.1}, {x + r * 0.8, y - r * 1.05}, {x + r * 0.2, y - r * 0.6}}, r * 0.12);
    body(cr, fur, 1.6, 1.5);
    round_poly(cr, {{x - r, y - r * 0.35}, {x + r, y - r * 0.35}, {x + r * 0.35, y + r * 0.55}, {x, y + r * 0.75}, {x - r * 0.35, y + r * 0.55}}, r * 0.3);
    body(cr, fur, 1.6, 2);
    round_poly(cr, {{x - r * 0.75, y - r * 0.1}, {x, y + r * 0.05}, {x + r * 0.75, y - r * 0.1}, {x, y + r * 0.72}}, r * 0.25);
    flat(cr, hex(0xfff4e4));
    circle(cr, x, y + r * 0.62, r * 0.13);
    flat(cr, hex(0x33261c));
    ellipse(cr, x - r * 0.38, y - r * 0.2, r * 0.1, r * 0.14);
    flat(cr, hex(0x2a1d14));
    ellipse(cr, x + r * 0.38, y - r * 0.2, r * 0.1, r * 0.14);
    flat(cr, hex(0x2a1d14));
}

void fox_arrow(Canvas& c, bool right) {
    cairo_save(c.cr);
    if (!right) {
        cairo_translate(c.cr, c.w, 0);
        cairo_scale(c.cr, -1, 1);
    }
    round_poly(c.cr, {{4, 16}, {34, 16}, {34, 4}, {60, 30}, {34, 56}, {34, 44}, {4, 44}}, 5);
    body_lined(c.cr, hex(0xffd84a), pal::outline, 2.2, 3);
    cairo_restore(c.cr);
    fox_face(c.cr, right ? 24 : c.w - 24, 31, 12);
}

void fox_scared(Canvas& c) {
    star(c.cr, 32, 32, 29, 17, 9, -90, 0.25);
    body_lined(c.cr, hex(0xfff0a0), hex(0xe0a030), 2, 3);
    round_rect(c.cr, 28.5, 12, 7, 24, 3.5);
    body_lined(c.cr, hex(0xe0342c), pal::outline, 1.6, 1.5);
    circle(c.cr, 32, 44, 4.2);
    body_lined(c.cr, hex(0xe0342c), pal::outline, 1.6, 1.5);
}

// A task card of the clipboard: the board's number in a disc and a small
// arched window in which the board's first animal stands. The game draws
// the picture centred 90 px left of the animal and 37 px below the card's
// row, and the animal at 0.7 of its size with its feet 47 to 55 px below the
// row. The window is as small as the smallest animal (the chick, some 23 x
// 28 px on the card), so that it fills it; a bigger animal stands in front
// of the window, on the card, which holds the biggest, the horse, up to its
// ears. The card reaches as high as the line of text above the first card
// lets it, the line's letters ending 39 px above that card's row (the cards
// stand 120 px apart).
void task_number(Canvas& c, int n) {
    // The clipboard draws the card 90 px left of its point and 37 px below,
    // the animal at the point and the tick 140 px right of it: the card is
    // centred on the point, so that the column of cards stands in the
    // middle of the popup, and reaches past the tick's spot, so that the
    // tick lands on its own card.
    const double ax = c.w / 2.0 + 90, ay = c.h / 2.0 - 37;   // the animal's point and the row
    const double cx = ax - 118, cy = ay + 26;                 // the number's disc
    const double tx = ax + 140, ty = ay + 26;                 // the tick's spot
    // The card: 33 px above the row to 68 below it, 172 px to either side.
    const double top = ay - 33, bottom = ay + 68, left = ax - 172, right = ax + 172;
    wood_plank(c.cr, left, top, right - left, bottom - top, 12, kWood, 400 + n);
    // The window: sky over a grass bank that the feet stand on.
    const double ww = 46, wx = ax - ww / 2, wy = ay + 6, wb = ay + 58;
    auto window = [&](double grow) {
        const double r = ww / 2 + grow;
        cairo_new_path(c.cr);
        cairo_move_to(c.cr, ax - r, wb + grow);
        cairo_line_to(c.cr, ax - r, wy + r - grow);
        cairo_arc(c.cr, ax, wy + r - grow, r, kPi, 2 * kPi);
        cairo_line_to(c.cr, ax + r, wb + grow);
        cairo_close_path(c.cr);
    };
    // A little red hutch around it, its roof over the arch: the animal
    // looks out of it, or stands in front of it when it is too big.
    const Rgb red = hex(0xc8503c);
    round_poly(c.cr, {{ax - 38, ay + 4}, {ax, ay - 22}, {ax + 38, ay + 4}}, 3);
    body_lined(c.cr, hex(0x8a4a32), pal::outline, 1.6);
    round_rect(c.cr, ax - 31, ay + 1, 62, wb + 4 - (ay + 1), 3);
    body_lined(c.cr, red, pal::outline, 1.6);
    for (double px : {ax - 27.0, ax + 27.0}) {
        cairo_move_to(c.cr, px, ay + 6);
        cairo_line_to(c.cr, px, wb);
        line(c.cr, darken(red, 0.3), 1.2, 0.6);
    }
    window(3);
    body_lined(c.cr, pal::cream, pal::outline, 1.4);
    cairo_save(c.cr);
    window(0);
    cairo_clip(c.cr);
    cairo_rectangle(c.cr, wx, wy, ww, wb - wy);
    fill_vgrad(c.cr, wy, wb, pal::sky_day_top, pal::sky_day_bottom);
    ellipse(c.cr, ax - 8, wy + 16, 9, 4);
    flat(c.cr, pal::white, 0.8);
    ellipse(c.cr, ax, ay + 62, ww * 0.8, 15);
    flat(c.cr, pal::grass_light);
    ellipse(c.cr, ax, ay + 64, ww * 0.8, 12);
    flat(c.cr, pal::grass, 0.6);
    cairo_restore(c.cr);
    window(0);
    line(c.cr, pal::outline, 1.4, 0.8);
    // Four nails in the corners, a sprig above the disc.
    for (double nx : {left + 9, right - 9})
        for (double ny : {top + 9, bottom - 9}) {
            circle(c.cr, nx, ny, 2.6);
            body_lined(c.cr, hex(0xb8b0a0), pal::outline, 1);
        }
    leaf_sprig(c.cr, cx + 4, cy - 40, 0.75, -70);
    // The tick's spot: a round parchment label with a dashed ring, which
    // the tick fills once the board is done.
    circle(c.cr, tx, ty, 26);
    body_lined(c.cr, pal::cream, pal::outline, 1.6, 2);
    const double dash[2] = {5, 4};
    cairo_set_dash(c.cr, dash, 2, 0);
    circle(c.cr, tx, ty, 20);
    line(c.cr, hex(0xb89a6a), 1.6, 0.9);
    cairo_set_dash(c.cr, nullptr, 0, 0);
    // The number's disc.
    const double r = 19;
    circle(c.cr, cx, cy, r);
    body_lined(c.cr, hex(0x5b9be8), pal::outline, 2, 3);
    circle(c.cr, cx, cy, r - 5);
    line(c.cr, lighten(hex(0x5b9be8), 0.5), 1.6, 0.7);
    text(c.cr, std::to_string(n), cx, cy + 10, 28, pal::cream, pal::outline, 2.5);
}

void coin(Canvas& c) {
    double x = c.w / 2.0, y = c.h / 2.0, r = c.w / 2.0 - 3;
    ellipse(c.cr, x + 1.5, y + 1, r, r);
    flat(c.cr, darken(pal::gold, 0.45));
    circle(c.cr, x, y, r);
    body_lined(c.cr, pal::gold, darken(pal::gold, 0.6), 2, 3);
    circle(c.cr, x, y, r * 0.74);
    line(c.cr, darken(pal::gold, 0.25), 1.6, 0.9);
    star(c.cr, x, y + 0.5, r * 0.5, r * 0.22, 5, -90, 0.3);
    body_lined(c.cr, lighten(pal::gold, 0.2), darken(pal::gold, 0.4), 1.2, 1.5);
    shine(c.cr, x - r * 0.42, y - r * 0.45, r * 0.22, r * 0.12, 0.75, -40);
}

// A medal-coloured rainbow: concentric arcs above the bottom middle, soft at
// both rims (the game draws it three times larger, over the animals around
// the board, so it stays light enough that they keep their colours).
void rainbow(Canvas& c, const std::vector<uint32_t>& bands) {
    double cx = c.w / 2.0, cy = c.h, r0 = 132, r1 = c.w / 2.0 - 4;
    double step = (r1 - r0) / bands.size();
    for (size_t i = 0; i < bands.size(); ++i) {
        double ra = r1 - i * step, rb = ra - step;
        cairo_new_path(c.cr);
        cairo_arc(c.cr, cx, cy, ra, kPi, 2 * kPi);
        cairo_arc_negative(c.cr, cx, cy, rb - 0.5, 2 * kPi, kPi);
        cairo_close_path(c.cr);
        flat(c.cr, hex(bands[i]), 0.5);
    }
    // soften the rims: fade the outermost and innermost few pixels
    cairo_set_operator(c.cr, CAIRO_OPERATOR_DEST_OUT);
    cairo_pattern_t* g = cairo_pattern_create_radial(cx, cy, r0, cx, cy, r1);
    cairo_pattern_add_color_stop_rgba(g, 0, 0, 0, 0, 1);
    cairo_pattern_add_color_stop_rgba(g, 0.08, 0, 0, 0, 0);
    cairo_pattern_add_color_stop_rgba(g, 0.9, 0, 0, 0, 0);
    cairo_pattern_add_color_stop_rgba(g, 1, 0, 0, 0, 1);
    cairo_set_source(c.cr, g);
    cairo_paint(c.cr);
    cairo_pattern_destroy(g);
    // Its feet fade out: drawn three times larger from the bottom middle,
    // they would lie over the power-up animals in the bottom corners.
    fade_out_below(c.cr, c.h - 80, c.h);
}

void glow_ring(Canvas& c, Rgb col) {
    double x = c.w / 2.0, y = c.h / 2.0, r = c.w / 2.0;
    cairo_pattern_t* g = cairo_pattern_create_radial(x, y, 0, x, y, r);
    cairo_pattern_add_color_stop_rgba(g, 0, col.r, col.g, col.b, 0.35);
    cairo_pattern_add_color_stop_rgba(g, 0.5, col.r, col.g, col.b, 0.55);
    cairo_pattern_add_color_stop_rgba(g, 0.68, lighten(col, 0.5).r, lighten(col, 0.5).g, lighten(col, 0.5).b, 0.95);
    cairo_pattern_add_color_stop_rgba(g, 0.8, col.r, col.g, col.b, 0.45);
    cairo_pattern_add_color_stop_rgba(g, 1, col.r, col.g, col.b, 0);
    cairo_set_source(c.cr, g);
    cairo_arc(c.cr, x, y, r, 0, 2 * kPi);
    cairo_fill(c.cr);
    cairo_pattern_destroy(g);
}

}  // namespace

bool gen_interface(const std::string& out) {
    const std::string ui = out + "/data/ui/", game = out + "/data/game/", texts = out + "/data/texts/";
    bool ok = true;
    auto save = [&](const Canvas& c, const std::string& p) { ok = save_png(c, p) && ok; };
    {
        // the pointer's tip is the picture's top-left corner: the game draws
        // its centre 19 right of and 25 below the mouse
        Canvas c(38, 50);
        pointer(c);
        save(c, ui + "cursor.png");
    }
    {
        Canvas c(88, 88);
        cat_pointer(c);
        save(c, ui + "cursorcat.png");
    }
    {
        Canvas c(640, 250);
        logo(c);
        save(c, ui + "logopart1.png");
    }
    {
        // 1: big plate (menu rows 67 apart, win buttons 60 apart); 2: menu bar
        // (157 apart); 3 and 4: popup pairs; 5: slider knob; 6: the game
        // screen's menu button, 34 high so that it fits between the time bar
        // (down to y 728) and the bottom edge with its centre at y 745.
        // 4 and 6 are a deep green, dark enough under the cream labels.
        const int bw[7] = {0, 240, 150, 140, 150, 36, 150};
        const int bh[7] = {0, 56, 46, 44, 44, 36, 34};
        const uint32_t tone[7] = {0, 0xc48a4a, 0xb87a3e, 0xc48a4a, 0x5e7a2c, 0, 0x5a8c34};
        for (int b = 1; b <= 6; ++b) {
            Canvas c(bw[b], bh[b]);
            if (b == 5)
                knob(c);
            else
                button(c, hex(tone[b]), 100 + b);
            save(c, ui + "button" + std::to_string(b) + ".png");
        }
    }
    {
        // The trophies' description frame, also the first level's help
        // panel at the top of the board: no wider than its longest line
        // needs, so that the clipboard's check box, coming up over it while
        // the board fades out, stands clear of it.
        Canvas c(400, 80);
        panel_frame(c);
        save(c, out + "/data/trophies/trophypopup.png");
    }
    {
        Canvas c(440, 170);
        win_sign(c);
        save(c, texts + "winsign.png");
    }
    {
        const Rgb metal[3] = {pal::gold, pal::silver, pal::bronze};
        const Rgb ribbon[3] = {hex(0x3f78d8), hex(0x5aa83a), hex(0xd8493a)};
        const char* names[3] = {"goldsign.png", "silversign.png", "bronzesign.png"};
        for (int i = 0; i < 3; ++i) {
            Canvas c(300, 226);
            medal_sign(c, metal[i], ribbon[i]);
            save(c, texts + names[i]);
        }
    }
    {
        // counters: orders right-aligned at x 180 and moss at 330 on the
        // left field (centred at 202); tasks at width-225 and points at
        // width-75 on the right one (centred at width-201)
        Canvas a(284, 40);
        counter_field(a, 0, 1, 134);
        save(a, texts + "game_uiup_fields1.png");
        Canvas b(284, 40);
        counter_field(b, 2, 3, 124);
        save(b, texts + "game_uiup_fields2.png");
    }
    {
        const int widths[3] = {1366, 1280, 1024}, margin[3] = {11, 12, 20};
        for (int i = 0; i < 3; ++i) {
            int half = (widths[i] - 2 * margin[i]) / 2;
            Canvas t(half, 100);
            panel_top(t, margin[i], widths[i]);
            save(t, game + "game-ui-up-" + std::to_string(widths[i]) + ".png");
            Canvas d(half, 135);
            panel_bottom(d);
            save(d, game + "game-ui-down-" + std::to_string(widths[i]) + ".png");
        }
    }
    {
        Canvas f(328, 34);
        time_frame(f);
        save(f, game + "timebar.png");
        Canvas d(4, 34);
        cairo_rectangle(d.cr, 0, 0, 4, 34);
        flat(d.cr, hex(0x5a4032));
        cairo_rectangle(d.cr, 1, 0, 1, 34);
        flat(d.cr, hex(0xe8c890), 0.6);
        save(d, game + "timebard.png");
        Canvas g(204, 34);
        time_segment(g, pal::gold);
        save(g, game + "timebargold.png");
        Canvas s(52, 34);
        time_segment(s, hex(0xc4c8d4));
        save(s, game + "timebarsilver.png");
        Canvas b(52, 34);
        time_segment(b, pal::bronze);
        save(b, game + "timebarbronze.png");
    }
    {
        Canvas c(48, 48);
        tick(c);
        save(c, game + "hook.png");
        Canvas h(40, 36);
        heart_pic(h);
        save(h, game + "heart.png");
        Canvas b(68, 44);
        bones(b);
        save(b, game + "bones.png");
        Canvas f1(64, 60);
        fox_arrow(f1, true);
        save(f1, game + "foxarrow1.png");
        Canvas f2(64, 60);
        fox_arrow(f2, false);
        save(f2, game + "foxarrow2.png");
        Canvas fs(64, 64);
        fox_scared(fs);
        save(fs, game + "foxscared.png");
        for (int n = 1; n <= 3; ++n) {
            Canvas t(528, 152);
            task_number(t, n);
            save(t, game + "tasknumber" + std::to_string(n) + ".png");
        }
        Canvas co(40, 40);
        coin(co);
        save(co, game + "coin.png");
    }
    return ok;
}

bool gen_effects(const std::string& out) {
    const std::string fx = out + "/data/effects/";
    bool ok = true;
    {
        Canvas g(460, 232);
        rainbow(g, {0xfff2b0, 0xffd84a, 0xf2b42a, 0xe8962a, 0xffe690, 0xfff6d8});
        ok = save_png(g, fx + "rainbowgold.png") && ok;
        Canvas s(460, 232);
        rainbow(s, {0xffffff, 0xdde4f0, 0xb8c4d8, 0xe8eef8, 0xc8d2e4, 0xf4f8ff});
        ok = save_png(s, fx + "rainbowsilver.png") && ok;
        Canvas b(460, 232);
        rainbow(b, {0xf8d2a8, 0xe09a5a, 0xc07a3a, 0xa85a2a, 0xe8a86a, 0xfae0c4});
        ok = save_png(b, fx + "rainbowbronze.png") && ok;
    }
    for (int n = 1; n <= 9; ++n) {
        Canvas c(64, 64);
        glow_ring(c, glow_colour(n));
        ok = save_png(c, fx + "glo" + std::to_string(n) + ".png") && ok;
    }
    return ok;
}

}  // namespace pics
