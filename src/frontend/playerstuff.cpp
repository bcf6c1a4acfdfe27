// Player slots. For now a stand-in: the per-player arrays live in memory only;
// no profile file is read or written.
#include "frontend/playerstuff.h"

int aktplayer = -1;
int adload[17];

int loadplayers(int how)
{
    (void)how;
    return 0;
}

int saveplayer(int i)
{
    (void)i;
    return 0;
}
