// Points and floating messages of the game screen. Every award and every loss
// during play goes through incpoints, with the place on screen where it
// happened, and starts a rising score number there. A chain multiplier with a
// 50-frame window belongs to it (no award of the game asks for it, so it stays
// 1). Floating messages are short texts that rise from a point and fade out.
#pragma once

#include "platform/platform.h"

// ---- chain multiplier ----
extern int multiplikator;   // factor of the next chain award; 1 = no chain
extern int bonusrun;        // frames left until the chain ends; 0 = none running (exported for the tests)

// ---- floating messages, slots 1..20 ----
const int maxmeldungen = 20;
// Exported for the tests; no other file reads these.
extern int mex[21];         // x of the message's centre
extern int mey[21];         // y of the text; rises 1 a frame
extern String mes[21];      // the text
extern int mer[21];         // age in frames; 0 = free slot

// Adds p points (negative takes away) to the current player when
// 0 < x < width and 0 < y < height; the total never falls below 0. For a > 0
// a rising number in colour row a (at most 9) shows the amount at (x, y), in
// the big digits from 100. bonus_add = 1 multiplies by the chain multiplier,
// which then rises by one and restarts its 50-frame window.
int incpoints(int p, int x, int y, int a, int bonus_add);
// Ends the chain: multiplier 1, no window running.
void resetmultiplikator();
// Once a frame of the game screen: the chain's window runs out.
void make_points();

// Starts a floating message s centred at (x, y), in the first free slot of
// 1..19, else over slot 20.
void instmeldung(int x, int y, const String& s);
// Once a frame of the game screen: ages, raises, fades and draws the messages.
void showmeldungen();
// Frees every message slot.
void killmeldungen();
