// The particle effects: one table of 1000 short-lived particles (sparks,
// rings, stars, wool, dirt, flares, flying items ...), the small table of
// cloud puffs, and the bursts that add groups of particles at once.
#pragma once

#include "frame/framestat.h"
#include "platform/platform.h"

const int maxeff = 1000;   // particle slots 1..1000
const int mep = 1001;      // entries of each particle field (0 unused)

// Effect kinds with names of their own.
const int eff_wolle = 970;
const int eff_star_small = 992;
const int eff_sound2 = 994;
const int eff_sound = 995;
const int eff_sparkles = 996;
const int eff_pu_up = 2100;

// Effect pictures, loaded once at start-up; centre handle unless said.
extern TImage ddgl[10];        // glow sparks of colour 1..9
// ddglo, the glow rings 1..9 (also behind the rising score numbers): frame/framestat.h
extern TImage ddsound;
extern TImage ddcloud;
extern TImage ddrainbow;       // handle at the middle of its bottom edge
// Exported for the tests; no other file reads these.
extern TImage dddirt[10];      // dirt clods 1..9
extern TImage ddwolle[17];     // 1, 2 wool; 3, 4 feathers; 5, 6 small feathers; 7, 8 egg shells
extern TImage ddbombflare;
extern TImage ddsparkle;
extern TImage ddsound2;
extern TImage ddstar;
extern TImage ddglowstar, ddglowstar2;

// The particle table, one entry per slot 1..1000.
extern int efa[mep];                 // effect kind; 0 = free slot
extern float efx[mep], efy[mep];     // position in virtual pixels (exported for the tests)
extern float eflx[mep], efly[mep];   // velocity in pixels per frame (exported for the tests)
extern int efr[mep];                 // age (exported for the tests)
extern int efrotate[mep];            // spin angle in degrees (exported for the tests)
extern int efrotatel[mep];           // spin speed in degrees per frame (exported for the tests)
extern int effami[mep];              // homing particle: order slot it flies to
extern int effamj[mep];              // homing particle: wanted place 1..3 of that order

// The cloud puffs, slots 1..30 (only 1..29 are ever filled); age 0 = free.
// Exported for the tests; no other file reads these.
extern int cloudr[31];
extern float cloudx[31], cloudy[31];

// Loads (or loads afresh) every effect picture.
void loadeffects();

// insteff(x, y, a, lx, ly), declared in frame/framestat.h, adds a particle
// of kind a at (x, y) with velocity (lx, ly) and returns its slot 1..1000. The first free slot is taken; in a full table the particle
// takes the slot of an inert one, else of the oldest decorative one. Flying
// particles (tokens 2101..2104, homing items 10401..10409) are never pushed
// out: when every slot holds one, the new particle is dropped and 0 returned
// (a dropped flying one is reported). A homing particle's caller writes
// effami and effamj of the returned slot at once; if it wrote them into
// slot 0, the order place is given back on the next frame walk.
// Frees every slot; an item still flying to an order lands on its place at
// once (a place its order no longer holds gets nothing).
void killeffs();
// Once a frame, after the screen's own drawing: moves, ages, draws and frees
// every particle in slot order.
void draweff();
// 1 for the kinds that carry game state (token and homing particles).
bool effflying(int a);

// Cloud puffs.
void instcloud(float x, float y, float lx, float ly);
void drawclouds();
void killclouds();

// Bursts around the screen point (x, y).
void woll_explosion_lamb(int x, int y);    // 15 wool flakes
void woll_explosion_hen(int x, int y);     // 10 feathers
void woll_explosion_chick(int x, int y);   // 5 small feathers
void egg_explosion(int x, int y);          // 5 egg shells and 2 glow sparks
void star_explosion_red(int x, int y);     // 5 stars and 20 red falling sparks
void star_explosion_green(int x, int y);   // 5 stars and 20 green falling sparks
void blood_explosion(int x, int y);        // 30 red falling sparks
