// The intro pages and the loading screen. For now a stand-in: one intro page
// ("data\branding\splash1.png", three seconds, skippable with Escape, Enter or
// Space) fades into a loading screen that hands over to the main menu at once.
#include "frontend/loading.h"

#include "frame/bugreport.h"
#include "frame/drawings.h"
#include "frame/easysound.h"
#include "frame/fader.h"
#include "frame/programmstuff.h"
#include "frontend/menu.h"

TImage ddlogoletter[11];
TImage introimage[7];
int intropages = 0;
int intropage = 0;
int introrun = 0;
int cheatenabled = 0;

namespace {
const int introframes = 150;
}

int instintro(int w)
{
    where = "instintro(" + std::to_string(w) + ")";
    intropages = 1;
    HideMouse();
    if (w == 1) introimage[1] = LoadIm("data\\branding\\splash1.png");
    show = intro;
    intropage = w;
    introrun = 0;
    fadein();
    return 0;
}

int showintro()
{
    introrun += 1;
    const bool skip = fireleft == 1 || KeyDown(27) || KeyDown(13) || KeyDown(32);
    if (fade != out && (skip || introrun == introframes)) {
        if (intropage < intropages) fadeout(intro, intropage + 1, 0);
        else fadeout(loadd, 0, 0);
    }
    if (f3 == 1) cheatenabled = 1;
    if (intropage >= 1 && intropage <= 6) sdrawimage(introimage[intropage], hwidth, hheight);
    return 0;
}

int instload()
{
    where = "instload()";
    HideMouse();
    for (int i = 1; i <= 6; ++i) introimage[i] = nullptr;
    loadgamebg_dynamic(loadd, 0);
    PlayS(soundloading, hwidth);
    show = loadd;
    fadein();
    return 0;
}

int showload()
{
    daytimesoll = 1.0f;
    drawgamebg();
    if (f3 == 1) cheatenabled = 1;
    instmenu();
    return 0;
}
