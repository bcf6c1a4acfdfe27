// What the sky, background and farm-building tests share: a headless
// platform with a virtual screen of any of the game's widths, a test data
// folder of solid-colour pictures, the globals these units read set to a
// known state, and reading pixels of the virtual screen.
#pragma once

#include "frame_support.h"

#include <cmath>

#include "farm/effects.h"
#include "frame/background.h"
#include "frame/farmbuildings.h"
#include "frontend/map.h"
#include "match3/boardfiles.h"
#include "match3/game.h"
#include "match3/gamestuff.h"

// The screen as grabbed once, read pixel by pixel.
struct Screen {
    std::vector<uint8_t> rgba;
    int w = 0, h = 0;

    Rgb at(int x, int y) const
    {
        if (x < 0 || y < 0 || x >= w || y >= h) return {-1, -1, -1};
        const size_t i = (static_cast<size_t>(y) * w + x) * 4;
        return {rgba[i], rgba[i + 1], rgba[i + 2]};
    }
};

inline Screen grab()
{
    Screen s;
    EXPECT_TRUE(GrabScreen(s.rgba, s.w, s.h));
    return s;
}

// One whole frame of the game as the frame loop runs it (input, the screen's
// frame, the flip, the frame timer), grabbed before the flip.
inline Screen grabframe()
{
    Cls();
    inputter();
    doall();
    Screen s = grab();
    Flip(1);
    WaitTimer(frametimer);
    return s;
}

inline bool near(Rgb a, Rgb b, int tol = 3)
{
    return std::abs(a.r - b.r) <= tol && std::abs(a.g - b.g) <= tol && std::abs(a.b - b.b) <= tol;
}

inline std::string show_rgb(Rgb c)
{
    return "(" + std::to_string(c.r) + "," + std::to_string(c.g) + "," + std::to_string(c.b) + ")";
}

// Every global of the sky, the backgrounds, the farm buildings and the
// stand-ins they read, as a fresh process has them.
inline void reset_sky_globals()
{
    for (auto& p : dddaybg) p = nullptr;
    for (auto& p : ddnightbg) p = nullptr;
    for (auto& p : ddgamebg) p = nullptr;
    for (auto& p : ddbg0element) p = nullptr;
    ddsunglow = nullptr;
    parastage = -1;
    daytime = daytimesoll = 0.0f;
    for (int i = 0; i < 31; ++i) buildpoints[i] = 0;
    for (int i = 0; i < 21; ++i) bg0z[i] = bg0elzx[i] = bg0elzy[i] = 0;
    bg0fummel = bg0fummrun = bg0buyshow = bg0buyx = bg0buyy = 0;
    mapmovedir = 0;
    showlevel = 0;
    bg0help2shown = 0;
    for (auto& row : leveltaskbg)
        for (int& v : row) v = 0;
    killeffs();
    for (int i = 0; i < 17; ++i) {
        adlevel[i] = playertask[i] = playerpoints[i] = playernextlevel[i] = 0;
        for (int e = 0; e < 31; ++e) playerbg0elrun[i][e] = 0;
    }
}

class SkyTest : public FrameTest {
protected:
    void SetUp() override
    {
        FrameTest::SetUp();
        reset_sky_globals();
        start_platform(1366, 768);
        ASSERT_TRUE(Graphics(800, 600, 0, 60, 0));
        set_width(1366);
        AutoMidHandle(1);
        fadecolor = 256;
        fade = in;
        pause_ = -1;
        instleveltypes();
    }

    void TearDown() override
    {
        reset_sky_globals();
        FrameTest::TearDown();
    }

    // The virtual screen and the geometry globals for one width.
    void set_width(int w, int h = 768)
    {
        SetVirtualResolution(w, h);
        width = w;
        height = h;
        hwidth = w / 2;
        hheight = h / 2;
        xkorr = w == 1280 ? -43 : (w == 1024 ? -171 : 0);
        SetViewport(0, 0, w, h);
    }

    std::string data(const std::string& rel) const { return run + "/data/" + rel; }

    // Black screen, default drawing state at full tint.
    void clear()
    {
        restore_drawingoptions();
        Cls();
    }
};
