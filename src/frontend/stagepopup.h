// The stage popup: the ten levels of a stage, their medals, a moving preview
// of a level's boards under the pointer, the stage's medal statistics, and
// the click that starts a level.
#pragma once

#include "platform/platform.h"

// The body of popup popstage, for the stage `seite`.
int showmapstage();
// Whether level l (1..10) of stage st (1..12) may be played: levels 1..7 as
// the player gets there, the bonus levels 8, 9 and 10 by the stage's medal
// sum (7, 14 and 21). Reads the medal sums the map counted this frame.
bool stagelevelopen(int st, int l);
// The panel's line for a bonus level that opens at medal sum t, with the
// stage's sum at `have`: what it still needs, or that it is open.
String stageunlocktext(int have, int t);
