// Counting the particles of the effect table, which the board, farm, power-up
// and trophy tests all read.
#pragma once

#include "farm/effects.h"

// Particles in the effect table: every one alive, and those of one kind.
inline int liveeffects()
{
    int n = 0;
    for (int i = 1; i <= maxeff; ++i) n += efa[i] != 0;
    return n;
}
inline int effectsof(int kind)
{
    int n = 0;
    for (int i = 1; i <= maxeff; ++i) n += efa[i] == kind;
    return n;
}
