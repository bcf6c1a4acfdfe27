// Internal to the picture generator: the picture families, each in its own
// file, and the few drawings that more than one family shows (item pictures
// appear on the board, in the counter fields and in the help frame; the
// power-up animals' faces appear on their tokens and as the cat pointer).
#pragma once

#include <string>

#include "artkit.h"

namespace pics {

// Each writes its family's files below out/data and returns false when a
// file could not be written.
bool gen_items(const std::string& out);       // pictures_items.cpp: item-1..16
bool gen_board(const std::string& out);       // pictures_board.cpp: cell, borders, moss, glows, arrows, niner
bool gen_sky(const std::string& out);         // pictures_sky.cpp: day and night sky, sun, clouds, glow
bool gen_stages(const std::string& out);      // pictures_stage.cpp: stage pictures of sets 0..12
bool gen_buildings(const std::string& out);   // pictures_farm.cpp: the sixteen farm buildings
bool gen_characters(const std::string& out);  // pictures_chars.cpp: power-up characters
bool gen_interface(const std::string& out);   // pictures_interface.cpp: pointers, logo, buttons, panels, signs
bool gen_effects(const std::string& out);     // pictures_interface.cpp: rainbows, glows

// Item kind k (1..16) drawn in a 48 x 48 box with its top-left at the
// current origin; scale the context first to draw it at another size.
void draw_item(cairo_t* cr, int kind);

// Faces of the power-up animals, centred at (x, y), about 2r across.
void face_dog(cairo_t* cr, double x, double y, double r);
void face_cat(cairo_t* cr, double x, double y, double r);
void face_cock(cairo_t* cr, double x, double y, double r);
void face_pig(cairo_t* cr, double x, double y, double r);

// A wooden plank area (signs, panels, buttons): rounded rectangle with grain.
void wood_plank(cairo_t* cr, double x, double y, double w, double h, double r, art::Rgb base,
                uint64_t seed);
// A parchment inset (counter fields, popups).
void parchment(cairo_t* cr, double x, double y, double w, double h, double r);

}  // namespace pics
