// The sky with its day-night blend, and the background sets behind the
// menu, the map, the loading screen, the story scenes and the game screen.
#pragma once

#include "platform/platform.h"

// Sky pictures, loaded once at start-up.
extern TImage dddaybg[11];    // day layers 1..10: 1 sky, 2 menu layer, 3 sun, 4..6 clouds (exported for the tests)
extern TImage ddnightbg[11];  // 1: the night sky (exported for the tests)
extern TImage ddsunglow;      // the sun's glow; also a glow behind tokens and trophies

// The background set in memory.
extern TImage ddgamebg[11];   // 1: the stage picture of the set (exported for the tests)
extern int parastage;         // set loaded: 0 the farm, 1..12 the stages; -1 none yet

extern float daytime;         // time of day shown: 0 morning, 0.5 noon, 1.0 evening, 1.25 night
extern float daytimesoll;     // time of day the shown one eases toward

// A new visit of the game screen: morning, and no easing under way.
void resetdaytime();

void loaddaybg();
void loadnightbg();
// Makes sure the background set of screen wo (a value of `show`) is loaded;
// reload = 1 loads it again even when it is the set in memory.
void loadgamebg_dynamic(int wo, int reload);
// Lets the stage picture go.
void deletegamebg_dynamic();
// Eases the time of day one frame and draws sky, sun, clouds, the stage
// picture and, on the farm with a player, the farm buildings.
void drawgamebg();
