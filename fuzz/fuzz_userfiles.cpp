// Fuzz target: the per-user files as start-up reads them: the settings file,
// the best-times file and a player profile. The first byte chooses the file,
// the rest is its content; it goes through a folder in memory (/dev/shm when
// there is one), and the folder is emptied after every input, so files kept
// aside by one input do not pile up.
#include "fuzz_support.h"

#include <dirent.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cstdlib>

#include "frame/eigener_commoncode.h"
#include "frame/programmstuff.h"
#include "frontend/playerstuff.h"
#include "match3/gamestuff.h"

namespace {
std::string folder;

void empty_folder()
{
    DIR* d = opendir(folder.c_str());
    if (!d)
        return;
    while (dirent* e = readdir(d)) {
        const std::string name = e->d_name;
        if (name != "." && name != "..")
            unlink((folder + "/" + name).c_str());
    }
    closedir(d);
}
}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***)
{
    QuietReports();
    folder = MakeScratchFolder("userfiles");
    StartPlatformIn(folder);
    userpath = folder + "/";
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    if (size < 1)
        return 0;
    static const char* const names[] = {"settings.txt", "besttimes.ppp", "players3.ppp"};
    const int which = data[0] % 3;
    if (!WriteWhole(folder + "/" + names[which], data + 1, size - 1))
        std::abort();
    if (which == 0)
        loadsettings();
    else if (which == 1)
        loadbesttimes(0);
    else
        loadplayers(0);
    empty_folder();
    return 0;
}
