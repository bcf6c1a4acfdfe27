// Story scenes. For now a stand-in: the scene is empty and ends at once by
// fading to the game screen.
#include "frontend/story.h"

#include "farm/effects.h"
#include "frame/background.h"
#include "frame/bugreport.h"
#include "frame/drawings.h"
#include "frame/easysound.h"
#include "frame/fader.h"
#include "frame/programmstuff.h"
#include "frontend/popups.h"
#include "match3/game.h"

// The scenes load no pictures yet.
int deletestorystuff_dynamic() { return 0; }

int inststory(int a)
{
    where = "inststory(" + std::to_string(a) + ")";
    daytime = daytimesoll = 1.0f;
    loadgamebg_dynamic(story, 0);
    deletegamestuff_dynamic();
    ingame = 0;
    ingameshow = 0;
    show = story;
    musiklaut = 0;
    playmusic("music/story.ogg");
    fadein();
    return 0;
}

int showstory()
{
    drawgamebg();
    layer = 1;
    if (fade == in) fadeout(game, 0, 0);
    // Particles go on moving here (a flying item still arrives).
    globalph = 1.0f;
    SetAlpha(1.0f);
    draweff();
    showingamemenu();
    return 0;
}
