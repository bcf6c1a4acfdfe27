// The end of a level: the medal from the time of day, the win sequence with
// its rainbow, signs and trophy, the two buttons, and the progression they
// advance before the player's profile is saved.
#pragma once

// Medal for a time of day: 3 gold below 0.833, 2 silver up to 1.0, 1 bronze
// above.
int medal_of(float dt);
// Every frame of the game screen: the win sequence while winrun > 0.
int makewin();
// What both win buttons do before the fade: the level is no longer
// resumable, the road advances when the newest level was won, the orders
// and the level's counters are cleared, the points banked, the player saved.
int winreset();
// True on the game screen while the level's last board is done (sliding
// out, under the last clipboard, through the win sequence) and its win has
// not been given yet.
bool winpending();
// A player leaving a level whose last board is done (the quit popup's Quit,
// the in-game menu's ways out) keeps the win as the map button gives it:
// trophy test, medal, progression, profile saved, once. Returns 1 when it
// did so; 0, and nothing done, for a level not finished or already kept.
int keepwonlevel();
// Writes the current player's profile as keepwonlevel would write it, and
// leaves the game as it stands: the save of a player who may stay (the quit
// popup opening, the game losing the focus) while the win is pending. A
// program that ends before the player answers then finds the level won, not
// to be played and paid again; one who stays sees the sequence go on, and
// its buttons give the win once. Returns what saveplayer returns.
int savewonlevel();
// The win sequence's own state of a visit to the game screen.
void resetwin();
