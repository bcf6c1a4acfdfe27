// The farm animals and the farm's bonus tasks.
#pragma once

// Item kinds an order of each animal kind may want, [kind 1..30][place 1..4];
// 0 for kinds that order nothing.
extern int animalfood[31][11];
extern int molerun;   // 0 while no mole order exists
extern int foxrun;    // frames of the running fox, 0 none
extern int hiverun;   // 0 = the hive starts afresh

void loadanimals();
// Clears every bonus task of the farm (eggs, bees, birds, apples, sky sheep).
void resetbonustasks();
// A new visit of the game screen: the hive starts afresh.
void resetfarm();
// Frees every animal slot; a new fox and mole order may come.
void killanimals();
// Moves and draws the farm animals under the board (for now nothing).
void drawanimals();
