// A level from its first board to its medal, through the real start-up and
// frame loop on the generated data: the panels slide in and count orders,
// moss and boards toward their targets; a finished board slides out and the
// next one in, with the task clipboard between them when it is wanted; the
// play time turns into the time of day and fills the time bar; the win plays
// its music, rates the medal by the time of day, never lowers one, moves the
// road on and keeps the medal in the profile file; the level's help topic
// opens by itself early in the level.
#include "support/frame_support.h"
#include "support/sky_support.h"

#include "frontend/map.h"
#include "frontend/playerstuff.h"
#include "frontend/popups.h"
#include "match3/boardfiles.h"
#include "match3/match3mix-leftright.h"
#include "match3/panels.h"
#include "match3/playstat.h"
#include "match3/tasks.h"
#include "match3/win.h"

#include <algorithm>
#include <cmath>

namespace {

class LevelFlowTest : public GameOnDataTest {
protected:
    // The game on the generated data at width w (0: the widest), or, with
    // own_music, on a copy of it whose music folder holds only the win music,
    // so a piece of music loaded is the win music.
    bool startat(int w, bool own_music = false)
    {
        const std::string build = TILLBROOK_BUILD_DIR;
        if (!std::filesystem::exists(build + "/data/levelz/board-001-1.lvl")) return false;
        release_frame_objects();
        PlatformConfig c = w ? config(w, 768) : config();
        c.base_dir = build;
        if (own_music) {
            namespace fs = std::filesystem;
            fs::create_directories(run + "/data/music");
            for (const auto& e : fs::directory_iterator(build + "/data"))
                if (e.path().filename() != "music")
                    fs::create_directory_symlink(e.path(), fs::path(run + "/data") / e.path().filename());
            fs::copy_file(build + "/data/music/win.wav", run + "/data/music/win.wav");
            c.base_dir = run;
        }
        if (!startgame(c)) {
            ADD_FAILURE() << "the game did not start on the generated data";
            return false;
        }
        helpon = 0;
        taskon = 0;
        return true;
    }
    // A data folder in the working folder whose entries are links to the
    // generated data, each board file a link of its own, so that one board
    // can be changed (the one named `except` is left out); the game started
    // on it. The headless runner runs on the same folder.
    void linkdata(const std::string& except = "")
    {
        namespace fs = std::filesystem;
        const std::string build = TILLBROOK_BUILD_DIR;
        fs::create_directories(run + "/data/levelz");
        for (const auto& e : fs::directory_iterator(build + "/data"))
            if (e.path().filename() != "levelz")
                fs::create_directory_symlink(e.path(), fs::path(run + "/data") / e.path().filename());
        for (const auto& e : fs::directory_iterator(build + "/data/levelz"))
            if (e.path().filename() != except)
                fs::create_symlink(e.path(), fs::path(run + "/data/levelz") / e.path().filename());
    }
    bool startonlinks()
    {
        release_frame_objects();
        PlatformConfig pc = config();
        pc.base_dir = run;
        pc.no_drawing = true;   // the frames are worked out all the same
        if (!startgame(pc)) return false;
        helpon = 0;
        taskon = 0;
        return true;
    }
    // The game shut down with no save, as a kill leaves it; the per-user
    // folder holds what the last save wrote.
    void shutdown()
    {
        freeanimals();
        release_game_pictures();
        release_frame_objects();
        PlatformShutdown();
        reset_frame_globals();
    }
    // A generated board whose every order spot names kind 0, which orders
    // nothing: the board reader refuses it.
    static std::string orderless(const std::string& name)
    {
        std::string b = read_bytes(std::string(TILLBROOK_BUILD_DIR) + "/data/levelz/" + name);
        for (size_t at = 4; at + 4 <= b.size(); at += 4)
            if (static_cast<unsigned char>(b[at]) >= 100 && b[at + 1] == 0 && b[at + 2] == 0 && b[at + 3] == 0)
                b[at] = 100;
        return b;
    }
    // The int at byte `at` of a profile file's bytes.
    static int profileint(const std::string& b, size_t at)
    {
        if (at + 4 > b.size()) return -12345;
        return static_cast<int>(static_cast<uint32_t>(static_cast<uint8_t>(b[at])) |
                                static_cast<uint32_t>(static_cast<uint8_t>(b[at + 1])) << 8 |
                                static_cast<uint32_t>(static_cast<uint8_t>(b[at + 2])) << 16 |
                                static_cast<uint32_t>(static_cast<uint8_t>(b[at + 3])) << 24);
    }
    static const int adloadat = 20, timeat = 36, taskat = 76;
    // Player 1, casual, fresh, standing on the road at level `lev`.
    static void newplayer(int lev)
    {
        deleteplayer(1);
        player[1] = u"Tester";
        gaty[1] = 1;
        aktplayer = 1;
        playernextlevel[1] = lev;
    }
    // Starts level lev as the map does and runs to the game screen's frame g.
    bool enter(int lev, int g = 50)
    {
        playlevel(lev);
        return run_until_gamerun(g);
    }
    // The board in play is finished: its moss gone and its orders served.
    static void finishboard()
    {
        for (int c = 1; c <= 200; ++c) cellmoss[c] = 0;
        playerordercount[1] = omax;
    }
    // Frames until `done` holds, at most n; false when it never did.
    template <class F> bool until(F done, int n = 2000)
    {
        for (int i = 0; i < n && !done(); ++i) oneframe();
        return done();
    }
    // The continue button of the clipboard and its task box.
    int clipx() const { return hwidth; }
    int clipy() const { return hheight - 12 + 238; }
    int boxx() const { return hwidth + 227; }
    int boxy() const { return hheight - 12 - 227; }
    // Level 2 (three boards) with the clipboard wanted, played until the
    // clipboard after its first board comes up, still fading in; false when
    // the level never got there.
    bool clipboard_after_first_board()
    {
        taskon = 1;
        newplayer(2);
        if (!enter(2, 50)) return false;
        if (!until([] { return ingameshow == popclipboard && ingame == 16; }, 30)) return false;
        click_at(clipx(), clipy());
        if (!until([] { return ingame == 0 && taskdir == 0; }, 200)) return false;
        finishboard();
        return until([] { return ingameshow == popclipboard; }, 200);
    }
};

// The bar runs from -120 in 36 frames to rest at 111, eased by a tenth of
// the way a frame and truncated; the panels then stand 11, 12 or 20 px from
// the screen's edges by width.
TEST_F(LevelFlowTest, PanelsSlideInAndStandAtTheirMarginsForEachWidth)
{
    struct Case {
        int width, margin;
    } cases[] = {{1366, 11}, {1280, 12}, {1024, 20}};
    for (const Case& c : cases) {
        if (!startat(c.width)) GTEST_SKIP() << "boards not generated";
        ASSERT_EQ(width, c.width);
        newplayer(8);
        playlevel(8);
        ASSERT_TRUE(until([] { return show == game; }, 100));
        // From the screen's set-up (-120) on, each frame's value.
        std::vector<int> ys;
        if (uiy != -120) ys.push_back(uiy);
        for (int i = 0; i < 40; ++i) {
            oneframe();
            ys.push_back(uiy);
        }
        const std::vector<int> start = {-95, -73, -53, -35, -19, -5, 7, 18, 28, 37, 45, 52, 58, 64, 69, 74, 78, 82};
        EXPECT_TRUE(std::equal(start.begin(), start.end(), ys.begin())) << c.width;
        EXPECT_EQ(std::find(ys.begin(), ys.end(), 111) - ys.begin(), 35) << "the 36th frame comes to rest";
        EXPECT_EQ(ys.back(), 111);

        // The two halves of each panel alone on black: the lit columns of a
        // row through each panel span the screen less the margin each side.
        Cls();
        restore_drawingoptions();
        draw_game_ui_and_decor();
        Screen s = grab();
        Flip(1);
        for (int y : {40, 760}) {
            int first = -1, last = -1;
            for (int x = 0; x < width; ++x)
                if (s.at(x, y).r + s.at(x, y).g + s.at(x, y).b > 0) {
                    if (first < 0) first = x;
                    last = x;
                }
            // The art's outermost column may be clear.
            EXPECT_GE(first, c.margin) << c.width << " row " << y;
            EXPECT_LE(first, c.margin + 3) << c.width << " row " << y;
            EXPECT_EQ(first, width - 1 - last) << c.width << " row " << y << ": the halves mirror each other";
        }
        TearDown();
        SetUp();
    }
}

// The counters: served orders and cleared moss rise toward their targets and
// stop there; the board count never shows more than the level's boards.
TEST_F(LevelFlowTest, CountersShowProgressAndStopAtTheirTargets)
{
    if (!startat(0)) GTEST_SKIP() << "boards not generated";
    newplayer(2);
    ASSERT_TRUE(enter(2, 60));
    ASSERT_GT(omax, 0);
    // The text right-aligned at x in the top panel, as the pixels of the
    // 150 px to its left.
    auto counter = [this](int x) {
        Screen s = grabframe();
        std::vector<int> px;
        for (int y = uiy - 80; y < uiy - 50; ++y)
            for (int dx = -150; dx < 0; ++dx) {
                Rgb c = s.at(x + dx, y);
                px.push_back(c.r + 256 * c.g + 65536 * c.b);
            }
        return px;
    };
    struct Case {
        const char* name;
        int x;   // right edge of the counter
        void (*below)(), (*at)(), (*above)();
    } cases[] = {
        {"orders", 180, [] { playerordercount[1] = omax - 1; }, [] { playerordercount[1] = omax; },
         [] { playerordercount[1] = omax + 3; }},
        {"boards", width - 225, [] { playertask[1] = 2; }, [] { playertask[1] = 3; }, [] { playertask[1] = 4; }},
    };
    for (const Case& c : cases) {
        // A board that is done would slide away; the counters are read on
        // a frame where moss is left.
        for (int i = 1; i <= 200; ++i)
            if (cella[i] > 0) {
                cellmoss[i] = 1;
                break;
            }
        c.below();
        auto below = counter(c.x);
        c.at();
        auto at = counter(c.x);
        c.above();
        auto above = counter(c.x);
        EXPECT_NE(below, at) << c.name;
        EXPECT_EQ(at, above) << c.name << ": past the target the counter stays at it";
        playerordercount[1] = 0;
        playertask[1] = 1;
    }
    EXPECT_NE(taskdir, 2);
}

// A finished board slides out to the left in 110 frames, then the next one
// is built and slides in from the right in 110 more. With the clipboard
// wanted it comes up between the boards, everything else stands still and
// only its button acts; without it the next board follows at once. After
// the last board the win starts (through the clipboard's button when it is
// wanted).
TEST_F(LevelFlowTest, BoardsFollowEachOtherWithTheClipboardBetweenWhenWanted)
{
    for (int wanted : {0, 1}) {
        if (!startat(1024)) GTEST_SKIP() << "boards not generated";
        taskon = wanted;
        newplayer(2);
        ASSERT_EQ(leveltaskcount[2], 3);
        playlevel(2);
        ASSERT_TRUE(run_until_gamerun(50));
        auto clipboard_up = [] { return ingameshow == popclipboard && ingame == 16; };
        // The clipboard comes before the first board as well.
        for (int board = 1; board <= 3; ++board) {
            const std::string at = "taskon " + std::to_string(wanted) + " board " + std::to_string(board);
            if (wanted) {
                ASSERT_TRUE(until(clipboard_up, 30)) << at;
                EXPECT_EQ(playertask[1], board) << at;
                // While it is up the game stands: its counter, the play time,
                // the slide; the menu button and the board do nothing.
                const int g = gamerun, t = playertime[1], trun = taskrun;
                click_at(hwidth, height - uiy + 88);
                click_at(hwidth, hheight);
                frames(8);
                EXPECT_EQ(ingameshow, popclipboard) << at;
                EXPECT_EQ(gamerun, g) << at;
                EXPECT_EQ(playertime[1], t) << at;
                EXPECT_EQ(taskrun, trun) << at;
                click_at(clipx(), clipy());
                EXPECT_EQ(ingamedir, 2) << at;
            }
            oneframe();
            EXPECT_EQ(playertask[1], board) << at;
            EXPECT_EQ(taskdir, 1) << at << ": the board slides in";
            // In from the right: 110 frames, the offset falling with the
            // square of the frames left.
            ASSERT_TRUE(until([] { return ingame == 0; }, 20)) << at;
            if (board > 1) taskrun = std::min(taskrun, 12);
            int slid = 0;
            float last = 1211;
            while (taskdir == 1 && slid < 200) {
                EXPECT_LE(taskx, last) << at;
                last = taskx;
                oneframe();
                ++slid;
            }
            if (board == 1) {
                EXPECT_NEAR(slid, 110, 17) << at;
            }
            EXPECT_EQ(taskx, 0) << at;
            ASSERT_EQ(winrun, 0) << at;
            finishboard();
            oneframe();
            ASSERT_EQ(taskdir, 2) << at << ": done, the board slides out";
            // The first board's slide is timed whole; the others skip most
            // of theirs.
            if (board > 1) taskrun = 100;
            int out = 1;
            float far = 0;
            while (taskdir == 2 && out < 200) {
                far = std::min(far, static_cast<float>(taskx));
                oneframe();
                ++out;
            }
            if (board == 1) {
                EXPECT_EQ(out, 110) << at;
            }
            EXPECT_FLOAT_EQ(far, -(109 * 109) * 0.1f) << at << ": out to the left";
            EXPECT_EQ(playertask[1], board + 1) << at;
            if (!wanted) {
                EXPECT_NE(ingameshow, popclipboard) << at << ": no clipboard when it is not wanted";
            }
        }
        if (wanted) {
            ASSERT_TRUE(until(clipboard_up, 30));
            EXPECT_EQ(winrun, 0) << "the win waits for the clipboard's button";
            click_at(clipx(), clipy());
        }
        frames(2);
        EXPECT_GT(winrun, 0) << "taskon " << wanted;
        TearDown();
        SetUp();
    }
}

// The clipboard after the first of three boards: the hook of that board
// lands over 25 frames once the popup is nearly open, with a green burst
// on its 24th frame; each card shows the animal of its board's first order
// spot. Its box switches the clipboard off, which the settings file keeps
// once the settings are next written, and the next start reads.
TEST_F(LevelFlowTest, ClipboardHookLandsAndItsBoxSwitchesItOffForGood)
{
    if (!startat(0)) GTEST_SKIP() << "boards not generated";
    ASSERT_TRUE(clipboard_after_first_board());
    ASSERT_EQ(playertask[1], 2);
    int burst_at = 0, seen_at_fade = 0;
    for (int i = 0; i < 50; ++i) {
        const int before = taskhookrun, fx = static_cast<int>(std::count(efa + 1, efa + maxeff + 1, 0));
        if (ingame < 15 && taskhookrun > 0 && seen_at_fade == 0) seen_at_fade = ingame;
        oneframe();
        const int fx2 = static_cast<int>(std::count(efa + 1, efa + maxeff + 1, 0));
        if (fx2 < fx - 10 && burst_at == 0) burst_at = taskhookrun;
        EXPECT_LE(taskhookrun - before, 1);
    }
    EXPECT_EQ(seen_at_fade, 0) << "the fade-in alone does not move the hook";
    EXPECT_EQ(taskhookrun, 25);
    EXPECT_EQ(burst_at, 24);

    // Each card's animal: the card of board 2 differs where its animal
    // stands when the board has none.
    const int lev = showlevel, kind = preview_order_animaltype[lev][2][1];
    ASSERT_GE(kind, 1);
    Screen with = grabframe();
    preview_order_animaltype[lev][2][1] = 0;
    Screen without = grabframe();
    preview_order_animaltype[lev][2][1] = kind;
    int differ = 0;
    for (int dy = 0; dy < 50; dy += 2)
        for (int dx = -30; dx <= 30; dx += 2)
            if (!near(with.at(hwidth + dx, hheight - 12 + dy), without.at(hwidth + dx, hheight - 12 + dy), 12)) ++differ;
    EXPECT_GT(differ, 20);

    // The box: a click switches it off and on and off again; the file keeps
    // what the settings were when the quit popup wrote them.
    for (int expect : {0, 1, 0}) {
        click_at(boxx(), boxy());
        EXPECT_EQ(taskon, expect);
        EXPECT_EQ(ingameshow, popclipboard) << "the box does not close the clipboard";
    }
    EXPECT_EQ(settings_line(settings_file(), 9), "1") << "the box alone writes nothing";
    pop(popquit);
    EXPECT_EQ(settings_line(settings_file(), 9), "0");
    // The next start reads it.
    release_frame_objects();
    PlatformShutdown();
    taskon = 1;
    PlatformConfig c = config();
    c.base_dir = TILLBROOK_BUILD_DIR;
    ASSERT_TRUE(startgame(c));
    EXPECT_EQ(taskon, 0);
}

// Escape held while the clipboard fades in does nothing; in the frame it
// stands fully open the key closes it, which moves on to the next board: the
// fade runs back down over 16 frames and the popup is gone the frame after.
TEST_F(LevelFlowTest, TheClipboardTakesEscapeOnlyOnceFullyOpen)
{
    if (!startat(0)) GTEST_SKIP() << "boards not generated";
    ASSERT_TRUE(clipboard_after_first_board());
    ASSERT_LT(ingame, 15) << "caught while it fades in";
    const int board = playertask[1];
    InjectKey(27, true);
    while (ingame < 15) {
        oneframe();
        ASSERT_EQ(ingamedir, 1) << "closed at step " << ingame << " of its fade-in";
    }
    oneframe();
    InjectKey(27, false);
    EXPECT_EQ(ingame, 16);
    EXPECT_EQ(ingamedir, 2) << "closed once fully open";
    EXPECT_EQ(playertask[1], board) << "the next board is the one the clipboard showed";
    frames(16);
    EXPECT_EQ(ingame, 0);
    EXPECT_EQ(ingameshow, popclipboard) << "its last frame at alpha 0";
    oneframe();
    EXPECT_EQ(ingameshow, 0);
}

// On level 1 (no moss) the day runs 0.000336 a unit of play time: it passes
// the gold limit 0.833 at about 2,480 units and 1.0 at about 2,977; the bar
// then fills 308 x day x 0.8 px, gold to 204, silver to 256, bronze beyond.
TEST_F(LevelFlowTest, PlayTimeBecomesTheTimeOfDayAndFillsTheBar)
{
    if (!startat(1024)) GTEST_SKIP() << "boards not generated";
    newplayer(1);
    ASSERT_EQ(width, 1024);
    // Level 1 as a board without moss.
    const int moss = levelmossmax[1];
    levelmossmax[1] = 0;
    ASSERT_EQ(levelordermax[1], 35);
    ASSERT_TRUE(enter(1, 151));
    EXPECT_LT(playertime[1], 3) << "nothing counts before frame 150";
    // A unit each frame of play and one each second of the clock.
    const int t0 = playertime[1];
    frames(150);
    EXPECT_NEAR(playertime[1] - t0, 153, 1);
    // The crossings, from a little before each.
    for (auto [limit, units] : {std::pair{0.833f, 2480}, std::pair{1.0f, 2977}}) {
        playertime[1] = units - 12;
        int crossed = 0;
        for (int i = 0; i < 25 && crossed == 0; ++i) {
            oneframe();
            if (daytimesoll >= limit) crossed = playertime[1];
        }
        EXPECT_NEAR(crossed, units, 1) << limit;
    }

    // The bar against an empty one: the fill ends at w; its colour changes
    // at the segment borders.
    const int x0 = hwidth - 154, y = height - 111 + 37 + 26;   // a row below the caption
    auto bar = [&](float day) {
        playertime[1] = static_cast<int>(std::ceil(day / daytime_of(1, 1)));
        return grabframe();
    };
    ASSERT_EQ(uiy, 111);
    Screen empty = bar(0);
    struct Case {
        float day;
        int w;
    } cases[] = {{0.4f, 98}, {0.7f, 172}, {0.95f, 234}, {1.2f, 295}, {1.25f, 308}};
    for (const Case& c : cases) {
        Screen s = bar(c.day);
        int edge = -1;
        for (int dx = 0; dx < 308; ++dx)
            if (!near(s.at(x0 + dx, y), empty.at(x0 + dx, y), 6)) edge = dx;
        EXPECT_NEAR(edge + 1, c.w, 2) << c.day;
        if (c.w > 260) {
            EXPECT_FALSE(near(s.at(x0 + 190, y), s.at(x0 + 230, y), 10)) << "gold against silver";
            EXPECT_FALSE(near(s.at(x0 + 230, y), s.at(x0 + 280, y), 10)) << "silver against bronze";
            EXPECT_TRUE(near(s.at(x0 + 196, y), s.at(x0 + 190, y), 10)) << "gold up to 204";
            EXPECT_TRUE(near(s.at(x0 + 212, y), s.at(x0 + 230, y), 10)) << "silver from 204";
            EXPECT_TRUE(near(s.at(x0 + 250, y), s.at(x0 + 230, y), 10)) << "silver up to 256";
            EXPECT_TRUE(near(s.at(x0 + 264, y), s.at(x0 + 280, y), 10)) << "bronze from 256";
        }
    }
    levelmossmax[1] = moss;
}

// The win: its music starts; the medal follows the time of day at frame
// 200 of the sequence (gold below 0.833, silver to 1.0, bronze above) and is
// never lowered; the buttons then lead on along the road; the profile file
// holds the medal.
TEST_F(LevelFlowTest, TheWinRatesTheMedalMovesTheRoadOnAndKeepsTheMedal)
{
    struct Case {
        const char* name;
        int level, newest;   // the level won; the furthest unlocked
        float day;
        int before, medal;   // medal held before; after
        int points;          // the player's points
        bool next;           // the next-level button, else the map button
        int nextlevel;       // `level` after the click
        int road;            // the furthest unlocked level after it
        int leads;           // screen reached: game or map
    } cases[] = {
        {"gold, 6 leads to 7", 6, 6, 0.5f, 0, 3, 0, true, 7, 7, game},
        {"0.833 is silver, 7 leads to the map", 7, 7, 0.833f, 0, 2, 0, true, 11, 11, adventuremap},
        {"1.0 is silver", 3, 3, 1.0f, 0, 2, 0, true, 4, 4, game},
        {"above 1.0 is bronze", 4, 4, 1.0001f, 0, 1, 0, true, 5, 5, game},
        {"a slow replay keeps gold", 4, 9, 1.2f, 3, 3, 0, false, 4, 9, adventuremap},
        {"a rich player without a building sees the map only", 5, 5, 0.3f, 2, 3, 1500, false, 6, 6, adventuremap},
    };
    for (const Case& c : cases) {
        if (!startat(1024, true)) GTEST_SKIP() << "boards not generated";
        newplayer(c.newest);
        playerlevelrank[1][c.level] = c.before;
        playerpoints[1] = c.points;
        playlevel(c.level);
        adlevel[1] = c.level;
        ASSERT_TRUE(run_until_gamerun(60)) << c.name;
        ASSERT_EQ(music, nullptr) << c.name << ": only the win music is there";
        daytime = daytimesoll = c.day;
        winrun = 1;
        oneframe();
        EXPECT_NE(music, nullptr) << c.name << ": the win music";
        // Past the trophy test of its second frame, the rainbow is skipped.
        frames(2);
        winrun = 190;
        ASSERT_TRUE(until([] { return winrun >= 199; }, 300));
        EXPECT_EQ(playerlevelrank[1][c.level], c.before) << c.name;
        frames(2);
        EXPECT_EQ(playerlevelrank[1][c.level], c.medal) << c.name;
        ASSERT_TRUE(until([] { return winrun > (trophywin > 0 ? 352 : 202); }, 300)) << c.name;
        const int shown = winrun;
        // The next-level button stands above the map button.
        click_at(hwidth, hheight + 140);
        if (c.next) {
            EXPECT_EQ(winrun, 600) << c.name;
        } else {
            EXPECT_EQ(winrun, shown + 1) << c.name << ": no next-level button";
            click_at(hwidth, hheight + 200);
            EXPECT_EQ(winrun, 600) << c.name;
        }
        EXPECT_EQ(level, c.nextlevel) << c.name;
        EXPECT_EQ(playertime[1], 0) << c.name;
        EXPECT_EQ(playertask[1], 0) << c.name;
        EXPECT_EQ(force_bg0build_helpopup1, c.points >= 1000 ? 1 : 0) << c.name;
        frames(40);
        EXPECT_EQ(show, c.leads) << c.name;
        if (c.leads == game) {
            EXPECT_EQ(showlevel, c.nextlevel) << c.name;
        }

        // Read back from the file.
        playerlevelrank[1][c.level] = 0;
        playernextlevel[1] = 0;
        loadplayers(0);
        EXPECT_EQ(playerlevelrank[1][c.level], c.medal) << c.name;
        EXPECT_EQ(playernextlevel[1], c.road) << c.name;
        TearDown();
        SetUp();
    }
}

// At the game screen's frame 35 the level's help topic opens by itself on
// levels 1..7 and 11..13 (topics 1..10), on no other level, and never with
// the level help switched off.
TEST_F(LevelFlowTest, TheLevelsHelpTopicOpensAtFrame35)
{
    if (!startat(0)) GTEST_SKIP() << "boards not generated";
    struct Case {
        int level, help, topic;
    } cases[] = {{1, 1, 1}, {2, 1, 2}, {6, 1, 6}, {7, 1, 7}, {8, 1, 0}, {10, 1, 0}, {11, 1, 8},
                 {12, 1, 9}, {13, 1, 10}, {14, 1, 0}, {3, 0, 0}, {12, 0, 0}};
    for (const Case& c : cases) {
        newplayer(c.level);
        page = 0;
        helpon = c.help;
        playlevel(c.level);
        ASSERT_TRUE(run_until_gamerun(34)) << c.level;
        EXPECT_EQ(ingameshow, 0) << c.level;
        frames(2);
        EXPECT_EQ(ingameshow == pophelp, c.topic > 0) << c.level;
        if (c.topic > 0) {
            EXPECT_EQ(page, c.topic) << c.level;
            EXPECT_EQ(gamerun, 36) << c.level << ": the game stands while it is up";
        }
        ingameshow = ingame = 0;
        ingamedir = 0;
    }
}

// The window loses the focus while level 1's help is up, before the
// level's board is built: the player is saved, but with nothing to resume,
// so the level starts afresh next time and says nothing about a refused
// board. A profile an older game saved in that moment (resumable, with a
// board of no items) starts afresh as quietly.
TEST_F(LevelFlowTest, FocusLostBeforeTheBoardStandsLeavesTheLevelToStartAfresh)
{
    if (!startat(0)) GTEST_SKIP() << "boards not generated";
    const std::string profile = userfolder() + "/players1.ppp";
    auto file_int = [&](int at) {
        const std::string b = read_bytes(profile);
        return static_cast<int>(static_cast<uint32_t>(static_cast<uint8_t>(b[at])) |
                                static_cast<uint32_t>(static_cast<uint8_t>(b[at + 1])) << 8 |
                                static_cast<uint32_t>(static_cast<uint8_t>(b[at + 2])) << 16 |
                                static_cast<uint32_t>(static_cast<uint8_t>(b[at + 3])) << 24);
    };
    const int adload_at = 20, first_item_at = 2404 + 16;
    newplayer(1);
    adventure = 1;   // as the menu's adventure button sets it
    ASSERT_EQ(saveplayer(1), 0);
    helpon = 1;
    playlevel(1);
    ASSERT_TRUE(run_until_gamerun(36));
    ASSERT_EQ(ingameshow, pophelp);
    ASSERT_EQ(boardbuilt, 0);
    InjectFocus(false);
    oneframe();
    InjectFocus(true);
    oneframe();
    EXPECT_EQ(adload[1], 0);
    EXPECT_EQ(file_int(adload_at), 0);

    struct Case {
        const char* why;
        bool old_save;   // the file as an older game saved it: resumable, no items
    } cases[] = {{"saved before the board stood", false}, {"an older game's save", true}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.why);
        if (c.old_save) {
            std::string b = read_bytes(profile);
            b[adload_at] = 1;
            for (int i = 2404; i < 6404; ++i) b[i] = 0;
            write_bytes(profile, b);
        }
        loadplayers(0);
        aktplayer = 1;
        EXPECT_EQ(adload[1], c.old_save ? 1 : 0);
        pause_ = -1;
        ingame = ingameshow = ingamedir = 0;
        helpon = 0;
        testing::internal::CaptureStderr();
        playlevel(1);
        const bool reached = run_until_gamerun(60);
        const std::string reports = testing::internal::GetCapturedStderr();
        ASSERT_TRUE(reached);
        EXPECT_EQ(boardbuilt, 1);
        EXPECT_GT(itemsonboard(), 20);
        EXPECT_EQ(adload[1], 0);
        EXPECT_EQ(reports.find("saved board refused"), std::string::npos) << reports;
        EXPECT_EQ(reports.find("board"), std::string::npos) << reports;
        // Leaving now keeps the board that stands.
        ASSERT_EQ(saveplayer(1), 0);
        EXPECT_EQ(file_int(adload_at), 1);
        EXPECT_GE(file_int(first_item_at), 1);
    }
}

