// Not part of the suite: the screen shooter behind tools/screens.sh. It plays
// the game on the generated data at 1366, 1280 and 1024 wide and saves every
// screen and popup to build/screens/ (NAME-WIDTH.png); a second test makes
// one contact sheet per screen (NAME.png: the three widths side by side at
// half size), so that whoever changes a picture can look at every place the
// game shows it. Run with --gtest_also_run_disabled_tests and
// --gtest_filter='*ScreenShots*', then '*ScreenSheets*'.
#include "support/popup_support.h"

#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <vector>

#include "frontend/buildpopups.h"
#include "frontend/farmview.h"
#include "frontend/map.h"
#include "match3/game.h"
#include "match3/playstat.h"
#include "match3/win.h"

namespace {

struct Shot {
    int w = 0, h = 0;
    std::vector<uint8_t> rgba;
};

std::vector<uint8_t>& grabbed()
{
    static std::vector<uint8_t> rgba;
    return rgba;
}
int grabbedw = 0, grabbedh = 0;
void grab_frame() { GrabScreen(grabbed(), grabbedw, grabbedh); }

class ScreensTest : public PopupsOnData {
protected:
    std::string dir = std::string(TILLBROOK_BUILD_DIR) + "/screens";
    std::vector<std::string> order;   // the screens shot

    // The player's profile: every building standing, points to spend, the
    // levels up to `next` open.
    void write_player(int next)
    {
        std::vector<int32_t> ints(1601, 0);
        ints[0] = 1;            // match3set
        ints[1] = 1;            // playerfirstobject
        ints[2] = 1;            // casual
        ints[3] = next;         // adlevel
        ints[4] = 3;            // swap mode
        ints[6] = 1;            // playertrials
        ints[8] = 5;            // playerid
        ints[10] = 1;           // playerhelp
        ints[11] = 99000;       // points
        ints[12] = next;        // playernextlevel
        for (int e = 1; e <= 16; ++e) ints[159 + 2 * (e - 1) + 1] = 50;
        std::string bytes;
        auto put = [&](int32_t v) {
            for (int k = 0; k < 4; ++k) bytes += static_cast<char>((static_cast<uint32_t>(v) >> (8 * k)) & 0xFF);
        };
        for (int32_t v : ints) put(v);
        put(3);
        bytes += "Ann";
        write_bytes(userfolder() + "/players1.ppp", bytes);
        write_bytes(settings_file(), "1\r\n1\r\n280\r\n280\r\n1\r\n0\r\n1\r\n0\r\n0\r\n");
    }

    // The next frame, kept under `name` and saved at full size.
    void take(const std::string& name)
    {
        SetFrameHooks(nullptr, grab_frame);
        oneframe();
        SetFrameHooks(nullptr, nullptr);
        Shot s{grabbedw, grabbedh, grabbed()};
        if (s.rgba.empty()) return;
        SavePNG(dir + "/" + name + "-" + std::to_string(s.w) + ".png", s.rgba.data(), s.w, s.h);
        order.push_back(name);
    }

    // Popup p opened over the current screen, shot, closed.
    void popup(int p, const std::string& name)
    {
        open(p);
        take(name);
        ingamedir = 2;
        closes();
        frames(4);
    }

    // After level lev is asked for: through its story (skipped) and any help
    // that opens by itself, until its game screen has run g frames. The
    // screen left behind runs on while the fade-out lasts, so the level's
    // number tells the new game screen from the old one.
    bool reach_game(int g, int lev)
    {
        auto there = [&] { return show == game && showlevel == lev && gamerun >= g; };
        for (int i = 0; i < 1500 && !there(); ++i) {
            if (show == story && storyend == 0 && fade == in)
                click_at(skipx(), skipy());
            else if (show == game && ingame > 0 && ingamedir == 1 && fade == in)
                ingamedir = 2;
            oneframe();
        }
        return there();
    }

