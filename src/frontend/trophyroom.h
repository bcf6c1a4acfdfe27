// Trophies and the trophy room.
#pragma once

#include "match3/playstat.h"
#include "platform/platform.h"


int loadtrophystuff();
int insttrophyroom();
int showtrophyroom();

// Awards trophy n to the current player. For now it only records its calls:
// their count and the last arguments.
int trophycheck(int n, int w);
extern int trophychecks;                 // calls so far
extern int trophycheckn, trophycheckw;   // the last call's arguments
