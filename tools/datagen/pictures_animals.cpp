// The farm animals: every kind in its three rows (standing or eating,
// walking, order pose) and its ground shadow, all facing left.
//
// Each kind is drawn in its own units with the feet on the line y = 0. The
// picture's centre is the animal's handle, and the game draws the shadow a
// fixed number of screen pixels below that handle, so the feet are placed
// that far below the centre in the file (divided by the typical on-screen
// scale of 0.8). The canvas is then sized around the drawing, the same size
// for every frame of a row so that the animal does not jump.
#include <algorithm>
#include <cmath>
#include <functional>
#include <vector>

#include <sys/stat.h>

#include "pictures_scenes.h"

namespace pics2 {

using namespace art;

namespace {

enum Build { SHEEP, SHORN, COW, GOAT, HORSE, PIG };

struct Quad {
    const char* word;
    Build build;
    bool young;
    double len, tall, leg, legw, head;
    Rgb coat, legc, face;
};

const double kTau = 2 * kPi;

// One leg from the hip to the foot, with a hoof.
void leg(cairo_t* cr, double hx, double hy, double fx, double fy, double w, Rgb c, Rgb hoof) {
    double mx = (hx + fx) / 2 + (fx - hx) * 0.1, my = (hy + fy) / 2;
    cairo_move_to(cr, hx, hy);
    cairo_curve_to(cr, mx, my, mx, my, fx, fy - w * 0.5);
    stroke_lined(cr, c, w, std::max(1.0, w * 0.22));
    round_rect(cr, fx - w * 0.62, fy - w * 0.75, w * 1.24, w * 0.85, w * 0.3);
    body(cr, hoof, std::max(1.0, w * 0.2));
}

// Head of a grazing kind centred at (0, 0) before the caller's transform,
// facing left; `frontal` turns it toward the viewer (order pose).
void quad_head(cairo_t* cr, const Quad& q, bool frontal, double ear_flick, int blink) {
    const double h = q.head;
    const double lw = std::max(1.0, h * 0.12);
    const Rgb line_c = pal::outline;
    Rgb face = q.face;
    double mr = frontal ? 0.8 : 1.0;   // muzzle reach
    // Ears (far ear first).
    auto ear = [&](double ex, double ey, double ang, double len, Rgb c) {
        cairo_save(cr);
        cairo_translate(cr, ex, ey);
        cairo_rotate(cr, ang * kPi / 180);
        ellipse(cr, len * 0.5, 0, len * 0.55, len * 0.24);
        body_lined(cr, c, line_c, lw);
        ellipse(cr, len * 0.55, 0, len * 0.35, len * 0.1);
        flat(cr, q.build == PIG ? darken(c, 0.12) : hex(0xf0a0a8), 0.8);
        cairo_restore(cr);
    };
    double ear_y = -h * 0.55;
    Rgb earc = q.build == SHEEP || q.build == SHORN ? face : q.coat;
    // Horns behind the head.
    if (q.build == GOAT && !q.young) {
        cairo_move_to(cr, -h * 0.1, -h * 0.7);
        cairo_curve_to(cr, h * 0.2, -h * 1.5, h * 0.8, -h * 1.5, h * 1.0, -h * 1.0);
        stroke_lined(cr, hex(0xcbb89a), h * 0.28, lw);
    }
    if (q.build == COW && !q.young) {
        for (int s = -1; s <= 1; s += 2) {
            cairo_move_to(cr, s * h * 0.3 + h * 0.2, -h * 0.75);
            cairo_line_to(cr, s * h * 0.55 + h * 0.2, -h * 1.15);
            stroke_lined(cr, hex(0xf2e6c8), h * 0.22, lw);
        }
    }
    if (q.build == PIG) {
        ear(h * 0.35, -h * 0.75, -100 + ear_flick, h * 0.9, q.coat);
    } else if (q.build == HORSE) {
        ear(h * 0.45, -h * 0.7, -80 + ear_flick, h * 0.8, q.coat);
    } else {
        ear(frontal ? h * 0.45 : h * 0.5, ear_y, frontal ? -15 + ear_flick * 0.5 : -25 + ear_flick * 0.5, h * 1.05, earc);
    }
    // Head shape.
    if (q.build == PIG) {
        circle(cr, 0, 0, h);
        body(cr, face, lw);
    } else if (frontal) {
        ellipse(cr, -h * 0.15, 0, h * 0.85, h * 1.0);
        body(cr, face, lw);
    } else {
        double len = q.build == HORSE ? 1.45 : (q.build == COW ? 1.2 : (q.build == GOAT ? 1.2 : 1.0));
        cairo_save(cr);
        cairo_rotate(cr, q.build == HORSE || q.build == GOAT ? 0.45 : 0.25);
        ellipse(cr, -h * (len - 1) * 0.9, 0, h * len, h * 0.82);
        cairo_restore(cr);
        body(cr, face, lw);
    }
    // Muzzle.
    double mx, my;
    if (frontal) {
        mx = -h * 0.2;
        my = h * 0.55;
    } else if (q.build == HORSE) {
        mx = -h * 1.55;
        my = h * 0.62;
    } else if (q.build == COW || q.build == GOAT) {
        mx = -h * 1.1 * mr;
        my = h * 0.42;
    } else {
        mx = -h * 0.75;
        my = h * 0.3;
    }
    if (q.build == PIG) {
        ellipse(cr, frontal ? -h * 0.15 : -h * 0.95, frontal ? h * 0.35 : h * 0.22, h * 0.34, h * 0.42);
        body(cr, lighten(face, 0.15), lw);
        for (int s = -1; s <= 1; s += 2) {
            ellipse(cr, (frontal ? -h * 0.15 : -h * 1.0) + s * h * 0.12, (frontal ? h * 0.35 : h * 0.22) + s * h * 0.08 * (frontal ? 0 : 1), h * 0.07, h * 0.11);
            flat(cr, darken(face, 0.45));
        }
    } else if (q.build == COW || q.build == HORSE) {
        ellipse(cr, mx, my, h * 0.55, h * 0.42, q.build == HORSE ? 25 : 10);
        body(cr, q.build == COW ? hex(0xf4b4b8) : darken(face, 0.12), lw);
        ellipse(cr, mx - h * 0.15, my - h * 0.05, h * 0.08, h * 0.12);
        flat(cr, darken(face, 0.55));
        if (frontal) {
            ellipse(cr, mx + h * 0.2, my - h * 0.05, h * 0.08, h * 0.12);
            flat(cr, darken(face, 0.55));
        }
    } else {
        ellipse(cr, mx + h * 0.05, my + h * 0.05, h * 0.08, h * 0.06);
        flat(cr, darken(face, 0.5));
    }
    // Blaze of the horse.
    if (q.build == HORSE && !frontal) {
        cairo_save(cr);
        cairo_rotate(cr, 0.45);
        ellipse(cr, -h * 0.6, -h * 0.35, h * 0.7, h * 0.13);
        flat(cr, hex(0xfff6e8), 0.9);
        cairo_restore(cr);
    }
    // Goat's beard.
    if (q.build == GOAT) {
        double bx = frontal ? -h * 0.2 : -h * 0.9, by = h * (frontal ? 0.9 : 0.8);
        cairo_move_to(cr, bx - h * 0.2, by - h * 0.1);
        cairo_line_to(cr, bx, by + h * (q.young ? 0.3 : 0.6));
        cairo_line_to(cr, bx + h * 0.2, by - h * 0.1);
        cairo_close_path(cr);
        body(cr, lighten(q.coat, 0.25), lw);
    }
    // Wool cap of the sheep.
    if (q.build == SHEEP) {
        for (int i = 0; i < 4; ++i) {
            circle(cr, h * (0.55 - 0.35 * i) + (frontal ? -h * 0.15 : 0), -h * (0.8 + 0.08 * (i % 2)), h * 0.38);
            body(cr, hex(0xfbf8f0), lw);
        }
    }
    // Near ear in front of the head.
    if (q.build == PIG) {
        ear(-h * 0.05, -h * 0.78, -70 + ear_flick, h * 0.95, q.coat);
    } else if (q.build != HORSE) {
        ear(frontal ? -h * 0.75 : h * 0.35, ear_y + h * 0.05, frontal ? 195 - ear_flick * 0.5 : 20 - ear_flick * 0.5, h * 1.0, earc);
    } else {
        ear(h * 0.15, -h * 0.78, -95 + ear_flick, h * 0.8, q.coat);
    }
    // Eyes.
    double er = std::max(1.6, h * 0.24);
    if (blink) {
        double ex = frontal ? -h * 0.5 : -h * 0.3;
        cairo_move_to(cr, ex - er, -h * 0.15);
        cairo_line_to(cr, ex + er, -h * 0.15);
        line(cr, pal::outline, std::max(1.0, er * 0.4));
    } else if (frontal) {
        eye(cr, -h * 0.55, -h * 0.2, er, -0.3, 0.1);
        eye(cr, h * 0.2, -h * 0.2, er, -0.3, 0.1);
    } else {
        eye(cr, -h * 0.3, -h * 0.2, er, -0.8, 0);
    }
    // Cheek blush on the young.
    if (q.young) {
        circle(cr, frontal ? -h * 0.65 : -h * 0.45, h * 0.25, h * 0.16);
        flat(cr, hex(0xf08a8a), 0.45);
    }
}

// A grazing kind in row `row` (1 eat, 2 walk, 3 order pose), frame f of n,
// with the feet on y = 0.
void draw_quad(cairo_t* cr, const Quad& side_on, int row, int f, int n) {
    // The order pose turns the animal a little toward the viewer: a shorter
    // body, the far legs further apart from the near ones.
    Quad q = side_on;
    if (row == 3) q.len *= 0.86;
    const double far_shift = row == 3 ? 0.9 : 0.45;
    const double p = kTau * (f - 1) / n;
    const double lw = std::max(1.2, q.head * 0.12);
    double swing = 0, lift = 0, bob = 0;
    if (row == 2) {
        swing = std::sin(p) * 0.42;
        lift = std::cos(p);
        bob = -std::fabs(std::cos(p)) * std::max(1.0, q.tall * 0.08);
    }
    const double bx = q.len * 0.25;                   // body centre x
    const double by = -(q.leg + q.tall) + bob;        // body centre y
    const double hip_y = by + q.tall * 0.45;
    const double fx = bx - q.len * 0.62, hx = bx + q.len * 0.62;
    const Rgb hoof = q.build == PIG ? darken(q.legc, 0.2) : hex(0x4a3628);
    const double L = -hip_y;

    auto leg_at = [&](double x, double phase_sign, bool far) {
        double a = swing * phase_sign;
        double up = row == 2 ? std::max(0.0, lift * phase_sign) * q.leg * 0.22 : 0;
        double ox = far ? q.legw * far_shift : 0;
        Rgb c = far ? darken(q.legc, 0.18) : q.legc;
        leg(cr, x + ox, hip_y, x + ox - std::sin(a) * L, -up, q.legw, c, far ? darken(hoof, 0.1) : hoof);
    };
    // Far legs behind the body.
    leg_at(fx, -1, true);
    leg_at(hx, 1, true);

    // Tail.
    double tail_sw = row == 3 ? std::sin(p) * 0.5 : (row == 2 ? std::sin(p) * 0.25 : std::sin(p) * 0.15);
    {
        double tx = bx + q.len * 0.92, ty = by - q.tall * 0.3;
        cairo_save(cr);
        cairo_translate(cr, tx, ty);
        cairo_rotate(cr, tail_sw);
        if (q.build == PIG) {
            cairo_move_to(cr, 0, 0);
            cairo_curve_to(cr, q.head * 0.6, -q.head * 0.5, q.head * 0.9, q.head * 0.2, q.head * 0.45, q.head * 0.15);
            line(cr, pal::outline, q.legw * 0.5);
            cairo_move_to(cr, 0, 0);
            cairo_curve_to(cr, q.head * 0.6, -q.head * 0.5, q.head * 0.9, q.head * 0.2, q.head * 0.45, q.head * 0.15);
            line(cr, q.coat, q.legw * 0.28);
        } else if (q.build == HORSE) {
            cairo_move_to(cr, 0, 0);
            cairo_curve_to(cr, q.len * 0.35, q.tall * 0.3, q.len * 0.3, q.tall * 1.2, q.len * 0.2, q.tall * 1.6);
            stroke_lined(cr, hex(0x5a3320), q.legw * 1.2, lw);
        } else if (q.build == SHEEP || q.build == SHORN) {
            ellipse(cr, q.head * 0.15, q.head * 0.4, q.head * 0.35, q.head * 0.55, -20);
            body(cr, q.build == SHEEP ? hex(0xfbf8f0) : q.coat, lw);
        } else {
            cairo_move_to(cr, 0, 0);
            cairo_curve_to(cr, q.len * 0.2, q.tall * 0.3, q.len * 0.18, q.tall * 0.8, q.len * 0.16, q.tall * 1.2);
            stroke_lined(cr, q.coat, q.legw * 0.35, lw * 0.8);
            if (q.build == COW) {
                ellipse(cr, q.len * 0.16, q.tall * 1.3, q.legw * 0.4, q.legw * 0.6);
                body(cr, hex(0x6b4226), lw * 0.8);
            }
        }
        cairo_restore(cr);
    }

    // Body.
    if (q.build == SHEEP) {
        cairo_new_path(cr);
        ellipse(cr, bx, by, q.len, q.tall);
        for (int i = 0; i < 11; ++i) {
            double a = kTau * i / 11 + 0.3;
            circle(cr, bx + std::cos(a) * q.len * 0.9, by + std::sin(a) * q.tall * 0.85,
                   q.tall * (0.42 + 0.06 * (i % 2)));
        }
        body(cr, hex(0xfbf8f0), lw, q.tall * 0.22);
    } else {
        ellipse(cr, bx, by, q.len, q.tall);
        body(cr, q.coat, lw);
        cairo_save(cr);
        ellipse(cr, bx, by, q.len, q.tall);
        cairo_clip(cr);
        if (q.build == COW) {
            Rng rng(q.young ? 41 : 42);
            for (int i = 0; i < 3; ++i) {
                blob(cr, bx + q.len * (-0.35 + 0.5 * i), by - q.tall * (i == 1 ? 0.5 : 0.05), q.len * 0.3, q.tall * 0.45, 0.3, rng, 7);
                flat(cr, hex(0x8a5230));
            }
        }
        if (q.build == SHORN) {
            for (int i = 0; i < 6; ++i) {
                cairo_arc(cr, bx - q.len * 0.6 + i * q.len * 0.25, by - q.tall * 0.1, q.tall * 0.25, 0.2, kPi - 0.2);
                line(cr, darken(q.coat, 0.15), 1.0, 0.7);
            }
        }
        cairo_restore(cr);
        if (q.build == COW && !q.young) {
            ellipse(cr, bx + q.len * 0.35, by + q.tall * 0.92, q.legw * 0.9, q.legw * 0.55);
            body(cr, hex(0xf4b4b8), lw * 0.8);
        }
    }

    // Near legs in front of the body.
    leg_at(fx, 1, false);
    leg_at(hx, -1, false);

    // Neck and head.
    double t_eat = 0;
    if (row == 1) {
        static const double eat[5] = {0, 0.55, 1.0, 0.6, 0};
        t_eat = eat[(f - 1) % 4];
    }
    double head_up_x, head_up_y;
    if (q.build == HORSE) {
        // The neck reaches forward rather than straight up: the standing
        // horse stays low enough for the clipboard's task card.
        head_up_x = bx - q.len * 1.05 - q.head * 0.45;
        head_up_y = by - q.tall;
    } else if (q.build == PIG) {
        head_up_x = bx - q.len * 0.95 - q.head * 0.35;
        head_up_y = by - q.tall * 0.15;
    } else if (q.build == SHEEP || q.build == SHORN) {
        head_up_x = bx - q.len * 0.95 - q.head * 0.45;
        head_up_y = by - q.tall * 0.6 - q.head * 0.2;
    } else {
        head_up_x = bx - q.len * 0.95 - q.head * 0.55;
        head_up_y = by - q.tall * 0.75 - q.head * 0.45;
    }
    double head_dn_x = bx - q.len * 1.15 - q.head * 0.6;
    double head_dn_y = -q.head * (q.build == HORSE ? 1.7 : 1.5);   // muzzle and grass stay above the feet
    double hxp = head_up_x + (head_dn_x - head_up_x) * t_eat;
    double hyp = head_up_y + (head_dn_y - head_up_y) * t_eat;
    double tilt = 0;
    if (row == 2) hyp += std::sin(p) * q.head * 0.08;
    if (row == 3) {
        hyp -= q.head * 0.2 + std::sin(p) * q.head * 0.06;
        tilt = std::sin(p) * 0.12;
    }
    if (q.build != PIG && q.build != SHEEP && q.build != SHORN) {
        double nx = bx - q.len * 0.7, ny = by - q.tall * 0.25;
        cairo_move_to(cr, nx, ny);
        cairo_line_to(cr, hxp + q.head * 0.35, hyp + q.head * 0.2);
        stroke_lined(cr, q.coat, q.head * (q.build == HORSE ? 1.25 : 1.35), lw);
        if (q.build == HORSE) {
            // Mane along the neck.
            cairo_move_to(cr, nx + q.head * 0.4, ny - q.head * 0.45);
            cairo_line_to(cr, hxp + q.head * 0.75, hyp - q.head * 0.35);
            stroke_lined(cr, hex(0x5a3320), q.head * 0.42, lw);
        }
    } else if (q.build == SHEEP || q.build == SHORN) {
        cairo_move_to(cr, bx - q.len * 0.7, by - q.tall * 0.1);
        cairo_line_to(cr, hxp + q.head * 0.3, hyp + q.head * 0.1);
        stroke_lined(cr, q.face, q.head * 0.8, lw);
    }
    cairo_save(cr);
    cairo_translate(cr, hxp, hyp);
    cairo_rotate(cr, tilt - t_eat * 0.35);
    double flick = row == 3 ? (f % 2 == 0 ? 18 : 0) : (row == 1 ? 6 * t_eat : 0);
    quad_head(cr, q, row == 3, flick, 0);
    if (row == 1 && t_eat > 0.9) {
        // A few blades of grass in the mouth.
        for (int i = 0; i < 3; ++i) {
            cairo_move_to(cr, -q.head * 0.9, q.head * 0.45);
            cairo_line_to(cr, -q.head * (1.1 + 0.15 * i), q.head * (0.9 + 0.1 * i));
            line(cr, pal::grass_dark, std::max(1.2, q.head * 0.12));
        }
    }
    cairo_restore(cr);
}

// The hen (young = false) and the chick.
void draw_bird(cairo_t* cr, bool chick, int row, int f, int n) {
    const double s = chick ? 0.6 : 1.0;
    const double p = kTau * (f - 1) / n;
    const Rgb plum = chick ? hex(0xffd84a) : hex(0xfbf6ec);
    const Rgb legc = hex(0xf0a030);
    const double lw = chick ? 1.2 : 1.8;
    double bob = 0, swing = 0;
    if (row == 2) {
        swing = std::sin(p);
        bob = -std::fabs(std::cos(p)) * 1.5 * s;
    }
    double peck = 0;
    if (row == 1) {
        static const double pk[4] = {0, 0.7, 1.0, 0.4};
        peck = pk[(f - 1) % 4];
    }
    // Legs.
    for (int side = 1; side >= -1; side -= 2) {
        double hx = side * 4 * s, hy = -12 * s + bob;
        double fx = hx - swing * side * 5 * s, fy = row == 2 && swing * side > 0.3 ? -3 * s : 0;
        cairo_move_to(cr, hx, hy);
        cairo_line_to(cr, fx, fy);
        line(cr, side > 0 ? darken(legc, 0.2) : legc, 2.2 * s + 0.6);
        cairo_move_to(cr, fx - 4 * s, fy);
        cairo_line_to(cr, fx + 2.5 * s, fy);
        line(cr, side > 0 ? darken(legc, 0.2) : legc, 2.0 * s + 0.6);
    }
    double by = -26 * s + bob;
    if (chick) {
        circle(cr, 2 * s, by + 2 * s, 15 * s);
        body(cr, plum, lw);
    } else {
        // Tail feathers up at the back.
        double tw = row == 3 ? std::sin(p) * 0.15 : 0;
        cairo_save(cr);
        cairo_translate(cr, 13 * s, by - 4 * s);
        cairo_rotate(cr, tw);
        for (int i = 0; i < 3; ++i) {
            ellipse(cr, 4 + i * 2.5, -8 + i * 3, 5, 10, 25 + i * 15);
            body(cr, darken(plum, 0.04 * i), lw);
        }
        cairo_restore(cr);
        std::vector<Pt> pts = {{-12, by - 6}, {-4, by - 14}, {12, by - 12}, {19, by}, {10, by + 13}, {-6, by + 12}, {-14, by + 3}};
        smooth_closed(cr, pts);
        body(cr, plum, lw);
    }
    // Wing: flaps a little in the order pose.
    double wing = row == 3 ? std::sin(p) * 0.25 : (row == 2 ? std::sin(p) * 0.1 : 0);
    cairo_save(cr);
    cairo_translate(cr, 4 * s, by - 2 * s);
    cairo_rotate(cr, -wing);
    ellipse(cr, 3 * s, 2 * s, 10 * s, 6.5 * s, 15);
    body(cr, darken(plum, 0.06), lw);
    cairo_restore(cr);
    // Head.
    double hx = -11 * s, hy = by - 14 * s;
    if (chick) {
        hx = -7 * s;
        hy = by - 12 * s;
    }
    hx -= peck * 6 * s;
    hy += peck * 20 * s;
    if (row == 2) hx -= std::cos(p) * 2 * s;
    if (row == 3) hy += std::sin(p) * 1.2;
    if (!chick) {
        // Neck joins the head to the body.
        cairo_move_to(cr, -6, by - 4);
        cairo_line_to(cr, hx + 2, hy + 2);
        line(cr, pal::outline, 11 + lw * 2);
        cairo_move_to(cr, -6, by - 4);
        cairo_line_to(cr, hx + 2, hy + 2);
        line(cr, plum, 11);
    }
    double hr = chick ? 9 * s * 1.6 : 8;
    if (!chick) {
        // Comb.
        for (int i = 0; i < 3; ++i) {
            circle(cr, hx - 3 + i * 3.5, hy - hr + 0.5 - (i == 1 ? 1.5 : 0), 3.2);
            body(cr, hex(0xe0342c), 1.2);
        }
    } else {
        cairo_move_to(cr, hx, hy - hr + 1);
        cairo_curve_to(cr, hx - 1, hy - hr - 3, hx + 2, hy - hr - 3, hx + 2, hy - hr - 1);
        line(cr, darken(plum, 0.3), 1.2);
    }
    circle(cr, hx, hy, hr);
    body(cr, plum, lw);
    if (chick) {
        // The chick's head is part of its round body: cover the seam.
        circle(cr, hx + 1, hy + hr * 0.6, hr * 0.55);
        flat(cr, plum);
    }
    // Beak.
    bool open = row == 3 && f == 2;
    double bx0 = hx - hr + 1, byk = hy + (chick ? 1 : 1);
    cairo_move_to(cr, bx0 + 1, byk - 3 * (chick ? 0.7 : 1));
    cairo_line_to(cr, bx0 - (chick ? 4 : 7), byk + (open ? -1 : 0.5));
    cairo_line_to(cr, bx0 + 1, byk + 3 * (chick ? 0.7 : 1));
    cairo_close_path(cr);
    body(cr, hex(0xf5a623), 1.0);
    if (!chick) {
        ellipse(cr, bx0 + 1, byk + 5, 2.4, 3.5);
        body(cr, hex(0xe0342c), 1.0);
    }
    eye(cr, hx - (chick ? 2 : 2.5), hy - (chick ? 2 : 2), chick ? 2.2 : 2.5, -0.8, 0);
}

void draw_fox(cairo_t* cr, int row, int f, int n) {
    const double p = kTau * (f - 1) / n;
    const Rgb fur = hex(0xe8772a), white = hex(0xfff4e6), dark = hex(0x4a3020);
    const double lw = 1.8;
    double crouch = row == 3 ? 7 : 0;
    double bob = row == 2 ? -std::fabs(std::sin(p)) * 3 : 0;
    double stretch = row == 2 ? std::sin(p) : 0;
    double bx = 6, by = -22 + crouch + bob;
    // Tail.
    double tail = row == 1 ? std::sin(p) * 0.25 : (row == 2 ? -0.35 + stretch * 0.1 : 0.15 + std::sin(p) * 0.1);
    cairo_save(cr);
    cairo_translate(cr, bx + 20, by - 2);
    cairo_rotate(cr, tail);
    cairo_move_to(cr, 0, -4);
    cairo_curve_to(cr, 12, -16, 30, -10, 36, -2);
    cairo_curve_to(cr, 30, 8, 12, 8, 0, 5);
    cairo_close_path(cr);
    body(cr, fur, lw);
    cairo_move_to(cr, 27, -8);
    cairo_curve_to(cr, 33, -7, 37, -4, 36, -2);
    cairo_curve_to(cr, 33, 3, 30, 5, 27, 5);
    cairo_curve_to(cr, 29, 1, 29, -4, 27, -8);
    cairo_close_path(cr);
    flat(cr, white);
    cairo_restore(cr);
    auto foxleg = [&](double x, double a, bool far) {
        double hy = by + 6;
        double L = -hy;
        double fx = x - std::sin(a) * L;
        cairo_move_to(cr, x, hy);
        cairo_line_to(cr, fx, -2);
        stroke_lined(cr, far ? darken(dark, 0.1) : dark, 5, 1.2);
        // Orange upper leg, dark sock and paw below.
        cairo_move_to(cr, x, hy);
        cairo_line_to(cr, x + (fx - x) * 0.5, hy * 0.5);
        line(cr, far ? darken(fur, 0.15) : fur, 5);
        ellipse(cr, fx - 1.5, -1.5, 3.8, 2.2);
        flat(cr, far ? darken(dark, 0.1) : dark);
    };
    double ga = row == 2 ? 0.55 : (row == 3 ? 0.3 : 0.05);
    double ph = row == 1 ? 0 : std::sin(p);
    // Far legs.
    foxleg(bx - 14 + 2, ga * ph, true);
    foxleg(bx + 14 + 2, -ga * ph, true);
    // Body.
    ellipse(cr, bx, by, 22 + stretch * 2, 10);
    body(cr, fur, lw);
    ellipse(cr, bx - 9, by + 4, 10, 5.5);
    flat(cr, white);
    // Near legs.
    foxleg(bx - 14, -ga * ph, false);
    foxleg(bx + 14, ga * ph, false);
    // Head.
    double hx = bx - 25, hy = by - 8 - (row == 3 ? -4 : 0);
    if (row == 1) hy -= (f == 2 || f == 3) ? 2 : 0;
    if (row == 2) hy += std::sin(p) * 1.5;
    // Ears.
    for (int e = 0; e < 2; ++e) {
        double ex = hx + (e ? -3 : 5), ey = hy - 8;
        double flick = (row == 1 && f == 3 && e == 0) ? 3 : 0;
        cairo_move_to(cr, ex - 4, ey + 2);
        cairo_line_to(cr, ex + 1 + flick, ey - 11);
        cairo_line_to(cr, ex + 5, ey + 2);
        cairo_close_path(cr);
        body(cr, e ? fur : darken(fur, 0.15), 1.4);
        cairo_move_to(cr, ex - 1.5, ey + 1);
        cairo_line_to(cr, ex + 1 + flick, ey - 7);
        cairo_line_to(cr, ex + 3, ey + 1);
        cairo_close_path(cr);
        flat(cr, dark);
    }
    // Head with pointed snout.
    cairo_move_to(cr, hx + 9, hy - 6);
    cairo_curve_to(cr, hx + 4, hy - 11, hx - 6, hy - 9, hx - 10, hy - 1);
    cairo_line_to(cr, hx - 19, hy + 4);
    cairo_curve_to(cr, hx - 12, hy + 9, hx + 2, hy + 10, hx + 9, hy + 4);
    cairo_close_path(cr);
    body(cr, fur, lw);
    cairo_move_to(cr, hx - 19, hy + 4);
    cairo_curve_to(cr, hx - 12, hy + 9, hx - 2, hy + 9, hx + 2, hy + 4);
    cairo_curve_to(cr, hx - 4, hy + 3, hx - 12, hy + 3, hx - 19, hy + 4);
    flat(cr, white);
    circle(cr, hx - 19, hy + 3.5, 2.2);
    flat(cr, dark);
    if (row == 3) {
        // Narrowed, sly eye.
        ellipse(cr, hx - 5, hy - 3, 2.6, 1.4, -15);
        flat(cr, dark);
    } else {
        eye(cr, hx - 5, hy - 3, 2.6, -0.8, 0);
    }
}

struct Kind {
    const char* word;
    double feet[3];     // feet below the picture centre per row, file pixels
    int frames[3];      // frames per row
    double shadow_w, shadow_h;
    std::function<void(cairo_t*, int, int, int)> draw;   // (cr, row, frame, frames in row)
};

// Every kind is drawn a little larger than its units, about the feet, so
// the animals read well beside 48-pixel board cells.
const double kAnimalScale = 1.12;

void draw_kind(cairo_t* cr, const Kind& k, int row, int f, int n) {
    cairo_save(cr);
    cairo_scale(cr, kAnimalScale, kAnimalScale);
    k.draw(cr, row, f, n);
    cairo_restore(cr);
}

// Ink bounds of a drawing with the feet at the origin.
void bounds(const std::function<void(cairo_t*)>& fn, double& x0, double& y0, double& x1, double& y1) {
    cairo_surface_t* rec = cairo_recording_surface_create(CAIRO_CONTENT_COLOR_ALPHA, nullptr);
    cairo_t* cr = cairo_create(rec);
    cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    fn(cr);
    cairo_destroy(cr);
    double x, y, w, h;
    cairo_recording_surface_ink_extents(rec, &x, &y, &w, &h);
    cairo_surface_destroy(rec);
    x0 = std::min(x0, x);
    y0 = std::min(y0, y);
    x1 = std::max(x1, x + w);
    y1 = std::max(y1, y + h);
}

// A review sheet per kind: every row and frame in order on grass, drawn as
// the game draws them (shadow at its offset, animal at scale 0.8).
struct ReviewSheet {
    Canvas c{4 * 170, 3 * 170};
    ReviewSheet() {
        cairo_rectangle(c.cr, 0, 0, c.w, c.h);
        flat(c.cr, pal::grass_light);
    }
    void put(const Canvas& pic, const Canvas& shadow, int row, int f, double shadow_y) {
        double x = (f - 0.5) * 170, y = (row - 0.5) * 170;
        cairo_save(c.cr);
        cairo_translate(c.cr, x, y + shadow_y);
        cairo_scale(c.cr, 0.8, 0.8);
        cairo_set_source_surface(c.cr, shadow.surf, -shadow.w / 2.0, -shadow.h / 2.0);
        cairo_paint(c.cr);
        cairo_restore(c.cr);
        cairo_save(c.cr);
        cairo_translate(c.cr, x, y);
        cairo_scale(c.cr, 0.8, 0.8);
        cairo_set_source_surface(c.cr, pic.surf, -pic.w / 2.0, -pic.h / 2.0);
        cairo_paint(c.cr);
        cairo_restore(c.cr);
    }
};

int write_kind(const std::string& out, const Kind& k) {
    int fails = 0;
    const double shw = k.shadow_w * kAnimalScale, shh = k.shadow_h * kAnimalScale;
    int sw = int(std::ceil(shw)) + 4, sh = int(std::ceil(shh)) + 4;
    Canvas s(sw, sh);
    ground_shadow(s.cr, sw / 2.0, sh / 2.0, shw / 2, shh / 2, 0.32);
    artpieces::save(s, out, "data/animals/" + std::string(k.word) + "-shadow.png", fails);
    ReviewSheet sheet;
    // One horizontal centre for the whole kind, so that turning round (the
    // game mirrors about the centre) does not shift the animal.
    double x0 = 1e9, y0 = 1e9, x1 = -1e9, y1 = -1e9;
    for (int row = 1; row <= 2; ++row)
        for (int f = 1; f <= k.frames[row - 1]; ++f)
            bounds([&](cairo_t* cr) { draw_kind(cr, k, row, f, k.frames[row - 1]); }, x0, y0, x1, y1);
    const double cx = (x0 + x1) / 2;
    // The game's loader asks for five frames in each of the three rows, though
    // a kind shows fewer in some rows and the mole has no order pose of its
    // own. Every file it asks for is written: a frame past the row's cycle
    // repeats the cycle, and a row the kind never shows repeats its sitting
    // (walking) row, so a complete install holds every picture it loads.
    const int kLoadedFrames = 5;
    for (int row = 1; row <= 3; ++row) {
        const int n = k.frames[row - 1];
        const int src = n > 0 ? row : 2;
        const int sn = k.frames[src - 1];
        if (sn == 0) continue;
        double rx0 = 1e9, ry0 = 1e9, rx1 = -1e9, ry1 = -1e9;
        // Rows 1 and 2 share one size: both drive the collision half sizes.
        int first = src == 3 ? 3 : 1, last = src == 3 ? 3 : 2;
        for (int r = first; r <= last; ++r)
            for (int f = 1; f <= k.frames[r - 1]; ++f)
                bounds([&](cairo_t* cr) { draw_kind(cr, k, r, f, k.frames[r - 1]); }, rx0, ry0, rx1, ry1);
        double feet = k.feet[src - 1];
        double feet_max = src == 3 ? feet : std::max(k.feet[0], k.feet[1]);
        double half_w = std::ceil(std::max(cx - rx0, rx1 - cx) + 2);
        double half_h = std::ceil(std::max(-ry0 - (src == 3 ? feet : std::min(k.feet[0], k.feet[1])),
                                           ry1 + feet_max) + 2);
        int W = int(2 * half_w), H = int(2 * half_h);
        for (int f = 1; f <= kLoadedFrames; ++f) {
            Canvas c(W, H);
            cairo_translate(c.cr, W / 2.0 - cx, H / 2.0 + feet);
            draw_kind(c.cr, k, src, (f - 1) % sn + 1, sn);
            artpieces::save(c, out, "data/animals/" + std::string(k.word) + std::to_string(row) + "-" + std::to_string(f) + ".png", fails);
            if (f <= n) sheet.put(c, s, row, f, feet * 0.8);
        }
    }
    // Written straight by cairo: a review sheet is not game data and stays
    // out of the per-folder contact sheets.
    cairo_surface_flush(sheet.c.surf);
    if (cairo_surface_write_to_png(sheet.c.surf, (out + "/review/animal-" + k.word + ".png").c_str()) !=
        CAIRO_STATUS_SUCCESS)
        ++fails;
    return fails;
}

}  // namespace

// The mole: row 1 digs out of a mound (3 frames), row 2 sits on it
// (frame 1) and blinks (frame 2). The angry farmer of the story shows it
// too, at his feet.
void draw_mole(cairo_t* cr, int row, int f) {
    const Rgb fur = hex(0x5a5560), nose = hex(0xf4a0b0), dirt = pal::soil;
    double rise = row == 1 ? (f == 1 ? 0.0 : (f == 2 ? 0.45 : 0.8)) : 1.0;
    Rng rng(77 + f);
    // Mound behind.
    cairo_move_to(cr, -20, 0);
    cairo_curve_to(cr, -16, -11, 16, -11, 20, 0);
    cairo_close_path(cr);
    body(cr, dirt, 1.6);
    if (rise > 0) {
        cairo_save(cr);
        cairo_rectangle(cr, -40, -60, 80, 60 - 6 + 0.5);
        cairo_clip(cr);
        double my = -6 - 16 * rise;
        ellipse(cr, 0, my + 4, 12, 14);
        body(cr, fur, 1.6);
        ellipse(cr, 0, my + 8, 7, 7);
        flat(cr, lighten(fur, 0.2));
        // Paws.
        if (rise > 0.6) {
            for (int s = -1; s <= 1; s += 2) {
                ellipse(cr, s * 9, my + 12, 5, 3.5, s * 20);
                body(cr, nose, 1.2);
            }
        }
        // Face: tiny eyes, big pink nose.
        bool blink = row == 2 && f == 2;
        for (int s = -1; s <= 1; s += 2) {
            if (blink) {
                cairo_move_to(cr, s * 4.5 - 1.8, my - 2);
                cairo_line_to(cr, s * 4.5 + 1.8, my - 2);
                line(cr, pal::outline, 1.2);
            } else {
                circle(cr, s * 4.5, my - 2, 1.6);
                flat(cr, hex(0x1e1612));
            }
        }
        ellipse(cr, -1, my + 2, 3.8, 3);
        body(cr, nose, 1.2);
        cairo_restore(cr);
    }
    // Front lip of the hole and flying crumbs while digging.
    cairo_move_to(cr, -17, 0);
    cairo_curve_to(cr, -12, -7, 12, -7, 17, 0);
    cairo_close_path(cr);
    body(cr, darken(dirt, 0.05), 1.4);
    if (row == 1) {
        for (int i = 0; i < 3 + f; ++i) {
            circle(cr, rng.range(-18, 18), rng.range(-26, -10), rng.range(1.2, 2.4));
            body(cr, pal::soil_dark, 0.8);
        }
    }
}


int gen_animals(const std::string& out) {
    // Feet below the centre = the on-screen shadow offset / 0.8.
    auto F = [](double o) { return o * 1.25; };
    const Quad sheep{"sheep", SHEEP, false, 29, 20, 13, 6, 10.5, hex(0xfbf8f0), hex(0x4a4040), hex(0x4a4040)};
    const Quad lamb{"lamb", SHEEP, true, 17, 12, 10, 4.2, 8, hex(0xfbf8f0), hex(0x5a5050), hex(0x5a5050)};
    const Quad shorn{"sheepshore", SHORN, false, 26, 16, 15, 6, 10.5, hex(0xf2e6d6), hex(0x4a4040), hex(0x4a4040)};
    const Quad cow{"cow", COW, false, 42, 25, 25, 9, 14.5, hex(0xfbfbf6), hex(0xfbfbf6), hex(0xfbfbf6)};
    const Quad calf{"calf", COW, true, 23, 14, 17, 6, 10.5, hex(0xfbfbf6), hex(0xfbfbf6), hex(0xfbfbf6)};
    const Quad goat{"goat", GOAT, false, 29, 17, 22, 6, 11, hex(0xcdbfa5), hex(0xcdbfa5), hex(0xd9ccb4)};
    const Quad goatling{"goatling", GOAT, true, 16, 10, 13, 4, 8, hex(0xd9ccb4), hex(0xd9ccb4), hex(0xe2d6c0)};
    const Quad horse{"horse", HORSE, false, 42, 22, 35, 8.5, 14, hex(0xb0602c), hex(0xb0602c), hex(0xb0602c)};
    const Quad foal{"foal", HORSE, true, 23, 12, 25, 5.5, 10, hex(0xc07040), hex(0xc07040), hex(0xc07040)};
    const Quad pig{"pig", PIG, false, 31, 20, 10, 8, 14, hex(0xf6b0bc), hex(0xf6b0bc), hex(0xf6b0bc)};
    const Quad piglet{"piglet", PIG, true, 17, 11, 7, 5, 9.5, hex(0xf8bcc6), hex(0xf8bcc6), hex(0xf8bcc6)};

    auto Q = [](const Quad& q) {
        return [q](cairo_t* cr, int row, int f, int n) { draw_quad(cr, q, row, f, n); };
    };
    const Kind kinds[] = {
        {"sheep", {F(33), F(33), F(27)}, {4, 4, 4}, 74, 16, Q(sheep)},
        {"lamb", {F(20), F(20), F(10)}, {4, 4, 4}, 44, 11, Q(lamb)},
        {"sheepshore", {F(33), F(33), F(27)}, {4, 4, 4}, 68, 15, Q(shorn)},
        {"cow", {F(43), F(43), F(17)}, {4, 4, 4}, 110, 22, Q(cow)},
        {"calf", {F(25), F(25), F(9)}, {4, 4, 4}, 62, 14, Q(calf)},
        {"goat", {F(40), F(50), F(15)}, {4, 4, 4}, 76, 16, Q(goat)},
        {"goatling", {F(20), F(20), F(10)}, {4, 4, 4}, 44, 10, Q(goatling)},
        {"horse", {F(40), F(52), F(15)}, {4, 4, 4}, 112, 22, Q(horse)},
        {"foal", {F(27), F(27), F(10)}, {4, 4, 3}, 62, 13, Q(foal)},
        {"pig", {F(35), F(35), F(15)}, {4, 4, 4}, 80, 18, Q(pig)},
        {"piglet", {F(20), F(20), F(10)}, {4, 4, 4}, 46, 11, Q(piglet)},
        {"hen", {F(20), F(20), F(15)}, {3, 3, 4}, 36, 9,
         [](cairo_t* cr, int row, int f, int n) { draw_bird(cr, false, row, f, n); }},
        {"chick", {F(10), F(10), F(10)}, {4, 4, 3}, 20, 6,
         [](cairo_t* cr, int row, int f, int n) { draw_bird(cr, true, row, f, n); }},
        {"fox", {F(25), F(25), F(15)}, {4, 4, 4}, 70, 14,
         [](cairo_t* cr, int row, int f, int n) { draw_fox(cr, row, f, n); }},
        {"mole", {F(13), F(13), 0}, {3, 2, 0}, 46, 12,
         [](cairo_t* cr, int row, int f, int) { draw_mole(cr, row, f); }},
    };
    int fails = 0;
    mkdir((out + "/review").c_str(), 0755);
    for (const Kind& k : kinds) fails += write_kind(out, k);
    return fails;
}

}  // namespace pics2
