// The particle effects.
#pragma once

void loadeffects();
