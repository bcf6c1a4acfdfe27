// The bitmap fonts and text output.
#pragma once

#include "platform/platform.h"

// Font set-up (start-up, once).
void loadfonts();
// Empties the letter queue of the text output.
void schriftentod();
// Draws s in font `size`, aligned 1 left, 2 right, 3 centred on x.
void textout(const String& s, float x, float y, int align, int size);
