// The adventure's stage and level tables, and the best-times file.
#pragma once

#include "platform/platform.h"

const int maxlevels = 120;   // levels of the adventure
const int maxlevel = 200;    // size of the per-level tables and records of the best-times file

// Filled once at start-up by instleveltypes and never changed afterwards.
extern int stagecount[101];              // levels per stage
extern int stagefinish[101];             // last level of each stage; [0] = 0
extern int leveltaskcount[maxlevel];     // boards of level 1..120: 3 or 1

// One record per level 1..200; nothing in the game shows or changes them.
extern int besttime[201];                // -1 = none
extern String besttimename[201];         // at most 12 characters, "" = none

void instleveltypes();

// how = 9999 (def) resets the records and writes a fresh file. Any other
// value reads the file; a missing or short one is treated the same way as
// a new one: reset and written.
int loadbesttimes(int how);
// Writes the whole file through a temporary file beside it; false (reported)
// when it could not be written, and the file on disk is then the old one.
bool savebesttimes();
