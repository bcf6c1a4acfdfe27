// The story scenes: short dialogues on the farm before certain levels, read
// from a small script in the story texts and played frame by frame.
#pragma once

#include "platform/platform.h"

const int maxdialogs = 99;   // dialogs a script may hold; the scene uses the entry after the last

// The dialog table, entries 0..100 (lines before the first speaker fill 0).
// Exported for the tests; no other file reads it.
extern String per[101];              // speaker: "farmer" or "nobody"
extern String dialogline[101][11];   // text lines 1..4
extern int dialogdelay[101];         // duration in frames
extern int dialogstate[101];         // mood set: 1 normal, 2 laugh, 3 angry; -999 none
extern int dialogx[101], dialogy[101];   // position set; -999 none
extern int dialogzeiger[101];        // speaker slot 1, 2, or 0

// Speaker slots 1..2 and what is in force for each at every dialog; exported
// for the tests.
extern String person[3];
extern int personrun[3];             // fade-in counter 0, then 1..20
extern int showstate[5][101], showx[5][101], showy[5][101];

// Scene state.
extern int storyend;      // 0 running, 1..99 ending, 100 leaves, then 101
// Exported for the tests; no other file reads these.
extern int lastdialog;
extern int dialog;        // the dialog shown; lastdialog + 1 marks the end
extern int dialogrun;     // frames since the dialog began
extern int textbeeper;    // typing counter of the dialog's text
extern int stfy;          // y of the text field's centre
extern int talkerx;       // x of the current speaker as last drawn (kept across stories)
extern TImage ddstorytextfield;

// Enters story a (1..4); the fader's set-up of the story screen.
int inststory(int a);
// Reads story a's script and sets the scene's starting state.
int preparestory(int a);
// The story screen's frame.
int showstory();
int loadstorystuff_dynamic(int a);
// Lets the story's per-visit pictures go; harmless when none are loaded.
int deletestorystuff_dynamic();
