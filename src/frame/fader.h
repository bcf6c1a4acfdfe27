// Screen changes through black: one tint for all drawing, stepped each frame.
#pragma once

// Screen numbers (values of `show`) and fade targets.
const int intro = -2;
const int loadd = -1;
const int menu = 0;
const int game = 12;
const int adventuremap = 13;
const int trophyroom = 16;
const int story = 18;
const int exxx = -999;   // fade target that ends the program
// Declared screens that never become a value of `show`.
const int singlemap = 11;
const int storyintro = 14;
const int storyoutro = 15;
const int pictureroom = 17;
const int extramap = 19;
const int warptonextworld = 20;

// Fade directions and step.
const int in = 1;    // fading in, or idle at full tint
const int out = 2;   // fading out towards a screen change
const int fadestep = 16;

extern int fadecolor;    // screen tint: 0 black .. 256 full; -16 when a fade-out completes
extern int fade;         // `in` or `out`; 0 only before the first fadein
extern int fadeshow;     // target of the last fade-out (kept after the change)
extern int fadeparam1;   // intro page or story number handed to the target's set-up (exported for the tests)

// Asks for a change to screen sh; param1 goes to the target's set-up,
// param2 is not used. Takes the click and forgets held keys.
void fadeout(int sh, int param1, int param2);
// Starts the fade-in from black; the last call of every set-up function.
void fadein();
// One step per frame, before the screen's frame function; may call the
// target's set-up and sets the drawing colour to the tint.
void fading();
