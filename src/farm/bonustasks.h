// The farm's bonus tasks: small clickable side games around the board (eggs
// at the hens, the apple tree with its birds and scarecrow, the hive and its
// bees, the sky sheep). This header is what the animal frame and the board
// set-up call; each task's own state is declared in its header.
#pragma once

#include "farm/appletree.h"
#include "farm/eggs.h"
#include "farm/hive.h"
#include "farm/skysheep.h"
#include "platform/platform.h"

// Clears every bonus task so that nothing carries from one board into the
// next: no egg, apple, bird or bee, the scarecrow uncharged, no sky sheep.
// The hive keeps its colour, and the sky sheep's puffs fade out.
int resetbonustasks();

// What the tasks share.
//
// A task's help: on a frame in which the task is met, while `flag` (one of
// the current player's help flags) is 0, no popup is up and the screen has
// run past its first 36 frames, the flag is set and help topic `topic`
// opens. Each help is so shown once per player.
void taskhelp(int* flag, int topic);
// A hovered object is drawn once more over itself, added onto it at alpha
// `a`; then alpha blending is back and the alpha is `after`.
void hoverglow(const TImage& image, float x, float y, float a, float after);
