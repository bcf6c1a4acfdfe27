// What the text and font tests share: a headless platform started fresh for
// each test with a temporary working folder (its data\ folder is the test's
// own), the generated game data of the build folder, a screen to draw on and
// read back, and resets of the text, font and button globals.
#pragma once

#include <gtest/gtest.h>

#include <stdlib.h>

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "frame/bugreport.h"
#include "frame/button.h"
#include "frame/drawings.h"
#include "frame/easysound.h"
#include "frame/fader.h"
#include "frame/programmstuff.h"
#include "frontend/menu.h"
#include "frontend/popups.h"
#include "platform/platform.h"
#include "text/fonter.h"
#include "text/glyphlist.h"
#include "text/texter.h"
#include "files.h"

// The generated data the build writes beside the programs.
inline std::string build_data(const std::string& rel) { return std::string(TILLBROOK_BUILD_DIR) + "/data/" + rel; }

// Latin-1 bytes as the game's 16-bit text.
inline String S(const std::string& latin1) { return ToString16(latin1); }

inline void reset_text_store()
{
    for (auto& s : tmen) s.clear();
    for (auto& s : thelp) s.clear();
    for (auto& s : thelp_variable) s.clear();
    for (auto& s : tsto) s.clear();
    for (auto& s : tsto_variable) s.clear();
    for (auto& s : tgam) s.clear();
    for (int i = 0; i < 101; ++i) mto[i] = hto[i] = sto[i] = gto[i] = 0;
    for (auto& s : helpheadline) s.clear();
    for (int& n : maxhelpdialogs) n = 0;
}

inline void reset_fonts()
{
    for (auto& s : l) s.clear();
    for (int& x : w) x = 0;
    maxunibuch = 0;
    for (int f = 0; f < 8; ++f) {
        for (int c = 0; c < 1501; ++c) letterzeiger[f][c] = letterw[f][c] = letterw2[f][c] = 0;
        fontcellw[f] = fontcellh[f] = 0;
        ddfont[f] = nullptr;
    }
    ddcolornumbers = ddcolornumbersbig = nullptr;
    for (int i = 0; i < 21; ++i) {
        cnn[i] = cnx[i] = cna[i] = cnr[i] = cns[i] = 0;
        cny[i] = cnzy[i] = 0.0f;
    }
    buildfonttables();
    schriftentod();
}

class TextFixture : public ::testing::Test {
protected:
    std::string root;   // the test's temporary folder; data\ lies below it

    void SetUp() override
    {
        root = make_temp_dir("text");
        ASSERT_FALSE(root.empty());
        reset_text_store();
        reset_fonts();
        mx = my = fireleft = leftdown = 0;
        width = 1024;
        height = 768;
        hwidth = 512;
        hheight = 384;
    }

    void TearDown() override
    {
        reset_fonts();
        for (auto& p : ddbutt3) p = nullptr;
        for (auto& s : sound) s = nullptr;
        lastsoundchannel = nullptr;
        PlatformShutdown();
        SetDiagnosticHook(nullptr);
        std::error_code ec;
        std::filesystem::remove_all(root, ec);
    }

    // The platform without a display (files and pictures only).
    void start_platform()
    {
        SetDiagnosticHook(protokoll);
        PlatformConfig c;
        c.headless = true;
        c.base_dir = root;
        c.user_base = root + "/xdg";
        ASSERT_TRUE(PlatformInit(c));
    }

    // The platform with a 1024 x 768 virtual screen, cleared to black.
    void start_screen()
    {
        start_platform();
        ASSERT_TRUE(Graphics(800, 600, 0, 60, 0));
        SetVirtualResolution(1024, 768);
        ResetDrawingState();
        Cls();
    }

    std::string data(const std::string& rel) const { return root + "/data/" + rel; }
};

// ---- reading the screen back ----

struct Screen {
    std::vector<uint8_t> rgba;
    int w = 0, h = 0;
    int r(int x, int y) const { return rgba[(static_cast<size_t>(y) * w + x) * 4]; }
    int g(int x, int y) const { return rgba[(static_cast<size_t>(y) * w + x) * 4 + 1]; }
    int b(int x, int y) const { return rgba[(static_cast<size_t>(y) * w + x) * 4 + 2]; }
    bool lit(int x, int y) const { return r(x, y) + g(x, y) + b(x, y) > 0; }
};

inline Screen grab()
{
    Screen s;
    EXPECT_TRUE(GrabScreen(s.rgba, s.w, s.h));
    return s;
}

// Columns of row y that hold anything but black, left to right.
inline std::vector<int> lit_columns(const Screen& s, int y)
{
    std::vector<int> xs;
    for (int x = 0; x < s.w; ++x)
        if (s.lit(x, y)) xs.push_back(x);
    return xs;
}

// A strip of 260 cells of w x h with top-left handles, each cell holding one
// opaque white column at its left edge: drawn text shows where each glyph
// cell starts.
inline TImage marker_strip(int cw, int ch)
{
    AutoMidHandle(0);
    TImage img = CreateImage(cw, ch, 260);
    AutoMidHandle(1);
    for (int f = 0; f < 260; ++f) {
        TPixmap p = LockImage(img, f);
        for (int y = 0; y < ch; ++y) {
            uint8_t* px = p.pixels + y * p.pitch;
            px[0] = px[1] = px[2] = px[3] = 255;
        }
        UnlockImage(img, f);
    }
    return img;
}
