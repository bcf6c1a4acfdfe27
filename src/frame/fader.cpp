// Screen fades. Every screen change goes through black: fadeout darkens the
// frame over 17 frames, then the target's set-up function runs inside fading
// and its fadein brightens the new screen over 16 frames. The tint is the
// drawing colour of everything, so every screen, popup and effect darkens and
// brightens together, and the music follows it (easysound).
#include "frame/fader.h"

#include "frame/framestat.h"
#include "frame/programmstuff.h"
#include "frame/tillbrook.h"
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

const ScreenEntry* findscreen(int s)
{
    for (int k = 0; k < screentablesize; ++k)
        if (screentable[k].show == s) return &screentable[k];
    return nullptr;
}

void releasescreens(int keep)
{
    for (int k = 0; k < screentablesize; ++k)
        if (screentable[k].show != keep && screentable[k].release) screentable[k].release();
}

void fading()
{
    if (fade == out) {
        if (fadecolor > -16) fadecolor -= fadestep;
        if (fadecolor == -16) {
            // The target's set-up, from the screen table; exxx ends the program.
            if (fadeshow == exxx) {
                close_ = 1;
            } else if (const ScreenEntry* s = findscreen(fadeshow)) {
                // A fade begun just before the window lost the focus ends
                // under the pause; the set-ups start their screen unpaused,
                // but the pause outlasts the change, so the next screen (a
                // level above all) waits behind the overlay for its click.
                const bool paused = pause_ == 1;
                s->setup(fadeparam1);
                if (paused) pause_ = 1;
            }
        }
    } else {
        if (fadecolor < 255) fadecolor += fadestep;
    }
    SetColor(fadecolor, fadecolor, fadecolor);
}
