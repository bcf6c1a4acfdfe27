// The game screen: its set-up, its frame and its frame counters.
#pragma once

#include "platform/platform.h"

extern int gamerun;          // frames since the game screen was entered
extern int winrun;           // frames of the win sequence, 0 while none runs
extern TImage ddcursorcat;   // the cat power-up's pointer

void instgame();
void showgame();
