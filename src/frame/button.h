// The image button every screen and popup draws its buttons with.
#pragma once

#include "platform/platform.h"

// Draws button picture a (ddbutt3) centred at (x, y) with the label s, and
// reports: 0 idle (or it cannot react now), 2 hovered, 3 clicked in this
// frame (the click is taken and the click sound plays), 4 the volume knob
// (picture 5) of the options popup held down under the pointer. Only buttons
// of the input layer l = `layer` react, and only while no fade-out runs and
// the game is not paused; buttons of the other layer are drawn at half tint.
int butt3(float x, float y, int a, int l, const String& s);
