// The intro pages. Which pictures are shown, for how long and whether a key
// may end them is not built in: it comes from the splash configuration in
// the data folder, read again on every page. Each page fades in, stays for
// its time or until a key ends it (when it may be skipped), and fades out
// into the next page; after the last one the loading screen follows.
//
// The configuration's lines are "key value": the key in the first four
// characters, the value from the sixth on, taken as it stands. A ";---"
// line starts the next page. A page whose file is "none" is not counted,
// so such pages belong after the pages to be shown.
//
// Three things the file cannot be trusted with: it may describe more pages
// than the tables hold (lines past the sixth page are ignored), a page may be
// neither timed nor skippable (it gets a default time, so the game cannot
// hang on it), and the file may be missing (then there are no pages and the
// loading screen comes at once; something that stands in its place but is
// no file is said as well). The close box on these screens ends the
// game, since no quit popup can be shown here; opening that popup has
// already written the settings.
#include "frontend/intro.h"

#include "frame/bugreport.h"
#include "frame/drawings.h"
#include "frame/fader.h"
#include "frame/programmstuff.h"
#include "frame/tillbrook.h"
#include "frontend/loading.h"
#include "frontend/popups.h"

std::string logopath[7];
int introframes[7];
int introskip[7];
TImage introimage[7];
int intropages = 0;
int introconfigfound = 0;
int intropage = 0;
int introrun = 0;
int cheatenabled = 0;

int readintrosettings()
{
    const std::string path = datapath + "branding/splashconfig.txt";
    TStream f = ReadFile(path);
    introconfigfound = f ? 1 : 0;
    if (!f) {
        // No file is a game without intro pages; something that is no file
        // (a folder, a FIFO, a link that leads nowhere or round in a loop)
        // is there but cannot be read, and is said like any data file.
        if (NameTaken(path)) protokoll("splash configuration cannot be read, no intro pages", path);
        intropages = 0;
        return 0;
    }
    int page = 1;
    for (int line = 1; line <= 29 && !Eof(f); ++line) {
        const std::string s = ToLatin1(ReadLine(f));
        const std::string key = s.substr(0, 4);
        const std::string value = s.size() >= 6 ? s.substr(5) : std::string();
        if (key == ";---") {
            if (page == maxintropages) break;
            page += 1;
        } else if (key == "file") {
            logopath[page] = value;
        } else if (key == "time") {
            introframes[page] = Val(ToString16(value));
        } else if (key == "skip") {
            introskip[page] = value == "true" ? 1 : 0;
        }
    }
    CloseFile(f);

    intropages = 0;
    for (int i = 1; i <= page; ++i) {
        if (logopath[i] != "none") intropages += 1;
        if (introframes[i] <= 0 && introskip[i] != 1) introframes[i] = introdefaultframes;
    }
    return 0;
}

int instintro(int w)
{
    where = "instintro(" + std::to_string(w) + ")";
    readintrosettings();
    if (introconfigfound == 0) {
        instload();
        return 0;
    }
    HideMouse();
    if (w == 1) {
        AutoMidHandle(1);
        for (int i = 1; i <= intropages; ++i) introimage[i] = LoadIm(datapath + "branding/" + logopath[i]);
    }
    show = intro;
    intropage = w;
    introrun = 0;
    fadein();
    return 0;
}

int showintro()
{
    // The close box: pop has saved the settings, and there is no popup here
    // to ask the player anything.
    if (ingameshow == popquit) close_ = 1;

    introrun += 1;
    const bool key = fireleft == 1 || KeyDown(27) || KeyDown(13) || KeyDown(32);
    bool done = false;
    if (introskip[intropage] == 1 && fade != out && key) done = true;
    if (introrun == introframes[intropage] && fade != out) done = true;
    if (done) {
        if (intropage < intropages) fadeout(intro, intropage + 1, 0);
        else fadeout(loadd, 0, 0);
    }
    if (f3 == 1) cheatenabled = 1;
    sdrawimage_check(introimage[intropage], hwidth, hheight);
    return 0;
}

int deleteintrostuff_dynamic()
{
    for (int i = 1; i <= intropages && i <= maxintropages; ++i) introimage[i] = nullptr;
    return 0;
}
