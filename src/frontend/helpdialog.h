// The help dialog (popup `pophelp`): fourteen illustrated topics, each shown
// ten lines at a time, said by the farmer and a guide animal. The game opens
// it over the game screen, from the level's own help, the in-game menu's help
// button or a bonus task met for the first time; opened over another screen
// it brings its own pictures of the guide animals.
#pragma once

#include "match3/playstat.h"

// The help topics with a text, a guide animal and a picture.
const int helptopics = 14;

// Sub-pages of topic t: for topic 1 by the current player's game type (4
// action, 3 casual), else from the help texts; 1 for a topic outside 1..19.
int helppages(int t);
// Line of the help texts that dialog line i (1, 2, ...) of topic t shows,
// or 0 when it lies at or past the topic's "text end" line or past the last
// line of the help texts.
int helpline(int t, int i);

// openhelptopic(t) and openlevelhelp(t), which open topic t, are declared in
// match3/playstat.h.

// The popup's body, one frame at the popup's fade alpha.
int showhelp();

// True while the dialog holds its own pictures of the guide animals, which
// it loads when opened where the game screen has not loaded them.
bool helpholdsguides();
// Lets them go; the dialog does so on the last frame of its fade-out.
void releasehelpguides();
