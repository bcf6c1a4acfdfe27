// State of the front end that the board, the game screen and the farm read,
// and the calls they make up into it.
//
// The board and the farm sit below the front end and never include its
// headers. What they read of it is declared here (or, when the frame reads
// it too, in frame/framestat.h) and defined in the front-end file that owns
// it, whose header includes this one. So are the few calls they make up into
// it.
#pragma once

#include "frame/framestat.h"
#include "platform/platform.h"

#include <vector>

// Owned by frontend/intro.cpp.
extern int cheatenabled;       // 1 = developer keys on (F3 held on the intro or loading screen)

// Owned by frontend/uipictures.cpp.
extern TImage ddcoll2;            // second pointer mask (trophy room, farm scene), handle top-left; never drawn
extern TImage ddgras1, ddgras2;   // grass tufts of the menu and the power-up bar

// Owned by frontend/trophyroom.cpp.
extern TImage ddtrophy[21];     // trophies 1..20, handle at the centre (the win sequence draws them too)
extern TImage ddtrophypopup;   // the trophy description frame, also the first level's help panel
// Awards trophy n (1..20) to the current player, or with w = 1 the last of
// the statistics trophies whose condition holds. At most one trophy per
// level: nothing is awarded while trophywin is set.
int trophycheck(int n, int w);
// Calls of trophycheck since the start (the tests and the runner's state
// read them), and the last call's arguments.
extern int trophychecks, trophycheckn, trophycheckw;

// Owned by frontend/playerstuff.cpp: every int of slot i's profile, in the
// order of its file, and the same put back.
std::vector<int> profileints(int i);
void setprofileints(int i, const std::vector<int>& ints);

// Owned by frontend/map.cpp: the player's adventure level counted within the
// stage `stage`.
int whatlevel();

// Owned by frontend/helpdialog.cpp. Opens help topic t at its first
// sub-page; the mode (single topic or browsing) stays as it is: a bonus task
// met for the first time opens its help this way.
int openhelptopic(int t);
// The same in single-topic mode: the level's own help at the start of play.
int openlevelhelp(int t);

// Owned by frontend/popups.cpp: steps the open popup's fade, darkens the
// screen and runs its body. The game screen runs it after its board and
// before its particles.
int showingamemenu();
