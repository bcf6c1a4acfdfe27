// The game's entry: the real display, audio device and clock.
//
// The game reads its data/ from beside the program (or, once installed, from
// the prefix's share folder), whatever folder it was started from; without
// data it says where it looked and stops before any window opens.
#include <cstdio>

#include "frame/tillbrook.h"

int main()
{
    PlatformConfig config;
    std::string looked;
    config.base_dir = finddatafolder(ProgramFolder(), looked);
    if (config.base_dir.empty()) {
        std::fprintf(stderr, "tillbrook: no game data found; looked for %s\n", looked.c_str());
        return 1;
    }
    return tillbrook_main(config);
}
