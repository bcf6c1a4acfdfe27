// The game started on the generated data, run to the main menu (and from
// there to the map) and driven through the platform's input (pointer,
// buttons, keys, typed text) one real frame at a time, with a way to save the
// screen of a frame.
#pragma once

#include <string>
#include <vector>

#include "frame_support.h"
#include "frontend/menu.h"
#include "frontend/popups.h"
#include "text/texter.h"

class PopupsOnData : public GameOnDataTest {
protected:
    // Starts on a desktop of the given width (768 high) and enters the main
    // menu; false when the data is missing or the menu never came.
    bool start_at_menu(int w = 1366)
    {
        const std::string build = TILLBROOK_BUILD_DIR;
        if (!std::filesystem::exists(build + "/data/ui/popupsmall.png")) return false;
        release_frame_objects();
        PlatformConfig c = config(w, 768);
        c.base_dir = build;
        if (!startgame(c)) {
            ADD_FAILURE() << "the game did not start on the generated data";
            return false;
        }
        // The loading screen would lead here by this same call.
        instmenu();
        frames(20);
        if (show == menu && fade == in) return true;
        ADD_FAILURE() << "the menu never came";
        return false;
    }
    void key(int code)
    {
        InjectKey(code, true);
        oneframe();
        InjectKey(code, false);
        oneframe();
    }
    void type(const std::string& text)
    {
        InjectText(text);
        for (size_t i = 0; i <= text.size(); ++i) oneframe();
    }
    void move(int x, int y)
    {
        InjectMouseMove(x, y);
        oneframe();
    }
    // A left click at (x, y): move there, press, release.
    void click(int x, int y)
    {
        move(x, y);
        InjectMouseButton(1, true);
        oneframe();
        InjectMouseButton(1, false);
        oneframe();
    }
    // A click that opened a popup, or put one in another's place, is
    // followed by a person's next click no sooner than half a second later:
    // a press within half a second of it (25 frames of 20 ms) counts as its
    // double click and reaches no popup. Runs those frames (the popup's
    // fade-in, 16 frames, is over by then too).
    void settle() { frames(25); }
    // Opens popup w and runs until it stands at full alpha.
    void open(int w)
    {
        pop(w);
        frames(16);
    }
    // From the menu through its play button and the resume popup's continue
    // to the map, until its bars are at rest; false when it never got there.
    bool to_map()
    {
        frames(20);
        click(hwidth, static_cast<int>(menubuttyreal[6]));
        settle();
        if (ingameshow != popresume) return false;
        click(hwidth + 82, hheight + 173);
        for (int i = 0; i < 40 && show != adventuremap; ++i) oneframe();
        for (int i = 0; i < 80 && uiy != 111; ++i) oneframe();
        return show == adventuremap && mapmovedir == 1 && uiy == 111;
    }
    // Runs until no popup is up (at most n frames); true when none is.
    bool closes(int n = 40)
    {
        for (int i = 0; i < n && ingame > 0; ++i) oneframe();
        return ingame == 0;
    }
    // The next frame's picture, saved as PNG.
    void shot(const std::string& path)
    {
        shotpath() = path;
        SetFrameHooks(nullptr, grab);
        oneframe();
        SetFrameHooks(nullptr, nullptr);
    }
    void TearDown() override
    {
        SetFrameHooks(nullptr, nullptr);
        GameOnDataTest::TearDown();
    }

private:
    static std::string& shotpath()
    {
        static std::string p;
        return p;
    }
    static void grab()
    {
        std::vector<uint8_t> rgba;
        int w = 0, h = 0;
        if (GrabScreen(rgba, w, h)) SavePNG(shotpath(), rgba.data(), w, h);
    }
};
