// Level tables and best times. For now a stand-in: the tables stay empty and
// the best-times file is neither read nor written.
#include "match3/gamestuff.h"

void instleveltypes() {}

int loadbesttimes(int how)
{
    (void)how;
    return 0;
}
