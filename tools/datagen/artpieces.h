// More drawing kit for the farm scene, the front end and the trophies: the
// wooden and parchment panels every dialog is built from, medal discs, a
// small farmer figure, and the save helper that counts what a family wrote.
// It sits on top of artkit (the shared palette, outlines and shading) and
// adds nothing that changes how artkit's own pictures look.
#pragma once

#include <string>

#include "artkit.h"

namespace artpieces {

using art::Rgb;

// Saves a picture under out/<rel>; counts failures in `fails`.
void save(const art::Canvas& c, const std::string& out, const std::string& rel, int& fails,
          bool opaque = false);

// A wooden board with grain lines and a soft outline, in the shape of a
// rounded rectangle (x, y, w, h, corner r). `seed` varies the grain. `band`
// is the width of its lit and shaded rims (0: in proportion to its size); a
// board that shows only as a frame round something takes the frame's width,
// so that the rims meet at the corners instead of stopping short of them.
void plank(cairo_t* cr, double x, double y, double w, double h, double r, Rgb base,
           uint64_t seed, double band = 0);
// A parchment sheet with a slightly darker rim.
void sheet(cairo_t* cr, double x, double y, double w, double h, double r);
// A dialog frame: a wooden border of width `border` (grain along each rail,
// mitred corners, a nail in each) around a cream panel, even on all four
// sides inside a 4 px shadow ring, so the panel is centred in the picture.
void dialog(cairo_t* cr, double x, double y, double w, double h, double border, uint64_t seed);
// A round medal disc of colour c with a ribbon-free rim and shine.
void medal(cairo_t* cr, double x, double y, double r, Rgb c);
// The farmer (straw hat, red checked shirt, blue dungarees), drawn with the
// soles at (x, y) and `h` pixels tall. mood: 1 normal, 2 laughing, 3 angry,
// 4 waving (one arm raised to the upper left).
void farmer(cairo_t* cr, double x, double y, double h, int mood);
// A green grass tuft standing on (x, y), about w wide and h tall.
void tuft(cairo_t* cr, double x, double y, double w, double h, uint64_t seed);

}  // namespace artpieces
