// The drawing kit: palette, seeded random, canvas, path builders, the shaded
// "body" painter that gives every picture its outline and top-left light,
// text in the game's comic face, frame strips, PNG/JPEG writers and the
// contact sheets. See artkit.h for how pictures use it.
#include "artkit.h"

#include <cstddef>
#include <cstdio>   // before jpeglib.h, which needs size_t and FILE

#include <cairo-ft.h>
#include <ft2build.h>
#include FT_FREETYPE_H
#include <jpeglib.h>
#include <png.h>

#include <algorithm>
#include <cmath>
#include <cstring>
#include <map>
#include <mutex>

#include "datagen.h"

namespace art {

// ---- colours ------------------------------------------------------------------

Rgb hex(uint32_t v) {
    // Takes a 0xRRGGBB value and maps each byte to 0..1, so 0xff8000 gives (1, 0.502, 0); any bits
    // above the low 24 are ignored.
    return {((v >> 16) & 255) / 255.0, ((v >> 8) & 255) / 255.0, (v & 255) / 255.0};
}

// Interpolates each channel in a straight line: t = 0 gives a, t = 1 gives b. Nothing is clamped,
// so t outside 0..1 extrapolates past either colour.
Rgb mix(Rgb a, Rgb b, double t) {
    return {a.r + (b.r - a.r) * t, a.g + (b.g - a.g) * t, a.b + (b.b - a.b) * t};
}

// Moves the colour a fraction t of the way to white, so t = 0.28 keeps 72% of the original.
Rgb lighten(Rgb c, double t) { return mix(c, {1, 1, 1}, t); }
Rgb darken(Rgb c, double t) {
    // Darker and a little warmer, so shadows never turn grey or muddy.
    Rgb d{c.r * (1 - t), c.g * (1 - t * 1.05), c.b * (1 - t * 0.9)};
    // After scaling the channels, the colour is also pulled 30% of t toward the outline brown.
    // With t = 0.22 (the shade_path dark tone), red is kept at 0.78, green at 0.769 and blue at
    // 0.802, and the result is then moved 6.6% toward the outline.
    return mix(d, pal::outline, t * 0.3);
}

// Outline colour for a fill, 72% of the way from the fill to the outline brown. It is shared by
// body() and stroke_lined(), so outlines keep a trace of the fill's hue.
Rgb line_of(Rgb fill) { return mix(fill, pal::outline, 0.72); }

void source(cairo_t* cr, Rgb c, double alpha) {
    // An alpha of 1 or more takes the opaque call. Lower values use the RGBA source, and cairo
    // composites them with the current operator.
    if (alpha >= 1.0)
        cairo_set_source_rgb(cr, c.r, c.g, c.b);
    else
        cairo_set_source_rgba(cr, c.r, c.g, c.b, alpha);
}

namespace pal {
// Base for darken(), line_of(), ground_shadow() and the JPEG backdrop. These constants are built
// at start-up through hex(), in the order they appear here.
const Rgb outline = hex(0x3b2a1e);
const Rgb grass = hex(0x5aa83a), grass_light = hex(0x7cc24a), grass_dark = hex(0x3f7f2a);
const Rgb sky_day_top = hex(0x8fd3f4), sky_day_bottom = hex(0xe6f6ff);
const Rgb sky_night_top = hex(0x1b2a4a), sky_night_bottom = hex(0x3a4f7a);
const Rgb wood = hex(0xc48a4a), wood_dark = hex(0xa06a34), wood_deep = hex(0x7a4e24);
const Rgb parchment = hex(0xf6e7c1), parchment_dark = hex(0xe8d29a);
const Rgb soil = hex(0x8a5a32), soil_dark = hex(0x6b4226);
const Rgb moss = hex(0x4f8f3a), moss_light = hex(0x8cc06a);
const Rgb stone = hex(0x9a9a94), stone_dark = hex(0x77776f), stone_crack = hex(0x55554f);
const Rgb gold = hex(0xf2c230), silver = hex(0xd8d8e0), bronze = hex(0xc07a3a);
const Rgb cream = hex(0xfff6dc);
const Rgb white = hex(0xffffff), red = hex(0xe0342c), orange = hex(0xf08a24),
          yellow = hex(0xf7d23e), blue = hex(0x3f78d8), violet = hex(0x5a4aa8),
          pink = hex(0xf4a6b4), leaf = hex(0x5aa83a);
}  // namespace pal

Rgb glow_colour(int n) {
    // The same hues as the rows of the coloured score digits (fonts.cpp),
    // which these glows sit behind.
    static const uint32_t c[10] = {0xff6a34, 0xff6a34, 0x6ad24a, 0xff6ac0, 0xffc830,
                                   0x5ac8ff, 0xe0803a, 0xe8ecf4, 0xff3a2a, 0xa05aff};
    // Out-of-range counts fall back to the colour for 1, so the table is only read at indices
    // 1..9.
    if (n < 1 || n > 9) n = 1;
    return hex(c[n]);
}

// ---- random -------------------------------------------------------------------

Rng::Rng(uint64_t seed) : XorShiftRng{seed * 0x9E3779B97F4A7C15ull + 0x632BE59BD9B4E019ull} {
    if (s == 0) s = 1;
    // The first four outputs are discarded before any caller draws from the generator.
    for (int i = 0; i < 4; ++i) next();
}

// Scales uni() by the number of integers in [a, b] and truncates, so a = 1, b = 6 gives 1 +
// int(uni() * 6). Both ends are reachable as long as uni() stays below 1.
int Rng::irange(int a, int b) { return a + int(uni() * (b - a + 1)); }

// ---- canvas -------------------------------------------------------------------

Canvas::Canvas(int w_, int h_) : w(w_), h(h_) {
    // The surface is premultiplied ARGB32. Everything drawn on a Canvas goes through this one
    // context, and the Canvas owns both objects.
    surf = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, w, h);
    cr = cairo_create(surf);
    // Round joins and caps are set once here, so every stroke on the canvas gets soft corners and
    // ends unless a caller changes them.
    cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    cairo_set_antialias(cr, CAIRO_ANTIALIAS_GOOD);
}

