// Half-size previews of a level's boards, shown by the stage popup while the
// pointer rests on a level's button.
#pragma once

#include "platform/platform.h"

// The composed static part (tiles and pasted border pieces) of preview board
// 1..3, 480 x 310 with a centre handle; null while the board has no preview.
extern TImage ddmaplevel[5];   // exported for the tests
const int maplevelpicw = 480;
const int maplevelpich = 310;

// 1 when preview board t was built from a readable board file.
extern int map_boardok[5];   // exported for the tests

// Builds the previews of boards 1..leveltaskcount[l] of level l (1..120):
// cells, borders, animals at the order spots, random items of the kinds the
// customers order, tokens and stones. A board whose file is missing or not a
// whole board file is reported and gets no preview; a level outside 1..120
// builds none.
void load_for_map_levelmatch3(int l);
// Composes ddmaplevel[t] from preview board t.
void predrawlevel_map(int t);
// A random item kind allowed by mapfood (the argument is unused).
int mapitemauswahl(int orderitems);
// Draws preview board t (1..3) at its fixed place on the screen with the
// current alpha. Leaves alpha blending, scale 1 and rotation 0.
void draw_map_match3(int t);
// The screen x the previews are anchored at for a width (420, 377 or 249).
int mappreviewx(int w);
const int mappreviewy = 143;
