// Player slots and their profile files.
#pragma once

extern int aktplayer;   // current player slot 1..15, -1 none (kept in the settings file)
extern int adload[17];  // 1 when the slot has a level in progress to resume

// how = 9999 resets the fifteen slots and writes their files first.
int loadplayers(int how);
int saveplayer(int i);