// The context is destroyed before the surface it draws into.
Canvas::~Canvas() {
    cairo_destroy(cr);
    cairo_surface_destroy(surf);
}

// Converts cairo's premultiplied, native-endian ARGB32 into straight, tightly packed RGBA bytes,
// the layout the PNG and JPEG writers expect.
static std::vector<uint8_t> rgba_of_surface(cairo_surface_t* s) {
    // Flush is required before reading the pixel memory directly, so that pending drawing is
    // written into it.
    cairo_surface_flush(s);
    int w = cairo_image_surface_get_width(s), h = cairo_image_surface_get_height(s);
    int stride = cairo_image_surface_get_stride(s);
    const unsigned char* data = cairo_image_surface_get_data(s);
    // The output rows are exactly w * 4 bytes, while the source rows advance by stride, which may
    // be wider.
    std::vector<uint8_t> out(size_t(w) * h * 4);
    for (int y = 0; y < h; ++y) {
        // Reading whole 32-bit words takes the channels out by shift, whatever the byte order of
        // the machine.
        const uint32_t* row = reinterpret_cast<const uint32_t*>(data + size_t(y) * stride);
        uint8_t* o = out.data() + size_t(y) * w * 4;
        for (int x = 0; x < w; ++x) {
            uint32_t p = row[x];
            unsigned a = p >> 24, r = (p >> 16) & 255, g = (p >> 8) & 255, b = p & 255;
            // Undoes premultiplication with rounding. At a = 128 a stored red of 64 becomes (64 *
            // 255 + 64) / 128 = 128. The min keeps rounding from going past 255, and a = 255 needs
            // no work.
            if (a != 0 && a != 255) {
                r = std::min(255u, (r * 255 + a / 2) / a);
                g = std::min(255u, (g * 255 + a / 2) / a);
                b = std::min(255u, (b * 255 + a / 2) / a);
            }
            // Fully transparent pixels come out as 0, 0, 0, 0 whatever colour bytes they held.
            o[x * 4 + 0] = uint8_t(a ? r : 0);
            o[x * 4 + 1] = uint8_t(a ? g : 0);
            o[x * 4 + 2] = uint8_t(a ? b : 0);
            o[x * 4 + 3] = uint8_t(a);
        }
    }
    return out;
}

// Gives straight RGBA for a whole canvas, w * h * 4 bytes, row by row from the top.
std::vector<uint8_t> rgba_of(const Canvas& c) { return rgba_of_surface(c.surf); }

// ---- path builders --------------------------------------------------------------

void circle(cairo_t* cr, double x, double y, double r) {
    // Starting a sub-path keeps the circle from being joined to the previous current point, so
    // several circles can pile up in one path, as cloud() does.
    cairo_new_sub_path(cr);
    cairo_arc(cr, x, y, r, 0, 2 * kPi);
    cairo_close_path(cr);
}

// Draws a unit circle under a temporary translate, rotate and scale, then restores the caller's
// matrix. The path keeps its ellipse shape, but a later stroke uses the unscaled matrix, so the
// line width stays even all the way round.
void ellipse(cairo_t* cr, double x, double y, double rx, double ry, double angle_deg) {
    cairo_matrix_t m;
    cairo_get_matrix(cr, &m);
    cairo_translate(cr, x, y);
    cairo_rotate(cr, angle_deg * kPi / 180);
    cairo_scale(cr, rx, ry);
    cairo_new_sub_path(cr);
    cairo_arc(cr, 0, 0, 1, 0, 2 * kPi);
    cairo_close_path(cr);
    cairo_set_matrix(cr, &m);
}

void round_rect(cairo_t* cr, double x, double y, double w, double h, double r) {
    // The radius is capped at half the shorter side: w = 40, h = 10, r = 8 gives r = 5, a pill
    // with fully round ends.
    r = std::min(r, std::min(w, h) / 2);
    cairo_new_sub_path(cr);
    // The four corner arcs run clockwise on screen from the top-right corner. cairo joins each arc
    // to the next with a straight edge.
    cairo_arc(cr, x + w - r, y + r, r, -kPi / 2, 0);
    cairo_arc(cr, x + w - r, y + h - r, r, 0, kPi / 2);
    cairo_arc(cr, x + r, y + h - r, r, kPi / 2, kPi);
    cairo_arc(cr, x + r, y + r, r, kPi, 1.5 * kPi);
    cairo_close_path(cr);
}

// Replaces each corner with a cubic that runs from a point rr back along the incoming edge to a
// point rr along the outgoing edge. A control factor of 0.55 toward the corner gives close to a
// circular quarter turn.
void round_poly(cairo_t* cr, const std::vector<Pt>& p, double r) {
    size_t n = p.size();
    if (n < 3) return;
    cairo_new_sub_path(cr);
    for (size_t i = 0; i < n; ++i) {
        Pt a = p[(i + n - 1) % n], b = p[i], c = p[(i + 1) % n];
        double l1 = std::hypot(a.x - b.x, a.y - b.y), l2 = std::hypot(c.x - b.x, c.y - b.y);
        // The cut is capped at half the shorter neighbouring edge, so the cuts of two adjacent
        // corners can meet but never cross.
        double rr = std::min(r, 0.5 * std::min(l1, l2));
        Pt s{b.x + (a.x - b.x) / l1 * rr, b.y + (a.y - b.y) / l1 * rr};
        Pt e{b.x + (c.x - b.x) / l2 * rr, b.y + (c.y - b.y) / l2 * rr};
        // Only the first corner starts with move_to. Later corners draw the straight part of the
        // edge with line_to, and close_path adds the last edge back to the start.
        if (i == 0)
            cairo_move_to(cr, s.x, s.y);
        else
            cairo_line_to(cr, s.x, s.y);
        cairo_curve_to(cr, s.x + (b.x - s.x) * 0.55, s.y + (b.y - s.y) * 0.55,
                       e.x + (b.x - e.x) * 0.55, e.y + (b.y - e.y) * 0.55, e.x, e.y);
    }
    cairo_close_path(cr);
}

