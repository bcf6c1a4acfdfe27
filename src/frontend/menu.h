// The main menu and the interface pictures every screen and popup shares.
#pragma once

#include "frame/framestat.h"
#include "match3/playstat.h"

#include "platform/platform.h"

extern TImage ddniner;       // 3 x 3 frame of the help illustrations
extern TImage ddhelptileexpl;   // help explanation picture

// Loads the interface pictures (start-up, once).
int loadmenustuff();
// Lets the menu's per-visit pictures go; harmless when none are loaded.
int deletemenustuff_dynamic();
int instmenu();
int showmenu();
