// Trophies and the trophy room.
#pragma once

int loadtrophystuff();
int insttrophyroom();
int showtrophyroom();
