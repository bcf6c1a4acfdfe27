// The interface pictures: the permanent pictures that the screens, the
// popups, the image button and the farm scene share.
#pragma once

#include "frame/framestat.h"
#include "match3/playstat.h"
#include "platform/platform.h"

// ddcoll, ddpopupsmall, ddbutt3 and ddblack are declared in frame/framestat.h,
// since the frame draws them, and ddcoll2, ddgras1 and ddgras2 in
// match3/playstat.h; all are defined in uipictures.cpp.

extern TImage ddcoll3;             // pointer mask of the game-type popup
extern TImage ddmenuuidown[3];     // left half of the menu's bottom bar at widths 1366, 1280, 1024 (top-left)
extern TImage ddwelcomesign;       // the menu's welcome sign
extern TImage ddclover;            // clover in the middle of the bottom bar
extern TImage ddfield;             // field of the adventure map's header
extern TImage ddhelpfarmer[4];     // 1: the farmer of the help dialog
extern TImage ddgamemode[3];       // game-type signs: 1 casual, 2 action
extern TImage ddpopupmedium;       // medium popup frame
extern TImage ddpopupbig;          // big popup frame
extern TImage ddoptionstrack;      // slider track of the options popup
extern TImage ddcheckbox;          // checkbox
extern TImage ddhook;              // tick in a ticked checkbox
extern TImage ddhelparrow;         // arrow of the help illustrations
extern TImage ddniner;             // 3 x 3 board of the help illustrations
extern TImage ddhelptileexpl, ddhelpstoneexpl, ddhelpmoleexpl;   // help explanation pictures
extern TImage ddhelpdialog;        // text panel of the help dialog
extern TImage ddmenufarmer, ddmenuchicken, ddmenugrain;   // decor of the bottom bar
extern TImage ddhelptextfield[6];  // speech fields 1..5 of the help dialog

// Loads every interface picture (once, at start-up; nothing frees them).
int loadmenustuff();
