// The power-ups. For now a stand-in: none ever runs.
#include "match3/pu.h"

int purun[5];
int purunning = 0;
int stamping = 0;
int pux[5], puy[5], purankposix[5];
int pumax[5] = {0, 1, 1, 1, 1};

void resetpowerups() { stamping = 0; }

void drawpu() {}
