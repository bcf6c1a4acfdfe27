// The main menu: the hub of the game, with its bottom bar, decor and grass
// (which the loading screen draws too), and the screen state every screen
// shares.
#pragma once

#include "frame/framestat.h"
#include "frontend/uipictures.h"
#include "platform/platform.h"

// showalt, menurun, uiy and uisy are declared in frame/framestat.h, since
// the frame reads them; they are defined in menu.cpp.
extern int page;             // page shared by popups: the help topic, the high-score page
// Exported for the tests; no other file reads these.
extern float welcomey;       // y of the welcome sign
extern float menubutty[11];      // y of the main buttons: 6 play, 7 trophy room, 8 high scores
extern float menubuttyreal[11];  // the y each is drawn at

// The menu's per-visit pictures (popups opened from the menu draw them).
extern TImage ddscores;              // panel of the high-score popup
extern TImage ddbar;                 // marker of the current player's row in the player manager
extern TImage ddcreateplayer;        // panel of the new-player popup
extern TImage ddplayermenu;          // panel of the player manager
extern TImage ddgametypeselector[3]; // selectors of the game-type popup: 1 casual, 2 action

int loadmenustuff_dynamic();
// Lets the menu's per-visit pictures go.
int deletemenustuff_dynamic();
int instmenu();
int showmenu();
// The welcome sign centred at (x, y) with its greeting.
int drawelcome(int x, int y);
// The players button: the player manager, or a new player when there is none.
int openmanager();
// The first free slot becomes the current player with no name yet, and the
// new-player popup opens (the manager when all twelve slots are taken).
int menu_newplayer();
// Eases the bottom bar toward its place and draws it with its decor.
int draw_menu_ui_and_decor();
// The foreground grass.
int draw_gras();
