// The four power-ups.
#pragma once

#include "frame/framestat.h"

extern int purunning;  // 1 while any power-up runs: board input and hints wait
extern int stamping;
// Power-up 1..4 on its bar: screen x, the y of its bar, the x offset of its
// charge icons, and the charges it can hold.
extern int pux[5], puy[5], purankposix[5], pumax[5];   // the pig's stamping, 0 when it does not stamp

// A new visit of the game screen: the pig does not stamp.
void resetpowerups();
// Once a frame of the game screen: the power-up bar with its charges (for
// now nothing).
void drawpu();
