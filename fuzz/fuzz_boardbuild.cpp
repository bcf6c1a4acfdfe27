// Fuzz target: a whole board build from a board file, as the level start does
// it: the board reader, cells, order spots, allowed kinds, items, tokens,
// stones and the opening without lines of three; then the stage popup's
// preview of the same board, built and drawn. The file goes through a
// folder in memory (/dev/shm when there is one), the platform is started once.
#include "fuzz_support.h"

#include <stdlib.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cstdio>

#include "farm/animal.h"
#include "frontend/playerstuff.h"
#include "match3/boarddraw.h"
#include "match3/boardfiles.h"
#include "match3/game.h"
#include "match3/gamestuff.h"
#include "match3/match3mix-leftright.h"
#include "match3/previews.h"

namespace {
std::string board_path;
}

extern "C" int LLVMFuzzerInitialize(int*, char***)
{
    QuietReports();
    const std::string root = MakeScratchFolder("boardbuild");
    mkdir((root + "/data").c_str(), 0777);
    mkdir((root + "/data/levelz").c_str(), 0777);
    board_path = root + "/data/levelz/board-012-1.lvl";
    // With the generated data at hand (fuzz.sh names it), the board pieces
    // are real pictures, so the pastes into the board pictures run too.
    if (const char* data = getenv("TILLBROOK_FUZZ_DATA"))
        if (symlink((std::string(data) + "/match3").c_str(), (root + "/data/match3").c_str()) != 0)
            std::abort();
    PlatformConfig c;
    c.headless = true;
    c.base_dir = root;
    c.user_base = root + "/xdg";
    c.fixed_seed = true;
    c.seed = 7;
    if (!PlatformInit(c))
        std::abort();
    QuietReports();
    instleveltypes();
    loadanimals();
    loadmatch3stuff();
    deleteplayer(1);
    aktplayer = 1;
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    if (!WriteWhole(board_path, data, size))
        std::abort();
    SeedRnd(7);
    level = showlevel = 12;
    playertask[1] = 1;
    adload[1] = 0;
    playerpoints[1] = 0;
    preparelevelmatch3();
    load_for_map_levelmatch3(12);
    draw_map_match3(1);
    return 0;
}
