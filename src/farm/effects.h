// The particle effects.
#pragma once

#include "platform/platform.h"

const int maxeff = 1000;   // particle slots 1..1000
const int mep = 1001;      // entries of each particle field (0 unused)

// Effect kinds with names of their own.
const int eff_wolle = 970;
const int eff_star_small = 992;
const int eff_star = 993;
const int eff_sound2 = 994;
const int eff_sound = 995;
const int eff_sparkles = 996;
const int eff_pu_up = 2100;

extern TImage ddglo[10];   // coloured glows 1..9 (behind the rising score numbers, glow rings)

// The particle table, one entry per slot 1..1000.
extern int efa[mep];                 // effect kind; 0 = free slot
extern float efx[mep], efy[mep];     // position in virtual pixels
extern float eflx[mep], efly[mep];   // velocity in pixels per frame
extern int efr[mep];                 // age
extern int efrotate[mep];            // spin angle in degrees
extern int efrotatel[mep];           // spin speed in degrees per frame
extern int effami[mep];              // homing particle: order slot it flies to
extern int effamj[mep];              // homing particle: wanted place 1..3 of that order

void loadeffects();
// Adds a particle of kind a at (x, y) with velocity (lx, ly) to the first
// free slot (slot 1000 when all are taken) and returns the slot.
int insteff(float x, float y, int a, float lx, float ly);
// Frees every slot.
void killeffs();
// Once a frame of the game screen, after the popups: moves, draws and frees
// the particles (for now nothing).
void draweff();
// Frees every cloud puff (for now there are none).
void killclouds();
// The sheep-shaped cloud of the game screen's sky and the cloud puffs; drawn
// by the background between the night sky and the sun. Leaves the scale at 1
// and the blend mode at ALPHABLEND.
void draw_sky_sheep();
