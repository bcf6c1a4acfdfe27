// Particle effects. For now a stand-in: no effect picture is loaded.
#include "farm/effects.h"

void loadeffects() {}