// Builds 2 * points vertices, 180 / points degrees apart, alternating between the outer and inner
// radius. With points = 5 they are 36° apart. Angles grow clockwise on screen, so rot_deg = -90
// puts the first tip straight up.
void star(cairo_t* cr, double x, double y, double ro, double ri, int points, double rot_deg,
          double round) {
    std::vector<Pt> p;
    for (int i = 0; i < points * 2; ++i) {
        double a = (rot_deg + i * 180.0 / points) * kPi / 180;
        double r = (i % 2) ? ri : ro;
        p.push_back({x + r * std::cos(a), y + r * std::sin(a)});
    }
    // A positive round turns into a corner radius of round * ro * 0.35 through round_poly().
    // Otherwise the star is drawn with sharp corners.
    if (round > 0)
        round_poly(cr, p, round * ro * 0.35);
    else {
        cairo_new_sub_path(cr);
        // On a fresh sub-path the first line_to has no current point and acts as a move_to.
        for (size_t i = 0; i < p.size(); ++i) cairo_line_to(cr, p[i].x, p[i].y);
        cairo_close_path(cr);
    }
}

// Catmull-Rom through every point in a closed loop: each segment's controls are offset by (next -
// previous) * t / 6. t = 1 is the standard spline, and smaller t pulls the curve tighter toward
// straight lines.
void smooth_closed(cairo_t* cr, const std::vector<Pt>& p, double t) {
    size_t n = p.size();
    if (n < 3) return;
    cairo_new_sub_path(cr);
    cairo_move_to(cr, p[0].x, p[0].y);
    for (size_t i = 0; i < n; ++i) {
        Pt p0 = p[(i + n - 1) % n], p1 = p[i], p2 = p[(i + 1) % n], p3 = p[(i + 2) % n];
        cairo_curve_to(cr, p1.x + (p2.x - p0.x) * t / 6, p1.y + (p2.y - p0.y) * t / 6,
                       p2.x - (p3.x - p1.x) * t / 6, p2.y - (p3.y - p1.y) * t / 6, p2.x, p2.y);
    }
    cairo_close_path(cr);
}

// Fits the heart in a w by h box centred on (x, y). It starts at the dip 28% down from the top,
// traces the right lobe down to the point at the bottom, then the mirrored left lobe back up.
void heart(cairo_t* cr, double x, double y, double w, double h) {
    double l = x - w / 2, t = y - h / 2;
    cairo_new_sub_path(cr);
    cairo_move_to(cr, x, t + h * 0.28);
    cairo_curve_to(cr, x + w * 0.08, t - h * 0.02, l + w * 1.02, t - h * 0.02, l + w, t + h * 0.32);
    cairo_curve_to(cr, l + w * 0.98, t + h * 0.62, x + w * 0.12, t + h * 0.82, x, t + h);
    cairo_curve_to(cr, x - w * 0.12, t + h * 0.82, l + w * 0.02, t + h * 0.62, l, t + h * 0.32);
    cairo_curve_to(cr, l - w * 0.02, t - h * 0.02, x - w * 0.08, t - h * 0.02, x, t + h * 0.28);
    cairo_close_path(cr);
}

// Two mirrored cubics from base to tip bulge to either side along the unit normal, with control
// offsets of 0.75 * width. A zero-length leaf adds nothing to the path.
void leaf(cairo_t* cr, double x0, double y0, double x1, double y1, double width) {
    double dx = x1 - x0, dy = y1 - y0, len = std::hypot(dx, dy);
    if (len <= 0) return;
    double nx = -dy / len * width * 0.75, ny = dx / len * width * 0.75;
    cairo_new_sub_path(cr);
    cairo_move_to(cr, x0, y0);
    cairo_curve_to(cr, x0 + dx * 0.25 + nx, y0 + dy * 0.25 + ny, x0 + dx * 0.7 + nx,
                   y0 + dy * 0.7 + ny, x1, y1);
    cairo_curve_to(cr, x0 + dx * 0.7 - nx, y0 + dy * 0.7 - ny, x0 + dx * 0.25 - nx,
                   y0 + dy * 0.25 - ny, x0, y0);
    cairo_close_path(cr);
}

// The tip sits tip above the centre. The bottom half is a semicircle of radius r, because angles
// from 0 to π sweep through the lowest point in y-down space.
void teardrop(cairo_t* cr, double x, double y, double r, double tip) {
    cairo_new_sub_path(cr);
    cairo_move_to(cr, x, y - tip);
    cairo_curve_to(cr, x + r * 0.45, y - tip * 0.55, x + r, y - r * 0.6, x + r, y);
    cairo_arc(cr, x, y, r, 0, kPi);
    cairo_curve_to(cr, x - r, y - r * 0.6, x - r * 0.45, y - tip * 0.55, x, y - tip);
    cairo_close_path(cr);
}

// Places n points round an ellipse, starting from a random angle, and scales each radius by 1 +
// wobble * (uni() - 0.5); wobble 0.3 gives 0.85..1.15. Exactly 1 + n draws are taken, so a given
// seed repeats the same shape.
void blob(cairo_t* cr, double x, double y, double rx, double ry, double wobble, Rng& rng, int n) {
    std::vector<Pt> p;
    double a0 = rng.range(0, 2 * kPi);
    for (int i = 0; i < n; ++i) {
        double a = a0 + i * 2 * kPi / n;
        double k = 1 + wobble * (rng.uni() - 0.5);
        p.push_back({x + rx * k * std::cos(a), y + ry * k * std::sin(a)});
    }
    smooth_closed(cr, p);
}

