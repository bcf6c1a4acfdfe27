// The board: the cell and item tables that every board rule works on, the
// item kinds, the board's geometry and permanent pictures, the preview tables
// of the map, and the building of a board from its file (cells, borders,
// floor markers, items, tokens and stones, an opening with no line of three),
// and the board's frame: gravity, the rules in their order, the drawing.
//
// The board is a 20 x 15 grid of 48-pixel cells. Grid place (c, r) lies at
// board x = c * 48 + celloffsetx, y = r * 48 + celloffsety; on screen the
// board is shifted right by m3ox + taskx. Items never move sideways: they
// only fall, and a swap exchanges kinds, not positions. Every table is used
// from slot 1; slot 0 stays empty.
#pragma once

#include "frame/framestat.h"

#include "match3/boardfiles.h"
#include "platform/platform.h"

// ---- geometry ----
const int celloffsetx = 0;
const int celloffsety = -20;
const int cellsize = 48;
extern int m3ox;   // board shift on screen: -16 at width 1024, 112 at 1280, 155 at 1366

// The board's shift for a screen width (the board driver sets m3ox from it every frame).
int m3ox_for_width(int w);

// ---- item kinds ----
const int bug = 6;            // a bug cell's item during construction only
const int stonekind = 7;      // a stone: does not fall, never matched
const int bombkind = 10;      // a bomb
const int tokenkind = 12;     // 12 + power-up number 1..4 is a power-up token
const int floormarker = 999;  // invisible item below the lowest cell of a column segment

// ---- cell table (slots 1..200) ----
const int maxcells = 200;
extern int cella[201];       // 1 in use, 0 free
extern int cellx[201];
extern int celly[201];
extern int cellmoss[201];    // 1 = covered with moss
extern int cellbug[201];     // 1 = its first item becomes a power-up token (exported for the tests)
extern int cellstone[201];   // 1 = its stone is not yet broken
extern int cellbord[201];    // border shape 0..24
extern int cellglow[201];    // glow countdown
extern int cellfumm[201];    // selection highlight 0..5
extern int cellri[201];      // hint arrow 0..4
extern int cellitem[201];    // item slot resting on the cell, 0 none

// ---- item table (slots 1..200; institem hands out 1..150) ----
const int maxitems = 200;
const int institemslots = 150;
extern int maxitem;              // highest slot the item loops visit
// maxitem, never past the end of the item table: the last slot a rule visits.
inline int lastitemslot() { return maxitem < maxitems ? maxitem : maxitems; }
extern int itema[201];           // kind; 0 = free
extern int itemx[201];
extern int itemy[201];
extern int itemf[201];           // 1 = moved this frame
extern int itemfalldynamic[201]; // landing dip: -1 falling, 6 on landing, down to 0
extern int itemrumble[201];      // shake 0..30
extern int itembef[201];         // 1 = part of the selection
extern int itemtipp[201];        // hint wobble 0..71
extern int itemalter[201];       // age 0..20 (fade-in)
extern int itembombspreng[201];  // 1 = this bomb has gone off
extern int itemcell[201];        // cell slot under the item, 0 none
extern int itemnew[201];         // a stone's items to drop in when it breaks

// Item kinds that may be generated on the current board and on the preview being built.
extern int food[31];   // exported for the tests
extern int mapfood[21];

// ---- map-preview cell tables [board 1..3][slot 1..200] ----
extern int map_cellx[5][201];
extern int map_celly[5][201];
extern int map_cella[5][201];     // the cell code itself; 0 = free
extern int map_cellbug[5][201];
extern int map_cellstone[5][201];
extern int map_cellmoss[5][201];
extern int map_cellbord[5][201];
extern int map_itema[5][201];

// ---- permanent pictures ----
extern TImage ddcellborder[31];     // border shapes 1..24, handle top-left
extern TImage ddmapcellborder[31];  // the same for the previews
extern TImage ddcell;
extern TImage ddmapcell;
extern TImage ddmoss;
extern TImage ddmapmoss;
extern TImage ddcellmask;           // hit mask of a cell
extern TImage ddcellmark;
extern TImage ddcellglow;
extern TImage dditem[30];           // item kinds 1..16
extern TImage ddcellarrow[7];       // hint arrows 1..4

// Loads the board's permanent pictures (start-up, once).
void loadmatch3stuff();

// Add a cell, a preview cell of board t, an item to the first free slot.
// Full tables store nothing and return 201 (cells) or 151 (items).
int instcell(int x, int y, int a, int moss, int kaefer, int stone, int door);
int instmapcell(int t, int x, int y, int a, int moss, int kaefer, int stone);
int institem(int x, int y, int a, int fall);

// ---- the board being built ----
extern int order_animaltype[21];   // animal kind of each order spot 1..order_animaltypemax
extern int order_animaltypemax;
extern int omax;                   // orders to serve on this board
extern int maxorderplaces;         // highest order slot in use
extern int mosscount;              // moss cells left
extern int maxmoss;                // moss the board started with
extern int bugcount;               // bug cells (power-up tokens) on the board (exported for the tests)
extern int geholfen;               // 1 once a help bomb was granted on this board
extern int firstlevelhelp;         // 1 = the first-level help panel shows
extern int boardbuilt;             // 1 while a board of this level stands (preparelevelmatch3
                                   //   built it); 0 from the level's start until then, and
                                   //   from a finished board's slide-out until the next

// Builds board playertask of level showlevel from its file, or restores the
// saved board (one play could not have written on this board is refused,
// said, and the board built afresh with orders of its own). Returns 1; 0 when the board file cannot be read or the board
// cannot open without lines of three, in which case nothing is built (the
// board stays empty) and the failure is reported.
int preparelevelmatch3();
// Re-picks item kinds until no item is the middle of three equal ones; false
// when that has not come about within maxno3rounds rounds (a vertical and a
// horizontal pass each).
const int maxno3rounds = 10000;
bool makeno3groups();
// A random item kind allowed on the current board (the argument is unused).
int itemauswahl(int orderitems);
// Border shape 0..24 of a cell from its eight neighbour flags.
int bordershape(int ob, int un, int li, int re, int obli, int obre, int unli, int unre);

// ---- state of the board rules that every new board starts afresh ----
extern int fummcount;   // the group selection
extern int fummpipe[201];
extern int gt3partner1, gt3partner2;                  // the swap under way
extern int gt3swap, gt3swapdir;
extern int gt3partner1fumm, gt3partner2fumm;
extern int swapping;                                  // move state, cleared on entering the game screen;
                                                      // exported for the tests

// Clears the group selection and the swap state (a new board, a new visit).
void resetboardrules();
// A new visit of the game screen shows no board's counters (orders and moss)
// until its first board is built: the last level's would stand over the new
// level's help and clipboard.
void resetboardcounters();

// ---- the board's frame ----
// Places the board for the width, runs gravity and the rules in their fixed
// order and draws orders, cells, items and swap partners. Does nothing while
// no board of the level is under way or the win sequence runs.
int playmatch3();
// Gravity: items fall 12 px a frame (after gamerun 50) until something lies
// within 48 px below them; a token reaching a floor marker is collected;
// resting items are bound to their cells.
int item_slide();

// Items on the board (kinds 1..998; floor markers not counted).
int itemsonboard();
