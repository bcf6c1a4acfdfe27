// Board files and the level statistics taken from them.
//
// A board file is 301 little-endian ints: a background number and a 15 x 20
// grid of cell values, row by row. Three readers share the grid buffer hla:
// the statistics reader (once at start-up) reads the background number and
// then the grid; the board and preview readers take the first 300 ints as the
// grid, so the background number sits in the grid's first place (column 1,
// row 1, never a cell). Stored files rely on that difference, so each reader
// keeps its own view. A reader adds 1 to every value: the result is the cell
// code (0 or below nothing, 1..98 a cell, above 100 an order spot).
//
// A file of at least 301 ints, its first 301 each within
// minboardvalue..maxboardvalue, its grid values all cell codes, at least one
// of them a cell the board reader makes, with at least one order spot and
// every one of them a farm animal that orders something, is read from its
// first 301; a missing or shorter file, or one that fails any of this, is
// reported and leaves hla untouched.
#pragma once

#include "frame/framestat.h"

#include <string>

#include "platform/i_file.h"

const int boardfileints = 301;
const int maxorderspots = 20;
const int maxanimalkind = 30;   // the animal tables hold kinds 1..30
// Every value with a meaning (-1 and below nothing, 0..97 a cell, 100 + kind
// an order spot, a background number) lies far inside this range, and a
// reader may add to a value or take 101 from its code without overflow.
const int minboardvalue = -1000000;
const int maxboardvalue = 1000000;

extern int hla[311];   // grid buffer: hla[n], place n = (r - 1) * 20 + c

// Level statistics, filled once by load_preview_level_data; index 0 stays empty.
extern int levelmossmax[200];                       // [level]: moss over all its board files
extern int levelordermax[200];                      // [level]: 5 * levelmaxorders(level)
extern int preview_order_animaltype[121][6][21];    // [level][board][k]: animal of spot k
extern int preview_order_animaltypemax[121][6];     // [level][board]: order spots (exported for the tests)

// "data\levelz/board-" + level in three digits + "-" + board + ".lvl".
std::string boardfilename(int level, int t);

// Reads a whole board file into F[0..300]; false (reported) when it cannot be
// opened, holds fewer than 301 ints (the rest of a longer file is not read)
// or holds a value out of range.
bool readboardints(const std::string& path, int F[boardfileints]);

// The same from an open stream (a file, or bytes in memory): false with the
// reason, unreported, when it holds fewer than 301 ints, one out of range, or
// fails boardplayable or boardordersready.
bool readboardintsfrom(const TStream& s, int F[boardfileints], std::string& why);
// Whether the readers take these 301 ints, as read from the first 301 of a
// file: each within minboardvalue..maxboardvalue (checked before anything
// is added to them), then boardplayable and boardordersready; false with
// the reason when not. The board check of the data generator asks it too.
bool boardtaken(const int F[boardfileints], std::string& why);

// Whether the grid values F[1..300] are all cell codes the game knows (no
// cell, a cell, nothing, or an order spot of animal kind 0..maxanimalkind)
// and the board reader makes at least one cell of them; false with the
// reason when not. The background number F[0] is not looked at.
bool boardvaluedefined(int v);
bool boardplayable(const int F[boardfileints], std::string& why);
// Whether the board has an order spot and every one of its order spots (the
// first twenty the board reader sees) names a farm animal that orders
// something, so that its orders cannot run out before its quota is served;
// false with the reason when not (no spot, a kind without an order size, the
// mole).
bool boardordersready(const int F[boardfileints], std::string& why);

// The board and preview readers: hla[n] = F[n - 1] + 1 for n = 1..300 of the
// board file of (level, t). False when the file is not readable (hla unchanged).
bool readboardgrid(int level, int t);
bool readboardgridpath(const std::string& path);
void boardgridfrom(const int F[boardfileints]);

// The statistics reader's view of one file: hla[0] = F[0], hla[n] = F[n] + 1.
bool readstatisticsgridpath(const std::string& path);
void statisticsgridfrom(const int F[boardfileints]);
// Takes the statistics of board t of level l from the statistics reader's
// view in hla (background, moss, order spots).
void takeboardstatistics(int l, int t);

// Orders to serve on each board of level l: l + 6, at most 18.
int levelmaxorders(int l);

// Reads the board files of levels 1..120, boards 1..5, into the statistics.
void load_preview_level_data();

// Whether a cell code is an order spot: above 100, of an animal kind
// 0..maxanimalkind (kinds without an order size give empty orders).
bool isspot(int code);
// An order spot's animal kind from a cell code: 0..30, and 0 for a code that
// is no spot.
int spotkind(int code);
