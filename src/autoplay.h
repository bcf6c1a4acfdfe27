// The autoplayer: a stand-in player for tests and for tuning the levels, not
// a part of the game. Before each frame samples its input it looks at the
// game and answers with the inputs a player would make (pointer moves,
// button presses and releases in virtual pixels, keys). It never writes game
// state: whoever calls it delivers the inputs the way scripted input is
// delivered, so the game sees nothing a player could not have done.
#pragma once

#include <vector>

struct PlayerInput {
    enum Kind { move, press, release, keydown, keyup };
    Kind kind;
    int a;   // move: x; press, release: button 1 left, 2 right; keys: key code
    int b;   // move: y
};

// Forgets the plan under way, for a fresh run.
void autoplay_reset();

// The inputs to make in the coming frame, decided from the game as the last
// frame left it. When the board rests and no popup is up it picks a move the
// rules allow: a swap, a group or a bomb, preferring one that removes an item
// an open order wants, then moss, then stones; it clicks a mole that blocks
// an order. A popup, a story and the win sequence are answered as a player
// would: the clipboard's continue, the help's close, Escape on any other
// popup, the story's skip, the win's next-level (or map) button.
std::vector<PlayerInput> autoplay_next();

// Hands one input to the platform's input queue, as the real devices would,
// for programs that run the game frame by frame themselves (the soak, tests).
void autoplay_inject(const PlayerInput& in);

// True when the level being played is won and the win's buttons wait for a
// click: the moment a script that lent the input to the autoplayer takes it
// back (to choose the map rather than the next level, say).
bool autoplay_atwin();

// Moves made since the reset (swaps, groups, bombs and mole clicks).
extern int autoplaymoves;

// The pace of play: frames the board must have rested before each move (a
// person takes a while to find one). 0, the default, moves as soon as the
// board rests. A reset keeps it.
extern int autoplaypace;
