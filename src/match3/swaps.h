// Swaps, lines of three and groups: how the player picks items and what the
// board selects for removal.
//
// Swap mode (left button): the player picks an item, then one of its four
// neighbours by a second press or a drag; the two slide 6 px a frame towards
// each other's place and at 48 px the exchange stands when a line of three or
// more exists anywhere on the board, else they slide back over 8 frames. The
// line search runs on every frame of play, so lines that form after items
// fall are found the same way; an item in free fall is never part of one.
// Under a popup the removal waits, and so do the search and an exchange at
// its 48 px turn: the first frame of play decides what stands then.
// Group mode (right button held): a press selects the whole group of equal
// items connected through their four neighbours; three or more are removed,
// fewer are dropped. A press on a bomb, in either mode, selects it alone.
//
// The swap state (gt3partner1 ...) and the selection (fummpipe, fummcount)
// are board state declared with the board; itembef and cellfumm belong to
// the item and cell tables.
#pragma once

extern int abwahl;   // 1 = a selection is ready for removal in this frame
// Drawing offsets of the two partners from their own places during an
// exchange (px); the items themselves do not move.
extern int gt3swaplx1, gt3swaply1, gt3swaplx2, gt3swaply2;   // exported for the tests

// Item kinds a press may pick (1..5, 8, 9, 10, 11, 12).
bool pickablekind(int k);
// Item kinds that make lines: 0 < k < 999 other than 6, 7 and 18.
bool matchkind(int k);
// True when items a and b stand side by side or one above the other.
bool fourneighbours(int a, int b);
// 1 when the pointer's mask touches the cell mask of item i's place.
int pointeroveritem(int i);

// Swap mode: hover glow, picking, starting an exchange, a press on a bomb.
int make_swaps();
// Advances a running exchange by 6 px, never past the turn at 48 before the
// search has decided it; ends the slide back at 96.
int gt3swappen();
// Marks every line of three or more among items not in free fall and makes
// it the selection; at 48 decides the exchange. -1 when a line was found.
int gt3checkmove(int how);
// Draws the picked items on top of the others, zoomed and glowing.
int drawgt3partner();
// Group mode: hover glow, and on the press the group under the pointer.
int make_groups();
