// Hints and the help bomb. Every 150 frames the board is searched for a swap
// of two neighbours that would make a line of three. When one exists and the
// player has been idle for more than 400 frames, both items wobble, an arrow
// on one points at the other and the hint sound plays. When none exists and
// the player has been idle for more than 100 frames, a random ordinary item
// becomes a bomb, at most once until a bomb explodes or a new board starts.
#pragma once

extern int nixdo;        // idle frames: +1 a call; 0 on a press on an item, a shown hint, entering the game
// Exported for the tests; no other file reads these.
extern int zugpointer;   // the hint's partner item, 0 = no move found (meaningful only in a search frame)
extern int zugpointer2;  // the hint's other item

// A new visit of the game screen: no hint found, no idle frames.
void resethints();
// Kinds that may be one of the two items of a hinted swap.
bool hintkind(int k);
// Searches (on frames with gamerun mod 150 = 1, when nothing else holds the
// board), counts the idle frame, shows the hint or grants the help bomb.
void gt3_tipp();
