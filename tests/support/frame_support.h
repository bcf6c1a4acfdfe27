// What the application-frame tests share: a headless platform started fresh
// for each test in a temporary folder (its own per-user folder and working
// folder, so no test sees another's files), a reset of the frame's globals,
// a short sound file, and a way to run the headless runner and read its state.
#pragma once

#include <gtest/gtest.h>

#include <sys/wait.h>
#include <unistd.h>

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "farm/animal.h"
#include "farm/effects.h"
#include "frame/background.h"
#include "frame/bugreport.h"
#include "frame/drawings.h"
#include "frame/easysound.h"
#include "frame/eigener_commoncode.h"
#include "frame/fader.h"
#include "frame/farmbuildings.h"
#include "frame/programmstuff.h"
#include "frame/tillbrook.h"
#include "frontend/loading.h"
#include "frontend/menu.h"
#include "frontend/playerstuff.h"
#include "frontend/popups.h"
#include "frontend/story.h"
#include "frontend/trophyroom.h"
#include "match3/boarddraw.h"
#include "match3/game.h"
#include "match3/match3mix-leftright.h"
#include "match3/pu.h"
#include "platform/platform.h"
#include "screens.h"
#include "effects_support.h"
#include "files.h"

// Every global of the frame (and of the stand-ins it reads) back to how a
// fresh process has it, so tests do not depend on their order.
inline void reset_frame_globals()
{
    close_ = 0;
    show = 0;
    frame = fps = statframes = statoldticks = stage = 0;
    mo = moalt = 0;
    width = height = hwidth = hheight = real_width = real_height = xkorr = 0;
    for (int i = 0; i < 11; ++i) graphicmodepossible[i] = graphicmodewidth[i] = graphicmodeheight[i] = 0;
    bestgraphicmode = desktop_width = desktop_height = 0;
    mx = my = fireleft = fireright = leftdown = rightdown = leftdowncount = rightdowncount = 0;
    enter = esc = space = f1 = f2 = f3 = f4 = f5 = f6 = f7 = f8 = 0;
    escwait = mouseok = SuspendedEvent = 0;
    fullscreen = graphicmode = forcematch3swap = playercursor = helpon = taskon = 0;
    fadecolor = fade = fadeshow = fadeparam1 = 0;
    soundpossible = soundlaut = musiklautsoll = musiklaut = soundsstarted = 0;
    for (int i = 0; i < 91; ++i) soundplaying[i] = 0;
    ingame = ingameshow = ingamedir = layer = pause_ = 0;
    aktplayer = -1;
    for (int i = 0; i < 17; ++i) adload[i] = 0;
    showalt = menurun = 0;
    gamerun = winrun = oldticks = 0;
    for (int i = 0; i < 5; ++i) purun[i] = 0;
    userpath.clear();
    virginizer = userpatherror = 0;
    parastage = -1;
    daytime = daytimesoll = 0.0f;
}

// Pictures, sounds and channels held in globals are let go before the
// platform shuts down.
inline void release_frame_objects()
{
    ddcursor = ddblack = ddpopupsmall = ddcursorcat = nullptr;
    for (auto& p : ddbutt3) p = nullptr;
    for (auto& p : ddlogoletter) p = nullptr;
    for (auto& p : introimage) p = nullptr;
    for (auto& p : dddaybg) p = nullptr;
    for (auto& p : ddnightbg) p = nullptr;
    for (auto& p : ddgamebg) p = nullptr;
    for (auto& p : ddbg0element) p = nullptr;
    ddsunglow = nullptr;
    for (auto* series : {&ddgl, &ddglo, &dddirt})
        for (auto& p : *series) p = nullptr;
    for (auto& p : ddwolle) p = nullptr;
    ddbombflare = ddsparkle = ddsound = ddsound2 = ddstar = ddcloud = ddrainbow = ddglowstar = ddglowstar2 = nullptr;
    for (auto& s : sound) s = nullptr;
    music = nullptr;
    musicchannel = lastsoundchannel = nullptr;
    frametimer = fpstimer = timetimer = nullptr;
    freeanimals();
}

class FrameTest : public ::testing::Test {
protected:
    std::string root;   // the test's temporary folder
    std::string xdg;    // stands for the XDG data home
    std::string run;    // working folder: "data\" lies below it

    void SetUp() override
    {
        root = make_temp_dir("frame");
        ASSERT_FALSE(root.empty());
        xdg = root + "/xdg";
        run = root + "/run";
        std::filesystem::create_directories(run);
        reset_frame_globals();
    }

    void TearDown() override
    {
        release_frame_objects();
        PlatformShutdown();
        SetDiagnosticHook(nullptr);
        std::error_code ec;
        std::filesystem::remove_all(root, ec);
    }

    PlatformConfig config(int desktop_w = 0, int desktop_h = 0) const
    {
        PlatformConfig c;
        c.headless = true;
        c.desktop_w = desktop_w;
        c.desktop_h = desktop_h;
        c.base_dir = run;
        c.user_base = xdg;
        c.fixed_seed = true;
        c.seed = 1;
        return c;
    }

    // The platform alone, for tests that call the frame's functions one by one.
    void start_platform(int desktop_w = 0, int desktop_h = 0)
    {
        release_frame_objects();
        SetDiagnosticHook(protokoll);
        ASSERT_TRUE(PlatformInit(config(desktop_w, desktop_h)));
    }

