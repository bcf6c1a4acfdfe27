// The wiring file: the one place that knows every screen, every popup body
// and every module. It fills the screen table and the popup table through
// which the lower layers call up by number, and holds the start-up loading
// that touches every module (loadall and loadgame, declared in
// frame/framestat.h).
#pragma once

#include "frame/framestat.h"

// Every permanent picture, font, text and level statistic, in a fixed order.
void loadmaingraphics();

// Starts level n the way the map will: takes the player of slot 1 (making
// one when the slot is free), sets the level and calls go_to. For the
// headless runner and tests; -1 for a level outside 1..120.
int playlevel(int n);