void cloud(cairo_t* cr, double x, double y, double w, double h, Rng& rng, int puffs) {
    // A low row of small puffs makes the flat-ish bottom, a row of big ones
    // the billowing top; the tallest puff sits a little left of the middle.
    double bottom = y + h;
    // The bottom row has one more puff than the top row, so its small circles overlap into an
    // almost straight base.
    int low = puffs + 1;
    for (int i = 0; i < low; ++i) {
        double t = (i + 0.5) / low;
        double r = h * rng.range(0.2, 0.26);
        // Each low puff's lowest point sits on the bottom edge y + h, and the centres are spread
        // across the width minus one radius at each side.
        circle(cr, x + r + (w - 2 * r) * t, bottom - r, r);
    }
    for (int i = 0; i < puffs; ++i) {
        double t = (i + 0.5) / puffs;
        // mid peaks at 1 at t = 0.42 and falls off linearly. With three puffs, t = 1/6, 1/2 and
        // 5/6 give mid of 0.49, 0.84 and 0.17, so the middle puff is tallest, with a radius near
        // 0.42h.
        double mid = 1 - std::fabs(t - 0.42) * 2;
        double r = h * (0.22 + 0.24 * std::max(0.0, mid)) * rng.range(0.9, 1.08);
        double cx = x + w * (0.14 + 0.72 * t) + rng.range(-0.02, 0.02) * w;
        // Top puffs rise 0.3h plus three quarters of their radius above the bottom, but never so
        // high that they poke out above y.
        double cy = std::max(y + r, bottom - h * 0.3 - r * 0.75);
        circle(cr, cx, cy, r);
    }
}

// ---- painters -------------------------------------------------------------------

static double auto_band(cairo_t* cr) {
    // Measures the current path's fill extents in user space. The path is left in place for the
    // caller.
    double x1, y1, x2, y2;
    cairo_fill_extents(cr, &x1, &y1, &x2, &y2);
    // The band is 13% of the shorter side, clamped to 1.2..8. A 40 by 30 shape gets 3.9, and a 100
    // by 80 shape would get 10.4, capped at 8.
    double s = std::min(x2 - x1, y2 - y1) * 0.13;
    return std::max(1.2, std::min(s, 8.0));
}

static void shade_path(cairo_t* cr, cairo_path_t* p, Rgb base, double band) {
    // Inside the shape: dark everywhere, light where the shape moved up-left
    // still covers, base where the shape moved down-right covers too. That
    // leaves a light crescent on the top-left and a dark one on the bottom-right.
    double d = band, l = band * 0.8;
    // save/restore undoes the clip and the translations, so nothing of this leaks into the
    // caller's context.
    cairo_save(cr);
    cairo_new_path(cr);
    cairo_append_path(cr, p);
    // Everything from here on is clipped to the shape, so all three tones stay inside the path.
    cairo_clip(cr);
    source(cr, darken(base, 0.22));
    cairo_paint(cr);
    // The translation applies only while the path is appended. Undoing it straight after leaves
    // that copy shifted up-left while later drawing is not shifted.
    cairo_translate(cr, -d, -d);
    cairo_new_path(cr);
    cairo_append_path(cr, p);
    cairo_translate(cr, d, d);
    source(cr, lighten(base, 0.28));
    // The light fill keeps its path, which then narrows the clip to the overlap of the shape and
    // its up-left copy.
    cairo_fill_preserve(cr);
    cairo_clip(cr);
    // The base tone lands only where the down-right copy covers that overlap too. Since l = 0.8 *
    // band, the light crescent is a little thinner than the dark one.
    cairo_translate(cr, l, l);
    cairo_new_path(cr);
    cairo_append_path(cr, p);
    cairo_translate(cr, -l, -l);
    source(cr, base);
    cairo_fill(cr);
    cairo_restore(cr);
}

// Strokes the outline at twice line_w, then paints the shading over the path. The fill hides the
// inner half of the stroke, leaving line_w showing outside. A line_w of 0 or less skips the
// outline, and the path is consumed either way.
void body_lined(cairo_t* cr, Rgb base, Rgb ln, double line_w, double band) {
    // The band must be measured from the path before anything clears it.
    if (band <= 0) band = auto_band(cr);
    // A copy is needed because shade_path rebuilds the shape three times from it. This function
    // frees the copy when done.
    cairo_path_t* p = cairo_copy_path(cr);
    if (line_w > 0) {
        source(cr, ln);
        cairo_set_line_width(cr, line_w * 2);
        cairo_stroke_preserve(cr);
    }
    cairo_new_path(cr);
    shade_path(cr, p, base, band);
    cairo_path_destroy(p);
    cairo_new_path(cr);
}

void body(cairo_t* cr, Rgb base, double line_w, double band) {
    // Same as body_lined(), with the outline colour derived from the fill by line_of().
    body_lined(cr, base, line_of(base), line_w, band);
}

void shaded(cairo_t* cr, Rgb base, double band) {
    // Shading alone, with no outline, using the same auto band when band is 0 or less.
    if (band <= 0) band = auto_band(cr);
    cairo_path_t* p = cairo_copy_path(cr);
    cairo_new_path(cr);
    shade_path(cr, p, base, band);
    cairo_path_destroy(p);
    cairo_new_path(cr);
}

void flat(cairo_t* cr, Rgb c, double alpha) {
    // Fills and consumes the current path in one colour.
    source(cr, c, alpha);
    cairo_fill(cr);
}

// Strokes and consumes the current path at the given width and alpha.
void line(cairo_t* cr, Rgb c, double width, double alpha) {
    source(cr, c, alpha);
    cairo_set_line_width(cr, width);
    cairo_stroke(cr);
}

