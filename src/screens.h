// The wiring file: the one place that knows every screen, every popup body
// and every module. It fills the screen table and the popup table through
// which the lower layers call up by number, and holds the start-up loading
// that touches every module (loadall and loadgame, declared in
// frame/framestat.h).
#pragma once

#include "frame/framestat.h"

// Every permanent picture, font, text and level statistic, in a fixed order.
void loadmaingraphics();

// Starts level n as the map does (startlevel): takes the player of slot 1
// (making one when the slot is free), opens the road up to n, and starts the
// level, resuming a saved board of level n and dropping any other level in
// progress. For the headless runner, the tools and tests; -1 for a level
// outside 1..120.
int playlevel(int n);
