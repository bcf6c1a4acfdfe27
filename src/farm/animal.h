// The farm animals: the kinds with what each orders and says, the 60-slot
// animal table, their pictures and the animal frame that rebuilds the order
// customers, moves every animal and draws them all by depth.
#pragma once

#include "platform/platform.h"

// Animal kinds.
const int sheep = 1, lamb = 2, sheepshore = 3, cow = 4, calf = 5, duck = 6, duckling = 7, duckswim = 8,
          ducklingswim = 9, goat = 10, goatling = 11, horse = 12, foal = 13, pig = 14, piglet = 15, hen = 16,
          chick = 17, fox = 25, mole = 26;

// Animation types (several names share a value).
const int eat = 1, blink = 1, jump = 2, sleep_ = 4, sneak = 4, swim = 5, walk = 6, run = 6, dig = 7;

const int maxanimal = 60;
const int hani = maxanimal + 1;

// The animal table, slots 1..60.
extern int animal[hani];              // kind; 0 = free slot
extern float animalx[hani];           // centre of the picture on screen
extern float animaly[hani];           // ... and the depth
extern int animalani[hani];           // animation frame 1..5 (0 before the first update)
extern int animalanitype[hani];       // animation type
extern int animaldir[hani];           // facing: -1 draws mirrored; a walker moves by -facing x speed
extern int animal_order[hani];        // order slot 1..20 of an order customer, 0 = free animal
extern int animalshadowy[hani];       // shadow offset below the position
extern float animalsc[hani];          // alpha 0..1 (exported for the tests)
extern int animals[hani];             // the draw list, sorted by depth every frame (exported for the tests)
extern int animalanicount[hani];      // walk cycles left (the fox: run and pause cycles)
extern int animalscaleforsort[hani];  // drawing scale of the last frame, truncated (exported for the tests)
extern int animalcollided[hani];      // collision cooldown in frames

// The picture animal e was drawn with in the last frame (null for none).
TImage animalpicture(int e);

// Item kinds an order of each animal kind may want, [kind 1..30][place 1..4];
// 0 for kinds that order nothing.
extern int animalfood[31][11];

extern int foxrun;     // frames the running fox has been updated; 0 = a fox may come
extern int foxtarget;  // order slot the fox stalks, 0 none
extern int foxscared;  // 1 from the click that chased the fox away
extern int molerun;    // the mole order's clock; 0 while no mole order exists

// Pictures: [kind][row 1 standing, 2 walking, 3 order pose][frame 1..5],
// centre-handled; half sizes of each.
extern TImage ddanimal[31][7][7];
extern TImage ddanimalshadow[31];
extern int aniheight[31][7][7];
extern int aniwidth[31][7][7];
// Pictures of the bonus tasks.
extern TImage ddhive;
extern TImage ddhiveshadow[4];
extern TImage ddbee[5];
extern TImage ddskysheep[5];
extern TImage ddbirdfly[5];
extern TImage ddscarecrow[5];
extern TImage ddtree[3];
extern TImage ddapple[2][2];
extern TImage ddegg[5];

// Loads every animal and bonus-task picture and fills the half sizes and
// animalfood (start-up, after the handle default was set to the centre).
void loadanimals();
// Lets go of every picture loadanimals holds.
void freeanimals();
// Frees every animal slot; a new fox and a new mole order may come.
void killanimals();
// A free animal of kind a with its picture's centre at (x, y), facing -1
// left of the screen's middle; returns its slot, maxanimal (nothing stored)
// when slots 1..59 are taken.
int instanimal(float x, float y, int a);
// The same for a story scene's decorative animal, standing or walking.
int inststoryanimal(float x, float y, int a);
// Plays one of the two voices of kind c, panned by the screen x.
void animalsound(int c, int x);
// Once a frame of the game and story screens, before the board: bonus tasks,
// the fox's arrival, the order customers, every animal's behaviour, removal
// below y 800, drawing by depth, and the fence over them.
void drawanimals();
void quicksort_animals(int lo, int hi);
// The free animals of slots 1..30 set off (a finished board slid out).
void animals_run_away();
