// Trophies: the twenty awards of a player, and the trophy room that shows
// them.
#pragma once

#include "match3/playstat.h"
#include "platform/platform.h"

// ddtrophy (the trophies, which the win sequence draws too) and
// ddtrophypopup (the description frame, also the first level's help panel)
// are declared in match3/playstat.h.
// The room's pictures, loaded on entry and let go when the menu is entered.

// Exported for the tests; no other file reads these.
extern int trophyroomrun;       // frames since the room was entered (1 on its first frame)
extern int trophyfumm;          // frames the pointer has rested on a trophy place
extern float curtain2x;         // x of the left inner curtain
extern float curtain2xsoll;     // where it slides to

// Place of trophy i (1..20) in the room at the current width.
int trophyplacex(int i);
int trophyplacey(int i);

// trophycheck(n, w), which awards a trophy, is declared in match3/playstat.h.

// The trophy pictures and the description frame (start-up, once).
int loadtrophystuff();
int loadtrophystuff_dynamic();
int deletetrophystuff_dynamic();
int insttrophyroom();
int showtrophyroom();
int drawcurtains();
