// The stage pictures (data/bg/bgN/1-1366.png and 1-1024.png, N = 0..12):
// thirteen farm places under the one sky. 0 is the farmyard that the menu and
// the map show and the farm buildings stand on; 1..12 lie behind the boards:
// orchard meadow (room for the scarecrow and the apple tree), pond, wheat
// field, hills, vegetable garden, windmill meadow, flower and bee garden
// (room for the hive), vineyard, pasture with a creek, autumn wood, hay field
// and a field at the edge of winter.
//
// Each picture is transparent above its horizon (the sky, sun and clouds are
// drawn behind it) and opaque below. The board covers the middle, so scenes
// keep the lower middle calm and put their landmarks at the sides; the
// narrow picture is composed for its own width, with the side landmarks
// measured from its own edges, and the wide one from the edges of its middle
// 1280 columns, which is all that width 1280 shows of it. Every landmark
// stands whole at every width; the generator lists where each lies
// (review/stage-pieces.txt) for the test that checks it.
#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <map>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include "datagen.h"
#include "landmarks.h"
#include "pictures_game.h"

using namespace art;

namespace pics {
namespace {

const int H = 768;

struct Scene {
    cairo_t* cr;
    int W;
    Rng rng;
    double k;   // size of things: 1 on the wide picture, a little less on the narrow one
    // The wide picture serves width 1280 too, which shows only its middle
    // 1280 columns: side landmarks are measured from the edges that every
    // width shows, so that none is cut.
    double inset;
    // x of a landmark placed `a` from the left edge or `b` from the right edge
    double L(double a) const { return inset + a * k; }
    double R(double b) const { return W - inset - b * k; }
    std::vector<StageLandmark> marks;   // where each landmark's pixels came to lie
    Canvas* scratch;                    // a canvas of the picture's size to measure each on alone
};

// Everything drawn while a Mark lives is one landmark of the scene: it goes
// to a recording surface first, then onto the picture, and onto the scratch
// canvas, where the part of it that shows is measured: its pixels at least
// half opaque, without the faint ground shadow under it. Things that lie
// low on the ground (a rock, a mushroom) are marked flat: a customer may
// stand on them.
class Mark {
public:
    enum Kind { STANDING, FLAT };
    Mark(Scene& s, const char* name, Kind kind = STANDING) : s_(s), name_(name), kind_(kind), picture_(s.cr) {
        rec_ = cairo_recording_surface_create(CAIRO_CONTENT_COLOR_ALPHA, nullptr);
        s_.cr = cairo_create(rec_);
        // The drawing options of the picture, as if it were drawn there.
        cairo_set_line_join(s_.cr, cairo_get_line_join(picture_));
        cairo_set_line_cap(s_.cr, cairo_get_line_cap(picture_));
        cairo_set_antialias(s_.cr, cairo_get_antialias(picture_));
        cairo_set_tolerance(s_.cr, cairo_get_tolerance(picture_));
    }
    ~Mark() {
        cairo_destroy(s_.cr);
        s_.cr = picture_;
        cairo_set_source_surface(picture_, rec_, 0, 0);
        cairo_paint(picture_);
        double x, y, w, h;
        cairo_recording_surface_ink_extents(rec_, &x, &y, &w, &h);
        const int x0 = std::max(0, int(std::floor(x))), y0 = std::max(0, int(std::floor(y)));
        const int x1 = std::min(s_.W - 1, int(std::ceil(x + w))), y1 = std::min(H - 1, int(std::ceil(y + h)));
        if (w > 0 && h > 0 && x0 <= x1 && y0 <= y1) {
            cairo_t* m = s_.scratch->cr;
            cairo_save(m);
            cairo_rectangle(m, x0, y0, x1 - x0 + 1, y1 - y0 + 1);
            cairo_clip(m);
            cairo_set_operator(m, CAIRO_OPERATOR_SOURCE);
            cairo_set_source_surface(m, rec_, 0, 0);
            cairo_paint(m);
            cairo_restore(m);
            cairo_surface_flush(s_.scratch->surf);
            const unsigned char* px = cairo_image_surface_get_data(s_.scratch->surf);
            const int stride = cairo_image_surface_get_stride(s_.scratch->surf);
            StageLandmark l{name_, s_.W, H, -1, -1, kind_ == FLAT};
            for (int yy = y0; yy <= y1; ++yy) {
                const uint32_t* row = reinterpret_cast<const uint32_t*>(px + yy * stride);
                for (int xx = x0; xx <= x1; ++xx)
                    if ((row[xx] >> 24) >= 128) {
                        l.x0 = std::min(l.x0, xx);
                        l.x1 = std::max(l.x1, xx);
                        l.y0 = std::min(l.y0, yy);
                        l.y1 = std::max(l.y1, yy);
                    }
            }
            if (l.x1 >= l.x0) s_.marks.push_back(l);
        }
        cairo_surface_destroy(rec_);
    }
    Mark(const Mark&) = delete;
    Mark& operator=(const Mark&) = delete;

private:
    Scene& s_;
    const char* name_;
    Kind kind_;
    cairo_t* picture_;
    cairo_surface_t* rec_;
};

// A wavy line across the picture: y at x.
double wave(double x, double y, double amp, double f, double ph) {
    return y - amp * (0.6 * std::sin(x * f + ph) + 0.28 * std::sin(x * f * 2.3 + ph * 1.7) +
                      0.12 * std::sin(x * f * 5.1 + ph * 0.3));
}

void wave_path(cairo_t* cr, int W, double y, double amp, double f, double ph) {
    cairo_move_to(cr, -10, H + 10);
    for (int x = -10; x <= W + 10; x += 6) cairo_line_to(cr, x, wave(x, y, amp, f, ph));
    cairo_line_to(cr, W + 10, H + 10);
    cairo_close_path(cr);
}

// A land band from a wavy top edge down to the bottom, with a soft outline
// and a lit rim along its crest.
void band(Scene& s, double y, double amp, double f, double ph, Rgb top, Rgb bottom,
          double line_alpha = 0.5) {
    cairo_t* cr = s.cr;
    wave_path(cr, s.W, y, amp, f, ph);
    fill_vgrad(cr, y - amp, std::min<double>(H, y + 260), top, bottom);
    cairo_save(cr);
    wave_path(cr, s.W, y, amp, f, ph);
    cairo_clip(cr);
    cairo_new_path(cr);
    for (int x = -10; x <= s.W + 10; x += 6) cairo_line_to(cr, x, wave(x, y, amp, f, ph) + 4);
    line(cr, lighten(top, 0.35), 6, 0.45);
    cairo_restore(cr);
    cairo_new_path(cr);
    for (int x = -10; x <= s.W + 10; x += 6) cairo_line_to(cr, x, wave(x, y, amp, f, ph));
    line(cr, darken(top, 0.35), 2, line_alpha);
}

// ---- landmarks ------------------------------------------------------------------

void trunk(cairo_t* cr, double x, double y, double w, double h, Rgb c = hex(0x8a5a32)) {
    round_poly(cr, {{x - w * 0.5, y}, {x - w * 0.35, y - h}, {x + w * 0.35, y - h}, {x + w * 0.5, y}}, w * 0.2);
    body(cr, c, 2);
}

// Round-crowned tree standing at (x, y); r is the crown's radius.
void tree(Scene& s, double x, double y, double r, Rgb leaves, Rgb fruit = {-1, 0, 0}) {
    Mark mark(s, "tree");
    cairo_t* cr = s.cr;
    ground_shadow(cr, x, y, r * 0.9, r * 0.18, 0.25);
    trunk(cr, x, y, r * 0.32, r * 1.3);
    double cy = y - r * 1.45;
    Rng& g = s.rng;
    std::vector<Pt> puffs;
    for (int i = 0; i < 7; ++i) {
        double a = -kPi / 2 + (i - 3) * 0.55;
        puffs.push_back({x + std::cos(a) * r * 0.55 * g.range(0.85, 1.1), cy + std::sin(a) * r * 0.45 + r * 0.15});
    }
    for (const Pt& p : puffs) circle(cr, p.x, p.y, r * g.range(0.52, 0.62));
    circle(cr, x, cy, r * 0.75);
    body(cr, leaves, 2, std::max(3.0, r * 0.12));
    for (int i = 0; i < 5; ++i) {
        circle(cr, x + g.range(-0.5, 0.3) * r, cy + g.range(-0.6, 0.1) * r, r * g.range(0.12, 0.2));
        flat(cr, lighten(leaves, 0.3), 0.6);
    }
    if (fruit.r >= 0)
        for (int i = 0; i < 7; ++i) {
            double a = g.range(0, 2 * kPi), d = std::sqrt(g.uni()) * r * 0.75;
            circle(cr, x + d * std::cos(a), cy + d * std::sin(a) * 0.8, std::max(2.5, r * 0.09));
            body(cr, fruit, 1.2, 1);
        }
}

void pine(Scene& s, double x, double y, double h, Rgb c) {
    Mark mark(s, "pine");
    cairo_t* cr = s.cr;
    ground_shadow(cr, x, y, h * 0.25, h * 0.05, 0.25);
    trunk(cr, x, y, h * 0.1, h * 0.2);
    for (int i = 0; i < 3; ++i) {
        double top = y - h + i * h * 0.22, bot = y - h * 0.15 - (2 - i) * h * 0.18, w = h * (0.22 + i * 0.1);
        round_poly(cr, {{x, top}, {x + w, bot}, {x - w, bot}}, h * 0.05);
        body(cr, c, 2, 3);
    }
}

void bush(Scene& s, double x, double y, double r, Rgb c, Rgb flowers = {-1, 0, 0}) {
    Mark mark(s, "bush");
    cairo_t* cr = s.cr;
    Rng& g = s.rng;
    ground_shadow(cr, x, y, r * 1.2, r * 0.22, 0.22);
    circle(cr, x - r * 0.6, y - r * 0.5, r * 0.6);
    circle(cr, x + r * 0.6, y - r * 0.5, r * 0.62);
    circle(cr, x, y - r * 0.8, r * 0.8);
    body(cr, c, 2, std::max(2.5, r * 0.14));
    if (flowers.r >= 0)
        for (int i = 0; i < 6; ++i) {
            circle(cr, x + g.range(-1.0, 1.0) * r, y - r * g.range(0.3, 1.3), std::max(2.2, r * 0.12));
            body(cr, flowers, 1, 1);
        }
}

void tufts(Scene& s, double x0, double x1, double y0, double y1, int n, Rgb c, double avoid_mid = 0) {
    cairo_t* cr = s.cr;
    Rng& g = s.rng;
    for (int i = 0; i < n; ++i) {
        double x = g.range(x0, x1), y = g.range(y0, y1);
        if (avoid_mid > 0 && std::fabs(x - s.W / 2.0) < avoid_mid * s.W / 2 && g.uni() < 0.75) continue;
        double h = 4 + (y / H) * 7;
        for (int b = -1; b <= 1; ++b) {
            cairo_move_to(cr, x + b * h * 0.3, y);
            cairo_line_to(cr, x + b * h * 0.7, y - h * (b ? 0.8 : 1.1));
        }
        line(cr, c, 1.6, 0.7);
    }
}

void flowers(Scene& s, double x0, double x1, double y0, double y1, int n, const std::vector<Rgb>& cols) {
    cairo_t* cr = s.cr;
    Rng& g = s.rng;
    for (int i = 0; i < n; ++i) {
        double x = g.range(x0, x1), y = g.range(y0, y1), r = 1.5 + (y / H) * 3;
        Rgb c = cols[size_t(g.irange(0, int(cols.size()) - 1))];
        for (int p = 0; p < 5; ++p) {
            double a = p * 2 * kPi / 5;
            circle(cr, x + r * std::cos(a), y + r * std::sin(a), r * 0.75);
        }
        flat(cr, c);
        circle(cr, x, y, r * 0.55);
        flat(cr, hex(0xfff2a0));
    }
}

void fence(Scene& s, double x0, double x1, double y, double h) {
    cairo_t* cr = s.cr;
    Rgb w = pal::wood;
    for (int r = 0; r < 2; ++r) {
        double ry = y - h * (0.35 + r * 0.35);
        round_rect(cr, x0, ry - h * 0.07, x1 - x0, h * 0.14, h * 0.05);
        body(cr, w, 1.6, 1.5);
    }
    double step = h * 1.1;
    for (double x = x0 + 4; x <= x1 - 4; x += step) {
        round_poly(cr, {{x - h * 0.09, y}, {x - h * 0.09, y - h * 0.92}, {x, y - h}, {x + h * 0.09, y - h * 0.92}, {x + h * 0.09, y}}, h * 0.03);
        body(cr, lighten(w, 0.05), 1.6, 1.5);
    }
}

// A line of distant trees along a crest: clumps of two to five round trees
// of varied size and shade, with the odd tall poplar.
void far_trees(Scene& s, double x0, double x1, double y, int n, Rgb c) {
    Rng& g = s.rng;
    double x = x0 + g.range(0, 40);
    double step = (x1 - x0) / std::max(1, n);
    while (x < x1) {
        int clump = g.irange(2, 5);
        for (int i = 0; i < clump; ++i) {
            double r = g.range(8, 15) * s.k, tx = x + i * r * 1.3;
            double ty = y + g.range(-3, 4);
            Rgb col = g.uni() < 0.5 ? c : mix(c, hex(0x8ab86a), g.range(0.1, 0.35));
            if (g.uni() < 0.15) {
                ellipse(s.cr, tx, ty - r * 1.6, r * 0.55, r * 1.6);
            } else {
                circle(s.cr, tx, ty - r * 0.95, r);
                circle(s.cr, tx - r * 0.55, ty - r * 0.5, r * 0.7);
                circle(s.cr, tx + r * 0.55, ty - r * 0.5, r * 0.7);
            }
            body_lined(s.cr, col, darken(col, 0.3), 1.2, 2);
        }
        x += step * g.range(1.2, 2.4) + clump * 12 * s.k;
    }
}

void pumpkin(Scene& s, double x, double y, double r) {
    Mark mark(s, "pumpkin");
    cairo_t* cr = s.cr;
    ground_shadow(cr, x, y, r * 1.2, r * 0.25, 0.25);
    for (int i = -1; i <= 1; ++i) ellipse(cr, x + i * r * 0.45, y - r * 0.7, r * 0.55, r * 0.7);
    body(cr, hex(0xf08a24), 1.8, std::max(2.0, r * 0.12));
    for (int i = -1; i <= 1; i += 2) {
        cairo_move_to(cr, x + i * r * 0.22, y - r * 1.3);
        cairo_curve_to(cr, x + i * r * 0.35, y - r * 0.9, x + i * r * 0.35, y - r * 0.4, x + i * r * 0.22, y - r * 0.08);
        line(cr, hex(0xc8641c), 1.5, 0.8);
    }
    round_rect(cr, x - r * 0.1, y - r * 1.6, r * 0.2, r * 0.35, r * 0.08);
    body(cr, hex(0x6a8a3a), 1.4, 1);
    leaf(cr, x, y - r * 1.35, x + r * 0.7, y - r * 1.6, r * 0.28);
    body(cr, hex(0x5aa83a), 1.2, 1);
}

void sunflower(Scene& s, double x, double y, double h) {
    Mark mark(s, "sunflower");
    cairo_t* cr = s.cr;
    cairo_move_to(cr, x, y);
    cairo_curve_to(cr, x - 3, y - h * 0.4, x + 3, y - h * 0.7, x, y - h);
    stroke_lined(cr, hex(0x5aa83a), std::max(2.5, h * 0.04), 1.4);
    leaf(cr, x, y - h * 0.45, x - h * 0.22, y - h * 0.55, h * 0.08);
    body(cr, hex(0x5aa83a), 1.4, 1.5);
    leaf(cr, x, y - h * 0.6, x + h * 0.22, y - h * 0.68, h * 0.08);
    body(cr, hex(0x4f9a34), 1.4, 1.5);
    double r = h * 0.16;
    star(cr, x, y - h, r * 1.6, r * 1.05, 12, -90, 0.5);
    body(cr, hex(0xf7d23e), 1.5, 1.5);
    circle(cr, x, y - h, r * 0.85);
    body(cr, hex(0x7a4e24), 1.5, 1.5);
}

void bridge(Scene& s, double x, double y, double w) {
    Mark mark(s, "bridge");
    cairo_t* cr = s.cr;
    double h = w * 0.22;
    cairo_new_path(cr);
    cairo_move_to(cr, x - w / 2, y);
    cairo_curve_to(cr, x - w / 4, y - h, x + w / 4, y - h, x + w / 2, y);
    cairo_line_to(cr, x + w / 2, y + h * 0.35);
    cairo_curve_to(cr, x + w / 4, y - h * 0.65, x - w / 4, y - h * 0.65, x - w / 2, y + h * 0.35);
    cairo_close_path(cr);
    body(cr, pal::wood, 2, 2);
    for (int i = 1; i < 8; ++i) {
        double t = i / 8.0, px = x - w / 2 + w * t, py = y - h * 4 * t * (1 - t) * 0.75;
        cairo_move_to(cr, px, py - h * 0.05);
        cairo_line_to(cr, px, py + h * 0.3);
        line(cr, pal::wood_deep, 1.3, 0.7);
    }
    // rail
    for (int i = 0; i <= 4; ++i) {
        double t = 0.1 + i * 0.2, px = x - w / 2 + w * t, py = y - h * 4 * t * (1 - t) * 0.75;
        cairo_move_to(cr, px, py);
        cairo_line_to(cr, px, py - h * 0.7);
        stroke_lined(cr, pal::wood, 3, 1.2);
    }
    cairo_move_to(cr, x - w * 0.4, y - h * 0.35 - h * 0.7 + h * 0.3);
    cairo_curve_to(cr, x - w / 5, y - h * 1.45, x + w / 5, y - h * 1.45, x + w * 0.4, y - h * 0.75);
    stroke_lined(cr, pal::wood, 3, 1.2);
}

void jetty(Scene& s, double x, double y, double w) {
    Mark mark(s, "jetty");
    cairo_t* cr = s.cr;
    for (int i = 0; i < 3; ++i) {
        cairo_move_to(cr, x + i * w * 0.45, y);
        cairo_line_to(cr, x + i * w * 0.45, y + 18 * s.k);
        stroke_lined(cr, pal::wood_deep, 4, 1.2);
    }
    round_poly(cr, {{x - 4, y - 8 * s.k}, {x + w, y - 4 * s.k}, {x + w, y + 4 * s.k}, {x - 4, y}}, 2);
    body(cr, pal::wood, 1.8, 2);
    for (int i = 1; i < 6; ++i) {
        double px = x + w * i / 6.0;
        cairo_move_to(cr, px, y - 7 * s.k + i * 0.6);
        cairo_line_to(cr, px, y + 1 + i * 0.6);
        line(cr, pal::wood_deep, 1, 0.6);
    }
}

void mushroom(Scene& s, double x, double y, double r) {
    Mark mark(s, "mushroom", Mark::FLAT);
    cairo_t* cr = s.cr;
    round_rect(cr, x - r * 0.3, y - r * 0.9, r * 0.6, r * 0.9, r * 0.2);
    body(cr, hex(0xf6efe0), 1.4, 1);
    cairo_new_path(cr);
    cairo_arc(cr, x, y - r * 0.8, r, kPi, 2 * kPi);
    cairo_close_path(cr);
    body(cr, hex(0xe0342c), 1.6, 1.5);
    for (int i = -1; i <= 1; ++i) {
        circle(cr, x + i * r * 0.45, y - r * (1.2 + (i == 0) * 0.3), r * 0.15);
        flat(cr, pal::white);
    }
}

void snowman(Scene& s, double x, double y, double r) {
    Mark mark(s, "snowman");
    cairo_t* cr = s.cr;
    ground_shadow(cr, x, y, r * 1.3, r * 0.2, 0.25);
    const double rr[3] = {r, r * 0.72, r * 0.52};
    double cy = y - r;
    for (int i = 0; i < 3; ++i) {
        circle(cr, x, cy, rr[i]);
        body_lined(cr, hex(0xf8fbff), hex(0x8aa4c0), 1.8, 3);
        if (i < 2) cy -= rr[i] + rr[i + 1] * 0.8;
    }
    circle(cr, x - rr[2] * 0.35, cy - rr[2] * 0.15, 2);
    circle(cr, x + rr[2] * 0.35, cy - rr[2] * 0.15, 2);
    flat(cr, pal::outline);
    round_poly(cr, {{x, cy}, {x - rr[2] * 0.9, cy + rr[2] * 0.2}, {x, cy + rr[2] * 0.25}}, 1);
    body(cr, hex(0xf08424), 1.2, 1);
    round_rect(cr, x - rr[2] * 0.8, cy - rr[2] * 0.9, rr[2] * 1.6, rr[2] * 0.22, 2);
    body(cr, hex(0x4a4060), 1.4, 1);
    round_rect(cr, x - rr[2] * 0.5, cy - rr[2] * 1.6, rr[2], rr[2] * 0.75, 2);
    body(cr, hex(0x4a4060), 1.4, 1);
    round_rect(cr, x - rr[2] * 0.75, cy + rr[2] * 0.6, rr[2] * 1.5, rr[2] * 0.3, 3);
    body(cr, hex(0xd8493a), 1.4, 1);
}

void small_barn(Scene& s, double x, double y, double w) {
    Mark mark(s, "barn");
    cairo_t* cr = s.cr;
    double h = w * 0.7;
    round_poly(cr, {{x - w / 2, y}, {x - w / 2, y - h * 0.6}, {x, y - h}, {x + w / 2, y - h * 0.6}, {x + w / 2, y}}, 2);
    body(cr, hex(0xc8503a), 1.5, 2);
    round_poly(cr, {{x - w * 0.58, y - h * 0.55}, {x, y - h * 1.06}, {x + w * 0.58, y - h * 0.55}}, 2);
    line(cr, hex(0xf4eadc), w * 0.08);
    round_rect(cr, x - w * 0.15, y - h * 0.4, w * 0.3, h * 0.4, 1);
    body(cr, hex(0xf4eadc), 1, 1);
}

void hay_roll(Scene& s, double x, double y, double r) {
    Mark mark(s, "hay roll");
    cairo_t* cr = s.cr;
    ground_shadow(cr, x + r * 0.4, y, r * 1.5, r * 0.25, 0.25);
    round_rect(cr, x - r * 0.2, y - 2 * r, r * 1.4, 2 * r, r * 0.3);
    body(cr, hex(0xe6b84a), 1.8, 2);
    ellipse(cr, x - r * 0.2, y - r, r * 0.62, r);
    body(cr, hex(0xf2cf6a), 1.8, 2);
    for (double q = 0.2; q < 0.9; q += 0.25) {
        ellipse(cr, x - r * 0.2, y - r, r * 0.62 * q, r * q);
        line(cr, hex(0xc89838), 1.2, 0.8);
    }
}

void rock(Scene& s, double x, double y, double r) {
    Mark mark(s, "rock", Mark::FLAT);
    blob(s.cr, x, y - r * 0.45, r, r * 0.6, 0.3, s.rng, 7);
    body(s.cr, pal::stone, 1.6, 2);
}

void pond(Scene& s, double x, double y, double rx, double ry) {
    Mark mark(s, "pond");
    cairo_t* cr = s.cr;
    blob(cr, x, y, rx + 10, ry + 7, 0.08, s.rng, 12);
    body(cr, hex(0xc8b47a), 1.6, 2);
    ellipse(cr, x, y, rx, ry);
    fill_vgrad(cr, y - ry, y + ry, hex(0x5ab4e6), hex(0x3f8fc8));
    ellipse(cr, x, y, rx, ry);
    line(cr, hex(0x2f6f9a), 2, 0.7);
    Rng& g = s.rng;
    for (int i = 0; i < 5; ++i) {
        double px = x + g.range(-0.6, 0.6) * rx, py = y + g.range(-0.5, 0.5) * ry;
        cairo_move_to(cr, px - rx * 0.12, py);
        cairo_line_to(cr, px + rx * 0.12, py);
        line(cr, pal::white, 2, 0.5);
    }
    for (int i = 0; i < 3; ++i) {
        double px = x + g.range(-0.5, 0.5) * rx, py = y + g.range(-0.3, 0.4) * ry, r = ry * 0.16;
        cairo_move_to(cr, px, py);
        cairo_arc(cr, px, py, r, 0.4, 2 * kPi - 0.2);
        cairo_close_path(cr);
        body(cr, hex(0x5cb23c), 1.2, 1);
    }
}

void reeds(Scene& s, double x, double y, double h) {
    Mark mark(s, "reeds");
    cairo_t* cr = s.cr;
    for (int i = -2; i <= 2; ++i) {
        cairo_move_to(cr, x + i * 5, y);
        cairo_curve_to(cr, x + i * 6, y - h * 0.5, x + i * 8, y - h * 0.8, x + i * 9, y - h * (0.85 + 0.05 * (i % 2)));
        stroke_lined(cr, hex(0x6a9a3a), 2.2, 1);
        if (i % 2 == 0) {
            round_rect(cr, x + i * 9 - 2.5, y - h * (0.85 + 0.05 * (i % 2)) - 2, 5, 14, 2.5);
            body(cr, hex(0x8a5a32), 1, 1);
        }
    }
}

void windmill(Scene& s, double x, double y, double h) {
    Mark mark(s, "windmill");
    cairo_t* cr = s.cr;
    ground_shadow(cr, x, y, h * 0.3, h * 0.05, 0.25);
    round_poly(cr, {{x - h * 0.2, y}, {x - h * 0.12, y - h * 0.75}, {x + h * 0.12, y - h * 0.75}, {x + h * 0.2, y}}, 3);
    body(cr, hex(0xf0e2c8), 2, 3);
    round_poly(cr, {{x - h * 0.17, y - h * 0.72}, {x, y - h * 0.92}, {x + h * 0.17, y - h * 0.72}}, 3);
    body(cr, hex(0xc8503a), 2, 2);
    round_rect(cr, x - h * 0.05, y - h * 0.18, h * 0.1, h * 0.18, h * 0.05);
    body(cr, hex(0x8a5a32), 1.5, 1);
    double hx = x, hy = y - h * 0.76;
    for (int i = 0; i < 4; ++i) {
        double a = (20 + i * 90) * kPi / 180;
        cairo_save(cr);
        cairo_translate(cr, hx, hy);
        cairo_rotate(cr, a);
        round_rect(cr, h * 0.04, -h * 0.05, h * 0.5, h * 0.1, 2);
        cairo_restore(cr);
        body(cr, hex(0xf4eadc), 1.6, 1.5);
    }
    circle(cr, hx, hy, h * 0.04);
    body(cr, hex(0x8a5a32), 1.5, 1);
}

// Perspective rows across a field: lines from near (bottom) to far (y_far),
// converging on a vanishing point above the middle.
void field_rows(Scene& s, double y_far, double y_near, int n, Rgb c, double w, double alpha) {
    cairo_t* cr = s.cr;
    double vx = s.W / 2.0, vy = y_far - 300;
    for (int i = -n; i <= n; ++i) {
        double xb = s.W / 2.0 + i * s.W / (n * 1.2);
        double t = (y_far - vy) / (y_near - vy);
        cairo_move_to(cr, xb, y_near);
        cairo_line_to(cr, vx + (xb - vx) * t, y_far);
        line(cr, c, w, alpha);
    }
}

void plant_rows(Scene& s, double y_far, double y_near, int rows, Rgb c, Rgb fruit, double size) {
    // rows of round plants, smaller toward the back
    Rng& g = s.rng;
    for (int r = 0; r < rows; ++r) {
        double t = double(r) / (rows - 1);
        double y = y_far + (y_near - y_far) * t * t;
        double sz = size * (0.35 + 0.65 * t * t) * s.k;
        double step = sz * 2.6;
        for (double x = g.range(0, step); x < s.W + step; x += step) {
            circle(s.cr, x, y - sz * 0.6, sz);
            circle(s.cr, x - sz * 0.7, y - sz * 0.3, sz * 0.7);
            circle(s.cr, x + sz * 0.7, y - sz * 0.3, sz * 0.7);
            body(s.cr, c, std::max(1.0, sz * 0.12), std::max(1.0, sz * 0.2));
            if (fruit.r >= 0) {
                circle(s.cr, x + sz * 0.2, y - sz * 0.5, sz * 0.28);
                body(s.cr, fruit, std::max(0.8, sz * 0.08), 1);
            }
        }
    }
}

void snow_cap(Scene& s, double x, double y, double rx, double ry) {
    blob(s.cr, x, y, rx, ry, 0.25, s.rng, 8);
    body_lined(s.cr, hex(0xf6fbff), hex(0xa8c0d8), 1.6, 2);
}

void bare_tree(Scene& s, double x, double y, double h) {
    Mark mark(s, "bare tree");
    cairo_t* cr = s.cr;
    ground_shadow(cr, x, y, h * 0.3, h * 0.05, 0.25);
    Rgb bark = hex(0x6b4a32);
    cairo_move_to(cr, x, y);
    cairo_line_to(cr, x, y - h * 0.6);
    stroke_lined(cr, bark, h * 0.08, 1.5);
    Rng& g = s.rng;
    for (int i = 0; i < 5; ++i) {
        double by = y - h * (0.35 + i * 0.12), dir = (i % 2) ? 1 : -1;
        cairo_move_to(cr, x, by);
        cairo_curve_to(cr, x + dir * h * 0.12, by - h * 0.1, x + dir * h * 0.2, by - h * 0.2,
                       x + dir * h * g.range(0.22, 0.32), by - h * g.range(0.28, 0.38));
        stroke_lined(cr, bark, h * 0.035, 1.2);
    }
    cairo_move_to(cr, x, y - h * 0.55);
    cairo_line_to(cr, x + h * 0.02, y - h);
    stroke_lined(cr, bark, h * 0.04, 1.2);
}

// A dirt path through the points (a smooth curve), wider toward the viewer:
// w_far wide at y 300, w_near at the bottom edge.
void dirt_path(Scene& s, const std::vector<Pt>& pts, double w_far, double w_near) {
    cairo_t* cr = s.cr;
    std::vector<Pt> mid;
    size_t n = pts.size();
    for (size_t i = 0; i + 1 < n; ++i) {
        Pt p0 = pts[i ? i - 1 : 0], p1 = pts[i], p2 = pts[i + 1], p3 = pts[std::min(n - 1, i + 2)];
        for (int k = 0; k < 12; ++k) {
            double t = k / 12.0, t2 = t * t, t3 = t2 * t;
            mid.push_back({0.5 * (2 * p1.x + (-p0.x + p2.x) * t + (2 * p0.x - 5 * p1.x + 4 * p2.x - p3.x) * t2 +
                                  (-p0.x + 3 * p1.x - 3 * p2.x + p3.x) * t3),
                           0.5 * (2 * p1.y + (-p0.y + p2.y) * t + (2 * p0.y - 5 * p1.y + 4 * p2.y - p3.y) * t2 +
                                  (-p0.y + 3 * p1.y - 3 * p2.y + p3.y) * t3)});
        }
    }
    mid.push_back(pts.back());
    std::vector<Pt> left, right;
    for (size_t i = 0; i < mid.size(); ++i) {
        Pt a = mid[i ? i - 1 : 0], b = mid[std::min(mid.size() - 1, i + 1)];
        double dx = b.x - a.x, dy = b.y - a.y, l = std::hypot(dx, dy);
        if (l <= 0) continue;
        double t = std::clamp((mid[i].y - 300) / (H - 300), 0.0, 1.0);
        double w = (w_far + (w_near - w_far) * t) * s.k / 2;
        left.push_back({mid[i].x - dy / l * w, mid[i].y + dx / l * w});
        right.push_back({mid[i].x + dy / l * w, mid[i].y - dx / l * w});
    }
    cairo_new_path(cr);
    for (const Pt& p : left) cairo_line_to(cr, p.x, p.y);
    for (size_t i = right.size(); i-- > 0;) cairo_line_to(cr, right[i].x, right[i].y);
    cairo_close_path(cr);
    body_lined(cr, hex(0xd9b07a), mix(hex(0xd9b07a), pal::grass_dark, 0.6), 2, 4);
    // worn ruts and pebbles
    Rng& g = s.rng;
    for (size_t i = 2; i + 2 < mid.size(); i += 3) {
        double t = std::clamp((mid[i].y - 300) / (H - 300), 0.0, 1.0);
        if (g.uni() < 0.5) {
            ellipse(cr, mid[i].x + g.range(-0.3, 0.3) * (w_far + (w_near - w_far) * t) * s.k, mid[i].y,
                    1.5 + 3 * t, 1 + 1.5 * t);
            flat(cr, hex(0xa07a4a), 0.6);
        }
    }
}

// ---- the common land ------------------------------------------------------------

struct Land {
    double horizon;         // crest of the far hills
    Rgb far, mid, ground;   // far hills, middle hills, main ground
};

void land(Scene& s, const Land& l, double ph) {
    band(s, l.horizon, 16, 0.004, ph, l.far, mix(l.far, l.mid, 0.5), 0.35);
    band(s, l.horizon + 40, 20, 0.0033, ph + 2.0, l.mid, mix(l.mid, l.ground, 0.6), 0.4);
    band(s, l.horizon + 95, 14, 0.0026, ph + 4.1, l.ground, darken(l.ground, 0.12), 0.45);
    // soft patches across the ground
    for (int i = 0; i < 26; ++i) {
        double x = s.rng.range(0, s.W), y = s.rng.range(l.horizon + 140, H);
        ellipse(s.cr, x, y, s.rng.range(40, 120), s.rng.range(8, 22));
        flat(s.cr, s.rng.uni() < 0.5 ? lighten(l.ground, 0.15) : darken(l.ground, 0.12), 0.3);
    }
}

const Land kGreen{238, hex(0x9cc9a0), hex(0x7cbf52), hex(0x66ad3e)};

// ---- the thirteen places ----------------------------------------------------------

// The farmyard: the farm buildings stand on it at fixed places per width,
// so its paths and decorations keep to the free ground between their lots
// (the boxes the building pictures fill), and its horizon lies above the
// feet of the farthest ones (the henhouse and the silo).
void farmyard(Scene& s) {
    const bool wide = s.W >= 1366;
    land(s, {wide ? 214.0 : 186.0, hex(0xa4ccae), hex(0x86c45a), hex(0x6cb244)}, 0.7);
    far_trees(s, 0, s.W, wide ? 244 : 214, 16, hex(0x5f9e46));
    tufts(s, 0, s.W, wide ? 300 : 270, H, 220, hex(0x4f9a34));
    // From the gate at the bottom up to the yard in front of the hay, with a
    // branch to the left toward the house and one to the right that bends
    // round the scarecrow to the barn's doors.
    if (wide) {
        dirt_path(s, {{712, 385}, {600, 380}, {470, 378}, {330, 382}}, 22, 30);
        dirt_path(s, {{712, 560}, {820, 616}, {960, 618}, {1060, 588}, {1072, 532}}, 22, 34);
        dirt_path(s, {{700, H + 30}, {705, 650}, {715, 520}, {720, 420}, {720, 385}}, 18, 70);
    } else {
        dirt_path(s, {{572, 326}, {480, 318}, {380, 316}, {252, 322}}, 20, 28);
        dirt_path(s, {{572, 560}, {680, 612}, {790, 606}, {800, 540}, {800, 460}}, 20, 30);
        dirt_path(s, {{560, H + 30}, {565, 650}, {570, 500}, {575, 380}, {575, 320}}, 16, 60);
    }
    flowers(s, 0, s.W * 0.3, 600, H - 20, 34, {hex(0xfff6f0), hex(0xf7d23e), hex(0xf4a6b4)});
    flowers(s, s.W * 0.7, s.W, 600, H - 20, 34, {hex(0xfff6f0), hex(0xf7d23e), hex(0xa0b8ff)});
    rock(s, s.L(380), 700, 14);
    rock(s, s.R(320), 672, 11);
    pumpkin(s, s.R(50), 620, 13 * s.k);
    pumpkin(s, s.R(26), 634, 10 * s.k);
}

void orchard(Scene& s) {
    land(s, kGreen, 1.3);
    far_trees(s, 0, s.W, 268, 18, hex(0x5a9a44));
    for (int i = 0; i < 5; ++i) tree(s, s.W * (0.12 + i * 0.19), 300 + (i % 2) * 8, 24 * s.k, hex(0x5fae3e), hex(0xe0342c));
    fence(s, -10, s.W + 10, 330, 26 * s.k);
    tufts(s, 0, s.W, 340, H, 200, hex(0x4f9a34), 0.5);
    flowers(s, 0, s.W, 360, H, 70, {hex(0xfff6f0), hex(0xf7d23e)});
    // big trees near the sides, clear of the scarecrow and the apple tree spots
    tree(s, s.L(64), 400, 46 * s.k, hex(0x58a83c), hex(0xe0342c));
    tree(s, s.R(60), 390, 44 * s.k, hex(0x58a83c), hex(0xe0342c));
}

void pond_scene(Scene& s) {
    land(s, {236, hex(0x98c8b0), hex(0x7cc06a), hex(0x64ae48)}, 2.1);
    far_trees(s, 0, s.W, 264, 14, hex(0x4f9a4a));
    pond(s, s.L(176), 520, 150 * s.k, 70 * s.k);
    pond(s, s.R(142), 360, 120 * s.k, 40 * s.k);
    jetty(s, s.L(216), 505, 70 * s.k);
    reeds(s, s.L(291), 560, 60 * s.k);
    reeds(s, s.L(40), 470, 50 * s.k);
    reeds(s, s.R(247), 375, 44 * s.k);
    tree(s, s.R(90), 640, 46 * s.k, hex(0x4f9f40));
    tree(s, s.L(56), 380, 38 * s.k, hex(0x4f9f40));
    tufts(s, 0, s.W, 330, H, 180, hex(0x4a9536), 0.5);
    flowers(s, 0, s.W, 600, H, 40, {hex(0xfff6f0), hex(0xa0b8ff)});
}

void wheat(Scene& s) {
    land(s, {240, hex(0xb0cca0), hex(0x9cc45a), hex(0xe0b84a)}, 0.4);
    far_trees(s, 0, s.W * 0.45, 268, 8, hex(0x5a9a44));
    small_barn(s, s.R(260), 282, 52 * s.k);
    // the wheat: golden field with rows running to the horizon
    cairo_rectangle(s.cr, 0, 330, s.W, H);
    fill_vgrad(s.cr, 330, H, hex(0xe8c65a), hex(0xd49a34));
    field_rows(s, 330, H + 40, 18, hex(0xc0862c), 3, 0.5);
    field_rows(s, 330, H + 40, 18, hex(0xf6dc80), 1.5, 0.4);
    band(s, 330, 6, 0.01, 1.0, hex(0xeccb62), hex(0xe2b850), 0.5);
    field_rows(s, 336, H + 40, 18, hex(0xc0862c), 3, 0.4);
    flowers(s, 0, s.W, 350, H, 40, {hex(0xe0342c), hex(0x5a8cf0)});
    for (int i = 0; i < 4; ++i) sunflower(s, s.R(36 + i * 36), 420 + (i % 2) * 16, (110 - i * 8) * s.k);
    // sheaves at the sides
    for (int i = 0; i < 3; ++i) {
        Mark mark(s, "sheaf");
        double x = i < 2 ? s.L(60 + i * 110) : s.R(120);
        double y = 600 + i * 40;
        for (int b = -3; b <= 3; ++b) {
            cairo_move_to(s.cr, x, y);
            cairo_line_to(s.cr, x + b * 6 * s.k, y - 70 * s.k);
        }
        line(s.cr, hex(0xb88a2a), 4);
        for (int b = -3; b <= 3; ++b) {
            ellipse(s.cr, x + b * 6.5 * s.k, y - 74 * s.k, 4 * s.k, 9 * s.k, b * 6);
            body(s.cr, hex(0xf2cf5a), 1.3, 1);
        }
        round_rect(s.cr, x - 14 * s.k, y - 38 * s.k, 28 * s.k, 7 * s.k, 3);
        body(s.cr, hex(0xc8503a), 1.3, 1);
    }
}

void hills(Scene& s) {
    Land l{214, hex(0x9cc8b4), hex(0x84c458), hex(0x6cb442)};
    band(s, l.horizon, 40, 0.0035, 0.2, l.far, mix(l.far, l.mid, 0.5), 0.35);
    band(s, l.horizon + 60, 50, 0.0028, 2.4, hex(0x8cc85c), hex(0x76b84c), 0.4);
    far_trees(s, s.W * 0.3, s.W * 0.7, 290, 8, hex(0x4f8f44));
    band(s, l.horizon + 150, 40, 0.0022, 4.0, l.ground, darken(l.ground, 0.12), 0.45);
    // The pines stand along the far crest, above the heads of the customers
    // at the sides of the board, so that none seems to grow out of one.
    for (int i = 0; i < 8; ++i) pine(s, s.L(34 + i * 24), 254 + (i % 3) * 4, 46 * s.k, hex(0x3f7f3a));
    for (int i = 0; i < 6; ++i) pine(s, s.R(40 + i * 26), 252 + (i % 2) * 6, 44 * s.k, hex(0x3f7f3a));
    pine(s, s.L(44), 266, 84 * s.k, hex(0x3f7f3a));
    pine(s, s.R(46), 266, 90 * s.k, hex(0x3a7636));
    rock(s, s.L(130), 580, 22 * s.k);
    rock(s, s.L(160), 584, 12 * s.k);
    rock(s, s.R(150), 578, 24 * s.k);
    tufts(s, 0, s.W, 380, H, 180, hex(0x4f9a34), 0.5);
    flowers(s, 0, s.W, 420, H, 50, {hex(0xfff6f0), hex(0xf7d23e), hex(0xc0a0ff)});
}

void vegetables(Scene& s) {
    land(s, kGreen, 3.3);
    far_trees(s, 0, s.W, 266, 12, hex(0x5a9a44));
    cairo_rectangle(s.cr, 0, 330, s.W, H);
    fill_vgrad(s.cr, 330, H, hex(0x9a6a3a), hex(0x7a4e2a));
    band(s, 330, 4, 0.01, 2.2, hex(0x8a5a32), hex(0x7a4e2a), 0.4);
    // beds: rows of cabbages
    plant_rows(s, 352, H + 20, 9, hex(0x7cc24a), {-1, 0, 0}, 22);
    fence(s, -10, s.W + 10, 344, 22 * s.k);
    for (int i = 0; i < 3; ++i) pumpkin(s, s.R(60 + i * 46), 470 + (i % 2) * 30, (22 - i * 3) * s.k);
    {
        Mark mark(s, "watering can");
        round_rect(s.cr, s.L(40), 520, 46 * s.k, 60 * s.k, 6);
        body(s.cr, hex(0x6aa0c8), 2, 3);
        cairo_move_to(s.cr, s.L(40) + 46 * s.k, 540);
        cairo_line_to(s.cr, s.L(40) + 78 * s.k, 514);
        stroke_lined(s.cr, hex(0x6aa0c8), 6, 2);
    }
    sunflower(s, s.L(36), 420, 120 * s.k);
    sunflower(s, s.L(64), 410, 100 * s.k);
}

void windmill_meadow(Scene& s) {
    land(s, {236, hex(0xa2c8b6), hex(0x8ac65c), hex(0x70b848)}, 5.1);
    far_trees(s, 0, s.W * 0.6, 262, 10, hex(0x5a9a44));
    windmill(s, s.R(140), 330, 170 * s.k);
    tree(s, s.L(80), 420, 40 * s.k, hex(0x5aa83a));
    tufts(s, 0, s.W, 330, H, 220, hex(0x4f9a34), 0.5);
    flowers(s, 0, s.W, 340, H, 160, {hex(0xfff6f0), hex(0xf7d23e), hex(0xf08a24)});
    bush(s, s.L(70), 584, 30 * s.k, hex(0x5aa83a), hex(0xf7d23e));
    fence(s, s.R(260), s.W + 10, 470, 24 * s.k);
}

void flower_garden(Scene& s) {
    land(s, kGreen, 4.4);
    far_trees(s, 0, s.W, 266, 14, hex(0x5a9a44));
    // beds of colour running to the back
    const Rgb bed[4] = {hex(0xf4a6b4), hex(0xf7d23e), hex(0xc0a0ff), hex(0xff8a6a)};
    for (int r = 0; r < 7; ++r) {
        double t = r / 6.0, y = 340 + (H - 340) * t * t;
        double sz = (3 + 6 * t * t) * s.k;
        for (double x = s.rng.range(0, 10); x < s.W; x += sz * 2.2) {
            circle(s.cr, x, y + s.rng.range(-sz, sz), sz);
            flat(s.cr, bed[(r + int(x / 200)) % 4]);
        }
    }
    bush(s, s.L(46), 264, 26 * s.k, hex(0x5aa83a), hex(0xf4a6b4));
    tree(s, s.R(170), 264, 30 * s.k, hex(0x6cb840), hex(0xf4a6b4));
    for (int i = 0; i < 5; ++i) sunflower(s, s.R(36 + i * 34), 560 + (i % 2) * 20, (120 - i * 6) * s.k);
    bush(s, s.L(74), 584, 32 * s.k, hex(0x5aa83a), hex(0xff8a6a));
}

void vineyard(Scene& s) {
    land(s, {226, hex(0xa8c4b0), hex(0x9cba5a), hex(0x8aae4a)}, 2.9);
    far_trees(s, s.W * 0.5, s.W, 256, 8, hex(0x6a9a44));
    small_barn(s, s.L(160), 262, 46 * s.k);
    plant_rows(s, 300, H + 40, 10, hex(0x5e9e3a), hex(0x7a4aa8), 20);
    for (int i = 0; i < 2; ++i) tree(s, i ? s.R(60) : s.L(70), 580 - i * 10, 34 * s.k, hex(0x6a9a3a));
}

void creek_pasture(Scene& s) {
    land(s, {240, hex(0x9ac8b0), hex(0x84c256), hex(0x6cb444)}, 6.2);
    far_trees(s, 0, s.W, 266, 14, hex(0x4f9a4a));
    // the creek winds down from the hills at the right to the bottom left
    std::vector<Pt> c1 = {{s.R(300), 290}, {s.R(200), 360}, {s.R(60), 400}, {s.R(120), 470},
                          {s.R(220), 560}, {s.L(200), 600}, {s.L(80), 680}, {s.L(20), 720}, {-20, 780}};
    for (int pass = 0; pass < 3; ++pass) {
        cairo_move_to(s.cr, c1[0].x, c1[0].y);
        for (size_t i = 1; i + 2 < c1.size(); i += 3)
            cairo_curve_to(s.cr, c1[i].x, c1[i].y, c1[i + 1].x, c1[i + 1].y, c1[i + 2].x, c1[i + 2].y);
        Rgb col = pass == 0 ? hex(0xc8b47a) : pass == 1 ? hex(0x4fa6dc) : hex(0x9ad6f4);
        line(s.cr, col, pass == 0 ? 44 : pass == 1 ? 32 : 6, pass == 2 ? 0.6 : 1);
    }
    bridge(s, s.R(110), 452, 90 * s.k);
    rock(s, s.R(80), 420, 14);
    rock(s, s.L(120), 650, 18);
    fence(s, -10, s.L(220), 360, 26 * s.k);
    tree(s, s.L(56), 470, 44 * s.k, hex(0x4f9f40));
    tufts(s, 0, s.W, 330, H, 200, hex(0x4f9a34), 0.5);
    flowers(s, 0, s.W, 380, H, 60, {hex(0xfff6f0), hex(0xf7d23e)});
}

void autumn_wood(Scene& s) {
    land(s, {230, hex(0xc8b89a), hex(0xc2a24a), hex(0x9aa04a)}, 3.7);
    far_trees(s, 0, s.W, 262, 20, hex(0xd08a3a));
    const Rgb leaves[3] = {hex(0xe07a2a), hex(0xf0b030), hex(0xc84a2a)};
    for (int i = 0; i < 4; ++i) tree(s, s.L(56 + i * 60), 330 + (i % 2) * 30, (40 - i * 3) * s.k, leaves[i % 3]);
    for (int i = 0; i < 4; ++i) tree(s, s.R(60 + i * 62), 340 + (i % 2) * 24, (42 - i * 3) * s.k, leaves[(i + 1) % 3]);
    tree(s, s.L(70), 584, 44 * s.k, leaves[0]);
    tree(s, s.R(78), 584, 46 * s.k, leaves[1]);
    for (int i = 0; i < 140; ++i) {
        double x = s.rng.range(0, s.W), y = s.rng.range(360, H);
        ellipse(s.cr, x, y, 3.5, 2, s.rng.range(0, 180));
        flat(s.cr, leaves[i % 3], 0.75);
    }
    mushroom(s, s.L(150), 520, 10 * s.k);
    mushroom(s, s.L(170), 530, 7 * s.k);
    mushroom(s, s.R(160), 560, 9 * s.k);
    pumpkin(s, s.R(200), 460, 16 * s.k);
}

void hay_field(Scene& s) {
    land(s, {240, hex(0xb4cca0), hex(0xb8c45a), hex(0xc8b84a)}, 1.9);
    far_trees(s, 0, s.W, 268, 12, hex(0x6a9a44));
    cairo_rectangle(s.cr, 0, 336, s.W, H);
    fill_vgrad(s.cr, 336, H, hex(0xd8c060), hex(0xbca040));
    band(s, 336, 5, 0.008, 0.6, hex(0xd8c262), hex(0xcab050), 0.45);
    field_rows(s, 340, H + 40, 14, hex(0xa88a34), 2.5, 0.45);
    hay_roll(s, s.L(70), 420, 26 * s.k);
    hay_roll(s, s.L(150), 584, 36 * s.k);
    hay_roll(s, s.R(120), 380, 22 * s.k);
    hay_roll(s, s.R(100), 584, 38 * s.k);
    hay_roll(s, s.W * 0.4, 352, 12 * s.k);
    hay_roll(s, s.W * 0.68, 360, 13 * s.k);
    fence(s, -10, s.L(200), 500, 24 * s.k);
}

void winter_edge(Scene& s) {
    Land l{238, hex(0xc0d4e4), hex(0xdfeaf2), hex(0x9ab46a)};
    band(s, l.horizon, 18, 0.004, 0.9, hex(0xd6e4f0), hex(0xeaf2f8), 0.35);
    band(s, l.horizon + 45, 20, 0.0033, 2.6, hex(0xf2f7fb), hex(0xe2ecf4), 0.35);
    band(s, l.horizon + 110, 14, 0.0026, 4.6, hex(0x94ae66), darken(hex(0x94ae66), 0.12), 0.45);
    // Pines and bare trees along the far edge of the field, above the heads
    // of the customers at the sides of the board.
    for (int i = 0; i < 5; ++i) pine(s, s.L(36 + i * 40), 256 + (i % 2) * 6, 52 * s.k, hex(0x3f6f4a));
    for (int i = 0; i < 5; ++i) snow_cap(s, s.L(36 + i * 40), 256 + (i % 2) * 6 - 40 * s.k, 9 * s.k, 4.5 * s.k);
    bare_tree(s, s.R(110), 264, 120 * s.k);
    bare_tree(s, s.R(30), 258, 90 * s.k);
    // snow lying in the lower corners and drifts across the field
    for (int i = 0; i < 18; ++i) {
        double x = s.rng.range(0, s.W), y = s.rng.range(380, H);
        if (std::fabs(x - s.W / 2.0) < s.W * 0.3 && s.rng.uni() < 0.7) continue;
        snow_cap(s, x, y, s.rng.range(30, 80) * s.k, s.rng.range(8, 16) * s.k);
    }
    tufts(s, 0, s.W, 380, H, 120, hex(0x6a8a44), 0.5);
    snowman(s, s.L(90), 560, 30 * s.k);
}

// Draws the stage picture of `set` on c and lists its landmarks in marks.
void draw_stage(Canvas& c, int set, std::vector<StageLandmark>& marks) {
    const bool wide = c.w >= 1366;
    Canvas scratch(c.w, c.h);
    Scene s{c.cr, c.w, Rng(900 + set * 31 + c.w), wide ? 1.0 : 0.82, wide ? (1366 - 1280) / 2.0 : 0.0, {}, &scratch};
    switch (set) {
        case 0: farmyard(s); break;
        case 1: orchard(s); break;
        case 2: pond_scene(s); break;
        case 3: wheat(s); break;
        case 4: hills(s); break;
        case 5: vegetables(s); break;
        case 6: windmill_meadow(s); break;
        case 7: flower_garden(s); break;
        case 8: vineyard(s); break;
        case 9: creek_pasture(s); break;
        case 10: autumn_wood(s); break;
        case 11: hay_field(s); break;
        default: winter_edge(s); break;
    }
    marks = std::move(s.marks);
}

}  // namespace

bool gen_stages(const std::string& out) {
    // 26 full-screen pictures: drawn on two threads (each picture is
    // independent, so the result does not depend on the order).
    std::vector<int> jobs;
    for (int set = 0; set <= 12; ++set)
        for (int wide = 0; wide < 2; ++wide) jobs.push_back(set * 2 + wide);
    std::vector<char> ok(jobs.size(), 0);
    std::vector<std::vector<StageLandmark>> marks(jobs.size());
    auto work = [&](size_t first) {
        for (size_t j = first; j < jobs.size(); j += 2) {
            int set = jobs[j] / 2, w = jobs[j] % 2 ? 1366 : 1024;
            Canvas c(w, H);
            draw_stage(c, set, marks[j]);
            ok[j] = save_png(c, out + "/data/bg/bg" + std::to_string(set) + "/1-" + std::to_string(w) + ".png");
        }
    };
    std::thread t(work, 1);
    work(0);
    t.join();
    // Where each landmark lies, for the check that none is cut by the edges
    // of any screen width its picture serves: one line a landmark, "set
    // picture-width x0 y0 x1 y1 name", the part of it that shows.
    std::string list;
    for (size_t j = 0; j < jobs.size(); ++j)
        for (const StageLandmark& l : marks[j]) {
            char line[160];
            std::snprintf(line, sizeof line, "%d %d %d %d %d %d %s\n", jobs[j] / 2, jobs[j] % 2 ? 1366 : 1024, l.x0,
                          l.y0, l.x1, l.y1, l.name.c_str());
            list += line;
        }
    bool listed = write_file(out + "/review/stage-pieces.txt", list.data(), list.size());
    return listed && std::all_of(ok.begin(), ok.end(), [](char v) { return v != 0; });
}

}  // namespace pics

const std::vector<StageLandmark>& stage_landmarks(int set, int width) {
    static std::mutex lock;
    static std::map<std::pair<int, int>, std::vector<StageLandmark>> measured;
    std::lock_guard<std::mutex> hold(lock);
    const int w = width >= 1280 ? 1366 : 1024;
    auto it = measured.find({set, w});
    if (it != measured.end()) return it->second;
    std::vector<StageLandmark>& marks = measured[{set, w}];
    art::Canvas c(w, pics::H);
    pics::draw_stage(c, set, marks);
    return marks;
}
