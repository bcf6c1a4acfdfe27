// The text store. For now a stand-in: the loaders read nothing and the
// tables stay empty, so every text the screens look up is "". It keeps the
// names the screens use, so the real store replaces it in place.
#include "text/texter.h"

String tmen[301];
int mto[101];

void load_menutexts() {}
void load_storytexts() {}
void load_gametexts() {}
void load_helptexts() {}
void sort_helptexts() {}
