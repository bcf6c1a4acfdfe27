// The power-ups. For now a stand-in: none ever runs.
#include "match3/pu.h"

int purun[5];
int purunning = 0;
int stamping = 0;

void drawpu() {}
