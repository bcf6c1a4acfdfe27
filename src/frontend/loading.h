// The loading screen, the timed title sequence between the intro pages and
// the main menu, and the title logo it animates in.
#pragma once

#include "frontend/intro.h"
#include "platform/platform.h"

const int loadframes = 276;   // frames of the loading screen

extern TImage ddlogoletter[11];    // 1: the title logo (loaded at start-up)
// Exported for the tests; no other file reads these.
extern int loadrun;                // progress 0..200 with four pauses; stays 200 afterwards
extern int loadrunreal;            // frames since the loading screen was entered, 1 in its first

// The logo: scale and y of the logo (entry [1][1]) and of its 19 trail
// copies ([1][2..20]); its phase (1 growing, 2 settling, 3 at rest); its y at
// scale 0 and its drop per unit of scale. Exported for the tests.
extern float loletr[11][21];
extern float lolety[11][21];
extern int loletrdir[11];

int instload();
int showload();
int loadloadstuff_dynamic();
// Lets the two strips go (the menu's set-up calls it).
int deleteloadstuff_dynamic();
// Advances and draws the title logo; every frame of the loading screen and
// of the menu.
int drawlogo();
