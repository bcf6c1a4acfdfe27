// Popups that show texts: the credits, the help of the adventure map and of
// the trophy room, and the high-score list.
#pragma once

#include "platform/platform.h"

// The high-score list of the page shown: rows 1..10 (only 1..8 are drawn).
// Exported for the tests; no other file reads it.
extern String champ[17];   // player name
extern int champl[17];     // level reached; -1 an empty row
extern int champp[17];     // points

// Builds the list of `page`: page 1 the action players, page 2 the casual
// ones, furthest in the adventure first, equal progress in slot order.
// Players of every slot one can be made in (1..12) take part; the ten
// furthest fill the rows.
int sortchamps();

// The popup bodies, one frame each.
int credits();
int adventurehelp();
int trophyhelp();
int champions();
