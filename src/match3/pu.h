// The power-up bar and the four power-ups: the dog (1), the cat (2), the
// cock (3) and the pig (4) stand along the bottom of the game screen, each
// with its stack of charges. Arrays are indexed by the power-up number 1..4.
#pragma once

#include "frame/framestat.h"

extern int pux[5];           // screen x of the character (its handle is at the bottom centre)
extern int puy[5];           // screen y of its feet: slides from height + 200 to height
// purun[n] (frames power-up n has been running, 1 on the click frame, 0
// when idle) is declared in frame/framestat.h: the frame draws the cat's
// pointer while the cat runs.
extern int puani[5];         // picture frame of the character (exported for the tests)
extern int putouch[5];       // frames the pointer has rested on it, 0 not hovered (exported for the tests)
extern int purankposix[5];   // x offset of the charge icons from pux
extern int pumax[5];         // charge limit: 1, or 3 when the matching farm building stands
extern int purunning;        // 1 while any power-up runs: board input and hints wait
extern int stamping;         // the pig's stamping, 0 when it does not stamp (exported for the tests)

// A new visit of the game screen: the pig does not stamp.
void resetpowerups();
// Once a frame of the game screen, paused or not: slides the characters in,
// draws their charges, idles and highlights them, starts a charged power-up
// on a click, runs the ones that run, and asks for the trophy of four
// charged power-ups.
int drawpu();
// Grass tufts at the characters' feet.
int draw_pugras();

// One frame of a running power-up; each advances its purun and sets it back
// to 0 when done. The dog serves the visible orders, the cat removes the
// item the player clicks next, the cock clears moss, the pig stamps so that
// items shake and some change kind.
int pu1();
int pu2();
int pu3();
int pu4();
