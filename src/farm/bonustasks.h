// The farm's bonus tasks (eggs, the apple tree, birds and the scarecrow, the
// hive and its bees, the sky sheep) as far as the animal frame runs them and
// a new board clears them.
#pragma once

extern int scarecrowani;    // scarecrow picture 1..4
extern int scarecrowfill;   // its charge
extern int scarecrowrun;    // its scare animation, 0 idle
extern int treeactive;      // 1 while the apple tree is in play
extern int skysheeprun;     // the sky sheep's crossing, 0 none
extern int hiverun;         // the hive: 0 = start afresh

// Run from the animal frame on the game screen, under the animals.
void draw_eggs();
void draw_trees_and_apples();
void draw_birds_and_scarecrow();
void draw_hive_and_bees();

void killeggs();
void killbees();
void killbirds();
void killapples();

// Clears every bonus task so that nothing carries from one board into the
// next; the hive keeps its colour.
int resetbonustasks();
// A new visit of the game screen: the hive starts afresh.
void resetfarm();
