// The game-flow popups. For now a stand-in that knows one of them, the quit
// popup; the others keep the placeholder body of the popup table until they
// are built here.
#include "frontend/flowpopups.h"

#include "frame/drawings.h"
#include "frame/easysound.h"
#include "frame/fader.h"
#include "frame/programmstuff.h"
#include "frontend/menu.h"
#include "frontend/playerstuff.h"
#include "frontend/popups.h"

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
