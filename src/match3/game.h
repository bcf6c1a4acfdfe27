// The game screen: its set-up, its frame and its frame counters.
#pragma once

#include "platform/platform.h"

extern int gamerun;          // frames since the game screen was entered
extern int winrun;           // frames of the win sequence, 0 while none runs
extern int loserun;          // always 0: a level cannot be lost
extern int taskdir;          // board slide: 0 still, 1 sliding in, 2 sliding out
extern int points;           // points of the running level
extern int showlevel;        // the level being played, set on entry
extern int level;            // the level chosen to play next, set by whoever starts one
extern TImage ddcursorcat;   // the cat power-up's pointer

void instgame();
void showgame();
