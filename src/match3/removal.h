// Removal of a selection, and what removed items do to the board: stones
// beside them break, moss under them is cleared, bombs among them explode, a
// selection of five or more with kind 4 in its first two places forges a new
// bomb, every removed item is replaced by a new one falling in from above its
// column, and the orders are offered one item of the removed kind.
#pragma once

// Removes the selection when one is ready (abwahl = 1); always ends with
// abwahl = 0.
int remove_items();
// Clears the moss under item i: 3 points.
int mosscheck(int i);
// Clears the moss of cell c: 3 points.
int mosscheckpu2(int c);
// Breaks stone item j when its cell still holds an unbroken stone: its new
// items fall in, 10 points, and the stone leaves the board.
int stonecheck(int j);
// Sets off bomb i (nothing for any other kind): 10 points, every item shakes
// by its distance, items nearer than 110 px are blasted and replaced, and
// each blasted kind is offered to the orders once. ausloeser is unused.
int bombcheck(int i, int ausloeser);
