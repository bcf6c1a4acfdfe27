// The farm-building popups: the first-building hint the map shows after a
// won level, the farm view's help and the buy popup.
#pragma once

// The popup bodies, one frame each.
int showbg0help1();
int showbg0help2();
int showbg0buy();

// The text block (1..13) that describes building i, 0 for no building.
int bg0textblock(int i);
// Buys building i for the current player: the building and the rest of its
// group for the price of i, saved at once. When the profile cannot be saved
// nothing is bought, the points stay and the failure is reported; the
// result is then false.
bool buybg0element(int i);