// A board that is not built (refused by the board reader, or its file
// missing) sends the player back to the map exactly as before the level was
// started: the profile saved then (as the quit popup saves it) is the one
// saved before, byte for byte, and the next start of the same level or of
// another opens on its first board, with nothing won, given a medal or saved
// as won. The shape found: level 7's first board with every spot set to
// kind 0 put in as level 8's first board; after it level 9 was won at once.
TEST_F(LevelFlowTest, ABoardNotBuiltLeavesThePlayerAsBeforeTheLevelWasStarted)
{
    namespace fs = std::filesystem;
    const std::string build = TILLBROOK_BUILD_DIR;
    if (!fs::exists(build + "/data/levelz/board-001-1.lvl")) GTEST_SKIP() << "boards not generated";
    struct Case {
        const char* why;
        int level, board;   // the board that is not built
        bool missing;       // its file gone, else refused
        int other;          // another level, started afterwards
    } cases[] = {
        {"first board refused", 8, 1, false, 9},
        {"second board refused", 1, 2, false, 2},
        {"board file missing", 8, 1, true, 9},
    };
    for (const Case& c : cases)
        for (const bool same : {true, false}) {
            const int next = same ? c.level : c.other;
            SCOPED_TRACE(std::string(c.why) + ", then level " + std::to_string(next));
            // A copy of the data folder with the one board changed.
            char name[40];
            std::snprintf(name, sizeof name, "board-%03d-%d.lvl", c.level, c.board);
            linkdata(name);
            if (c.level == 8 && !c.missing)
                write_bytes(run + "/data/levelz/" + name, orderless("board-007-1.lvl"));
            else if (!c.missing)
                write_bytes(run + "/data/levelz/" + name, orderless(name));
            ASSERT_TRUE(startonlinks());

            // A player on the road at level 9, saved as the map leaves it.
            newplayer(9);
            adventure = 1;
            adlevel[1] = c.level;
            playergametype[1] = 2;
            mouseok = 1;   // as the map leaves it
            const std::string profile = userfolder() + "/players1.ppp";
            ASSERT_EQ(saveplayer(1), 0);
            const std::string before = read_bytes(profile);

            // The start-up's statistics reader said the same line; one of
            // the test's own in between, so it is not only counted.
            protokoll("test", c.why);
            testing::internal::CaptureStderr();
            startlevel(c.level);
            if (c.board == 2) {
                ASSERT_TRUE(run_until_gamerun(60));
                ASSERT_EQ(boardbuilt, 1);
                finishboard();
            }
            const bool back = until([] { return show == adventuremap; }, 800);
            const std::string reports = testing::internal::GetCapturedStderr();
            ASSERT_TRUE(back) << reports;
            EXPECT_NE(reports.find("board not built"), std::string::npos) << reports;
            EXPECT_NE(reports.find(name), std::string::npos) << reports;
            EXPECT_EQ(winrun, 0);
            EXPECT_EQ(playertask[1], 0);
            EXPECT_EQ(adload[1], 0);
            EXPECT_EQ(playerlevelrank[1][c.level], 0);
            ASSERT_EQ(saveplayer(1), 0);
            const std::string after = read_bytes(profile);
            std::string differs;
            // Every int but the fifth, the board's input mode, which each
            // frame of play sets anew.
            for (size_t at = 0; at + 4 <= std::min(after.size(), before.size()); at += 4)
                if (at != 16 && after.compare(at, 4, before, at, 4) != 0) differs += " int " + std::to_string(at / 4);
            EXPECT_EQ(after.size(), before.size());
            EXPECT_EQ(differs, "") << "the profile differs from the one saved before the start";

            // The game closed and started again: the player from the file.
            deleteplayer(1);
            loadplayers(0);
            aktplayer = 1;
            ASSERT_EQ(player[1], u"Tester");
            startlevel(next);
            if (same && c.board == 1) {
                // Not built again, and not won either.
                EXPECT_TRUE(until([] { return show == adventuremap; }, 800));
                EXPECT_EQ(playertask[1], 0);
            } else {
                ASSERT_TRUE(run_until_gamerun(60));
                EXPECT_EQ(playertask[1], 1) << "opens on its first board";
                EXPECT_EQ(boardbuilt, 1);
                EXPECT_GT(itemsonboard(), 20);
                frames(150);
                EXPECT_EQ(show, game);
                EXPECT_EQ(playertask[1], 1);
            }
            EXPECT_EQ(winrun, 0);
            for (const int lev : {c.level, next}) EXPECT_EQ(playerlevelrank[1][lev], 0) << lev;
            ASSERT_EQ(saveplayer(1), 0);
            loadplayers(0);
            for (const int lev : {c.level, next}) EXPECT_EQ(playerlevelrank[1][lev], 0) << lev;
            EXPECT_EQ(playernextlevel[1], 9);
            TearDown();
            SetUp();
        }
}

