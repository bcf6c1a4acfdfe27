// The adventure map.
#pragma once

extern int force_bg0build_helpopup1;   // 1 asks the map to open the first farm help popup
extern int bg0help2shown;              // 1 once the second farm help popup was shown this run
extern int mapmovedir;                 // the map's view: 0 on entry, 1 the map, 2 the farm (buildings for sale)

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
