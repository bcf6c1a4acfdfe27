// Recorders of the calls the board makes up into the front end: the test
// binary puts its own function in the hook (before any test runs), counts the
// call and its arguments, and hands the call on to the game's own.
#pragma once

#include "match3/playstat.h"

inline int trophychecks = 0;                   // trophy awards asked for
inline int trophycheckn = 0, trophycheckw = 0; // the last call's arguments

inline int (*const game_trophycheck)(int, int) = trophycheck_hook;

inline int record_trophycheck(int n, int w)
{
    trophychecks += 1;
    trophycheckn = n;
    trophycheckw = w;
    return game_trophycheck(n, w);
}

inline const bool trophyrecorder_installed = (trophycheck_hook = record_trophycheck, true);