// A saved level whose board cannot be built when it is resumed is kept: a
// player with board 2 of level 3 saved (on losing the focus) whose board file
// is damaged at the next start goes back to the map with the save as it was,
// and the profile saved there (the close box's quit popup saves it) is the
// one saved before, byte for byte. Once the file is mended the level resumes
// on board 2 with its task and play time. Each start is the runner's
// `--level 3`, which starts a level as the map does.
TEST_F(LevelFlowTest, ASavedLevelWhoseBoardIsNotBuiltIsKeptToResume)
{
    namespace fs = std::filesystem;
    if (!fs::exists(std::string(TILLBROOK_BUILD_DIR) + "/data/levelz/board-003-2.lvl")) GTEST_SKIP() << "boards not generated";
    const std::string name = "board-003-2.lvl";
    enum Damage { folder, orderlessspot };
    struct Case {
        const char* why;
        Damage damage;
    } cases[] = {
        {"a folder in place of board 2", folder},
        {"board 2 with spots that order nothing", orderlessspot},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.why);
        const std::string board = run + "/data/levelz/" + name;
        linkdata();
        ASSERT_TRUE(startonlinks());
        newplayer(3);
        adventure = 1;   // as the menu's adventure button sets it
        mouseok = 1;
        startlevel(3);
        ASSERT_TRUE(run_until_gamerun(60));
        finishboard();
        ASSERT_TRUE(until([] { return playertask[1] == 2 && taskdir == 0 && boardbuilt == 1; }, 400));
        frames(30);
        const int task = playertask[1], time = playertime[1];
        ASSERT_GT(time, 0);
        InjectFocus(false);
        oneframe();
        const std::string profile = userfolder() + "/players1.ppp";
        const std::string before = read_bytes(profile);
        ASSERT_EQ(profileint(before, adloadat), 1) << "saved to resume";
        ASSERT_EQ(profileint(before, taskat), 2);
        ASSERT_EQ(profileint(before, timeat), time);
        shutdown();

        fs::remove(board);
        if (c.damage == folder) fs::create_directory(board);
        if (c.damage == orderlessspot) write_bytes(board, orderless(name));
        write_bytes(run + "/close.txt", "200 close\n");
        RunResult r = run_headless(run, xdg, "--seed 3 --nodraw --level 3 --frames 210 --input close.txt");
        ASSERT_EQ(r.exit_code, 0) << r.errors;
        EXPECT_NE(r.errors.find("board not built"), std::string::npos) << r.errors;
        EXPECT_NE(r.errors.find(name), std::string::npos) << r.errors;
        EXPECT_EQ(state_value(r.state, "show"), adventuremap) << r.state;
        EXPECT_EQ(state_value(r.state, "playertask"), task);
        EXPECT_EQ(state_value(r.state, "playertime"), time);
        EXPECT_EQ(state_value(r.state, "winrun"), 0);
        EXPECT_EQ(state_value(r.state, "medal"), 0);
        EXPECT_TRUE(read_bytes(profile) == before) << "the profile saved on the map is the one saved before the start";

        // Mended, the level resumes where it was left.
        fs::remove(board);
        fs::create_symlink(std::string(TILLBROOK_BUILD_DIR) + "/data/levelz/" + name, board);
        r = run_headless(run, xdg, "--seed 3 --nodraw --level 3 --frames 120");
        ASSERT_EQ(r.exit_code, 0) << r.errors;
        EXPECT_EQ(r.errors.find("board"), std::string::npos) << r.errors;
        EXPECT_EQ(state_value(r.state, "show"), game) << r.state;
        EXPECT_EQ(state_value(r.state, "playertask"), task);
        EXPECT_EQ(state_value(r.state, "playertime"), time);
        EXPECT_GT(state_value(r.state, "items"), 20);
        EXPECT_EQ(state_value(r.state, "winrun"), 0);
        TearDown();
        SetUp();
    }
}

