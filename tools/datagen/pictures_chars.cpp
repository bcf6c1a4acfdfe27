// The four power-up characters (data/characters/pu-<name><row>-<frame>.png):
// the dog, the cat, the cock and the pig stand at the bottom corners of the
// game screen with their feet on the screen's bottom edge (the pictures are
// drawn from their bottom middle). Row 1 is idle (frame 1 at rest, the other
// frames a blink and a small motion that plays now and then or on hover),
// row 2 the action: the dog barks, the cat waits and then strikes (frames 3
// to 9), the cock crows (frames 1 to 4 and back), the pig stamps.
//
// Sizes follow the hover boxes: about 90 wide, 180 tall for the dog and the
// pig and 150 for the cat and the cock; the cock's head is up and to the left,
// where its crowing rings start.
#include <cmath>
#include <string>

#include "datagen.h"
#include "pictures_game.h"

using namespace art;

namespace pics {
namespace {

// What changes between frames.
struct Pose {
    double blink = 0;     // 1: eyes shut
    double mouth = 0;     // 0 shut .. 1 wide open
    double tail = 0;      // tail swing, -1 .. 1
    double lift = 0;      // whole body up (jumps), pixels
    double squash = 0;    // 0 .. 1 squashed (landing, crouching)
    double head_dx = 0, head_dy = 0, tilt = 0;   // head offset and tilt (degrees)
    double paw = 0;       // raised paw, 0 .. 1
    double swipe = 0;     // strike motion lines, 0 .. 1
};

const Rgb kDark = hex(0x2a1d14);

void eyes(cairo_t* cr, double x, double y, double gap, double r, double blink, double look = 0) {
    for (int s = -1; s <= 1; s += 2) {
        double ex = x + s * gap;
        if (blink > 0.5) {
            cairo_new_path(cr);
            cairo_arc(cr, ex, y - r * 0.2, r * 0.8, 0.15 * kPi, 0.85 * kPi);
            line(cr, kDark, std::max(1.6, r * 0.35));
        } else {
            eye(cr, ex, y, r, look, 0.1);
        }
    }
}

void shadow_at_feet(cairo_t* cr, double x, double y, double rx, double lift) {
    ground_shadow(cr, x, y, rx * (1 - std::min(0.4, lift / 60)), 7, 0.32 - std::min(0.15, lift / 100));
}

// ---- dog ---------------------------------------------------------------------------

void dog(cairo_t* cr, double w, double h, const Pose& p) {
    double x = w / 2, feet = h - 6, sq = p.squash * 8;
    shadow_at_feet(cr, x, feet, 46, p.lift);
    cairo_save(cr);
    cairo_translate(cr, 0, -p.lift);
    Rgb fur = hex(0xd39a58), dark = hex(0x8a5a32), light = hex(0xf6e2c0);
    // tail behind, wagging
    cairo_move_to(cr, x + 22, feet - 26);
    cairo_curve_to(cr, x + 40, feet - 30, x + 44 + p.tail * 8, feet - 50, x + 38 + p.tail * 16, feet - 70);
    stroke_lined(cr, fur, 9, 2);
    // hind legs
    ellipse(cr, x - 28, feet - 12, 18, 12);
    body(cr, fur, 2, 3);
    ellipse(cr, x + 28, feet - 12, 18, 12);
    body(cr, fur, 2, 3);
    // body
    ellipse(cr, x, feet - 48 + sq / 2, 33, 46 - sq);
    body(cr, fur, 2.2, 5);
    ellipse(cr, x, feet - 56 + sq / 2, 17, 28 - sq);
    flat(cr, light);
    // front legs
    for (int s = -1; s <= 1; s += 2) {
        round_rect(cr, x + s * 12 - 7, feet - 58 + sq, 14, 54 - sq, 7);
        body(cr, fur, 2, 2.5);
        ellipse(cr, x + s * 12, feet - 5, 10, 6);
        body(cr, light, 2, 2);
    }
    // collar
    round_rect(cr, x - 22, feet - 96 + sq, 44, 9, 4.5);
    body(cr, hex(0xd8493a), 1.8, 2);
    circle(cr, x, feet - 85 + sq, 5);
    body(cr, pal::gold, 1.6, 1.5);
    // head
    cairo_save(cr);
    cairo_translate(cr, x + p.head_dx, feet - 128 + sq + p.head_dy);
    cairo_rotate(cr, p.tilt * kPi / 180);
    ellipse(cr, -33, 2, 12, 26, 14);
    body(cr, dark, 2, 3);
    ellipse(cr, 33, 2, 12, 26, -14);
    body(cr, dark, 2, 3);
    ellipse(cr, 0, 0, 36, 33);
    body(cr, fur, 2.2, 5);
    ellipse(cr, 13, -12, 12, 10, 20);   // a patch over one eye
    flat(cr, darken(fur, 0.12), 0.8);
    ellipse(cr, 0, 17, 21, 15);
    body(cr, light, 1.8, 2);
    if (p.mouth > 0.05) {
        ellipse(cr, 0, 26, 10, 4 + p.mouth * 8);
        flat(cr, hex(0x7a2a2a));
        ellipse(cr, 0, 28 + p.mouth * 5, 6, 4);
        flat(cr, hex(0xf07e94));
    } else {
        cairo_move_to(cr, -8, 24);
        cairo_curve_to(cr, -4, 28, 0, 27, 0, 23);
        cairo_curve_to(cr, 0, 27, 4, 28, 8, 24);
        line(cr, kDark, 2);
    }
    ellipse(cr, 0, 12, 7, 5);
    body_lined(cr, hex(0x3b2a1e), kDark, 1, 1.5);
    eyes(cr, 0, -6, 13, 7, p.blink);
    cairo_restore(cr);
    cairo_restore(cr);
}

// ---- cat ---------------------------------------------------------------------------

void cat(cairo_t* cr, double w, double h, const Pose& p) {
    double x = w / 2 + 2, feet = h - 6, sq = p.squash * 6;
    shadow_at_feet(cr, x, feet, 40, p.lift);
    Rgb fur = hex(0xf0a040), light = hex(0xfff0d8);
    // tail curling up at the right
    cairo_move_to(cr, x + 20, feet - 8);
    cairo_curve_to(cr, x + 46, feet - 6, x + 48 + p.tail * 6, feet - 40, x + 36 + p.tail * 14, feet - 58);
    stroke_lined(cr, fur, 10, 2);
    cairo_move_to(cr, x + 46 + p.tail * 5, feet - 32);
    cairo_line_to(cr, x + 44 + p.tail * 8, feet - 40);
    line(cr, darken(fur, 0.35), 3);
    // body
    ellipse(cr, x, feet - 36 + sq / 2, 28, 36 - sq);
    body(cr, fur, 2.2, 4);
    ellipse(cr, x, feet - 40 + sq / 2, 14, 22 - sq);
    flat(cr, light);
    // stripes on the flanks
    for (int s = -1; s <= 1; s += 2)
        for (int i = 0; i < 3; ++i) {
            cairo_move_to(cr, x + s * 27, feet - 56 + i * 13);
            cairo_line_to(cr, x + s * 18, feet - 52 + i * 13);
            line(cr, darken(fur, 0.3), 3);
        }
    // front legs; the left one (toward the board) rises for the strike
    round_rect(cr, x + 4, feet - 44 + sq, 12, 42 - sq, 6);
    body(cr, fur, 2, 2);
    ellipse(cr, x + 10, feet - 4, 9, 5);
    body(cr, light, 1.8, 1.5);
    if (p.paw > 0) {
        double a = (-95 - p.paw * 70) * kPi / 180;
        double bx = x - 12, by = feet - 50 + sq;
        double ex = bx + std::cos(a) * 36, ey = by + std::sin(a) * 36;
        cairo_move_to(cr, bx, by);
        cairo_line_to(cr, ex, ey);
        stroke_lined(cr, fur, 12, 2);
        circle(cr, ex, ey, 8);
        body(cr, light, 1.8, 1.5);
        for (int i = -1; i <= 1; ++i) {
            double ca = a + i * 0.55;
            cairo_move_to(cr, ex + std::cos(ca) * 7, ey + std::sin(ca) * 7);
            cairo_line_to(cr, ex + std::cos(ca) * 12, ey + std::sin(ca) * 12);
            line(cr, hex(0xfffaf0), 2);
        }
        if (p.swipe > 0)
            for (int i = 0; i < 3; ++i) {
                cairo_new_path(cr);
                cairo_arc(cr, bx, by, 44 + i * 6, a + 0.25, a + 0.25 + 0.8 * p.swipe);
                line(cr, pal::white, 3 - i * 0.6, 0.85 - i * 0.2);
            }
    } else {
        round_rect(cr, x - 16, feet - 44 + sq, 12, 42 - sq, 6);
        body(cr, fur, 2, 2);
        ellipse(cr, x - 10, feet - 4, 9, 5);
        body(cr, light, 1.8, 1.5);
    }
    // head
    cairo_save(cr);
    cairo_translate(cr, x + p.head_dx, feet - 92 + sq + p.head_dy);
    cairo_rotate(cr, p.tilt * kPi / 180);
    face_cat(cr, 0, 0, 30);
    if (p.blink > 0.5) {
        // cover the open eyes with closed ones
        for (int s = -1; s <= 1; s += 2) {
            ellipse(cr, s * 9.3, -2.3, 4.5, 5.6);
            flat(cr, fur);
            cairo_new_path(cr);
            cairo_arc(cr, s * 9.3, -3.5, 4, 0.15 * kPi, 0.85 * kPi);
            line(cr, kDark, 2);
        }
    }
    cairo_restore(cr);
}

// ---- cock --------------------------------------------------------------------------

void cock(cairo_t* cr, double w, double h, const Pose& p) {
    double x = w / 2 + 6, feet = h - 6;
    shadow_at_feet(cr, x, feet, 36, p.lift);
    Rgb white = hex(0xfbf6ec), red = hex(0xe0302a), yel = hex(0xf5b82e);
    // legs
    for (int s = -1; s <= 1; s += 2) {
        double lx = x + s * 11;
        cairo_move_to(cr, lx, feet - 40);
        cairo_line_to(cr, lx, feet - 3);
        stroke_lined(cr, yel, 4, 1.5);
        for (int t = -1; t <= 1; ++t) {
            cairo_move_to(cr, lx, feet - 3);
            cairo_line_to(cr, lx + t * 8 - 3, feet);
            stroke_lined(cr, yel, 3, 1.2);
        }
    }
    // tail feathers fanned up behind at the right
    const uint32_t tail[4] = {0x2f6f5a, 0xe07a2a, 0x3f4aa0, 0x2f8a5a};
    for (int i = 0; i < 4; ++i) {
        double a = (-80 + i * 22 + p.tail * 6) * kPi / 180;
        double bx = x + 18, by = feet - 62;
        cairo_move_to(cr, bx, by);
        cairo_curve_to(cr, bx + std::cos(a + 0.4) * 30, by + std::sin(a + 0.4) * 30, bx + std::cos(a) * 52,
                       by + std::sin(a) * 52, bx + std::cos(a - 0.3) * 58, by + std::sin(a - 0.3) * 58);
        stroke_lined(cr, hex(tail[i]), 9, 2);
    }
    // body, puffed while crowing
    double puff = p.mouth * 4;
    ellipse(cr, x, feet - 62, 30 + puff, 28 + puff);
    body(cr, white, 2.2, 4);
    ellipse(cr, x + 6, feet - 60, 18, 13, -20);   // wing
    body(cr, hex(0xd8a05a), 1.8, 2.5);
    for (int i = 0; i < 3; ++i) {
        cairo_move_to(cr, x + 2 + i * 6, feet - 58);
        cairo_line_to(cr, x + 8 + i * 6, feet - 52);
        line(cr, darken(hex(0xd8a05a), 0.3), 1.5);
    }
    // neck and head, up and to the left; the head goes back to crow
    double hx = x - 24 + p.head_dx, hy = feet - 112 + p.head_dy;
    round_poly(cr, {{x - 22, feet - 70}, {hx - 12, hy + 6}, {hx + 14, hy + 2}, {x + 4, feet - 76}}, 8);
    body(cr, white, 2, 3);
    cairo_save(cr);
    cairo_translate(cr, hx, hy);
    cairo_rotate(cr, p.tilt * kPi / 180);
    for (int i = -1; i <= 1; ++i) circle(cr, 2 + i * 6, -17 + std::abs(i) * 2.5, 6);
    body(cr, red, 2, 2);
    ellipse(cr, 0, 0, 17, 18);
    body(cr, white, 2, 3);
    // beak: opens into two halves to crow
    double open = p.mouth * 0.5;
    cairo_save(cr);
    cairo_translate(cr, -14, 2);
    cairo_rotate(cr, -open);
    round_poly(cr, {{0, -5}, {-16, 0}, {0, 1}}, 1.5);
    cairo_restore(cr);
    body(cr, yel, 1.6, 1.5);
    cairo_save(cr);
    cairo_translate(cr, -14, 3);
    cairo_rotate(cr, open);
    round_poly(cr, {{0, 0}, {-13, 2}, {0, 5}}, 1.5);
    cairo_restore(cr);
    body(cr, darken(yel, 0.1), 1.6, 1.5);
    ellipse(cr, -7, 14, 4, 6);
    body(cr, red, 1.6, 1.5);
    if (p.blink > 0.5) {
        cairo_new_path(cr);
        cairo_arc(cr, -4, -4, 4, 0.15 * kPi, 0.85 * kPi);
        line(cr, kDark, 2);
    } else {
        eye(cr, -4, -4, 5, -0.6, 0);
    }
    cairo_restore(cr);
}

// ---- pig ---------------------------------------------------------------------------

void pig(cairo_t* cr, double w, double h, const Pose& p) {
    double x = w / 2, feet = h - 6, sq = p.squash * 10;
    shadow_at_feet(cr, x, feet, 48, p.lift);
    cairo_save(cr);
    cairo_translate(cr, 0, -p.lift);
    Rgb pink = hex(0xf5a3b0), hoof = hex(0x8a4a4a);
    // curly tail peeking out at the right
    cairo_new_path(cr);
    cairo_arc(cr, x + 44, feet - 54 + sq, 7, kPi * 0.8, kPi * 2.6);
    stroke_lined(cr, pink, 4, 1.5);
    // hind legs
    for (int s = -1; s <= 1; s += 2) {
        ellipse(cr, x + s * 30, feet - 14 + sq * 0.3, 17, 14 - sq * 0.3);
        body(cr, pink, 2, 3);
        ellipse(cr, x + s * 34, feet - 4, 9, 5);
        flat(cr, hoof);
    }
    // body
    ellipse(cr, x, feet - 54 + sq, 40 + sq * 0.6, 48 - sq);
    body(cr, pink, 2.2, 6);
    ellipse(cr, x, feet - 48 + sq, 24, 30 - sq);
    flat(cr, lighten(pink, 0.35));
    // front legs, raised a little while jumping
    for (int s = -1; s <= 1; s += 2) {
        double up = p.lift > 0 ? 10 : 0;
        round_rect(cr, x + s * 16 - 8, feet - 70 + sq, 16, 48 - up - sq, 8);
        body(cr, pink, 2, 2.5);
        round_rect(cr, x + s * 16 - 8, feet - 30 - up, 16, 8, 3);
        flat(cr, hoof);
    }
    // head
    cairo_save(cr);
    cairo_translate(cr, x + p.head_dx, feet - 118 + sq + p.head_dy);
    cairo_rotate(cr, p.tilt * kPi / 180);
    face_pig(cr, 0, 0, 36);
    if (p.blink > 0.5)
        for (int s = -1; s <= 1; s += 2) {
            circle(cr, s * 12.5, -8.3, 5.5);
            flat(cr, pink);
            cairo_new_path(cr);
            cairo_arc(cr, s * 12.5, -9, 4.5, 0.15 * kPi, 0.85 * kPi);
            line(cr, kDark, 2);
        }
    if (p.mouth > 0.05) {
        ellipse(cr, 0, 25, 8, 3 + p.mouth * 5);
        flat(cr, hex(0x7a2a3a));
    }
    cairo_restore(cr);
    cairo_restore(cr);
    // dust puffs on landing
    if (p.squash > 0.5 && p.lift == 0)
        for (int s = -1; s <= 1; s += 2) {
            circle(cr, x + s * 52, feet - 8, 8);
            circle(cr, x + s * 62, feet - 14, 6);
            body_lined(cr, hex(0xe8dcc4), hex(0xb8a888), 1.4, 1.5);
        }
}

struct Character {
    const char* name;
    int w, h;
    void (*draw)(cairo_t*, double, double, const Pose&);
    int idle, action;
    double dx, scale;   // where the figure stands in its picture, and its size
};

// The charges stack beside each character: 55 px right of the dog and the
// cat, 60 and 65 px left of the cock and the pig, each badge about 21 px
// round. The figures stand off-centre (and the dog and cat a little
// smaller), so that no badge covers them.
const Character kChars[4] = {
    {"dog", 120, 180, dog, 4, 4, -16, 0.88},
    {"cat", 116, 150, cat, 8, 9, -10, 0.92},
    {"cock", 168, 152, cock, 4, 4, 6, 1.0},   // wide enough for the fanned tail
    {"pig", 128, 180, pig, 4, 4, 4, 1.0},
};

Pose idle_pose(int who, int f) {
    Pose p;
    switch (who) {
        case 0:   // dog: blink, ear tilt, wag
            p.blink = f == 2;
            p.tilt = f == 3 ? 6 : f == 4 ? -4 : 0;
            p.tail = f == 3 ? 1 : f == 4 ? -1 : 0;
            break;
        case 1:   // cat: a slow tail swish with a blink in the middle
            p.tail = std::sin((f - 1) * kPi / 4);
            p.blink = f == 4 || f == 5;
            p.tilt = f >= 6 ? 4 : 0;
            break;
        case 2:   // cock: looks around
            p.blink = f == 2;
            p.tilt = f == 3 ? -8 : f == 4 ? 6 : 0;
            p.head_dy = f == 3 ? 2 : 0;
            break;
        default:  // pig: blink and a little wiggle
            p.blink = f == 2;
            p.tilt = f == 3 ? 5 : f == 4 ? -5 : 0;
            break;
    }
    return p;
}

Pose action_pose(int who, int f) {
    Pose p;
    switch (who) {
        case 0:   // dog barks: mouth opens and shuts, head bobs
            p.mouth = (f == 2 || f == 4) ? 1 : 0;
            p.head_dy = (f == 2 || f == 4) ? -4 : 0;
            p.tail = f % 2 ? 1 : -1;
            break;
        case 1:   // cat: 1 waits alert, 3..9 the strike
            if (f <= 2) {
                p.squash = 0.5;
                p.tail = f == 1 ? 0.8 : -0.8;
            } else {
                double t = (f - 3) / 6.0;
                p.paw = f <= 6 ? (f - 2) / 4.0 : 1.0;
                p.swipe = f >= 6 ? std::min(1.0, (f - 5) / 3.0) : 0;
                p.tilt = -6 * t;
                p.tail = 1;
            }
            break;
        case 2:   // cock crows: head back, beak open wider frame by frame
            p.mouth = (f - 1) / 3.0;
            p.tilt = (f - 1) * 8;
            p.head_dy = -(f - 1) * 3;
            p.head_dx = (f - 1) * 2;
            p.tail = (f - 1) / 3.0;
            break;
        default:  // pig stamps: crouch, jump, land
            p.squash = f == 1 ? 0.6 : f == 4 ? 1 : 0;
            p.lift = f == 2 ? 6 : f == 3 ? 14 : 0;
            p.mouth = f == 3 ? 1 : 0;
            break;
    }
    return p;
}

}  // namespace

bool gen_characters(const std::string& out) {
    bool ok = true;
    for (int i = 0; i < 4; ++i) {
        const Character& ch = kChars[i];
        for (int row = 1; row <= 2; ++row) {
            int frames = row == 1 ? ch.idle : ch.action;
            for (int f = 1; f <= frames; ++f) {
                Canvas c(ch.w, ch.h);
                Pose p = row == 1 ? idle_pose(i, f) : action_pose(i, f);
                cairo_translate(c.cr, ch.w / 2.0 + ch.dx, ch.h);
                cairo_scale(c.cr, ch.scale, ch.scale);
                cairo_translate(c.cr, -ch.w / 2.0, -ch.h);
                ch.draw(c.cr, ch.w, ch.h, p);
                ok = save_png(c, out + "/data/characters/pu-" + ch.name + std::to_string(row) + "-" +
                                     std::to_string(f) + ".png") && ok;
            }
        }
    }
    return ok;
}

}  // namespace pics
