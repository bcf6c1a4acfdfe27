// The board. For now a stand-in: no board picture or board file is loaded.
#include "match3/match3mix-leftright.h"

TImage ddcoin;

int cellmoss[201];
int cellstone[201];
int itemx[201];
int itemy[201];
int itema[201];

void loadmatch3stuff() {}

void load_preview_level_data() {}
