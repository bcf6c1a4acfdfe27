// The farm buildings that points buy: their table, their pictures on the
// farm background, the build-in, and the choice of a building to buy on the
// map's farm view.
#pragma once

#include "platform/platform.h"

// Building numbers 1..16; other code names a building only through these.
extern int bg0el_tree4, bg0el_well, bg0el_house, bg0el_henhouse, bg0el_doghouse, bg0el_hive,
    bg0el_tree2, bg0el_henfood, bg0el_scarecrow, bg0el_sheepbarn, bg0el_water, bg0el_tree1,
    bg0el_hay, bg0el_tree3, bg0el_silo, bg0el_fence;

extern int buildpoints[31];       // price in points of building 1..16
// Exported for the tests; no other file reads these.
extern int bg0z[21];              // picture number of building 1..16
extern TImage ddbg0element[21];   // pictures 1..16 for the current width, top-left handles
extern int bg0elzx[21];           // top-left corner of building 1..16 in virtual pixels
extern int bg0elzy[21];

extern int bg0fummel;             // building under the pointer this frame, 0 none (exported for the tests)
extern int bg0fummrun;            // frames it has been hovered without a break (exported for the tests)
extern int bg0buyshow;            // the building the buy popup offers
extern int bg0buyx, bg0buyy;      // the buy popup's centre

// Loads the pictures of the current width, fills the table and lets the
// current player's bought buildings stand complete at once.
void loadbg0stuff();
void deletebg0stuff();
// Draws the buildings back to front and handles hover and the buy click.
void drawbg0elements();
// Draws building i in its state (ghost, build-in, built) and records it as
// hovered when the pointer is on it in the farm view.
void drawbg0element_single(int i);
