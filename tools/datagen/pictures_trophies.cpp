// The trophy room: twenty trophies, each a distinct object that matches what
// it is won for, the room itself (a JPEG, shown opaque), its top and bottom
// bars and the two curtains that open on entry.
//
// Trophies are hovered and sparkled with pixel-exact tests, so each is one
// solid object on a small plinth with clear surroundings.
#include <cmath>
#include <string>

#include "pictures_scenes.h"

namespace pics2 {

using namespace art;

namespace {

const double kTau = 2 * kPi;

void plinth(cairo_t* cr, Rgb top) {
    round_rect(cr, 20, 74, 50, 12, 3);
    body(cr, pal::wood_dark, 1.6);
    round_rect(cr, 25, 68, 40, 8, 2);
    body(cr, top, 1.4);
}

void cup(cairo_t* cr, double x, double y, double s, Rgb c) {
    for (int side = -1; side <= 1; side += 2) {
        cairo_new_path(cr);
        cairo_arc(cr, x + side * 17 * s, y - 30 * s, 8 * s, 0, kTau);
        line(cr, pal::outline, 6.5 * s);
        cairo_arc(cr, x + side * 17 * s, y - 30 * s, 8 * s, 0, kTau);
        line(cr, c, 3.5 * s);
    }
    round_rect(cr, x - 5 * s, y - 16 * s, 10 * s, 12 * s, 2);
    body(cr, c, 1.5);
    round_rect(cr, x - 12 * s, y - 6 * s, 24 * s, 7 * s, 2);
    body(cr, c, 1.5);
    cairo_move_to(cr, x - 19 * s, y - 44 * s);
    cairo_curve_to(cr, x - 19 * s, y - 20 * s, x - 8 * s, y - 14 * s, x, y - 14 * s);
    cairo_curve_to(cr, x + 8 * s, y - 14 * s, x + 19 * s, y - 20 * s, x + 19 * s, y - 44 * s);
    cairo_close_path(cr);
    body(cr, c, 1.8);
    shine(cr, x - 10 * s, y - 36 * s, 3 * s, 6 * s, 0.7, 0);
}

void polygon_badge(cairo_t* cr, int sides, const std::string& label, Rgb c) {
    std::vector<Pt> p;
    for (int i = 0; i < sides; ++i) {
        double a = kTau * i / sides - kPi / 2;
        p.push_back({45 + std::cos(a) * 30, 38 + std::sin(a) * 30});
    }
    round_poly(cr, p, 4);
    body(cr, c, 2);
    circle(cr, 45, 38, 18);
    body(cr, lighten(c, 0.3), 1.4);
    art::text(cr, label, 45, 47, 24, pal::cream, pal::outline, 2.5);
}

void trophy(cairo_t* cr, int n) {
    const Rgb gold = pal::gold;
    switch (n) {
        case 1: {   // golden pig
            plinth(cr, gold);
            ellipse(cr, 48, 52, 22, 14);
            body(cr, hex(0xf6b0bc), 1.8);
            circle(cr, 28, 46, 11);
            body(cr, hex(0xf6b0bc), 1.8);
            ellipse(cr, 19, 48, 4, 5);
            body(cr, hex(0xf8c8d0), 1.2);
            eye(cr, 26, 43, 2.2, -0.8, 0);
            for (int i = 0; i < 2; ++i) {
                round_rect(cr, 36 + i * 20, 60, 6, 9, 2);
                body(cr, hex(0xf6b0bc), 1.2);
            }
            star(cr, 62, 28, 8, 3.5, 5, -90, 0.2);
            body(cr, gold, 1.2);
            break;
        }
        case 2: {   // cow bell
            plinth(cr, gold);
            cairo_arc(cr, 45, 18, 8, kPi, 2 * kPi);
            line(cr, pal::outline, 5);
            cairo_move_to(cr, 30, 62);
            cairo_curve_to(cr, 32, 36, 36, 20, 45, 20);
            cairo_curve_to(cr, 54, 20, 58, 36, 60, 62);
            cairo_close_path(cr);
            body(cr, gold, 2);
            circle(cr, 45, 64, 5);
            body(cr, pal::bronze, 1.4);
            shine(cr, 38, 36, 3, 8, 0.7, 0);
            break;
        }
        case 3: {   // golden sheep
            plinth(cr, gold);
            cairo_new_path(cr);
            for (int i = 0; i < 8; ++i) circle(cr, 50 + std::cos(i * 0.8) * 16, 48 + std::sin(i * 0.8) * 10, 9);
            body(cr, hex(0xfbf8f0), 1.8);
            ellipse(cr, 26, 44, 8, 7);
            body(cr, hex(0x4a4040), 1.4);
            eye(cr, 23, 42, 2, -0.8, 0);
            for (int i = 0; i < 2; ++i) {
                round_rect(cr, 40 + i * 18, 58, 5, 11, 2);
                body(cr, hex(0x4a4040), 1);
            }
            circle(cr, 64, 30, 7);
            body(cr, gold, 1.2);
            break;
        }
        case 4: {   // golden egg in a nest
            plinth(cr, gold);
            ellipse(cr, 45, 60, 26, 9);
            body(cr, hex(0xc89a50), 1.6);
            ellipse(cr, 45, 40, 14, 19);
            body(cr, gold, 1.8);
            shine(cr, 39, 32, 3, 6, 0.8, -15);
            for (int i = 0; i < 6; ++i) {
                cairo_move_to(cr, 22 + i * 9, 56);
                cairo_line_to(cr, 26 + i * 9, 64);
                line(cr, hex(0x9a7030), 1.5, 0.8);
            }
            break;
        }
        case 5:   // big cup, 100 orders
            plinth(cr, gold);
            cup(cr, 45, 68, 1.15, gold);
            art::text(cr, "100", 45, 40, 13, pal::cream, pal::outline, 1.8);
            break;
        case 6: {   // golden rake over moss
            plinth(cr, pal::moss_light);
            Rng r(6);
            blob(cr, 45, 62, 24, 7, 0.3, r, 8);
            body(cr, pal::moss, 1.5);
            cairo_move_to(cr, 60, 10);
            cairo_line_to(cr, 36, 56);
            stroke_lined(cr, pal::wood, 5, 1.4);
            round_rect(cr, 22, 50, 30, 7, 2);
            body(cr, gold, 1.4);
            for (int i = 0; i < 5; ++i) {
                round_rect(cr, 23 + i * 6.5, 56, 3, 8, 1);
                body(cr, gold, 1);
            }
            break;
        }
        case 7: {   // four charged power-ups: a clover of four coloured gems
            plinth(cr, gold);
            const uint32_t gc[4] = {0xc8843a, 0xf0a040, 0xe0342c, 0xf6b0bc};   // dog, cat, cock, pig
            for (int i = 0; i < 4; ++i) {
                double a = kTau * i / 4 - kPi / 4;
                circle(cr, 45 + std::cos(a) * 14, 38 + std::sin(a) * 14, 11);
                body(cr, hex(gc[i]), 1.6);
                shine(cr, 42 + std::cos(a) * 14, 34 + std::sin(a) * 14, 2.5, 1.6, 0.8);
            }
            circle(cr, 45, 38, 6);
            body(cr, gold, 1.4);
            break;
        }
        case 8: {   // rosette, a hard level won
            cairo_move_to(cr, 36, 44);
            cairo_line_to(cr, 28, 84);
            cairo_line_to(cr, 38, 78);
            cairo_line_to(cr, 44, 86);
            cairo_close_path(cr);
            body(cr, pal::blue, 1.5);
            cairo_move_to(cr, 54, 44);
            cairo_line_to(cr, 62, 84);
            cairo_line_to(cr, 52, 78);
            cairo_line_to(cr, 46, 86);
            cairo_close_path(cr);
            body(cr, pal::blue, 1.5);
            star(cr, 45, 38, 30, 24, 16, -90, 0.4);
            body(cr, pal::red, 1.8);
            circle(cr, 45, 38, 17);
            body(cr, gold, 1.5);
            art::text(cr, "7", 45, 47, 24, pal::cream, pal::outline, 2.5);
            break;
        }
        case 9: {   // crown for nine or more in one go
            plinth(cr, gold);
            cairo_move_to(cr, 20, 62);
            cairo_line_to(cr, 16, 24);
            cairo_line_to(cr, 31, 40);
            cairo_line_to(cr, 45, 16);
            cairo_line_to(cr, 59, 40);
            cairo_line_to(cr, 74, 24);
            cairo_line_to(cr, 70, 62);
            cairo_close_path(cr);
            body(cr, gold, 2);
            for (int i = 0; i < 3; ++i) {
                circle(cr, 29 + i * 16, 52, 4);
                body(cr, i == 1 ? pal::red : pal::blue, 1);
            }
            art::text(cr, "9", 45, 42, 16, pal::cream, pal::outline, 2);
            break;
        }
        case 10: plinth(cr, pal::silver); polygon_badge(cr, 8, "8", pal::silver); break;
        case 11: plinth(cr, pal::silver); polygon_badge(cr, 7, "7", hex(0x7ab8e0)); break;
        case 12: plinth(cr, pal::bronze); polygon_badge(cr, 6, "6", hex(0x8ac86a)); break;
        case 13: plinth(cr, pal::bronze); polygon_badge(cr, 5, "5", pal::bronze); break;
        case 14: {   // golden apple
            plinth(cr, gold);
            cairo_move_to(cr, 45, 28);
            cairo_curve_to(cr, 30, 16, 18, 28, 20, 44);
            cairo_curve_to(cr, 22, 62, 36, 68, 45, 63);
            cairo_curve_to(cr, 54, 68, 68, 62, 70, 44);
            cairo_curve_to(cr, 72, 28, 60, 16, 45, 28);
            cairo_close_path(cr);
            body(cr, gold, 2);
            shine(cr, 33, 37, 5, 3.5, 0.8);
            cairo_move_to(cr, 45, 28);
            cairo_line_to(cr, 47, 16);
            line(cr, pal::wood_deep, 3);
            leaf(cr, 47, 20, 62, 12, 9);
            body(cr, pal::leaf, 1.2);
            break;
        }
        case 15: {   // honey pot
            plinth(cr, gold);
            cairo_move_to(cr, 26, 32);
            cairo_curve_to(cr, 14, 46, 18, 66, 45, 66);
            cairo_curve_to(cr, 72, 66, 76, 46, 64, 32);
            cairo_close_path(cr);
            body(cr, hex(0xd8843a), 2);
            round_rect(cr, 24, 24, 42, 10, 4);
            body(cr, hex(0xe89a4a), 1.6);
            cairo_move_to(cr, 30, 34);
            cairo_curve_to(cr, 30, 44, 36, 44, 36, 38);
            cairo_curve_to(cr, 38, 48, 44, 48, 44, 36);
            cairo_line_to(cr, 44, 34);
            cairo_close_path(cr);
            flat(cr, gold);
            round_rect(cr, 32, 46, 26, 12, 3);
            body(cr, pal::parchment, 1);
            break;
        }
        case 16: {   // golden bone: the dog's power-up
            plinth(cr, gold);
            cairo_save(cr);
            cairo_translate(cr, 45, 44);
            cairo_rotate(cr, -0.5);
            cairo_new_path(cr);
            round_rect(cr, -20, -6, 40, 12, 5);
            circle(cr, -21, -6, 7);
            circle(cr, -21, 6, 7);
            circle(cr, 21, -6, 7);
            circle(cr, 21, 6, 7);
            body(cr, gold, 2);
            cairo_restore(cr);
            break;
        }
        case 17: {   // ball of yarn: the cat's power-up
            plinth(cr, gold);
            circle(cr, 45, 44, 22);
            body(cr, hex(0xb07ae0), 2);
            for (int i = 0; i < 4; ++i) {
                cairo_arc(cr, 45 - 10 + i * 7, 44, 18, -1.0, 1.0);
                line(cr, darken(hex(0xb07ae0), 0.3), 1.5, 0.8);
            }
            cairo_move_to(cr, 62, 56);
            cairo_curve_to(cr, 74, 60, 70, 70, 62, 68);
            line(cr, hex(0xb07ae0), 2.5);
            break;
        }
        case 18: {   // golden horseshoe-shaped snout: the pig's power-up
            plinth(cr, gold);
            circle(cr, 45, 42, 24);
            body(cr, hex(0xf6b0bc), 2);
            ellipse(cr, 45, 46, 13, 10);
            body(cr, hex(0xf8c8d0), 1.6);
            for (int s = -1; s <= 1; s += 2) {
                ellipse(cr, 45 + s * 5, 46, 2.5, 4);
                flat(cr, darken(hex(0xf6b0bc), 0.5));
                eye(cr, 45 + s * 10, 32, 3, 0, 0);
            }
            star(cr, 68, 20, 7, 3, 5, -90, 0.2);
            body(cr, gold, 1.2);
            break;
        }
        case 19: {   // rooster weathervane: the cock's power-up
            plinth(cr, gold);
            round_rect(cr, 43, 40, 4, 30, 1);
            body(cr, pal::wood_deep, 1.2);
            cairo_move_to(cr, 22, 36);
            cairo_curve_to(cr, 22, 20, 34, 14, 40, 20);
            cairo_line_to(cr, 52, 28);
            cairo_curve_to(cr, 62, 14, 72, 18, 70, 30);
            cairo_curve_to(cr, 66, 42, 50, 44, 40, 42);
            cairo_close_path(cr);
            body(cr, gold, 2);
            for (int i = 0; i < 3; ++i) {
                circle(cr, 28 + i * 4, 14 - (i == 1 ? 2 : 0), 3.2);
                body(cr, pal::red, 1);
            }
            eye(cr, 30, 24, 2.2, -0.8, 0);
            break;
        }
        case 20:   // the grand cup for the last level
            plinth(cr, gold);
            cup(cr, 45, 68, 1.25, gold);
            star(cr, 45, 40, 9, 4, 5, -90, 0.2);
            body(cr, pal::red, 1.2);
            break;
        default: break;
    }
}

void room(const std::string& out, int& fails) {
    const int W = 1366, H = 768;
    {   // Room interior: wall, wainscot, shelves under the trophy places.
        Canvas c(W, H);
        cairo_t* cr = c.cr;
        cairo_rectangle(cr, 0, 0, W, H);
        fill_vgrad(cr, 0, H, hex(0xe8c890), hex(0xc89a60));
        for (int x = 0; x < W; x += 60) {
            cairo_rectangle(cr, x, 0, 2, H);
            flat(cr, hex(0xb08050), 0.35);
        }
        cairo_rectangle(cr, 0, 580, W, H - 580);
        fill_vgrad(cr, 580, H, hex(0xa06a34), hex(0x7a4e24));
        // A window with a view, top centre; its sill is the shelf of the
        // top cup (trophy 20).
        round_rect(cr, W / 2 - 70, 96, 140, 92, 12);
        fill_vgrad(cr, 96, 188, pal::sky_day_top, pal::sky_day_bottom);
        round_rect(cr, W / 2 - 70, 96, 140, 92, 12);
        line(cr, pal::wood_deep, 8);
        cairo_move_to(cr, W / 2, 100);
        cairo_line_to(cr, W / 2, 184);
        cairo_move_to(cr, W / 2 - 66, 142);
        cairo_line_to(cr, W / 2 + 66, 142);
        line(cr, pal::wood_deep, 5);
        // Shelves: one board under each group of trophies, its top 1 px
        // below the trophies' plinths (places given for a 1024 room, shifted
        // 171; a trophy's plinth ends 42 px below its place). Each row stops
        // short of the trophies of the other rows, so no board runs behind a
        // trophy it does not carry.
        struct Shelf {
            int x0, x1, place_y;
        };
        const Shelf shelves[] = {
            {80, 292, 103},  {736, 948, 103},   // trophies 19, 18 and 17, 16
            {450, 578, 151},                   // 20, on the window sill
            {62, 154, 252},  {880, 972, 252},   // 15 and 14
            {272, 758, 296},                   // 13 .. 9
            {46, 338, 513},  {790, 982, 513},   // 4, 3, 5 and 2, 1
            {690, 784, 519},                   // 6, a step lower
        };
        for (const Shelf& sh : shelves) {
            const int x0 = 171 + sh.x0, x1 = 171 + sh.x1, top = sh.place_y + 43;
            // Brackets under the board, then the board, then its shadow.
            for (int bx : {x0 + 14, x1 - 22}) {
                round_poly(cr, {{double(bx), double(top + 10)}, {double(bx + 8), double(top + 10)},
                                {double(bx + 8), double(top + 30)}},
                           2);
                body(cr, pal::wood_dark, 1.5);
            }
            round_rect(cr, x0, top + 14, x1 - x0, 6, 2);
            flat(cr, pal::outline, 0.22);
            round_rect(cr, x0, top, x1 - x0, 13, 3);
            body(cr, pal::wood, 2);
        }
        // Pedestals for the two middle trophies (7 and 8), their tops at the
        // trophies' plinths.
        for (int k : {7, 8}) {
            const int px = k == 7 ? 564 : 466, top = (k == 7 ? 442 : 450) + 43;
            round_rect(cr, 171 + px - 40, top, 80, 580 - top, 6);
            body(cr, pal::wood_dark, 2);
            round_rect(cr, 171 + px - 46, top, 92, 12, 3);
            body(cr, pal::wood, 2);
        }
        if (!save_jpeg(c, out + "/data/texts/trophyroom.jpg", 90)) ++fails;
    }
    {   // Top bar: a title sign hung on two ropes, just big enough for the
        // room's title (written 27 px from the top in the middle; the
        // picture is centred 2 px right of the middle, 46 px down).
        Canvas c(220, 84);
        cairo_t* cr = c.cr;
        for (int rx : {46, 170}) {
            cairo_move_to(cr, rx, 0);
            cairo_line_to(cr, rx, 16);
            line(cr, hex(0x8a6a40), 3);
        }
        artpieces::plank(cr, 20, 12, 176, 40, 12, pal::wood, 1010);
        for (int rx : {46, 170}) {
            circle(cr, rx, 17, 2.6);
            body(cr, pal::stone, 1);
        }
        artpieces::save(c, out, "data/trophies/uiup.png", fails);
    }
    {   // Bottom bar: a wooden floor board with a grass edge.
        Canvas c(W, 212);
        cairo_t* cr = c.cr;
        artpieces::plank(cr, -20, 80, W + 40, 150, 20, pal::wood_dark, 1011);
        cairo_rectangle(cr, 0, 78, W, 6);
        flat(cr, pal::outline, 0.3);
        artpieces::save(c, out, "data/trophies/uidown.png", fails);
    }
    // Curtains: outer (fixed, narrow) and inner (slides open), left halves.
    // The outer one is a drape gathered by its tie-back; its cloth ends 175 px
    // into the picture so that, drawn at 30 - 171 on the 1024 screen, it
    // leaves the nearest trophies (45 px either side of x 94 and 935) in view.
    for (int k = 1; k <= 2; ++k) {
        int w = k == 1 ? 260 : 700;
        Canvas c(w, H);
        cairo_t* cr = c.cr;
        const Rgb red = hex(0xb8323a);
        const int cloth = k == 1 ? 170 : w - 6;   // x of the inner edge at the top
        // The inner edge from (cloth, 0) down to the bottom.
        auto edge = [&](cairo_t* to) {
            if (k == 1) {
                cairo_curve_to(to, cloth, 200, 120, 330, 118, 391);
                cairo_curve_to(to, 116, 470, 160, 600, 165, H);
            } else {
                cairo_line_to(to, cloth, H);
            }
        };
        cairo_move_to(cr, 0, 0);
        cairo_line_to(cr, cloth, 0);
        edge(cr);
        cairo_line_to(cr, 0, H);
        cairo_close_path(cr);
        cairo_save(cr);
        cairo_clip(cr);
        int folds = k == 1 ? 3 : 8;
        double fw = double(cloth + 6) / folds;
        for (int i = 0; i < folds; ++i) {
            cairo_rectangle(cr, i * fw, 0, fw + 1, H);
            cairo_pattern_t* g = cairo_pattern_create_linear(i * fw, 0, (i + 1) * fw, 0);
            Rgb a = lighten(red, 0.18), b = darken(red, 0.3);
            cairo_pattern_add_color_stop_rgb(g, 0, b.r, b.g, b.b);
            cairo_pattern_add_color_stop_rgb(g, 0.4, a.r, a.g, a.b);
            cairo_pattern_add_color_stop_rgb(g, 1, b.r, b.g, b.b);
            cairo_set_source(cr, g);
            cairo_fill(cr);
            cairo_pattern_destroy(g);
        }
        cairo_restore(cr);
        // Gold fringe along the inner edge and a tie-back on the outer one.
        cairo_new_path(cr);
        cairo_move_to(cr, cloth, 0);
        edge(cr);
        cairo_set_line_width(cr, 13);
        cairo_set_source_rgb(cr, darken(pal::gold, 0.3).r, darken(pal::gold, 0.3).g, darken(pal::gold, 0.3).b);
        cairo_stroke(cr);
        cairo_move_to(cr, cloth, 0);
        edge(cr);
        cairo_set_line_width(cr, 9);
        cairo_set_source_rgb(cr, pal::gold.r, pal::gold.g, pal::gold.b);
        cairo_stroke(cr);
        if (k == 1) {
            round_rect(cr, 8, 380, 118, 22, 10);
            body(cr, pal::gold, 2);
        }
        artpieces::save(c, out, "data/trophies/curtain" + std::to_string(k) + ".png", fails);
    }
}

}  // namespace

int gen_trophies(const std::string& out) {
    int fails = 0;
    for (int n = 1; n <= 20; ++n) {
        Canvas c(90, 90);
        trophy(c.cr, n);
        artpieces::save(c, out, "data/trophies/tr" + std::to_string(n) + ".png", fails);
    }
    room(out, fails);
    return fails;
}

}  // namespace pics2