// The window closed while the task clipboard is up at the start of a level:
// the quit popup saves the player between boards, with the level's task
// number on the board to come and nothing to resume. The next start of the
// same level (one board) or of another opens on its first board, and is not
// won at once.
TEST_F(LevelFlowTest, ALevelAfterAQuitAtTheClipboardOpensOnItsFirstBoard)
{
    for (const int next : {8, 9}) {
        SCOPED_TRACE(next);
        if (!startat(0)) GTEST_SKIP() << "boards not generated";
        taskon = 1;
        newplayer(9);
        adventure = 1;
        mouseok = 1;   // as the map leaves it
        auto clipboard_up = [] { return show == game && ingameshow == popclipboard && ingame == 16; };
        startlevel(8);
        ASSERT_TRUE(until(clipboard_up, 400));
        ASSERT_EQ(playertask[1], 1);
        pop(popquit);   // as the close box opens it: the player is saved
        ingame = ingameshow = ingamedir = 0;

        // The next time: the player from the file, on the map.
        deleteplayer(1);
        loadplayers(0);
        aktplayer = 1;
        ASSERT_EQ(player[1], u"Tester");
        EXPECT_EQ(adload[1], 0);
        fadeout(adventuremap, 0, 0);
        ASSERT_TRUE(until([] { return show == adventuremap; }, 100));
        startlevel(next);
        ASSERT_TRUE(until(clipboard_up, 400));
        EXPECT_EQ(playertask[1], 1) << "the clipboard shows the first board to come";
        click_at(clipx(), clipy());
        ASSERT_TRUE(until([] { return ingame == 0 && taskdir == 0; }, 200));
        EXPECT_EQ(boardbuilt, 1);
        EXPECT_EQ(playertask[1], 1);
        frames(100);
        EXPECT_EQ(winrun, 0);
        EXPECT_EQ(playerlevelrank[1][next], 0);
        TearDown();
        SetUp();
    }
}

