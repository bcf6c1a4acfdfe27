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
