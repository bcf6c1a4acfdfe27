// The adventure's stage and level tables, and the best-times file.
#pragma once

#include "frame/framestat.h"

#include "platform/platform.h"

// Filled once at start-up by instleveltypes and never changed afterwards.
extern int stagecount[101];              // levels per stage (exported for the tests)
extern int stagefinish[101];             // last level of each stage; [0] = 0

// One record per level 1..200; nothing in the game shows or changes them
// (exported for the tests).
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
