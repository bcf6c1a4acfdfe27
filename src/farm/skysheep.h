// The sky sheep: now and then a sheep-shaped cloud drifts across the sky of
// the game screen, and a click bursts it.
#pragma once

extern int skysheeprun;   // frames since it appeared, 0 = none in the sky
extern int skysheepx;     // its x; it always flies at y 110
extern int skysheepani;   // its picture 1..4

// The sheep and every cloud puff; drawn by the game screen's background
// between the night sky and the sun. Leaves the scale at 1 and the blend
// mode at ALPHABLEND.
void draw_sky_sheep();