    // Until the map's stage icons have slid to their places (at most n
    // frames); true when they stand still.
    bool icons_at_rest(int n = 400)
    {
        std::vector<float> before(mapx + 1, mapx + 13);
        for (int i = 0; i < n; ++i) {
            oneframe();
            std::vector<float> now(mapx + 1, mapx + 13);
            if (now == before) return true;
            before = now;
        }
        return false;
    }

    // The splash pages and the loading screen, as the game starts.
    void intro_at(int w)
    {
        PlatformConfig c = config(w, 768);
        c.base_dir = TILLBROOK_BUILD_DIR;
        if (!startgame(c)) return;
        frames(60);
        take("splash1");
        frames(150);
        take("splash2");
        for (int i = 0; i < 400 && show == intro; ++i) oneframe();
        frames(90);
        take("loading");
    }

    void screens_at(int w)
    {
        write_player(40);
        if (!start_at_menu(w)) return;
        for (int t = 1; t <= 20; ++t) playertrophyrun[1][t] = 20;
        InjectMouseMove(5, 5);
        frames(30);
        take("menu");
        for (auto [p, name] : std::initializer_list<std::pair<int, const char*>>{
                 {popquit, "popup-quit"},
                 {popnewgame, "popup-newgame"},
                 {popresume, "popup-resume"},
                 {popoptions, "popup-options"},
                 {popcredits, "popup-credits"},
                 {pophelp, "popup-help"},
                 {popmanager, "popup-manager"},
                 {popnewplayer, "popup-newplayer"},
                 {popdeleteplayer, "popup-deleteplayer"},
                 {popgametype, "popup-gametype"},
                 {poptrophyhelp, "popup-trophyhelp"}})
            popup(p, name);
        // High scores, both pages.
        open(popchamp);
        take("highscores-1");
        click(hwidth + 150, hheight + 238);
        frames(6);
        take("highscores-2");
        ingamedir = 2;
        closes();
        frames(4);

        // The trophy room with every trophy.
        fadeout(trophyroom, 0, 0);
        frames(220);
        take("trophyroom");
        fadeout(menu, 0, 0);
        frames(40);

        // Map, stage popup, adventure help, farm view with every building.
        if (to_map()) {
            icons_at_rest();
            take("map");
            popup(popadventurehelp, "popup-adventurehelp");
            seite = 1;
            open(popstage);
            frames(30);
            take("popup-stage");
            ingamedir = 2;
            closes();
            frames(4);
            popup(popbg0help1, "popup-farmhint1");
            click(hwidth, 61);
            while (mapmoverun > 0) oneframe();
            frames(10);
            take("farm");
            popup(popbg0help2, "popup-farmhint2");
            bg0buyshow = 2;
            bg0buyx = hwidth;
            bg0buyy = hheight;
            popup(popbg0buy, "popup-buy");
        }

        // One level per stage, with every power-up charged; the task
        // clipboard and the in-game menu over the first.
        for (int s = 1; s <= 12; ++s) {
            const int lev = 10 * (s - 1) + 1;
            playertask[1] = 0;   // each level from its first board, as a player meets it
            if (playlevel(lev) != 0) continue;
            if (!reach_game(120, lev)) continue;
            for (int n = 1; n <= 4; ++n) playerpurank[1][n] = 3;
            frames(90);
            take("game-stage" + std::to_string(s));
            if (s == 1) {
                // The clipboard as it comes up after the first board: the
                // first card's tick landed, the second card next.
                playertask[1] = 2;
                taskhookrun = 0;
                open(popclipboard);
                frames(30);
                take("popup-clipboard");
                ingamedir = 2;
                closes();
                frames(4);
                popup(popingame, "popup-ingame");
                winrun = 1;
                frames(260);
                take("win-1");
                frames(200);
                take("win-2");
            }
        }

        // Story scenes, each at three moments, on the farm as the player has
        // built it: with every building (storyN-M), then with none
        // (storyN-none-M). They are met from the map, where no level runs, so
        // no customer of the level above stands in them.
        for (int s = 1; s <= 22; ++s) ordsize[1][s] = 0;
        for (int built : {1, 0}) {
            for (int e = 1; e <= 16; ++e) playerbg0elrun[1][e] = built ? 50 : 0;
            for (int a = 1; a <= 4; ++a) {
                fadeout(story, a, 0);
                frames(40);
                for (int f : {1, 2, 3}) {
                    frames(f == 1 ? 160 : 200);
                    take("story" + std::to_string(a) + (built ? "-" : "-none-") + std::to_string(f));
                }
            }
        }
        for (int e = 1; e <= 16; ++e) playerbg0elrun[1][e] = 50;
    }

