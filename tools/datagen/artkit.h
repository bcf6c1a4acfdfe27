// The drawing kit every generated picture is made with: one look for the
// whole game, so pictures drawn by different parts of the generator still
// belong together.
//
// The look (see the palette below): friendly flat cartoon, rounded shapes, a
// soft dark-brown outline (never pure black), two-tone shading lit from the
// top left, a small white shine on round shiny things, soft ground shadows.
//
// How a picture is drawn:
//   Canvas c(48, 48);                       // transparent ARGB surface
//   art::circle(c.cr, 24, 26, 17);          // build a path ...
//   art::body(c.cr, art::hex(0xe0302a), 2); // ... and paint it as a shaded body
//   art::shine(c.cr, 18, 19, 5, 3);         // white highlight
//   art::save_png(c, out + "/data/match3/item-11.png");
//
// Path builders (circle, ellipse, round_rect, star, smooth_closed, heart,
// leaf, teardrop, blob) only add to cairo's current path. Painters (body,
// flat, line, fill_vgrad ...) consume the current path. Everything is plain
// cairo underneath, so raw cairo calls mix freely with the kit.
//
// Determinism: nothing here reads a clock or a global random source. Rng is a
// small seeded generator; the same seed gives the same picture. PNG and JPEG
// files are written with fixed settings, so the same pixels give the same bytes.
//
// Contact sheets: every save_png/save_jpeg also keeps a thumbnail; calling
// write_contact_sheets(dir) at the end writes one sheet per data folder
// (data/ui, data/match3 ...) with each picture on a checker background and its
// file name under it, for looking the whole set over in minutes.
#pragma once

#include <cairo.h>

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "rng.h"

