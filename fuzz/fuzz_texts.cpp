// Fuzz target: the text files of the data folder and what reads them after
// loading: the menu, help, story and game texts, the help topics' sorting,
// every story script, and the splash page list. The first byte chooses the
// file, the rest is its content, written where the game looks for it in a
// data folder in memory (/dev/shm when there is one).
#include "fuzz_support.h"

#include <sys/stat.h>

#include "frame/drawings.h"
#include "frontend/intro.h"
#include "frontend/story.h"
#include "text/texter.h"

namespace {
std::string folder;
}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***)
{
    QuietReports();
    folder = MakeScratchFolder("texts");
    mkdir((folder + "/data").c_str(), 0700);
    mkdir((folder + "/data/texts").c_str(), 0700);
    mkdir((folder + "/data/branding").c_str(), 0700);
    StartPlatformIn(folder);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    if (size < 1)
        return 0;
    static const char* const names[] = {"texts/menutexts.txt", "texts/helptexts.txt",
                                        "texts/storytexts.txt", "texts/gametexts.txt",
                                        "branding/splashconfig.txt"};
    const int which = data[0] % 5;
    if (!WriteWhole(folder + "/" + datapath + names[which], data + 1, size - 1))
        std::abort();
    switch (which) {
    case 0:
        load_menutexts();
        break;
    case 1:
        load_helptexts();
        sort_helptexts();
        break;
    case 2:
        load_storytexts();
        for (int story = 0; story <= 5; ++story)
            preparestory(story);
        break;
    case 3:
        load_gametexts();
        break;
    default:
        readintrosettings();
        break;
    }
    return 0;
}
