// The glyph list filled last, owned by text/fonter.cpp. Its one-letter names
// are kept apart from text/fonter.h, which most of the game includes, so that
// they are seen only by the font set-up, the data generator and the tests
// that read them, and a local `l` or `w` elsewhere cannot be mistaken for them.
#pragma once

#include "platform/platform.h"

// Entry j (1..260) is the character drawn in cell j of the family's strips
// (one of the three size families), or "" for an empty cell, and the width of
// that glyph in pixels as drawn in its cell. The data generator draws the
// strips from the same lists.
extern String l[1501];
extern int w[1501];
extern int maxunibuch;   // glyph cells in a list: 260
