// Particle effects. For now a stand-in: no effect picture is loaded, the
// particle table is filled by insteff and cleared by killeffs but nothing
// moves or draws its particles yet, the sky sheep never comes and there are
// no cloud puffs.
#include "farm/effects.h"

TImage ddglo[10];

int efa[mep];
float efx[mep], efy[mep];
float eflx[mep], efly[mep];
int efr[mep];
int efrotate[mep];
int efrotatel[mep];
int effami[mep];
int effamj[mep];

void loadeffects() {}

int insteff(float x, float y, int a, float lx, float ly)
{
    // When every slot is taken the last one is given up for the new particle.
    int i = 1;
    while (i < maxeff && efa[i] != 0) ++i;
    efa[i] = a;
    efx[i] = x;
    efy[i] = y;
    eflx[i] = lx;
    efly[i] = ly;
    efr[i] = 0;
    efrotate[i] = Rand(1, 360);
    efrotatel[i] = Rand(1, 20);
    effami[i] = 0;
    effamj[i] = 0;
    // Sparks start at a random age, so that a burst of them dies out unevenly.
    if (a < 200) efr[i] = Rand(0, 50);
    return i;
}

void killeffs()
{
    for (int i = 1; i <= maxeff; ++i) efa[i] = 0;
}

void draweff() {}

void killclouds() {}

void draw_sky_sheep()
{
    SetScale(1.0f, 1.0f);
    SetBlend(ALPHABLEND);
}
