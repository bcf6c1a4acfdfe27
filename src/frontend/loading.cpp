// The loading screen and the title logo. The screen runs a fixed 276 frames
// and reacts to no key or click: over the farm the sky eases toward the
// menu's evening, the logo grows in with a glowing trail, a rainbow swings up
// behind the menu's bottom bar as the bar slides in, and one line of text
// fades in and out. Its progress counter `loadrun` runs from 0 to 200 with
// four scripted pauses; at 200 the menu is entered directly, without a fade,
// and takes over the logo, the bar and the grass where this screen left them.
//
// The logo is animated here but drawn by the menu too, every frame; there
// `loadrun` stays 200 and the logo rests.
#include "frontend/loading.h"

#include <algorithm>
#include <cmath>

#include "farm/effects.h"
#include "frame/background.h"
#include "frame/bugreport.h"
#include "frame/drawings.h"
#include "frame/easysound.h"
#include "frame/fader.h"
#include "frame/programmstuff.h"
#include "frame/tillbrook.h"
#include "frontend/menu.h"
#include "frontend/popups.h"
#include "text/fonter.h"
#include "text/texter.h"

int loadrun = 0;
int loadrunreal = 0;
namespace {
TImage ddloadbgcorr1024;   // strip along the bottom edge at width 1024
TImage ddloadbgcorr1366;   // the same at widths 1366 and 1280
}  // namespace
TImage ddlogoletter[11];
float loletr[11][21];
float lolety[11][21];
int loletrdir[11];
namespace {
float loletstarty[11];
float loletsy[11];
float logoy = 0.0f;
}  // namespace

int loadloadstuff_dynamic()
{
    loadgamebg_dynamic(loadd, 0);
    AutoMidHandle(1);
    ddloadbgcorr1024 = LoadIm(datapath + "ui/loadbgcorr1024.png");
    ddloadbgcorr1366 = LoadIm(datapath + "ui/loadbgcorr1366.png");
    return 0;
}

int deleteloadstuff_dynamic()
{
    ddloadbgcorr1024 = nullptr;
    ddloadbgcorr1366 = nullptr;
    return 0;
}

int instload()
{
    where = "instload()";
    HideMouse();
    loadrun = 0;
    loadrunreal = 0;
    deleteintrostuff_dynamic();
    loadloadstuff_dynamic();
    setuibar(height + 500);
    PlayS(soundloading, hwidth);
    show = loadd;
    fadein();
    return 0;
}

namespace {
// The frames of the four pauses, in which the progress counter stands.
bool pauseframe(int f)
{
    return (f >= 1 && f <= 29) || (f >= 61 && f <= 69) || (f >= 111 && f <= 139) || (f >= 171 && f <= 179);
}

float sindeg(float d) { return std::sin(d * 3.14159265f / 180.0f); }
}  // namespace

int showload()
{
    // The close box: pop has saved the settings, and there is no popup here
    // to ask the player anything.
    if (ingameshow == popquit) close_ = 1;

    SetBlend(ALPHABLEND);
    drawgamebg();
    if (loadrun == 2) daytimesoll = 1.0f;
    loadrunreal += 1;
    if (!pauseframe(loadrunreal)) loadrun += 1;

    drawlogo();

    // The rainbow: a faint copy, and an additive one that swings up about
    // its foot from upside down until it stands upright at loadrun 90.
    float a = 1.0f;
    if (loadrunreal < 40) a = (loadrunreal - 20) * 0.05f;
    if (loadrunreal > 240) a = (260 - loadrunreal) * 0.05f;
    SetScale(0.6f, 0.6f);
    if (ddrainbow) {
        SetAlpha(a * 0.5f);
        sdrawimage(ddrainbow, hwidth, uiy + 30);
        SetAlpha(a);
        SetBlend(LIGHTBLEND);
        SetRotation(std::min(0.0f, 2.0f * loadrun - 180.0f));
        sdrawimage(ddrainbow, hwidth, uiy + 30);
        SetRotation(0.0f);
    }
    SetScale(1.0f, 1.0f);
    SetBlend(ALPHABLEND);
    SetAlpha(a);
    textout(mentext(11, 1), hwidth, uiy - 40, 3, 1);

    SetAlpha(1.0f);
    if (width == 1024) sdrawimage_check(ddloadbgcorr1024, hwidth, height - 14);
    if (width == 1366 || width == 1280) sdrawimage_check(ddloadbgcorr1366, hwidth, height - 14);

    // The grass stands both behind and in front of the bar.
    draw_gras();
    draw_menu_ui_and_decor();
    draw_gras();

    if (loadrun == 200) instmenu();
    if (f3 == 1) cheatenabled = 1;
    return 0;
}

int drawlogo()
{
    if (loadrun == 1) {
        logoy = static_cast<float>(hheight - 200);
        loletstarty[1] = static_cast<float>(hheight - 400);
        loletsy[1] = logoy;
        loletr[1][1] = 0.0f;
        loletrdir[1] = 1;
        for (int j = 2; j <= 20; ++j) {
            loletr[1][j] = loletr[1][1];
            lolety[1][j] = lolety[1][1];
        }
    }
    if (loadrun <= 1) return 0;
    if (loadrun == 3) PlayS(soundlogoappear, hwidth);

    float& s = loletr[1][1];
    if (loletrdir[1] == 1) {
        s += 0.02f;
        if (s > 1.04f) {
            s = 1.04f;
            loletrdir[1] = 2;
        }
    }
    if (loletrdir[1] == 2) {
        s -= 0.01f;
        if (s < 1.01f) loletrdir[1] = 3;
    }

    if (s > 0.0f) {
        lolety[1][1] = loletstarty[1] + loletsy[1] * s;
        // Copy j shows the logo as it was j - 1 frames ago.
        SetBlend(LIGHTBLEND);
        for (int j = 20; j >= 2; --j) {
            loletr[1][j] = loletr[1][j - 1];
            lolety[1][j] = lolety[1][j - 1];
            const float c = loletr[1][j];
            if (c > 0.0f && c < 0.99f) {
                SetScale(c * sindeg(90.0f * c), c);
                SetAlpha(1.0f - j * 0.05f);
                sdrawimage_check(ddlogoletter[1], hwidth, lolety[1][j]);
            }
        }
        // The width lags behind the height: the logo unfolds as it drops.
        SetBlend(ALPHABLEND);
        SetAlpha(1.0f);
        SetScale(s * sindeg(90.0f * s), s);
        sdrawimage_check(ddlogoletter[1], hwidth, lolety[1][1]);
    }
    restore_drawingoptions();
    return 0;
}
