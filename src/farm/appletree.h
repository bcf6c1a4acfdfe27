// The apple tree of the first stage's farm, the birds that come to steal its
// apples and the scarecrow that chases them off.
#pragma once

const int maxapple = 40;   // apple slots (the tree's seven spots use 1..7)
const int maxbird = 40;    // bird slots 1..40 (40 is never handed out)

extern int treeactive;           // 1 while the apple tree is in play this frame

extern int apprun[maxapple + 1];       // age in frames, 0 = no apple; from 300 it falls and lies
extern float applex[maxapple + 1];     // centre on screen (exported for the tests)
extern float appley[maxapple + 1];     // exported for the tests

extern int birdphase[maxbird + 1];     // 0 free, 1 to the tree, 2 to its apple, 3 leaving
extern int birdtarget[maxbird + 1];    // apple slot 1..7 it is after, 0 none (exported for the tests)
extern int birdx[maxbird + 1];         // exported for the tests

extern int scarecrowfill;   // its charge: 146 charged, -500 right after a scare
extern int scarecrowrun;    // frames of the scare, 0 idle
extern int scarecrowani;    // picture 1..4

int draw_trees_and_apples();
// Runs after draw_trees_and_apples in the same frame.
int draw_birds_and_scarecrow();
int killapples();
int killbirds();
// A bird at (x, y) after the apple of slot `target`, in the lowest free slot
// among 1..39; none when they are all taken.
int instbird(int x, int y, int target);