    // One sheet per screen: its shots at the three widths, read back from
    // the files, side by side at half size.
    void contact_sheets()
    {
        std::vector<std::string> names;
        for (const auto& e : std::filesystem::directory_iterator(dir)) {
            const std::string f = e.path().filename().string();
            const std::string tail = "-1366.png";
            if (f.size() > tail.size() && f.compare(f.size() - tail.size(), tail.size(), tail) == 0)
                names.push_back(f.substr(0, f.size() - tail.size()));
        }
        for (const std::string& name : names) {
            std::vector<Shot> v;
            for (int w : {1366, 1280, 1024}) {
                TImage im = LoadImage(dir + "/" + name + "-" + std::to_string(w) + ".png");
                if (!im) continue;
                TPixmap p = LockImage(im, 0, 1, 0);
                Shot s{p.width, p.height, {}};
                for (int y = 0; y < p.height; ++y)
                    s.rgba.insert(s.rgba.end(), p.pixels + y * p.pitch, p.pixels + y * p.pitch + p.width * 4);
                UnlockImage(im, 0);
                v.push_back(std::move(s));
            }
            int W = 8, H = 0;
            for (const Shot& s : v) {
                W += s.w / 2 + 8;
                H = std::max(H, s.h / 2 + 16);
            }
            std::vector<uint8_t> out(static_cast<size_t>(W) * H * 4, 0);
            for (size_t i = 0; i < out.size(); i += 4) out[i] = out[i + 1] = out[i + 2] = 48, out[i + 3] = 255;
            int x0 = 8;
            for (const Shot& s : v) {
                for (int y = 0; y < s.h / 2; ++y)
                    for (int x = 0; x < s.w / 2; ++x)
                        for (int c = 0; c < 3; ++c) {
                            int sum = 0;
                            for (int d = 0; d < 4; ++d)
                                sum += s.rgba[(static_cast<size_t>(2 * y + d / 2) * s.w + 2 * x + d % 2) * 4 + c];
                            out[(static_cast<size_t>(y + 8) * W + x0 + x) * 4 + c] = static_cast<uint8_t>(sum / 4);
                        }
                x0 += s.w / 2 + 8;
            }
            SavePNG(dir + "/" + name + ".png", out.data(), W, H);
        }
        EXPECT_FALSE(names.empty());
    }
};

// The widths to shoot: TILLBROOK_SCREENS_WIDTH names one (tools/screens.sh
// runs the three at once), else all three.
std::vector<int> widths()
{
    const char* one = std::getenv("TILLBROOK_SCREENS_WIDTH");
    if (one && std::atoi(one) > 0) return {std::atoi(one)};
    return {1366, 1280, 1024};
}

TEST_F(ScreensTest, DISABLED_ScreenShots)
{
    std::filesystem::create_directories(dir);
    for (int w : widths()) {
        release_game_pictures();
        release_frame_objects();
        PlatformShutdown();
        reset_frame_globals();
        std::filesystem::remove_all(xdg);
        intro_at(w);
        release_game_pictures();
        release_frame_objects();
        PlatformShutdown();
        reset_frame_globals();
        screens_at(w);
    }
    EXPECT_FALSE(order.empty());
}

// After the shots: the contact sheets.
TEST_F(ScreensTest, DISABLED_ScreenSheets)
{
    start_platform();
    contact_sheets();
}

}  // namespace