// Two passes over the same path: a dark stroke w + 2 * line_w wide, then the colour at w on top.
// With w = 6 and line_w = 2, 2 pixels of outline show on each side of a 6-pixel core.
void stroke_lined(cairo_t* cr, Rgb c, double w, double line_w) {
    source(cr, line_of(c));
    cairo_set_line_width(cr, w + 2 * line_w);
    cairo_stroke_preserve(cr);
    source(cr, c);
    cairo_set_line_width(cr, w);
    cairo_stroke(cr);
}

void fill_vgrad(cairo_t* cr, double y0, double y1, Rgb top, Rgb bottom, double alpha) {
    // The gradient runs down user-space y from y0 to y1. Outside that range cairo's default pad
    // extend holds the end colours. The current path is filled and consumed.
    cairo_pattern_t* g = cairo_pattern_create_linear(0, y0, 0, y1);
    cairo_pattern_add_color_stop_rgba(g, 0, top.r, top.g, top.b, alpha);
    cairo_pattern_add_color_stop_rgba(g, 1, bottom.r, bottom.g, bottom.b, alpha);
    cairo_set_source(cr, g);
    cairo_fill(cr);
    cairo_pattern_destroy(g);
}

void fill_radial(cairo_t* cr, double x, double y, double r, Rgb in, double a_in, Rgb out,
                 double a_out) {
    // Runs from the in colour at the centre to the out colour at radius r, and holds the out
    // colour beyond r. The current path is filled and consumed.
    cairo_pattern_t* g = cairo_pattern_create_radial(x, y, 0, x, y, r);
    cairo_pattern_add_color_stop_rgba(g, 0, in.r, in.g, in.b, a_in);
    cairo_pattern_add_color_stop_rgba(g, 1, out.r, out.g, out.b, a_out);
    cairo_set_source(cr, g);
    cairo_fill(cr);
    cairo_pattern_destroy(g);
}

void fade_out_below(cairo_t* cr, double y0, double y1) {
    // DEST_OUT erases existing pixels in proportion to the source alpha. Nothing above y0 changes,
    // everything below y1 within the clip is cleared, and the loss grows linearly in between.
    cairo_set_operator(cr, CAIRO_OPERATOR_DEST_OUT);
    cairo_pattern_t* g = cairo_pattern_create_linear(0, y0, 0, y1);
    cairo_pattern_add_color_stop_rgba(g, 0, 0, 0, 0, 0);
    cairo_pattern_add_color_stop_rgba(g, 1, 0, 0, 0, 1);
    cairo_set_source(cr, g);
    cairo_paint(cr);
    cairo_pattern_destroy(g);
    // The operator is set back to OVER afterwards, whatever it was before the call.
    cairo_set_operator(cr, CAIRO_OPERATOR_OVER);
}

// A white ellipse at the given alpha, for highlights. angle is in degrees, as for ellipse().
void shine(cairo_t* cr, double x, double y, double rx, double ry, double alpha, double angle) {
    ellipse(cr, x, y, rx, ry, angle);
    flat(cr, pal::white, alpha);
}

void ground_shadow(cairo_t* cr, double x, double y, double rx, double ry, double alpha) {
    // Scaling a unit circle makes both the shape and its radial gradient elliptical. The
    // save/restore drops that scale again before any later drawing.
    cairo_save(cr);
    cairo_translate(cr, x, y);
    cairo_scale(cr, rx, ry);
    cairo_pattern_t* g = cairo_pattern_create_radial(0, 0, 0, 0, 0, 1);
    Rgb o = pal::outline;
    cairo_pattern_add_color_stop_rgba(g, 0, o.r, o.g, o.b, alpha);
    // Alpha stays near full to 60% of the radius, then fades to zero at the rim, giving a
    // soft-edged contact shadow.
    cairo_pattern_add_color_stop_rgba(g, 0.6, o.r, o.g, o.b, alpha * 0.85);
    cairo_pattern_add_color_stop_rgba(g, 1, o.r, o.g, o.b, 0);
    cairo_set_source(cr, g);
    cairo_arc(cr, 0, 0, 1, 0, 2 * kPi);
    cairo_fill(cr);
    cairo_pattern_destroy(g);
    cairo_restore(cr);
}

// Falls off to 55% of alpha at 0.35 r, 16% at 0.7 r and 0 at r. new_path drops anything the caller
// left pending, so only the disc is filled.
void glow(cairo_t* cr, double x, double y, double r, Rgb c, double alpha) {
    cairo_pattern_t* g = cairo_pattern_create_radial(x, y, 0, x, y, r);
    cairo_pattern_add_color_stop_rgba(g, 0, c.r, c.g, c.b, alpha);
    cairo_pattern_add_color_stop_rgba(g, 0.35, c.r, c.g, c.b, alpha * 0.55);
    cairo_pattern_add_color_stop_rgba(g, 0.7, c.r, c.g, c.b, alpha * 0.16);
    cairo_pattern_add_color_stop_rgba(g, 1, c.r, c.g, c.b, 0);
    cairo_set_source(cr, g);
    cairo_new_path(cr);
    cairo_arc(cr, x, y, r, 0, 2 * kPi);
    cairo_fill(cr);
    cairo_pattern_destroy(g);
}

// The eye white is 0.82 r wide and r tall, and its outline is at least 1 pixel. For r = 10 that is
// a 2.2 outline, a 1.2 band and a 5.5 pupil. dx and dy move the pupil by 0.3 r, and a small white
// highlight sits up-left of the pupil.
void eye(cairo_t* cr, double x, double y, double r, double dx, double dy) {
    ellipse(cr, x, y, r * 0.82, r);
    body_lined(cr, pal::white, pal::outline, std::max(1.0, r * 0.22), r * 0.12);
    circle(cr, x + dx * r * 0.3, y + dy * r * 0.3 + r * 0.1, r * 0.55);
    flat(cr, hex(0x2a1d14));
    circle(cr, x + dx * r * 0.3 - r * 0.18, y + dy * r * 0.3 - r * 0.12, r * 0.2);
    flat(cr, pal::white);
}

