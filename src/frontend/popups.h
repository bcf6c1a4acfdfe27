// The popup manager: the popup state, the popup numbers and opening a popup.
#pragma once

// Popup numbers (values of `ingameshow`).
const int popquit = 99;
const int popoptions = 100;
const int pophelp = 102;
const int popingame = 298;
const int popclipboard = 438;
const int popbg0buy = 441;
const int popbg0help2 = 443;
const int popstage = 551;

extern int ingame;       // popup fade step 0..16; 0 = no popup up
extern int ingameshow;   // number of the open popup, 0 none
extern int ingamedir;    // 1 opening, 2 closing
extern int layer;        // whose buttons react: 1 the screen's, 2 the popup's
extern int pause_;       // -1 running, 1 paused
extern int adventure;    // 1 once the adventure is under way this run: saves then keep the board
extern int helpwanted;   // 1 = the help popup was opened from the in-game menu and may leave its topic

// Opens popup w at once, replacing an open one.
int pop(int w);
// Steps the open popup's fade, darkens the screen and runs its body.
int showingamemenu();
