// The intro: the splash pages shown after start-up, before the loading
// screen, as the splash configuration file describes them.
#pragma once

#include <string>

#include "match3/playstat.h"
#include "platform/platform.h"

const int maxintropages = 6;          // pages a configuration can describe
const int introdefaultframes = 250;   // time of a page that could end neither by time nor by a key

// Exported for the tests; no other file reads these.
extern std::string logopath[7];   // picture file of page 1..6 below "branding"; "none": not counted
extern int introframes[7];        // display time of page 1..6 in frames; 0 or less: none
extern int introskip[7];          // 1 = page 1..6 may be skipped
extern TImage introimage[7];      // picture of page 1..intropages, null when missing
extern int intropages;            // pages in the sequence
extern int introconfigfound;      // 1 when the splash configuration could be read
extern int intropage;             // page shown now
extern int introrun;              // frames the page has run, 1 in its first frame

// Reads the splash configuration into logopath, introframes and introskip
// and counts intropages. Without the file there are no pages.
int readintrosettings();
// Enters splash page w (1 at start-up, then through the fade); without a
// splash configuration it enters the loading screen instead.
int instintro(int w);
int showintro();
// Lets the splash pictures go.
int deleteintrostuff_dynamic();
