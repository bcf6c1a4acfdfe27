// The text store: every visible text, read once at start-up from the four
// text files into tables indexed by line number, with the line of each
// area's marker. A text is addressed as line k after the marker of area a.
#pragma once

#include "platform/platform.h"

// Lines each file is read for; tables are indexed 1..N (0 stays empty).
const int tmenlines = 300;
const int thelplines = 500;
const int tstolines = 1000;
const int tgamlines = 300;
const int textareas = 27;   // areas "---001---" .. "---027---"

extern String tmen[301];              // menu texts (exported for the tests)
extern int mto[101];                  // line of each menu area's marker, 0 when none (exported for the tests)
extern String thelp[501];             // help texts
extern String thelp_variable[501];    // their key columns (first 13 characters)
extern int hto[101];
extern String tsto[1001];             // story texts
extern String tsto_variable[1001];    // their key columns
extern int sto[101];
extern String tgam[301];              // game texts (exported for the tests)
extern int gto[101];                  // exported for the tests

// Help topics 1..19: headline and number of ten-line pages.
extern String helpheadline[21];
extern int maxhelpdialogs[21];

void load_menutexts();
void load_helptexts();
void load_storytexts();
void load_gametexts();
// Headlines and page counts of the help topics, after load_helptexts.
void sort_helptexts();

// Text k of area a (line mto[a] + k and so on); "" when that line lies
// outside its table. The keys are those of the same lines.
String mentext(int a, int k);
String gamtext(int a, int k);
String helptext(int a, int k);
String stotext(int a, int k);
String helpkey(int a, int k);
String stokey(int a, int k);
