// The popups that lead between the main menu, the adventure map and the
// levels: resume or start anew, the game type of a new adventure, the quit
// question and the game screen's own menu.
#pragma once

// Opening any popup resets the game-type popup's delay and glow (gatydelay,
// fsc: frontend/popups.h).

// The help topic the in-game menu opens for level lev.
int ingamehelptopic(int lev);

// The popup bodies, one frame each.
int resumegame();
int newgame();
int showgametype();
int showquit();
int showingamem();