// ---- text ---------------------------------------------------------------------

namespace {
// Serialises creation and use of the shared font face across threads.
std::mutex font_mutex;
cairo_font_face_t* font_face = nullptr;

// Callers hold font_mutex.
cairo_font_face_t* comic_face() {
    if (font_face) return font_face;
    // The FreeType library and face are static and stay alive as long as the cairo face built on
    // them.
    static FT_Library lib = nullptr;
    static FT_Face face = nullptr;
    const char* files[] = {"/usr/share/fonts/opentype/comic-neue/ComicNeue-Bold.otf",
                           "/usr/share/fonts/truetype/comic-neue/ComicNeue-Bold.ttf",
                           "/usr/share/fonts/truetype/dejavu/DejaVuSans-Bold.ttf"};
    if (FT_Init_FreeType(&lib) == 0) {
        for (const char* f : files)
            if (FT_New_Face(lib, f, 0, &face) == 0) break;
    }
    if (face)
        font_face = cairo_ft_font_face_create_for_ft_face(face, 0);
    else
        font_face = cairo_toy_font_face_create("sans-serif", CAIRO_FONT_SLANT_NORMAL,
                                               CAIRO_FONT_WEIGHT_BOLD);
    return font_face;
}

// Hinting is switched off so glyph advances scale linearly with size, which keeps the width
// measured by text_width() equal to the drawn width.
void set_font(cairo_t* cr, double size) {
    cairo_set_font_face(cr, comic_face());
    cairo_set_font_size(cr, size);
    cairo_font_options_t* o = cairo_font_options_create();
    cairo_font_options_set_hint_style(o, CAIRO_HINT_STYLE_NONE);
    cairo_font_options_set_hint_metrics(o, CAIRO_HINT_METRICS_OFF);
    cairo_font_options_set_antialias(o, CAIRO_ANTIALIAS_GRAY);
    cairo_set_font_options(cr, o);
    cairo_font_options_destroy(o);
}
}  // namespace

// Returns the advance width, not the ink extent, so spaces count toward it.
double text_width(cairo_t* cr, const std::string& s, double size) {
    std::lock_guard<std::mutex> lock(font_mutex);   // FreeType faces are not thread-safe
    set_font(cr, size);
    cairo_text_extents_t e;
    cairo_text_extents(cr, s.c_str(), &e);
    return e.x_advance;
}

double text(cairo_t* cr, const std::string& s, double cx, double y, double size, Rgb fill,
            Rgb outline, double line_w) {
    // The width is measured before the lock is taken. std::mutex is not recursive, so calling
    // text_width() while holding font_mutex would deadlock.
    double w = text_width(cr, s, size);
    std::lock_guard<std::mutex> lock(font_mutex);
    set_font(cr, size);
    cairo_new_path(cr);
    // cx is the horizontal centre and y the baseline: the text starts half its advance left of cx.
    cairo_move_to(cr, cx - w / 2, y);
    cairo_text_path(cr, s.c_str());
    // Like body_lined(), the outline is stroked at double width and the fill covers its inner
    // half. The width is returned so callers can place text beside it.
    if (line_w > 0) {
        source(cr, outline);
        cairo_set_line_width(cr, line_w * 2);
        cairo_stroke_preserve(cr);
    }
    source(cr, fill);
    cairo_fill(cr);
    return w;
}

// ---- frames -------------------------------------------------------------------

void draw_strip(Canvas& sheet, int cw, int ch, int count, int cols,
                const std::function<void(cairo_t*, int)>& draw) {
    // Cells are laid out row by row: with cols = 4, frame i = 5 goes to column 1, row 1, at (cw,
    // ch). Each draw call gets its origin at the cell's corner, is clipped to the cell, and has
    // its state restored afterwards.
    for (int i = 0; i < count; ++i) {
        cairo_save(sheet.cr);
        cairo_translate(sheet.cr, (i % cols) * cw, (i / cols) * ch);
        cairo_rectangle(sheet.cr, 0, 0, cw, ch);
        cairo_clip(sheet.cr);
        cairo_new_path(sheet.cr);
        draw(sheet.cr, i);
        cairo_restore(sheet.cr);
    }
}

// ---- contact-sheet registry ------------------------------------------------------

namespace {
// One registered image: its name inside its folder, its full size, and a thumbnail surface owned
// by the registry.
struct Thumb {
    std::string name;             // path below the folder, e.g. "bg0/el-1366-1.png"
    int w, h;                     // original size
    cairo_surface_t* small;       // scaled copy for the sheet
};
// Guards sheets. remember() takes it only for the map update, while write_contact_sheets() holds
// it for the whole write.
std::mutex sheet_mutex;
std::map<std::string, std::map<std::string, Thumb>> sheets;   // folder -> name -> thumb

// Keeps what follows the last "/data/" in the path and splits off its first component as the
// folder: ".../data/bg0/el-1366-1.png" becomes folder "bg0", name "el-1366-1.png". A path with no
// slash after that lands in the folder "data".
void remember(const Canvas& c, const std::string& path) {
    std::string p = path;
    std::replace(p.begin(), p.end(), '\\', '/');
    size_t d = p.rfind("/data/");
    std::string rel = d == std::string::npos ? p : p.substr(d + 6);
    size_t slash = rel.find('/');
    std::string folder = slash == std::string::npos ? "data" : rel.substr(0, slash);
    std::string name = slash == std::string::npos ? rel : rel.substr(slash + 1);
    // Fits within 300 by 200 and never enlarges. 1366 by 768 gives k = min(0.2196, 0.2604) =
    // 0.2196, so the thumbnail is 300 by 169.
    double k = std::min(1.0, std::min(300.0 / c.w, 200.0 / c.h));
    int tw = std::max(1, int(c.w * k + 0.5)), th = std::max(1, int(c.h * k + 0.5));
    cairo_surface_t* s = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, tw, th);
    cairo_t* cr = cairo_create(s);
    cairo_scale(cr, double(tw) / c.w, double(th) / c.h);
    cairo_set_source_surface(cr, c.surf, 0, 0);
    cairo_pattern_set_filter(cairo_get_source(cr), CAIRO_FILTER_GOOD);
    cairo_paint(cr);
    cairo_destroy(cr);
    std::lock_guard<std::mutex> lock(sheet_mutex);
    auto& f = sheets[folder];
    auto it = f.find(name);
    // Saving the same name again replaces its entry, freeing the old thumbnail first.
    if (it != f.end()) cairo_surface_destroy(it->second.small);
    f[name] = Thumb{name, c.w, c.h, s};
}