// The runner's `--level N` starts a level as the map does. A profile left
// between the boards of level 2 (kept to go on with the board to come, with
// no board saved), by the close box at the clipboard or by a kill after a
// save there on losing the focus: another level started by the runner opens
// on its first board and is not won. (The level itself goes on with its
// next board: LevelResume.ALevelLeftBetweenTwoBoardsGoesOnWithTheNext.)
TEST_F(LevelFlowTest, TheRunnersLevelStartsALevelAsTheMapDoes)
{
    if (!std::filesystem::exists(std::string(TILLBROOK_BUILD_DIR) + "/data/levelz/board-002-3.lvl"))
        GTEST_SKIP() << "boards not generated";
    struct Case {
        const char* why;
        int task;    // the board to come when the game is left
        bool kill;   // saved on losing the focus, then killed; else closed
        int level;   // the level the runner starts next
    } cases[] = {
        {"closed at the clipboard before board 3", 3, false, 5},
        {"killed at the clipboard before board 2", 2, true, 4},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.why);
        linkdata();
        ASSERT_TRUE(startonlinks());
        ASSERT_TRUE(clipboard_after_first_board());
        while (playertask[1] < c.task) {
            ASSERT_TRUE(until([] { return ingame == 16; }, 100));
            click_at(clipx(), clipy());
            ASSERT_TRUE(until([] { return ingame == 0 && taskdir == 0; }, 200));
            finishboard();
            ASSERT_TRUE(until([] { return ingameshow == popclipboard; }, 200));
        }
        ASSERT_EQ(playertask[1], c.task);
        taskon = 0;   // kept in the settings the save writes: the runner's board needs no click
        if (c.kill)
            InjectFocus(false);
        else
            InjectClose();
        oneframe();
        const std::string profile = read_bytes(userfolder() + "/players1.ppp");
        ASSERT_EQ(profileint(profile, taskat), c.task);
        ASSERT_EQ(profileint(profile, adloadat), 1);
        shutdown();

        const RunResult r = run_headless(run, xdg, "--seed 3 --nodraw --level " + std::to_string(c.level) + " --frames 200");
        ASSERT_EQ(r.exit_code, 0) << r.errors;
        EXPECT_EQ(state_value(r.state, "show"), game) << r.state;
        EXPECT_EQ(state_value(r.state, "level"), c.level);
        EXPECT_EQ(state_value(r.state, "playertask"), 1) << "opens on its first board";
        EXPECT_GT(state_value(r.state, "items"), 20);
        EXPECT_EQ(state_value(r.state, "winrun"), 0);
        EXPECT_EQ(state_value(r.state, "medal"), 0);
        TearDown();
        SetUp();
    }
}

