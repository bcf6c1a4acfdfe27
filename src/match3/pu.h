// The four power-ups.
#pragma once

extern int purun[5];   // frames power-up 1..4 has been running, 0 when idle
extern int purunning;  // 1 while any power-up runs: board input and hints wait
extern int stamping;
// Power-up 1..4 on its bar: screen x, the y of its bar, the x offset of its
// charge icons, and the charges it can hold.
extern int pux[5], puy[5], purankposix[5], pumax[5];   // the pig's stamping, 0 when it does not stamp

// Once a frame of the game screen: the power-up bar with its charges (for
// now nothing).
void drawpu();
