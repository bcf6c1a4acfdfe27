// The popup manager and the popup table. The popup numbers and the popup
// state (`ingame`, `ingameshow`, `layer`, `pause_` ...) and `pop` are declared
// in frame/framestat.h, since lower layers read them and open popups.
#pragma once

#include "frame/framestat.h"

// One row of the popup table: popup number, its body (draws the popup for
// one frame and handles its buttons; returns 0), and whether the screen
// behind it is darkened.
struct PopupEntry {
    int number;
    int (*body)();
    bool darkens;
};
// Defined in src/screens.cpp, in the manager's fixed test order.
extern const PopupEntry popuptable[];
extern const int popuptablesize;

extern int seite;   // stage 1..12 the stage popup shows

// State of popup bodies that opening any popup resets.
extern int gatydelay;         // frames before the game-type selectors react
extern int soundbuttonhold;   // 1 while the sound volume knob is dragged
extern int musikbuttonhold;   // 1 while the music volume knob is dragged
extern float fsc[3];          // hover glow 0..0.05 of game-type selector 1 casual, 2 action
extern int helpppage;         // sub-page of the help dialog
extern int helpani;           // the help dialog's animation step
extern int helpanicount;      // ... and its frame counter

// Closes the quit popup the player chose to stay at: the popup it was
// opened over comes back as it was, at the fade it has; with none it fades
// out.
void closequit();

// pop (opens a popup) is declared in frame/framestat.h and showingamemenu
// (the manager's frame) in match3/playstat.h.
