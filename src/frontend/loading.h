// The intro pages, the loading screen and the title logo.
#pragma once

#include "match3/playstat.h"
#include "platform/platform.h"

extern TImage ddlogoletter[11];   // the title logo at index 1
extern TImage introimage[7];      // picture of intro page 1..6
extern int intropages;            // pages in the sequence
extern int intropage;             // page shown now
extern int introrun;              // frames the page has run

int instintro(int w);
int showintro();
int instload();
int showload();
