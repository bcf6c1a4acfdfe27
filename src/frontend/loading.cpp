// The intro pages and the loading screen. For now a stand-in: one intro page
// (the first picture and time the splash configuration names, else
// "splash1.png" for three seconds; Escape, Enter or Space skip it) fades into
// a loading screen that hands over to the main menu at once.
#include "frontend/loading.h"

#include "frame/background.h"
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
std::string logopath1 = "splash1.png";
int introframes1 = 150;

// Page 1's "file" and "time" lines of the splash configuration.
void read_first_page()
{
    TStream f = ReadFile("data\\/branding/splashconfig.txt");
    if (!f) return;
    for (int line = 1; line <= 29 && !Eof(f); ++line) {
        const std::string s = ToLatin1(ReadLine(f));
        if (s.compare(0, 4, ";---") == 0) break;
        const std::string value = s.size() >= 6 ? s.substr(5) : std::string();
        if (s.compare(0, 4, "file") == 0) logopath1 = value;
        if (s.compare(0, 4, "time") == 0) introframes1 = Val(ToString16(value));
    }
    CloseFile(f);
}
}  // namespace

int instintro(int w)
{
    where = "instintro(" + std::to_string(w) + ")";
    read_first_page();
    intropages = 1;
    HideMouse();
    if (w == 1) introimage[1] = LoadIm("data\\branding\\" + logopath1);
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
    if (fade != out && (skip || introrun == introframes1)) {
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
