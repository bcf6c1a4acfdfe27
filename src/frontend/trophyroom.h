// Trophies and the trophy room.
#pragma once

#include "platform/platform.h"

extern TImage ddtrophypopup;   // the trophy description frame, also the first level's help panel

int loadtrophystuff();
int insttrophyroom();
int showtrophyroom();
