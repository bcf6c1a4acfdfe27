// The main menu and the interface pictures every screen and popup shares.
#pragma once

#include "platform/platform.h"

extern TImage ddblack;       // black tile of the darkening grid
extern TImage ddpopupsmall;  // small popup frame
extern TImage ddbutt3[21];   // image-button pictures 1..6
extern TImage ddniner;       // 3 x 3 frame of the help illustrations
extern TImage ddhelptileexpl;   // help explanation picture
extern TImage ddcoll;        // pointer mask for pixel-exact hit tests at (mx, my), handle top-left; never drawn
extern int showalt;          // the screen shown before the current one
extern int menurun;          // frames since the menu (map, trophy room) was entered
extern int uiy;              // slide value of the current screen's interface bar
extern int uisy;             // the value the bar slides toward

// Loads the interface pictures (start-up, once).
int loadmenustuff();
// Lets the menu's per-visit pictures go; harmless when none are loaded.
int deletemenustuff_dynamic();
int instmenu();
int showmenu();
