// The farm-building bar and the farm view. For now a stand-in: the map shows
// no build bar and never switches to the farm view.
#include "frontend/farmview.h"

int map_build_farm() { return 0; }
