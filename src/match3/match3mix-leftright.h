// The board: its pictures and the level statistics read from the board files.
#pragma once

#include "platform/platform.h"

extern TImage ddcoin;   // the coin beside rising score numbers, the building bar and the buy popup

// The live board, slots 1..200: moss and stone flag of each cell, position
// and kind of each item (kind 0 = free slot).
extern int cellmoss[201];
extern int cellstone[201];
extern int itemx[201];
extern int itemy[201];
extern int itema[201];

void loadmatch3stuff();
void load_preview_level_data();
