// The popup manager. For now a stand-in that knows one popup, the quit popup:
// Enter or a click ends the program through a fade to black, Escape closes
// it. It keeps the popup state the screens and the frame read, so the real
// manager and its popups replace it in place.
#include "frontend/popups.h"

#include "frame/bugreport.h"
#include "frame/drawings.h"
#include "frame/easysound.h"
#include "frame/fader.h"
#include "frame/programmstuff.h"
#include "frontend/menu.h"
#include "frontend/playerstuff.h"

int ingame = 0;
int ingameshow = 0;
int ingamedir = 0;
int layer = 0;
int pause_ = 0;
int adventure = 0;
int helpwanted = 0;

int pop(int w)
{
    where = "pop(" + std::to_string(w) + ")";
    enter = 0;
    if (w == popquit) {
        if (show > 0 && aktplayer > -1) saveplayer(aktplayer);
        savesettings(0);
    }
    PlayS(soundturnup, hwidth);
    esc = 0;
    ingame = 1;
    ingamedir = 1;
    ingameshow = w;
    return 0;
}

namespace {
int showquit()
{
    sdrawimage(ddpopupsmall, hwidth, hheight);
    if (layer != 2 || fade != in || pause_ != -1) return 0;
    if (ingame == 16 && (enter == 1 || fireleft == 1)) {
        fireleft = 0;
        if (aktplayer > -1) saveplayer(aktplayer);
        stopmusic();
        fadeout(exxx, 0, 0);
    } else if (esc == 1) {
        ingamedir = 2;
    }
    return 0;
}
}  // namespace

int showingamemenu()
{
    const float al = GetAlpha();
    if (ingame == 0) ingameshow = 0;
    if (ingame > 0) {
        if (ingamedir == 1 && ingame < 16) ingame += 1;
        if (ingamedir == 2) ingame -= 1;
        SetAlpha(al * ingame * 0.0625f);
        for (int i = 0; i <= 6; ++i)
            for (int j = 0; j <= 3; ++j) sdrawimage(ddblack, 100.0f + 200.0f * i, 100.0f + 200.0f * j);
        if (ingameshow == popquit) showquit();
    }
    SetAlpha(al);
    return 0;
}
