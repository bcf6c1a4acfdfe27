// Drawing the board. For now a stand-in: nothing is pre-rendered or drawn.
#include "match3/boarddraw.h"

TImage ddlevel;

void predrawlevel() {}
