// The layered scene behind every screen but the intro and the trophy room:
// a day sky that gives way to the night sky as the game's time of day runs
// out, a sun with a turning glow, three clouds (each with a twin mirrored
// through the screen centre) circling slowly on a wide ellipse, and in front
// of them the stage picture of the background set in memory. On the farm set
// the player's farm buildings stand in front of it all.
//
// The shown time of day `daytime` never jumps: every frame it covers 2 % of
// the way to `daytimesoll`, which the screens set. Only one background set
// is in memory at a time; a screen's set-up asks for its set, and the stage
// picture (and with the farm its buildings) is loaded only when the set
// changes, so moving between the menu and the map loads nothing.
#include "frame/background.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "frame/bugreport.h"
#include "frame/drawings.h"
#include "frame/farmbuildings.h"
#include "frame/fader.h"
#include "frame/framestat.h"
#include "frame/programmstuff.h"

TImage dddaybg[11];
TImage ddnightbg[11];
TImage ddsunglow;
TImage ddgamebg[11];
int parastage = -1;
float daytime = 0.0f;
float daytimesoll = 0.0f;

void resetdaytime()
{
    daytime = 0.0f;
    daytimesoll = 0.0f;
}

namespace {
// An angle of a slow per-frame motion, kept within one turn so that long
// runs lose no precision.
float frame_angle(double start, double per_frame)
{
    return static_cast<float>(std::fmod(start + static_cast<double>(frame) * per_frame, 360.0));
}

// The background set screen wo shows.
int chosen_set(int wo)
{
    int set = 0;
    if (aktplayer > 0 && adlevel[aktplayer] > 0 && adlevel[aktplayer] < maxlevel) {
        const int l = adlevel[aktplayer];
        int t = playertask[aktplayer];
        if (t < 1) t = 1;
        if (t > leveltaskcount[l]) t = leveltaskcount[l];
        set = leveltaskbg[l][t];
    }
    if (wo == adventuremap || wo == menu || wo == loadd || wo == story) set = 0;
    if (set > 12) set = 12;
    if (set < 1) set = 0;
    if (aktplayer == -1) set = 0;
    return set;
}

// The stage picture of set n for the current width: the width's PNG, else
// the 1024 JPEG; none at widths without a stage picture.
TImage load_stage_picture(int n)
{
    const std::string folder = datapath + "bg/bg" + std::to_string(n) + "/";
    std::string png;
    if (width == 1366 || width == 1280) png = folder + "1-1366.png";
    else if (width == 1024) png = folder + "1-1024.png";
    else return nullptr;
    if (can_open(png)) return LoadIm(png);
    const std::string jpg = folder + "1-1024.jpg";
    if (can_open(jpg)) return LoadIm(jpg);
    return nullptr;
}
}  // namespace

void loaddaybg()
{
    where = "loaddaybg()";
    for (int i = 1; i <= 10; ++i) dddaybg[i] = LoadImPngJpg(datapath + "bg/day/" + std::to_string(i));
    ddsunglow = LoadIm(datapath + "bg/day/sunglow.png");
}

void loadnightbg()
{
    where = "loadnightbg()";
    ddnightbg[1] = LoadImPngJpg(datapath + "bg/night/1");
}

void loadgamebg_dynamic(int wo, int reload)
{
    where = "loadgamebg_dynamic(" + std::to_string(wo) + "," + std::to_string(reload) + ")";
    const int set = chosen_set(wo);
    if (set == parastage && reload != 1) return;
    // The old pictures go first, so that their memory is free for the new.
    deletegamebg_dynamic();
    deletebg0stuff();
    if (set == 0) loadbg0stuff();
    parastage = set;
    ddgamebg[1] = load_stage_picture(set);
}

void deletegamebg_dynamic()
{
    for (int i = 1; i <= 10; ++i) ddgamebg[i] = nullptr;
}

void drawgamebg()
{
    // The shown time of day covers 2 % of the way to its target each frame.
    const float step = std::clamp((daytime - daytimesoll) * 0.02f, -0.1f, 0.1f);
    daytime -= step;

    const bool ongame = show == game;
    if (daytime < 1.05f) {
        SetBlend(SOLIDBLEND);
        sdrawimage(dddaybg[1], static_cast<float>(hwidth), 125.0f);
    }
    if (daytime >= 0.8f && ongame) {
        SetBlend(ALPHABLEND);
        SetAlpha((daytime - 0.8f) * 4.0f);
        sdrawimage(ddnightbg[1], static_cast<float>(hwidth), 125.0f);
    }
    SetBlend(ALPHABLEND);
    SetAlpha(1.0f);
    if (ongame) draw_sky_sheep();

    // Where the menu layer and the sun stand. Outside the game the sun
    // climbs straight up as the time of day rises to 1; on a stage of the
    // game it crosses the sky from left to right; on the farm it stays put.
    float layer2y = 0.0f, sunx = 0.0f, suny = 0.0f;
    if (show == menu || show == adventuremap || show == loadd || show == story) {
        layer2y = 300.0f - 100.0f * daytime;
        suny = 850.0f - 680.0f * daytime;
    }
    if (ongame && parastage > 0) {
        suny = 300.0f - 250.0f * Sin(daytime * 180.0f);
        sunx = -400.0f + 800.0f * daytime;
    }
    float cloudx[7] = {}, cloudy[7] = {};
    for (int i = 4; i <= 6; ++i) {
        const float angle = frame_angle(77.0 * i, 0.01 + 0.0015 * i);
        cloudx[i] = (900.0f + 10.0f * i) * Cos(angle);
        cloudy[i] = (250.0f + 10.0f * i) * Sin(angle);
    }

    // Dusk on the game screen: the sun fades out between 0.8 and 1.05.
    float hdark = 1.0f;
    if (ongame && daytime > 0.8f) hdark = std::max(0.0f, (1.05f - daytime) * 4.0f);

    SetAlpha(hdark);
    if (!ongame) sdrawimage(dddaybg[2], static_cast<float>(hwidth), layer2y);
    const float sunpx = static_cast<float>(hwidth) + sunx;
    sdrawimage(dddaybg[3], sunpx, suny);

    const float glowturn = static_cast<float>(static_cast<double>(frame) * 0.05) + 5.0f * Sin(frame_angle(0.0, 1.0));
    SetRotation(glowturn);
    SetScale(1.5f, 1.5f);
    SetAlpha((0.8f + 0.2f * Sin(frame_angle(0.0, 2.0))) * hdark);
    sdrawimage(ddsunglow, sunpx, suny);
    SetRotation(0.0f);
    SetScale(1.0f, 1.0f);
    SetAlpha(1.0f);

    // The clouds darken with the evening, but never below half the tint.
    int c = fadecolor;
    if (ongame && daytime > 0.8f) {
        c = static_cast<int>((1.05f - daytime) * static_cast<float>(fadecolor) * 4.0f);
        if (c < fadecolor * 0.5f) c = static_cast<int>(fadecolor * 0.5f);
    }
    SetColor(c, c, c);
    for (int i = 4; i <= 6; ++i) {
        sdrawimage(dddaybg[i], hwidth + cloudx[i], hheight + cloudy[i]);
        sdrawimage(dddaybg[i], hwidth - cloudx[i], hheight - cloudy[i]);
    }
    SetRotation(0.0f);
    SetColor(fadecolor, fadecolor, fadecolor);

    if (ddgamebg[1]) sdrawimage(ddgamebg[1], static_cast<float>(hwidth), static_cast<float>(hheight));
    restore_drawingoptions();

    if (parastage == 0 && aktplayer > -1) drawbg0elements();
}
