// The eggs: where the hen food is built, hens waiting at their orders now
// and then lay an egg that rolls a little, ripens over nine seconds of play
// and hatches into a chick unless it is picked up first.
#pragma once

const int maxegg = 40;   // egg slots 1..40

extern int eggrun[maxegg + 1];      // age in frames; 0 = slot free
extern float eggx[maxegg + 1];      // board x: drawn at m3ox + eggx (exported for the tests)
extern float eggy[maxegg + 1];      // screen y (exported for the tests)

// Lays, ages, rolls, draws, collects and hatches the eggs; once a frame of
// the game screen.
int draw_eggs();
int killeggs();
