// The adventure map: the frame bars (top and bottom, in three widths), the
// twelve stage icons (a patch of land and the stage's landmark), the stage
// backdrops behind the board preview, the stage sign, the progress bars in
// four colours, the level medals and their holder, the task dots, the build
// bar and the tick hook.
//
// Stages and backdrops follow the farm places of the background sets: 1
// orchard, 2 pond, 3 wheat field, 4 hills, 5 vegetable garden, 6 windmill
// meadow, 7 flower and bee garden, 8 vineyard, 9 pasture with a creek, 10
// autumn wood, 11 hay field, 12 winter-edge field.
#include <cmath>
#include <string>

#include "pictures_scenes.h"

namespace pics2 {

using namespace art;

namespace {

const double kTau = 2 * kPi;

Rgb ground_of(int n) {
    switch (n) {
        case 3: case 11: return hex(0xd8b84a);
        case 10: return hex(0xc8843a);
        case 12: return hex(0xe6eef4);
        case 4: return hex(0x6ab04a);
        default: return pal::grass;
    }
}

void fir(cairo_t* cr, double x, double y, double s, bool snow) {
    round_rect(cr, x - 3 * s, y - 8 * s, 6 * s, 10 * s, 1.5 * s);
    body(cr, pal::wood_dark, 1.2);
    for (int i = 0; i < 3; ++i) {
        double w = (16 - i * 4) * s, yy = y - 6 * s - i * 9 * s;
        cairo_move_to(cr, x - w, yy);
        cairo_line_to(cr, x, yy - 16 * s);
        cairo_line_to(cr, x + w, yy);
        cairo_close_path(cr);
        body(cr, pal::grass_dark, 1.4);
        if (snow) {
            cairo_move_to(cr, x - w * 0.45, yy - 9 * s);
            cairo_line_to(cr, x, yy - 16 * s);
            cairo_line_to(cr, x + w * 0.45, yy - 9 * s);
            cairo_close_path(cr);
            flat(cr, hex(0xffffff));
        }
    }
}

void round_tree(cairo_t* cr, double x, double y, double s, Rgb crown, bool fruit) {
    round_rect(cr, x - 3.5 * s, y - 16 * s, 7 * s, 17 * s, 2 * s);
    body(cr, pal::wood_dark, 1.3);
    cairo_new_path(cr);
    circle(cr, x, y - 26 * s, 14 * s);
    circle(cr, x - 10 * s, y - 20 * s, 9 * s);
    circle(cr, x + 10 * s, y - 20 * s, 9 * s);
    body(cr, crown, 1.6);
    if (fruit)
        for (int i = 0; i < 4; ++i) {
            circle(cr, x - 9 * s + i * 6 * s, y - 22 * s - (i % 2) * 8 * s, 2.6 * s);
            body(cr, pal::red, 0.9);
        }
}

// A daisy on a stalk: white petals round a yellow heart.
void daisy(cairo_t* cr, double x, double y, double h, double s) {
    cairo_move_to(cr, x, y);
    cairo_line_to(cr, x, y - h);
    line(cr, pal::grass_dark, 1.6 * s);
    for (int i = 0; i < 6; ++i) circle(cr, x + std::cos(kTau * i / 6) * 3.6 * s, y - h + std::sin(kTau * i / 6) * 3.6 * s, 2.6 * s);
    body(cr, hex(0xfbfbf6), 0.9);
    circle(cr, x, y - h, 2.2 * s);
    body(cr, pal::yellow, 0.8);
}

// A bee: a striped body with two wings.
void bee(cairo_t* cr, double x, double y, double s) {
    for (int w = -1; w <= 1; w += 2) {
        ellipse(cr, x + w * 2 * s, y - 4.5 * s, 3 * s, 4 * s, w * 20);
        body(cr, hex(0xe6f4ff), 0.8);
    }
    ellipse(cr, x, y, 5.5 * s, 4 * s);
    body(cr, pal::yellow, 1);
    for (int i = -1; i <= 1; i += 2) {
        cairo_move_to(cr, x + i * 1.8 * s, y - 3.6 * s);
        cairo_line_to(cr, x + i * 1.8 * s, y + 3.6 * s);
        line(cr, pal::outline, 1.6 * s);
    }
}

// The landmark of a stage, standing on (x, y), about 60 * s tall: one of its
// own for each of the twelve, so that stages sharing a farm place still
// look apart on the map.
void landmark(cairo_t* cr, int stage, double x, double y, double s) {
    Rng rng(800 + stage);
    switch (stage) {
        case 1:   // Sunny Meadow: the sun over a green knoll, daisies in front
            for (int i = 0; i < 10; ++i) {
                const double a = kPi + kPi * (i + 0.5) / 10;
                cairo_move_to(cr, x + 4 * s + std::cos(a) * 20 * s, y - 30 * s + std::sin(a) * 20 * s);
                cairo_line_to(cr, x + 4 * s + std::cos(a) * 27 * s, y - 30 * s + std::sin(a) * 27 * s);
                line(cr, hex(0xf6b820), 3 * s);
            }
            circle(cr, x + 4 * s, y - 30 * s, 16 * s);
            body(cr, pal::yellow, 1.6);
            cairo_move_to(cr, x - 34 * s, y);
            cairo_curve_to(cr, x - 20 * s, y - 36 * s, x + 22 * s, y - 34 * s, x + 34 * s, y);
            cairo_close_path(cr);
            body(cr, pal::grass_light, 1.6);
            for (int i = 0; i < 3; ++i) daisy(cr, x - 18 * s + i * 17 * s, y - 2 * s, (10 + (i % 2) * 6) * s, s);
            break;
        case 2:   // Pine Hollow: three pines and a stump
            fir(cr, x - 16 * s, y - 4 * s, s * 0.85, false);
            fir(cr, x + 16 * s, y - 2 * s, s * 0.95, false);
            fir(cr, x, y + 4 * s, s * 1.15, false);
            ellipse(cr, x - 27 * s, y - 2 * s, 6 * s, 3 * s);
            round_rect(cr, x - 33 * s, y - 9 * s, 12 * s, 8 * s, 2 * s);
            body(cr, pal::wood, 1.2);
            ellipse(cr, x - 27 * s, y - 9 * s, 6 * s, 2.4 * s);
            body(cr, hex(0xe8c48a), 1);
            break;
        case 6:   // Windy Heights: a windmill, flowers and a sheep
            cairo_move_to(cr, x - 24 * s, y - 20 * s);
            cairo_line_to(cr, x - 21 * s, y - 44 * s);
            cairo_line_to(cr, x - 11 * s, y - 44 * s);
            cairo_line_to(cr, x - 8 * s, y - 20 * s);
            cairo_close_path(cr);
            body(cr, hex(0xf2e6c8), 1.4);
            for (int i = 0; i < 4; ++i) {
                cairo_save(cr);
                cairo_translate(cr, x - 16 * s, y - 43 * s);
                cairo_rotate(cr, kTau * i / 4 + 0.4);
                round_rect(cr, -2.2 * s, 0, 4.4 * s, 17 * s, 1.5 * s);
                body(cr, pal::wood, 1.1);
                cairo_restore(cr);
            }
            circle(cr, x - 16 * s, y - 43 * s, 2.2 * s);
            body(cr, pal::stone, 1);
            for (int i = 0; i < 5; ++i) {
                double fx = x - 26 * s + i * 13 * s, fy = y - rng.range(2, 10) * s;
                cairo_move_to(cr, fx, y);
                cairo_line_to(cr, fx, fy);
                line(cr, pal::grass_dark, 1.6 * s);
                circle(cr, fx, fy, 4 * s);
                body(cr, i % 2 ? pal::yellow : hex(0xf4a6d4), 1);
            }
            cairo_new_path(cr);
            for (int i = 0; i < 7; ++i) circle(cr, x + 12 * s + std::cos(i * 0.9) * 12 * s, y - 22 * s + std::sin(i * 0.9) * 7 * s, 8 * s);
            body(cr, hex(0xfbf8f0), 1.4);
            ellipse(cr, x - 4 * s, y - 26 * s, 6 * s, 5 * s);
            body(cr, hex(0x4a4040), 1.2);
            break;
        case 9:   // Apple Orchard: an apple tree and a basket of apples
            round_tree(cr, x - 6 * s, y, s * 1.3, pal::grass, true);
            cairo_move_to(cr, x + 14 * s, y - 12 * s);
            cairo_line_to(cr, x + 38 * s, y - 12 * s);
            cairo_line_to(cr, x + 34 * s, y);
            cairo_line_to(cr, x + 18 * s, y);
            cairo_close_path(cr);
            for (int i = 0; i < 3; ++i) circle(cr, x + (19 + i * 7) * s, y - 14 * s - (i % 2) * 3 * s, 4 * s);
            body(cr, pal::red, 1);
            cairo_move_to(cr, x + 14 * s, y - 12 * s);
            cairo_line_to(cr, x + 38 * s, y - 12 * s);
            cairo_line_to(cr, x + 34 * s, y);
            cairo_line_to(cr, x + 18 * s, y);
            cairo_close_path(cr);
            body(cr, pal::wood, 1.3);
            for (int i = 1; i < 3; ++i) {
                cairo_move_to(cr, x + (15 + i * 0.5) * s, y - (12 - i * 4) * s);
                cairo_line_to(cr, x + (37 - i * 0.5) * s, y - (12 - i * 4) * s);
                line(cr, pal::wood_deep, 1, 0.7);
            }
            break;
        case 5:   // Harvest Fields: a wheat sheaf
        case 11:  // Haystack Lane: a haystack with a pitchfork
            if (stage == 5) {
                for (int i = -3; i <= 3; ++i) {
                    cairo_move_to(cr, x, y - 16 * s);
                    cairo_line_to(cr, x + i * 5 * s, y - 44 * s + std::abs(i) * 3 * s);
                    line(cr, hex(0xc89a30), 2.2 * s);
                    ellipse(cr, x + i * 5 * s, y - 46 * s + std::abs(i) * 3 * s, 3 * s, 6 * s, i * 8);
                    body(cr, hex(0xf2c84a), 1);
                }
                cairo_move_to(cr, x - 9 * s, y);
                cairo_line_to(cr, x - 3 * s, y - 20 * s);
                cairo_line_to(cr, x + 3 * s, y - 20 * s);
                cairo_line_to(cr, x + 9 * s, y);
                cairo_close_path(cr);
                body(cr, hex(0xe8b840), 1.3);
                cairo_move_to(cr, x - 6 * s, y - 14 * s);
                cairo_line_to(cr, x + 6 * s, y - 14 * s);
                line(cr, hex(0xc8353a), 2.5 * s);
            } else {
                // the pitchfork leans on the stack's far side
                cairo_move_to(cr, x + 30 * s, y);
                cairo_line_to(cr, x + 14 * s, y - 52 * s);
                line(cr, pal::wood_deep, 2.4 * s);
                for (int i = -1; i <= 1; ++i) {
                    cairo_move_to(cr, x + 14 * s + i * 3 * s, y - 50 * s);
                    cairo_line_to(cr, x + 12 * s + i * 3 * s, y - 60 * s);
                    line(cr, pal::stone, 1.4 * s);
                }
                cairo_move_to(cr, x - 26 * s, y);
                cairo_curve_to(cr, x - 26 * s, y - 34 * s, x - 12 * s, y - 48 * s, x, y - 48 * s);
                cairo_curve_to(cr, x + 12 * s, y - 48 * s, x + 26 * s, y - 34 * s, x + 26 * s, y);
                cairo_close_path(cr);
                body(cr, hex(0xe8c45a), 1.6);
                for (int i = 0; i < 9; ++i) {
                    const double hx = x + rng.range(-18, 18) * s, hy = y - rng.range(6, 38) * s;
                    cairo_move_to(cr, hx, hy);
                    cairo_line_to(cr, hx + rng.range(-4, 4) * s, hy + 6 * s);
                    line(cr, hex(0xc89a30), 1.2, 0.8);
                }
                cairo_move_to(cr, x - 22 * s, y - 18 * s);
                cairo_curve_to(cr, x - 8 * s, y - 13 * s, x + 8 * s, y - 13 * s, x + 22 * s, y - 18 * s);
                line(cr, hex(0xb8502e), 2 * s);
            }
            break;
        case 3:   // Pumpkin Patch: a pumpkin and carrots
            ellipse(cr, x, y - 12 * s, 17 * s, 12 * s);
            body(cr, hex(0xf08a24), 1.6);
            for (int i = -1; i <= 1; i += 2) {
                ellipse(cr, x + i * 7 * s, y - 12 * s, 5 * s, 11 * s);
                line(cr, darken(hex(0xf08a24), 0.3), 1.2, 0.8);
            }
            round_rect(cr, x - 2 * s, y - 28 * s, 4 * s, 7 * s, 1);
            body(cr, pal::grass_dark, 1);
            for (int i = 0; i < 2; ++i) {
                double cx = x + (22 + i * 9) * s;
                leaf(cr, cx, y - 8 * s, cx + 2 * s, y - 22 * s, 5 * s);
                body(cr, pal::grass, 1);
                cairo_move_to(cr, cx - 3 * s, y - 8 * s);
                cairo_line_to(cr, cx, y + 1 * s);
                cairo_line_to(cr, cx + 3 * s, y - 8 * s);
                cairo_close_path(cr);
                body(cr, pal::orange, 1);
            }
            break;
        case 4:   // Bee Meadow: a hive on a stand, bees about it
            round_rect(cr, x - 16 * s, y - 8 * s, 32 * s, 5 * s, 1.5 * s);
            body(cr, pal::wood, 1.1);
            for (int i = -1; i <= 1; i += 2) {
                round_rect(cr, x + i * 11 * s - 2 * s, y - 4 * s, 4 * s, 4 * s, 1);
                body(cr, pal::wood_dark, 1);
            }
            for (int i = 0; i < 4; ++i) {
                double w = (34 - i * 7) * s;
                round_rect(cr, x - w / 2, y - (18 + i * 9) * s, w, 10 * s, 5 * s);
                body(cr, hex(0xe8b84a), 1.3);
            }
            circle(cr, x, y - 13 * s, 3 * s);
            flat(cr, pal::outline);
            bee(cr, x - 26 * s, y - 38 * s, s);
            bee(cr, x + 24 * s, y - 46 * s, s);
            bee(cr, x + 28 * s, y - 20 * s, s * 0.9);
            break;
        case 7:   // Flower Garden: a bed of tulips and a watering can
            for (int i = 0; i < 5; ++i) {
                const double fx = x - 26 * s + i * 11 * s, top = y - (26 + (i % 2) * 10) * s;
                const Rgb petals[5] = {hex(0xe0342c), hex(0xf4a6d4), pal::yellow, hex(0xb07ae0), hex(0xf08a24)};
                cairo_move_to(cr, fx, y - 4 * s);
                cairo_line_to(cr, fx, top);
                line(cr, pal::grass_dark, 1.8 * s);
                leaf(cr, fx, y - 8 * s, fx + (i % 2 ? -7 : 7) * s, y - 18 * s, 3.5 * s);
                body(cr, pal::grass, 0.9);
                cairo_move_to(cr, fx - 5 * s, top - 8 * s);
                cairo_line_to(cr, fx - 2.5 * s, top - 3 * s);
                cairo_line_to(cr, fx, top - 9 * s);
                cairo_line_to(cr, fx + 2.5 * s, top - 3 * s);
                cairo_line_to(cr, fx + 5 * s, top - 8 * s);
                cairo_curve_to(cr, fx + 5 * s, top + 2 * s, fx - 5 * s, top + 2 * s, fx - 5 * s, top - 8 * s);
                cairo_close_path(cr);
                body(cr, petals[i], 1);
            }
            round_rect(cr, x - 34 * s, y - 6 * s, 68 * s, 7 * s, 2 * s);
            body(cr, pal::soil, 1.2);
            round_rect(cr, x + 22 * s, y - 14 * s, 14 * s, 13 * s, 2.5 * s);
            body(cr, hex(0x6aa0c8), 1.2);
            cairo_move_to(cr, x + 24 * s, y - 10 * s);
            cairo_line_to(cr, x + 14 * s, y - 20 * s);
            line(cr, hex(0x6aa0c8), 2.6 * s);
            break;
        case 8:   // Berry Slopes: grapes on a post
            round_rect(cr, x - 2.5 * s, y - 44 * s, 5 * s, 44 * s, 1.5 * s);
            body(cr, pal::wood_dark, 1.2);
            for (int r = 0; r < 4; ++r)
                for (int i = 0; i <= 3 - r; ++i) {
                    circle(cr, x + 8 * s + (i - (3 - r) / 2.0) * 7 * s, y - (34 - r * 6) * s, 4 * s);
                    body(cr, hex(0x7a4ab0), 1);
                }
            leaf(cr, x + 4 * s, y - 40 * s, x + 18 * s, y - 48 * s, 8 * s);
            body(cr, pal::grass, 1);
            break;
        case 10: round_tree(cr, x, y, s * 1.4, hex(0xe0803a), false); break;   // Autumn Wood
        case 12: fir(cr, x - 10 * s, y, s * 1.1, true); fir(cr, x + 14 * s, y, s * 0.8, true); break;   // Frosty Edge
        default: break;
    }
}

// The background set each stage's boards play on (the boards' generator
// holds the same table): a stage's island shows the place of its set.
const int kStageSet[13] = {0, 1, 4, 5, 7, 11, 6, 7, 8, 1, 10, 11, 12};

void icons(const std::string& out, int& fails) {
    for (int stage = 1; stage <= 12; ++stage) {
        const int n = kStageSet[stage];
        {
            // The patch sits in the upper part: the stage sign covers the
            // icon from 20 px below the stage's point.
            Canvas c(150, 100);
            cairo_t* cr = c.cr;
            cairo_translate(cr, 0, -16);
            ground_shadow(cr, 75, 78, 70, 18, 0.3);
            ellipse(cr, 75, 62, 66, 30);
            body(cr, pal::soil, 2);
            ellipse(cr, 75, 56, 66, 30);
            body(cr, ground_of(n), 2, 8);
            Rng rng(820 + stage);
            // A sandy path winding in from the front edge.
            cairo_move_to(cr, 40, 84);
            cairo_curve_to(cr, 60, 70, 52, 58, 78, 50);
            line(cr, pal::outline, 9, 0.5);
            cairo_move_to(cr, 40, 84);
            cairo_curve_to(cr, 60, 70, 52, 58, 78, 50);
            line(cr, hex(0xe8d29a), 6.5);
            // Field rows, snow or bushes, by the place.
            if (n == 3 || n == 11) {
                for (int r = 0; r < 4; ++r) {
                    cairo_move_to(cr, 84, 40 + r * 8);
                    cairo_line_to(cr, 126 - r * 3, 44 + r * 8);
                    line(cr, darken(ground_of(n), 0.2), 3, 0.8);
                }
            }
            const Rgb bush = n == 12 ? hex(0xffffff) : (n == 10 ? hex(0xe0803a) : pal::grass_dark);
            const double bx[3] = {30, 118, 100}, by[3] = {54, 66, 36};
            for (int i = 0; i < 3; ++i) {
                if ((n == 3 || n == 11) && i == 2) continue;
                cairo_new_path(cr);
                circle(cr, bx[i], by[i], 7);
                circle(cr, bx[i] + 7, by[i] + 1, 6);
                circle(cr, bx[i] - 6, by[i] + 2, 5);
                body(cr, bush, 1.4);
            }
            for (int i = 0; i < 5; ++i) {
                circle(cr, rng.range(36, 116), rng.range(44, 76), 1.8);
                flat(cr, i % 2 ? pal::yellow : hex(0xfbfbf6), 0.9);
            }
            artpieces::save(c, out, "data/map/map-icon" + std::to_string(stage) + "-1.png", fails);
        }
        {
            Canvas c(100, 124);
            landmark(c.cr, stage, 50, 74, 1.2);   // stands just above the sign
            artpieces::save(c, out, "data/map/map-icon" + std::to_string(stage) + "-2.png", fails);
        }
    }
}

// The stage popup draws a backdrop 4 px right of its middle and 45 px above
// it, behind the half-size board preview, whose customers stand at their
// order spots up to 220 px to either side of the backdrop's middle and
// 77 px below it. The panel is as wide as the popup's parchment allows (less
// on the right, where the backdrop's 4 px shift takes it) and reaches from
// under the popup's title down to above the task dots, so that every
// customer stands inside it. The landmark is the one of the stage that
// plays on the place.
const int kSetLandmark[13] = {0, 9, 0, 5, 2, 3, 6, 4, 8, 0, 10, 11, 12};

void backdrops(const std::string& out, int& fails) {
    const double W = 496, H = 280;   // the panel, from the picture's top-left
    for (int n = 1; n <= 12; ++n) {
        if (n == 2 || n == 9) continue;   // these two sets show no backdrop
        Canvas c(504, 300);
        cairo_t* cr = c.cr;
        round_rect(cr, 2, 2, W - 4, H - 4, 18);
        cairo_save(cr);
        cairo_clip_preserve(cr);
        fill_vgrad(cr, 0, H, pal::sky_day_top, pal::sky_day_bottom);
        Rng rng(850 + n);
        cloud(cr, 44, 26, 80, 32, rng, 4);
        flat(cr, hex(0xffffff), 0.9);
        cloud(cr, 330, 40, 70, 26, rng, 4);
        flat(cr, hex(0xffffff), 0.8);
        cairo_move_to(cr, 0, 170);
        cairo_curve_to(cr, 130, 136, 330, 172, W, 148);
        cairo_line_to(cr, W, H);
        cairo_line_to(cr, 0, H);
        cairo_close_path(cr);
        body(cr, darken(ground_of(n), 0.12), 1.5);
        cairo_move_to(cr, 0, 206);
        cairo_curve_to(cr, 160, 188, 360, 212, W, 192);
        cairo_line_to(cr, W, H);
        cairo_line_to(cr, 0, H);
        cairo_close_path(cr);
        body(cr, ground_of(n), 1.5);
        landmark(cr, kSetLandmark[n], 64, 206, 1.1);
        landmark(cr, kSetLandmark[n], 432, 196, 0.8);
        cairo_restore(cr);
        round_rect(cr, 2, 2, W - 4, H - 4, 18);
        line(cr, pal::wood_deep, 4);
        artpieces::save(c, out, "data/map/stagebg" + std::to_string(n) + ".png", fails);
    }
}

void parts(const std::string& out, int& fails) {
    const int widths[3] = {1366, 1280, 1024}, inset[3] = {11, 12, 20};
    for (int i = 0; i < 3; ++i) {
        int w = widths[i] / 2 - inset[i];
        {
            Canvas c(w, 104);
            artpieces::plank(c.cr, 4, 4, w + 30, 70, 16, pal::wood, 860 + i);
            Rng rng(870 + i);
            for (double lx = 24; lx < w; lx += rng.range(50, 90)) {
                leaf(c.cr, lx, 74, lx + rng.range(-10, 10), 74 + rng.range(14, 26), 10);
                body(c.cr, pal::grass, 1.2);
            }
            artpieces::save(c, out, "data/map/map-ui-up-" + std::to_string(widths[i]) + ".png", fails);
        }
        {
            Canvas c(w, 111);
            cairo_t* cr = c.cr;
            cairo_move_to(cr, 0, 30);
            cairo_curve_to(cr, w * 0.3, 18, w * 0.7, 28, w + 20, 22);
            cairo_line_to(cr, w + 20, 120);
            cairo_line_to(cr, 0, 120);
            cairo_close_path(cr);
            body(cr, pal::grass, 2, 8);
            artpieces::plank(cr, 6, 40, w + 30, 50, 14, pal::wood, 880 + i);
            Rng rng(890 + i);
            for (double tx = 20; tx < w; tx += rng.range(70, 120))
                artpieces::tuft(cr, tx, 109, 26, 22, 900 + i * 50 + int(tx));
            artpieces::save(c, out, "data/map/map-ui-down-" + std::to_string(widths[i]) + ".png", fails);
        }
    }
    {   // Level holder: a plank with ten round slots 43 apart.
        Canvas c(452, 58);
        artpieces::plank(c.cr, 2, 4, 448, 50, 20, pal::wood_dark, 910);
        for (int l = 0; l < 10; ++l) {
            circle(c.cr, 226 - 195 + 43 * l - 2, 29, 19);
            flat(c.cr, pal::outline, 0.3);
        }
        artpieces::save(c, out, "data/map/levelholder.png", fails);
    }
    {
        Canvas d(12, 12);
        circle(d.cr, 6, 6, 4.6);
        body(d.cr, pal::gold, 1.2);
        artpieces::save(d, out, "data/map/mapdot.png", fails);
        Canvas e(12, 12);
        circle(e.cr, 6, 6, 4.3);
        body_lined(e.cr, hex(0xe8d8b8), pal::outline, 1.0);
        artpieces::save(e, out, "data/map/mapdotempty.png", fails);
    }
    {   // Level medals: wood (no medal), bronze, silver, gold.
        const char* name[4] = {"wood", "bronze", "silver", "gold"};
        const Rgb col[4] = {pal::wood, pal::bronze, pal::silver, pal::gold};
        for (int i = 0; i < 4; ++i) {
            Canvas c(40, 40);
            artpieces::medal(c.cr, 20, 20, 17.5, col[i]);
            artpieces::save(c, out, std::string("data/map/levels-") + name[i] + ".png", fails);
        }
    }
    {   // Stage sign, drawn centred 43 px below the stage icon's point. The
        // progress bar is drawn from 96 px left of that point and 17 px
        // below it, 192 px long and 7 high (rows 17..23), and the stage's
        // name is written from 28 px below it: so the plank starts at 10
        // px, holds the bar's track, a dark groove 2 px round the bar, from
        // 14.5 to 25.5 px and 3 px beyond each end, and ends at 62 px, well
        // below the name. The picture runs down to 77 px (clear below the
        // plank) so that its centre stays where the sign is drawn.
        Canvas c(220, 68);   // picture rows 0..67 are 9..76 px below the point
        artpieces::plank(c.cr, 3, 1, 214, 52, 12, pal::wood, 920);
        round_rect(c.cr, 11, 5.5, 198, 11, 5.5);
        body_lined(c.cr, pal::wood_deep, darken(pal::wood_deep, 0.4), 1.2);
        round_rect(c.cr, 12.5, 6.5, 195, 3, 1.5);
        flat(c.cr, hex(0x000000), 0.18);
        artpieces::save(c, out, "data/map/mapsign.png", fails);
    }
    {   // Progress bars, 192 wide and 7 high: green, bronze, silver, gold.
        // The map stretches a bar to its filling from the left end, into
        // the track of the sign.
        const Rgb col[5] = {{}, hex(0x6ac24a), pal::bronze, pal::silver, pal::gold};
        for (int n = 1; n <= 4; ++n) {
            Canvas c(192, 8);
            round_rect(c.cr, 0.5, 0.5, 191, 7, 3.5);
            fill_vgrad(c.cr, 0.5, 7.5, lighten(col[n], 0.35), darken(col[n], 0.15));
            cairo_rectangle(c.cr, 2, 1.5, 188, 1.5);
            flat(c.cr, hex(0xffffff), 0.35);
            artpieces::save(c, out, "data/map/mapbar" + std::to_string(n) + ".png", fails);
        }
    }
    {   // Build bar: frame, filling and the left end with a hammer.
        Canvas f(292, 36);
        round_rect(f.cr, 2, 2, 288, 32, 14);
        body(f.cr, pal::wood, 1.8);
        round_rect(f.cr, 8, 7, 276, 22, 10);
        flat(f.cr, pal::outline, 0.55);
        artpieces::save(f, out, "data/map/buildbar.png", fails);
        Canvas g(276, 22);
        round_rect(g.cr, 0.5, 0.5, 275, 21, 10);
        fill_vgrad(g.cr, 0, 22, lighten(pal::gold, 0.35), darken(pal::gold, 0.1), 0.95);
        artpieces::save(g, out, "data/map/buildbarfill.png", fails);
        Canvas o(46, 46);
        circle(o.cr, 23, 23, 20);
        body(o.cr, pal::wood_dark, 1.8);
        cairo_save(o.cr);
        cairo_translate(o.cr, 23, 23);
        cairo_rotate(o.cr, -0.7);
        round_rect(o.cr, -2.5, -4, 5, 20, 2);
        body(o.cr, pal::wood, 1.2);
        round_rect(o.cr, -9, -11, 18, 8, 2);
        body(o.cr, pal::stone, 1.2);
        cairo_restore(o.cr);
        artpieces::save(o, out, "data/map/buildbarover.png", fails);
    }
    {   // Tick hook on a finished stage.
        Canvas c(40, 40);
        circle(c.cr, 20, 20, 16);
        body(c.cr, pal::cream, 1.6);
        cairo_move_to(c.cr, 11, 20);
        cairo_line_to(c.cr, 18, 27);
        cairo_line_to(c.cr, 30, 11);
        stroke_lined(c.cr, hex(0x4aa83a), 4.5, 1.4);
        artpieces::save(c, out, "data/map/hook.png", fails);
    }
}

}  // namespace

int gen_map(const std::string& out) {
    int fails = 0;
    icons(out, fails);
    backdrops(out, fails);
    parts(out, fails);
    return fails;
}

}  // namespace pics2
