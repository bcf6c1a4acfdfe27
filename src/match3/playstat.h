// State of the front end that the board, the game screen and the farm read,
// and the calls they make up into it.
//
// The board and the farm sit below the front end and never include its
// headers. What they read of it is declared here (or, when the frame reads
// it too, in frame/framestat.h) and defined in the front-end file that owns
// it, whose header includes this one. Upward calls go through the hooks
// below, which the wiring file (src/screens.cpp) sets.
#pragma once

#include "frame/framestat.h"
#include "platform/platform.h"

// Owned by frontend/intro.cpp.
extern int cheatenabled;       // 1 = developer keys on (F3 held on the intro or loading screen)

// Owned by frontend/uipictures.cpp.
extern TImage ddcoll2;            // second pointer mask (trophy room, farm scene), handle top-left; never drawn
extern TImage ddgras1, ddgras2;   // grass tufts of the menu and the power-up bar

// Owned by frontend/trophyroom.cpp.
extern TImage ddtrophy[21];     // trophies 1..20, handle at the centre (the win sequence draws them too)
extern TImage ddtrophypopup;   // the trophy description frame, also the first level's help panel
// Awards trophy n to the current player (trophycheck of the trophy room).
extern int (*trophycheck_hook)(int n, int w);

// The current player's adventure level counted within its stage (whatlevel
// of the adventure map).
extern int (*whatlevel_hook)();

// Opens help topic n as the game offers it (not from the in-game menu):
// the help popup's topic, its first page, and pop(pophelp).
extern int (*openlevelhelp_hook)(int topic);
// Opens help topic n at its first page and leaves the dialog's mode as it
// is: a bonus task met for the first time explains itself this way.
extern int (*openhelptopic_hook)(int topic);

// The popup manager's frame (showingamemenu of frontend/popups.cpp), which
// the game screen runs after its board and before its particles.
extern int (*showingamemenu_hook)();
