// Drawing the board: the static board picture made once per board, and the
// cells and items drawn over it every frame.
#pragma once

#include "platform/platform.h"

extern TImage ddlevel;   // the board's cells and borders, drawn once per board

// Pre-renders the cells and border pieces of the current board into ddlevel.
void predrawlevel();
