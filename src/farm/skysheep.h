// The sky sheep: now and then a sheep-shaped cloud drifts across the sky of
// the game screen, and a click bursts it.
#pragma once

#include "frame/framestat.h"

extern int skysheeprun;   // frames since it appeared, 0 = none in the sky
extern int skysheepx;     // its x; it always flies at y 110 (exported for the tests)

// draw_sky_sheep(), declared in frame/framestat.h, draws the sheep and every
// cloud puff; the game screen's background calls it between the night sky
// and the sun. It leaves the scale at 1 and the blend mode at ALPHABLEND.