bool write_bytes_png(const std::string& path, const uint8_t* rgba, int w, int h, bool opaque,
                     int level = 6) {
    // Encodes into memory through a write callback, then hands the bytes to write_file() in one
    // go.
    png_structp png = png_create_write_struct(PNG_LIBPNG_VER_STRING, nullptr, nullptr, nullptr);
    if (!png) return false;
    png_infop info = png_create_info_struct(png);
    std::vector<uint8_t> out;
    std::vector<uint8_t> rowbuf;
    // libpng jumps back here on any error after this point, so both failure paths free the structs
    // and return false.
    if (!info || setjmp(png_jmpbuf(png))) {
        png_destroy_write_struct(&png, info ? &info : nullptr);
        return false;
    }
    png_set_write_fn(
        png, &out,
        [](png_structp p, png_bytep data, png_size_t n) {
            auto* v = static_cast<std::vector<uint8_t>*>(png_get_io_ptr(p));
            v->insert(v->end(), data, data + n);
        },
        [](png_structp) {});
    // Opaque images are written as 8-bit RGB, which drops the alpha bytes. Everything else is
    // written as 8-bit RGBA. The compression level defaults to 6, and the sheets use 1.
    png_set_IHDR(png, info, w, h, 8, opaque ? PNG_COLOR_TYPE_RGB : PNG_COLOR_TYPE_RGBA,
                 PNG_INTERLACE_NONE, PNG_COMPRESSION_TYPE_DEFAULT, PNG_FILTER_TYPE_DEFAULT);
    png_set_compression_level(png, level);
    png_write_info(png, info);
    // The buffer only holds packed RGB rows; RGBA rows are written straight from the caller's
    // buffer.
    rowbuf.resize(size_t(w) * 4);
    for (int y = 0; y < h; ++y) {
        const uint8_t* src = rgba + size_t(y) * w * 4;
        if (opaque) {
            for (int x = 0; x < w; ++x) {
                rowbuf[x * 3 + 0] = src[x * 4 + 0];
                rowbuf[x * 3 + 1] = src[x * 4 + 1];
                rowbuf[x * 3 + 2] = src[x * 4 + 2];
            }
            png_write_row(png, rowbuf.data());
        } else {
            png_write_row(png, const_cast<png_bytep>(src));
        }
    }
    png_write_end(png, info);
    png_destroy_write_struct(&png, &info);
    return write_file(path, out.data(), out.size());
}
}  // namespace

// ---- output -------------------------------------------------------------------

bool save_png(const Canvas& c, const std::string& path, bool opaque) {
    // When opaque, alpha is forced to 255 before writing, so the saved colours are the straight,
    // unpremultiplied values.
    std::vector<uint8_t> px = rgba_of(c);
    if (opaque)
        for (size_t i = 3; i < px.size(); i += 4) px[i] = 255;
    bool ok = write_bytes_png(path, px.data(), c.w, c.h, opaque);
    // Only images that were written successfully are registered for the contact sheets.
    if (ok) remember(c, path);
    return ok;
}

bool save_jpeg(const Canvas& c, const std::string& path, int quality) {
    // Transparent pixels come out of rgba_of() with zero colour, so the compositing below gives
    // them exactly the outline brown.
    std::vector<uint8_t> px = rgba_of(c);
    std::vector<uint8_t> rgb(size_t(c.w) * c.h * 3);
    for (size_t i = 0, n = size_t(c.w) * c.h; i < n; ++i) {
        // Composite over the dark outline brown, then keep every channel well
        // away from zero so no decoded pixel can come out pure black.
        double a = px[i * 4 + 3] / 255.0;
        const double under[3] = {pal::outline.r * 255, pal::outline.g * 255, pal::outline.b * 255};
        for (int k = 0; k < 3; ++k) {
            double v = px[i * 4 + k] * a + under[k] * (1 - a);
            // Clamped to 16..255 after rounding. A white pixel at half alpha becomes 255 * 0.5 +
            // 59 * 0.5 = 157 in red.
            rgb[i * 3 + k] = uint8_t(std::max(16.0, std::min(255.0, v + 0.5)));
        }
    }
    jpeg_compress_struct cinfo;
    jpeg_error_mgr jerr;
    cinfo.err = jpeg_std_error(&jerr);
    // The default error_exit ends the process, so this throws instead, and every libjpeg failure
    // inside the try block lands in the catch.
    jerr.error_exit = [](j_common_ptr) { throw 1; };
    // jpeg_mem_dest allocates the output buffer and reports its size. Both exit paths release it
    // with free().
    unsigned char* buf = nullptr;
    unsigned long size = 0;
    try {
        jpeg_create_compress(&cinfo);
        jpeg_mem_dest(&cinfo, &buf, &size);
        cinfo.image_width = c.w;
        cinfo.image_height = c.h;
        cinfo.input_components = 3;
        cinfo.in_color_space = JCS_RGB;
        jpeg_set_defaults(&cinfo);
        jpeg_set_quality(&cinfo, quality, TRUE);
        // All components are sampled 1 by 1, so colour is kept at full resolution with no chroma
        // subsampling.
        for (int i = 0; i < cinfo.num_components; ++i)
            cinfo.comp_info[i].h_samp_factor = cinfo.comp_info[i].v_samp_factor = 1;
        cinfo.dct_method = JDCT_ISLOW;
        jpeg_start_compress(&cinfo, TRUE);
        // Feeds one packed RGB row at a time, using next_scanline as the row index.
        while (cinfo.next_scanline < cinfo.image_height) {
            JSAMPROW row = &rgb[size_t(cinfo.next_scanline) * c.w * 3];
            jpeg_write_scanlines(&cinfo, &row, 1);
        }
        jpeg_finish_compress(&cinfo);
    } catch (...) {
        jpeg_destroy_compress(&cinfo);
        free(buf);
        return false;
    }
    jpeg_destroy_compress(&cinfo);
    bool ok = write_file(path, buf, size);
    free(buf);
    if (ok) remember(c, path);
    return ok;
}

