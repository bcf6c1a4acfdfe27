// Screen fades. Every screen change goes through black: fadeout darkens the
// frame over 17 frames, then the target's set-up function runs inside fading
// and its fadein brightens the new screen over 16 frames. The tint is the
// drawing colour of everything, so every screen, popup and effect darkens and
// brightens together, and the music follows it (easysound).
#include "frame/fader.h"

#include "frame/programmstuff.h"
#include "frame/tillbrook.h"
#include "frontend/loading.h"
#include "frontend/map.h"
#include "frontend/menu.h"
#include "frontend/story.h"
#include "frontend/trophyroom.h"
#include "match3/game.h"
#include "platform/platform.h"

int fadecolor = 0;
int fade = 0;
int fadeshow = 0;
int fadeparam1 = 0;

void fadeout(int sh, int param1, int param2)
{
    (void)param2;
    fadeshow = sh;
    fadeparam1 = param1;
    fade = out;
    fadecolor = 256;
    fireleft = 0;
    FlushKeys();
}

void fadein()
{
    fadecolor = 0;
    fade = in;
}

namespace {
// The set-up function of the fade's target, in the order of the targets.
void enter_target()
{
    if (fadeshow == game) instgame();
    else if (fadeshow == adventuremap) instadventuremap();
    else if (fadeshow == trophyroom) insttrophyroom();
    else if (fadeshow == menu) instmenu();
    else if (fadeshow == loadd) instload();
    else if (fadeshow == intro) instintro(fadeparam1);
    else if (fadeshow == story) inststory(fadeparam1);
    else if (fadeshow == exxx) close_ = 1;
}
}  // namespace

void fading()
{
    if (fade == out) {
        if (fadecolor > -16) fadecolor -= fadestep;
        if (fadecolor == -16) enter_target();
    } else {
        if (fadecolor < 255) fadecolor += fadestep;
    }
    SetColor(fadecolor, fadecolor, fadecolor);
}
