// The four power-ups.
#pragma once

extern int purun[5];   // frames power-up 1..4 has been running, 0 when idle
extern int purunning;  // 1 while any power-up runs: board input and hints wait