    // The game's start-up, up to its first frame.
    void start_game(int desktop_w = 0, int desktop_h = 0)
    {
        release_frame_objects();
        ASSERT_TRUE(startgame(config(desktop_w, desktop_h)));
    }

    std::string userfolder() const { return xdg + "/Quillmarsh/Tillbrook1.0"; }
    std::string settings_file() const { return userfolder() + "/settings.txt"; }
};

// The game started on the generated data of the build folder and run frame
// by frame; the board's and the game screen's pictures go before the
// platform does.
class GameOnDataTest : public FrameTest {
protected:
    // False when the build has not generated the boards (the test is then
    // skipped) or when the start-up fails (a failure of the test). A width
    // w gives a desktop of w x 768 instead of the default one.
    bool start_on_data(int w = 0)
    {
        const std::string build = TILLBROOK_BUILD_DIR;
        if (!std::filesystem::exists(build + "/data/levelz/board-001-1.lvl")) return false;
        release_frame_objects();
        PlatformConfig c = w ? config(w, 768) : config();
        c.base_dir = build;
        if (startgame(c)) {
            // The level help and the task clipboard would halt the frame
            // counter; tests that want them switch them on.
            helpon = 0;
            taskon = 0;
            return true;
        }
        ADD_FAILURE() << "the game did not start on the generated data";
        return false;
    }
    void frames(int n)
    {
        for (int i = 0; i < n; ++i) oneframe();
    }
    // A click at (x, y) in one frame.
    void click_at(int x, int y)
    {
        InjectMouseMove(x, y);
        InjectMouseButton(1, true);
        oneframe();
        InjectMouseButton(1, false);
    }
    // Where the story screen's skip button stands.
    int skipx() const { return width == 1024 ? 105 : width - 80; }
    int skipy() const { return width == 1024 ? height - 98 : height - 30; }
    // After a level is asked for: its fade (and a story's, passed with its
    // skip button as a player would), then frames until the game screen's
    // counter reaches g.
    bool run_until_gamerun(int g)
    {
        frames(18);
        for (int i = 0; i < 400 && !(show == game && gamerun >= g); ++i) {
            if (show == story && storyend == 0 && fade == in)
                click_at(skipx(), skipy());
            else
                oneframe();
        }
        return show == game && gamerun == g;
    }
    // The game's pictures let go before the platform that made them stops.
    static void release_game_pictures()
    {
        ddlevel = nullptr;
        for (TImage& im : dditem) im = nullptr;
        for (TImage& im : ddcellborder) im = nullptr;
        for (TImage& im : ddmapcellborder) im = nullptr;
        for (TImage& im : ddcellarrow) im = nullptr;
        ddcell = ddmapcell = ddmoss = ddmapmoss = ddcellmask = ddcellmark = ddcellglow = ddcoin = nullptr;
        ddniner = ddhelptileexpl = ddtrophypopup = ddcoll = nullptr;
        deletegamestuff_dynamic();
        ddwinsign = ddtimebarteiler = ddtimebargold = ddtimebarsilver = ddtimebarbronze = nullptr;
    }
    void TearDown() override
    {
        release_game_pictures();
        FrameTest::TearDown();
    }
};

// The lines of `log` that contain `part`.
inline int lines_with(const std::string& log, const std::string& part)
{
    std::istringstream lines(log);
    std::string line;
    int n = 0;
    while (std::getline(lines, line))
        if (line.find(part) != std::string::npos) ++n;
    return n;
}

// A splash configuration in the working folder `dir`. The default is one
// page of 150 frames that a key may end, whose picture is missing, so it
// shows black.
inline void write_splash(const std::string& dir, const std::string& config = "file x.png\ntime 150\nskip true\n")
{
    std::filesystem::create_directories(dir + "/data/branding");
    write_bytes(dir + "/data/branding/splashconfig.txt", config);
}

// ---- the headless runner ----

struct RunResult {
    int exit_code = -1;
    std::string state;    // the --state JSON
    std::string errors;   // what it wrote on stderr
};

// Runs tillbrook-headless in `workdir` with XDG_DATA_HOME = `xdg_home`.
inline RunResult run_headless(const std::string& workdir, const std::string& xdg_home, const std::string& args)
{
    RunResult r;
    const std::string state = workdir + "/state.json";
    const std::string err = workdir + "/stderr.txt";
    std::remove(state.c_str());
    const std::string cmd = "cd '" + workdir + "' && XDG_DATA_HOME='" + xdg_home + "' '" TILLBROOK_HEADLESS "' " +
                            args + " --state '" + state + "' 2> '" + err + "' > /dev/null";
    const int rc = std::system(cmd.c_str());
    r.exit_code = WIFEXITED(rc) ? WEXITSTATUS(rc) : -1;
    r.state = read_bytes(state);
    r.errors = read_bytes(err);
    return r;
}

// A number field of the runner's flat JSON object; -12345 when it is missing.
inline double state_value(const std::string& json, const std::string& key)
{
    const std::string k = "\"" + key + "\":";
    const size_t at = json.find(k);
    if (at == std::string::npos) return -12345;
    return std::strtod(json.c_str() + at + k.size(), nullptr);
}
