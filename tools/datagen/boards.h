// Board files of the 120 levels: the generator that designs them and the
// validator that every board must pass before it is written. A board file is
// 301 ints: F[0] is the background set and, at the same time, the grid's first
// place (column 1, row 1, which never holds a cell); F[(r-1)*20 + (c-1)] is the
// value of column c, row r; F[300] is always -1.
#pragma once

#include <string>

// File values the generator writes.
const int BOARD_EMPTY = -1;
const int BOARD_PLAIN = 0;
const int BOARD_BUG = 2;     // its first item becomes a power-up token
const int BOARD_MOSS = 3;
const int BOARD_STONE = 4;
const int BOARD_SPOT = 100;  // 100 + animal kind: an order spot

// Boards of a level: 3 for levels ending in 1..6, 1 for the others.
int board_count(int level);

// board_tuning[level] = {level, moss cells on each board, stones on each
// board, order spots on each board, rows of each board}; -1 keeps what the
// level's difficulty draws. A board given its rows is also drawn thirteen
// columns wide (as wide as its place allows). Owned by boardtuning.cpp.
extern const int board_tuning[121][5];

// The rules every board must keep to load, finish and play fairly: value
// ranges, 1..20 order spots of animals that order, one run of cells per
// column, the item and cell limits, every cell in a line of three, stones that
// can be broken, a frame on every side of a cell that faces out. False with
// the first broken rule in `why`.
bool validate_board(const int F[301], std::string& why);

// validate_board plus what this game asks of the boards of one level: where
// cells and animals may stand on screen, the features its help topic teaches,
// the fox's prey, room for the mole, backgrounds with their bonus objects.
bool validate_board_for_level(int level, int board, const int F[301], std::string& why);

// Designs board `board` of `level` into F, the same every time. False (with
// the reason) when no valid design was found.
bool make_board(int level, int board, int F[301], std::string& why);

// A readable picture of a board for review, one text line per row.
std::string board_text(const int F[301]);
