// Drawing the board: the static board picture composed once per board (cell
// tiles and most border pieces), and every frame the live border pieces, the
// moss, the glows, the items with their shake, landing dip, hint wobble and
// fade-in, the hint arrows, and the first level's help panel.
#pragma once

#include "platform/platform.h"

extern TImage ddlevel;   // the composed static board, 960 x 620, centre handle (exported for the tests)

// Board x and y to ddlevel pixels.
const int levelpicw = 960;
const int levelpich = 620;
const int levelkx = -56;
const int levelky = -98;

// Composes ddlevel from the current cells and border shapes.
void predrawlevel();
// Live border pieces, ddlevel, moss (recounts mosscount) and cell glows.
void drawcells();
// Items and hint arrows; advances the items' drawing counters. An item still
// coming in above its column's highest cell is cut at that cell's top edge.
void drawitems();
// Centre y of the highest cell in the board column at board x; 0 when the
// column has no cell.
int columntop(int x);
// New items enter above the board and fall in through its top edge, seen
// only inside it: when an item drawn with its centre at board y is still
// above its column's highest cell (centre top), what is drawn next is cut
// at that cell's top edge until uncut(). Returns whether it cut; a column
// without cells (top 0) cuts nothing.
bool cutcomingin(int top, int y);
void uncut();
// The help panel of the first level, fading with the player's points.
void show_game_help_first_level();
// Screen x of ddlevel's centre at a width (taskx not added); 0 when the
// width has no board picture.
int levelpicturex(int w);
// True for the border shapes composed into ddlevel (the others are drawn live).
bool pastedborder(int shape, int& dx, int& dy);
// True for the border shapes drawn live, under the composed picture: they lie
// under the tiles' neighbours. The previews draw the same shapes live.
bool liveborder(int shape);
