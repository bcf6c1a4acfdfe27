// The text store: the visible texts, read from the text files into tables
// indexed by line, with the line of each area's marker.
#pragma once

#include "platform/platform.h"

extern String tmen[301];   // menu texts, lines 1..300
extern int mto[101];       // line of each menu text area's marker

void load_menutexts();
void load_storytexts();
void load_gametexts();
void load_helptexts();
void sort_helptexts();
