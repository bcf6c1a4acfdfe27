// The bee hive of the seventh stage's farm and its bees.
#pragma once

const int maxbee = 40;   // bee slots 1..40 (40 is never handed out)

// Exported for the tests; no other file reads these.
extern int hiveactive;   // 1 while the hive is in play this frame
extern int hiverun;      // frames the hive has been in play this visit; 0 = start afresh
extern int hivecolor;    // the hive's colour 1..3

extern int beephase[maxbee + 1];   // 0 free, 1 to above the hive, 2 hovering, 3 into the hive, 4 leaving

int draw_hive_and_bees();
// A bee of colour c at (x, y) in the lowest free slot among 1..39; none when
// they are all taken.
int instbee(int x, int y, int c);
int killbees();
// A new visit of the game screen: the hive starts afresh (colour 1, no bees)
// on its next frame in play.
void resethive();
