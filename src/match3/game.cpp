// The game screen. For now a stand-in: entering it sets the screen and fades
// in, and its frame only counts; no board, orders or win sequence yet.
#include "match3/game.h"

#include "frame/bugreport.h"
#include "frame/fader.h"
#include "frame/programmstuff.h"
#include "frontend/popups.h"

int gamerun = 0;
int winrun = 0;
int loserun = 0;
int taskdir = 0;
int points = 0;
int showlevel = 0;
int level = 0;
TImage ddcursorcat;

void instgame()
{
    where = "instgame()";
    gamerun = 0;
    winrun = 0;
    ingameshow = 0;
    ingame = 0;
    pause_ = -1;
    show = game;
    fadein();
}

void showgame()
{
    layer = 1;
    if (pause_ == -1) gamerun += 1;
}
