// The adventure map.
#pragma once

#include "match3/playstat.h"
#include "platform/platform.h"

// Pictures loaded once at start-up (the help dialog draws them too).
extern TImage ddstagemap;      // the stage popup's level holder
extern TImage ddlevels[5];     // level buttons by medal + 1: 1 wood, 2 bronze, 3 silver, 4 gold

int loadmapstuff();
// Lets the map's per-visit pictures go; harmless when none are loaded.
int deletemapstuff_dynamic();
int instadventuremap();
int showadventuremap();
// The current player's stage 1..20: the stage after the last one whose
// final level lies below the player's adventure level.
int whatstage();
// The player's adventure level counted within the stage `stage`.
int whatlevel();
