// Particle effects. For now a stand-in: no effect picture is loaded.
#include "farm/effects.h"

TImage ddglo[10];

void loadeffects() {}
