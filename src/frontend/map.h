// The adventure map.
#pragma once

extern int force_bg0build_helpopup1;   // 1 asks the map to open the first farm help popup
extern int bg0help2shown;              // 1 once the second farm help popup was shown this run
extern int mapmovedir;                 // the map's view: 0 on entry, 1 the map, 2 the farm (buildings for sale)

int loadmapstuff();
int instadventuremap();
int showadventuremap();
// The current player's stage 1..20.
int whatstage();