namespace art {

constexpr double kPi = 3.14159265358979323846;

// ---- colours ------------------------------------------------------------------

struct Rgb {
    double r, g, b;
};

Rgb hex(uint32_t rgb);                 // 0xRRGGBB
Rgb mix(Rgb a, Rgb b, double t);       // t = 0 gives a, 1 gives b
Rgb lighten(Rgb c, double t);          // toward white
Rgb darken(Rgb c, double t);           // toward the outline brown
Rgb line_of(Rgb fill);                 // the outline colour that goes with a fill
void source(cairo_t* cr, Rgb c, double alpha = 1.0);

// The common palette. Every picture takes its colours from here (or a
// lighten/darken of these) so the game reads as one set.
namespace pal {
extern const Rgb outline;                                  // dark brown, never black
extern const Rgb grass, grass_light, grass_dark;
extern const Rgb sky_day_top, sky_day_bottom, sky_night_top, sky_night_bottom;
extern const Rgb wood, wood_dark, wood_deep;
extern const Rgb parchment, parchment_dark;
extern const Rgb soil, soil_dark;
extern const Rgb moss, moss_light;
extern const Rgb stone, stone_dark, stone_crack;
extern const Rgb gold, silver, bronze;
extern const Rgb cream;                                    // captions on wood
extern const Rgb white, red, orange, yellow, blue, violet, pink, leaf;
}  // namespace pal

// Colour n = 1..9 of the glow pictures, matching the rows of the coloured
// score digits they sit behind (1 orange-red, 2 green, 3 pink, 4 gold,
// 5 sky blue, 6 bronze, 7 silver, 8 red, 9 violet). Anything else gives 1.
Rgb glow_colour(int n);

// ---- seeded random ------------------------------------------------------------

struct Rng : XorShiftRng {
    explicit Rng(uint64_t seed);
    int irange(int a, int b);              // a..b inclusive
};

// ---- canvas -------------------------------------------------------------------

// A transparent w x h picture with its cairo context (antialiased, round
// joins and caps). Not copyable; freed with the object.
struct Canvas {
    Canvas(int w, int h);
    ~Canvas();
    Canvas(const Canvas&) = delete;
    Canvas& operator=(const Canvas&) = delete;
    int w, h;
    cairo_surface_t* surf;
    cairo_t* cr;
};

// Straight (not premultiplied) RGBA of a canvas, 4 bytes a pixel, row by row.
std::vector<uint8_t> rgba_of(const Canvas& c);

// ---- path builders (add to the current path) ------------------------------------

struct Pt {
    double x, y;
};

void circle(cairo_t* cr, double x, double y, double r);
void ellipse(cairo_t* cr, double x, double y, double rx, double ry, double angle_deg = 0);
void round_rect(cairo_t* cr, double x, double y, double w, double h, double r);
// A star of `points` tips; rot_deg turns it (-90 puts a tip straight up);
// `round` (0..1) softens tips and notches.
void star(cairo_t* cr, double x, double y, double r_out, double r_in, int points,
          double rot_deg = -90, double round = 0);
// A smooth closed curve through the points (Catmull-Rom).
void smooth_closed(cairo_t* cr, const std::vector<Pt>& pts, double tension = 1.0);
// A polygon whose corners are rounded with radius r.
void round_poly(cairo_t* cr, const std::vector<Pt>& pts, double r);
void heart(cairo_t* cr, double x, double y, double w, double h);   // centred at (x, y)
// A pointed leaf from base (x0, y0) to tip (x1, y1), `width` at its widest.
void leaf(cairo_t* cr, double x0, double y0, double x1, double y1, double width);
// A drop with its round part centred at (x, y), radius r, tip `tip` above the centre.
void teardrop(cairo_t* cr, double x, double y, double r, double tip);
// A lumpy round shape (stones, bushes, clods): n lumps, wobble 0..1 of r.
void blob(cairo_t* cr, double x, double y, double rx, double ry, double wobble, Rng& rng,
          int n = 9);
// A cloud: a flat-ish bottom and round puffs on top, inside w x h at (x, y).
void cloud(cairo_t* cr, double x, double y, double w, double h, Rng& rng, int puffs = 5);

// ---- painters (consume the current path) ----------------------------------------

// The standard look: outline of width `line_w` outside the shape (in the
// fill's own outline colour), base colour, a lighter band along the top-left
// edge and a darker band along the bottom-right. `band` is the band width in
// pixels; 0 picks one from the shape's size.
void body(cairo_t* cr, Rgb base, double line_w, double band = 0);
// As body, but with an explicit outline colour.
void body_lined(cairo_t* cr, Rgb base, Rgb line, double line_w, double band = 0);
// Shading only (no outline), e.g. for parts that sit inside an outlined shape.
void shaded(cairo_t* cr, Rgb base, double band = 0);
void flat(cairo_t* cr, Rgb c, double alpha = 1.0);
void line(cairo_t* cr, Rgb c, double width, double alpha = 1.0);   // round caps
// A stroke with its own outline (stalks, fuses, whiskers): width w, outline line_w.
void stroke_lined(cairo_t* cr, Rgb c, double w, double line_w);
void fill_vgrad(cairo_t* cr, double y0, double y1, Rgb top, Rgb bottom, double alpha = 1.0);
void fill_radial(cairo_t* cr, double x, double y, double r, Rgb inner, double a_inner,
                 Rgb outer, double a_outer);
// Fades what is drawn out downwards: kept whole above y0, gone below y1.
void fade_out_below(cairo_t* cr, double y0, double y1);

// Ready-made touches.
void shine(cairo_t* cr, double x, double y, double rx, double ry, double alpha = 0.85,
           double angle_deg = -35);
void ground_shadow(cairo_t* cr, double x, double y, double rx, double ry, double alpha = 0.3);
// A soft round glow: colour at the centre fading to nothing at radius r.
void glow(cairo_t* cr, double x, double y, double r, Rgb c, double alpha = 1.0);
// Simple cartoon eye: white, dark pupil looking (dx, dy), a catch light.
void eye(cairo_t* cr, double x, double y, double r, double dx = 0, double dy = 0);

// ---- text ---------------------------------------------------------------------

// Centred text in the game's rounded comic face, outlined (line_w 0: none).
// y is the baseline. Returns the text's width.
double text(cairo_t* cr, const std::string& s, double cx, double y, double size, Rgb fill,
            Rgb outline, double line_w);
double text_width(cairo_t* cr, const std::string& s, double size);

// ---- frames -------------------------------------------------------------------

// Draws `count` frames of cw x ch into a sheet `cols` frames wide (left to
// right, top to bottom, as LoadAnimImage reads them). draw(cr, i) draws frame
// i with (0, 0) at the cell's top-left, clipped to the cell.
void draw_strip(Canvas& sheet, int cw, int ch, int count, int cols,
                const std::function<void(cairo_t*, int)>& draw);

// ---- output -------------------------------------------------------------------

// 8-bit RGBA PNG (RGB when `opaque`), creating folders. Same pixels, same bytes.
bool save_png(const Canvas& c, const std::string& path, bool opaque = false);
// Baseline JPEG (4:4:4). Pure black would be keyed out by the game's masked
// loads, so every pixel is lifted to at least a dark brown-grey before encoding.
bool save_jpeg(const Canvas& c, const std::string& path, int quality = 92);

// Writes one contact sheet per data folder into `dir` (sheet-<folder>.png)
// from every picture saved so far in this run; false when a sheet could not
// be written. Pictures are listed by path, so the sheets are deterministic.
bool write_contact_sheets(const std::string& dir);

}  // namespace art