// Call once, after every save. For each folder it flows the thumbnails into rows at most 1600
// pixels wide, draws each over a checkerboard with a label beneath, writes sheet-<folder>.png into
// dir, and then empties the registry. Other threads' saves wait on the lock throughout.
bool write_contact_sheets(const std::string& dir) {
    std::lock_guard<std::mutex> lock(sheet_mutex);
    bool ok = true;
    const int maxw = 1600, pad = 10, label = 16;
    for (auto& [folder, thumbs] : sheets) {
        // Flow the thumbnails into rows.
        struct Place {
            const Thumb* t;
            int x, y, cw;
        };
        std::vector<Place> places;
        int x = pad, y = pad, rowh = 0, sheet_w = 0;
        // A 1 by 1 canvas that exists only to measure label widths.
        Canvas probe(1, 1);
        for (auto& [name, t] : thumbs) {
            int tw = cairo_image_surface_get_width(t.small);
            int th = cairo_image_surface_get_height(t.small);
            int lw = int(text_width(probe.cr, name, 11)) + 4;
            // A cell is as wide as its thumbnail, widened to fit its label, though a label adds
            // width only up to 300.
            int cw = std::max(tw, std::min(lw, 300));
            // Wraps when the cell would pass the right margin, but never for the first cell in a
            // row: at x = 1500 a 300-wide cell needs 1810 > 1600 and moves down.
            if (x + cw + pad > maxw && x > pad) {
                x = pad;
                y += rowh + pad;
                rowh = 0;
            }
            places.push_back({&t, x, y, cw});
            x += cw + pad;
            sheet_w = std::max(sheet_w, x);
            // The row height includes the 16-pixel label strip under the thumbnail.
            rowh = std::max(rowh, th + label);
        }
        int sheet_h = y + rowh + pad;
        // The sheet is at least 200 wide, even for a single small thumbnail.
        Canvas s(std::max(sheet_w, 200), sheet_h);
        cairo_set_source_rgb(s.cr, 0.30, 0.33, 0.38);
        cairo_paint(s.cr);
        // an 8-pixel checker as a repeating pattern
        cairo_surface_t* tile = cairo_image_surface_create(CAIRO_FORMAT_RGB24, 16, 16);
        cairo_t* tc = cairo_create(tile);
        cairo_set_source_rgb(tc, 0.92, 0.92, 0.92);
        cairo_paint(tc);
        cairo_set_source_rgb(tc, 0.78, 0.78, 0.78);
        cairo_rectangle(tc, 8, 0, 8, 8);
        cairo_rectangle(tc, 0, 8, 8, 8);
        cairo_fill(tc);
        cairo_destroy(tc);
        cairo_pattern_t* checker = cairo_pattern_create_for_surface(tile);
        cairo_pattern_set_extend(checker, CAIRO_EXTEND_REPEAT);
        cairo_pattern_set_filter(checker, CAIRO_FILTER_NEAREST);
        // The checker goes under each thumbnail only, so transparent areas show as light grey
        // squares against the slate background.
        for (const Place& p : places) {
            int tw = cairo_image_surface_get_width(p.t->small);
            int th = cairo_image_surface_get_height(p.t->small);
            cairo_save(s.cr);
            cairo_translate(s.cr, p.x, p.y);
            cairo_rectangle(s.cr, 0, 0, tw, th);
            cairo_set_source(s.cr, checker);
            cairo_fill(s.cr);
            cairo_restore(s.cr);
            cairo_set_source_surface(s.cr, p.t->small, p.x, p.y);
            cairo_paint(s.cr);
            std::string lab = p.t->name;
            // When a thumbnail was scaled down, its label gains the original size, e.g.
            // "(1366x768)".
            if (tw < p.t->w) lab += " (" + std::to_string(p.t->w) + "x" + std::to_string(p.t->h) + ")";
            cairo_save(s.cr);
            // The label is clipped to its own cell, so long names cannot spill into the next cell.
            cairo_rectangle(s.cr, p.x, p.y + th, p.cw, label);
            cairo_clip(s.cr);
            // The label baseline sits 12 pixels below the thumbnail, drawn in cream with no
            // outline.
            text(s.cr, lab, p.x + p.cw / 2.0, p.y + th + 12, 11, pal::cream, pal::outline, 0);
            cairo_restore(s.cr);
        }
        cairo_pattern_destroy(checker);
        cairo_surface_destroy(tile);
        std::vector<uint8_t> px = rgba_of(s);
        // Written opaque at compression level 1. The write comes before && ok, so every folder is
        // still attempted after a failure, and ok stays false once any write fails.
        ok = write_bytes_png(dir + "/sheet-" + folder + ".png", px.data(), s.w, s.h, true, 1) && ok;
    }
    // The sheets are written once, at the end of a run: the thumbnails are
    // done with (some 33 MB of them).
    for (auto& [folder, thumbs] : sheets)
        for (auto& [name, t] : thumbs) cairo_surface_destroy(t.small);
    // The map is emptied after the thumbnails are freed, so a later call writes nothing and any
    // later saves start a fresh registry.
    sheets.clear();
    return ok;
}

}  // namespace art
