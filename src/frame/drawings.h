// Picture loading and the drawing helpers every screen uses, and the
// data-folder path rules.
#pragma once

#include <string>

#include "platform/platform.h"

// Every data file is read from this folder below the working folder. Paths
// are formed as datapath + a path relative to it; "\" and "/" both separate
// and names match in any letter case.
inline const std::string datapath = "data/";

// Loads a PNG or JPEG picture with the default flags (masked, filtered) and the
// current handle default; null when it fails, said in one line by the
// platform's loader ("picture not loaded: PATH: why").
TImage LoadIm(const std::string& ThePath);
// A strip of c frames of w x h pixels, numbered from 0; failures as LoadIm.
TImage LoadAnimIm(const std::string& ThePath, int w, int h, int c);
// True when the file can be opened for reading: the existence test of the
// loaders that try one file and then another.
bool can_open(const std::string& path);
// For pictures that may be PNG or JPEG: `base` + ".png" when it can be opened,
// else `base` + ".jpg" when that can; else null, and nothing is reported.
TImage LoadImPngJpg(const std::string& base);

// Frame 0 of a picture with its handle at virtual (x, y) under the current
// drawing state. A null picture draws nothing (reported).
void sdrawimage(const TImage& image, float x, float y);
// As sdrawimage for a centre-handled picture, but only when its scaled box
// overlaps the screen. A null picture draws nothing and is not reported.
// True when it was drawn (callers may ignore it).
bool sdrawimage_check(const TImage& image, float x, float y);
// Blend mode, alpha, scale and rotation, in that order.
void setdrawingoptions(float rot, float scx, float scy, int blendmode, float alpha);
// Back to the frame defaults: ALPHABLEND, scale 1, alpha 1, the whole screen,
// rotation 0, colour at the screen tint.
void restore_drawingoptions();
