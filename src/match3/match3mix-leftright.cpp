// The board. For now a stand-in: no board picture or board file is loaded.
#include "match3/match3mix-leftright.h"

void loadmatch3stuff() {}

void load_preview_level_data() {}
