// The particle effects.
#pragma once

#include "platform/platform.h"

extern TImage ddglo[10];   // coloured glows 1..9 (behind the rising score numbers, glow rings)

void loadeffects();