// The close box's quit popup saves the level in play to be resumed; closed
// again with Escape, the level plays on and its board finishes (left marked,
// the board-done test would never pass). A saved board still waiting to be
// rebuilt keeps its mark and is resumed.
TEST_F(LevelFlowTest, AQuitPopupClosedAgainLeavesTheLevelToPlayOn)
{
    if (!std::filesystem::exists(std::string(TILLBROOK_BUILD_DIR) + "/data/levelz/board-002-2.lvl"))
        GTEST_SKIP() << "boards not generated";
    linkdata();
    ASSERT_TRUE(startonlinks());
    newplayer(2);
    adventure = 1;
    mouseok = 1;
    const std::string profile = userfolder() + "/players1.ppp";
    auto quitandstay = [&] {
        InjectClose();
        oneframe();
        if (ingameshow != popquit || !until([] { return ingame == 16; }, 100)) return false;
        InjectKey(27, true);
        oneframe();
        InjectKey(27, false);
        return until([] { return ingame == 0; }, 100);
    };
    startlevel(2);
    ASSERT_TRUE(run_until_gamerun(200));
    for (const int task : {1, 2}) {
        SCOPED_TRACE(task);
        ASSERT_TRUE(quitandstay());
        EXPECT_EQ(profileint(read_bytes(profile), adloadat), 1) << "saved to resume as the popup opened";
        EXPECT_EQ(adload[1], 0);
        if (task == 2) break;
        finishboard();
        EXPECT_TRUE(until([] { return playertask[1] == 2 && taskdir == 0 && boardbuilt == 1; }, 400))
            << "the board is done and the next one stands";
        frames(30);
    }

    // Killed now: the next start resumes board 2 as saved, also when the
    // popup came and went before the board was rebuilt.
    shutdown();
    ASSERT_TRUE(startonlinks());
    ASSERT_EQ(adload[1], 1);
    std::vector<int> saved(itemloada[1] + 1, itemloada[1] + 201);
    mouseok = 1;
    startlevel(2);
    ASSERT_TRUE(run_until_gamerun(20));
    ASSERT_TRUE(quitandstay());
    EXPECT_EQ(adload[1], 1);
    ASSERT_TRUE(run_until_gamerun(60));
    EXPECT_EQ(playertask[1], 2);
    EXPECT_EQ(std::vector<int>(itema + 1, itema + 201), saved) << "the saved board";
}

// Escape and the menu button open the in-game menu while the board is in
// play, not during the win or over another popup.
TEST_F(LevelFlowTest, EscapeOpensTheInGameMenuOnlyDuringPlay)
{
    if (!startat(0)) GTEST_SKIP() << "boards not generated";
    struct Case {
        const char* name;
        void (*set)();
        bool opens;
    } cases[] = {
        {"play", [] {}, true},
        {"win", [] { winrun = 5; }, false},
        {"clipboard up", [] { pop(popclipboard); }, false},
    };
    for (const Case& c : cases) {
        newplayer(8);
        ASSERT_TRUE(enter(8, 60)) << c.name;
        c.set();
        oneframe();
        InjectKey(27, true);
        oneframe();
        InjectKey(27, false);
        EXPECT_EQ(ingameshow == popingame, c.opens) << c.name;
        winrun = 0;
        ingameshow = ingame = ingamedir = 0;
        frames(40);
    }
}

}  // namespace
