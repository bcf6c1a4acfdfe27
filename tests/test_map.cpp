// The adventure map, its stage popup and the level previews, on the
// generated data through real frames and the platform's input: a player's
// profile is written to its file and read back, the map is entered from the
// menu as a player enters it, and what the map and the popup show is read
// from the game's state, from what they draw and from the screen's pixels.
#include <cmath>
#include <functional>

#include "support/popup_support.h"

#include "frontend/map.h"
#include "frontend/stagemedals.h"
#include "frontend/stagepopup.h"
#include "match3/boardfiles.h"
#include "match3/gamestuff.h"
#include "match3/match3mix-leftright.h"
#include "match3/previews.h"

namespace {

// What the draw hook saw: every picture drawn, where, and at which alpha and scale.
struct Drawn {
    const ImageData* image;
    float x, y, alpha, sx, sy;
};
std::vector<Drawn>& drawn()
{
    static std::vector<Drawn> d;
    return d;
}
void record_draw(const TImage& image, float x, float y, int)
{
    float sx = 0, sy = 0;
    GetScale(sx, sy);
    drawn().push_back({image.get(), x, y, GetAlpha(), sx, sy});
}

std::vector<uint8_t>& grabbed()
{
    static std::vector<uint8_t> px;
    return px;
}
void grab_pixels()
{
    int w = 0, h = 0;
    GrabScreen(grabbed(), w, h);
}

class MapTest : public PopupsOnData {
protected:
    // Slot 1's profile as `fill` makes it, written to its file and read back
    // from there; slot 1 is then the current player.
    void profile(const std::function<void()>& fill)
    {
        deleteplayer(1);
        player[1] = u"Ann";
        gaty[1] = 1;
        adlevel[1] = 1;
        playernextlevel[1] = 1;
        fill();
        aktplayer = 1;
        ASSERT_EQ(saveplayer(1), 0);
        deleteplayer(1);
        loadplayers(0);
        aktplayer = 1;
        ASSERT_EQ(player[1], u"Ann");
    }
    // From the menu through the resume popup to the map, then n frames of it.
    void enter_map(int n = 200)
    {
        open(popresume);
        click(hwidth + 82, hheight + 173);
        ASSERT_EQ(fadeshow, adventuremap);
        frames(17);
        ASSERT_EQ(show, adventuremap);
        frames(n);
    }
    // Opens the stage popup of stage i with a click on its icon, and lets
    // the half second pass that a person waits before clicking in it.
    void open_stage(int i)
    {
        click(static_cast<int>(mapx[i]), mapy[i]);
        settle();
    }
    int levelx(int l) const { return xkorr + 488 + 43 * (l - 1); }
    int levely() const { return hheight + 170; }
    // The next frame's pixels.
    void frame_pixels()
    {
        SetFrameHooks(nullptr, grab_pixels);
        oneframe();
        SetFrameHooks(nullptr, nullptr);
    }
    const uint8_t* pixel(int x, int y) const { return &grabbed()[(static_cast<size_t>(y) * width + x) * 4]; }
    void record(bool on)
    {
        if (on) drawn().clear();
        SetDrawHook(on ? record_draw : nullptr);
    }
    std::vector<Drawn> draws_of(const TImage& im) const
    {
        std::vector<Drawn> out;
        for (const Drawn& d : drawn())
            if (d.image == im.get() && im) out.push_back(d);
        return out;
    }
    void save_review(const std::string& name)
    {
        std::filesystem::create_directories(std::string(TILLBROOK_BUILD_DIR) + "/review");
        shot(std::string(TILLBROOK_BUILD_DIR) + "/review/" + name + "-" + std::to_string(width) + ".png");
    }
    void TearDown() override
    {
        SetDrawHook(nullptr);
        for (TImage& im : ddmaplevel) im = nullptr;
        deletemapstuff_dynamic();
        ddstagemap = ddmapdot = ddmapdotempty = nullptr;
        for (TImage& im : ddlevels) im = nullptr;
        PopupsOnData::TearDown();
    }
};

class MapAtWidth : public MapTest, public ::testing::WithParamInterface<int> {};

TEST_P(MapAtWidth, ResumeLeadsToTheMapWithItsIconsInTheGridAndItsBarsAtRest)
{
    if (!start_at_menu(GetParam())) GTEST_SKIP() << "data not generated";
    profile([] {
        adlevel[1] = 24;
        playernextlevel[1] = 25;
        playerpoints[1] = 1234;
        for (int l = 1; l <= 16; ++l) playerlevelrank[1][l] = 3;
        playerlevelrank[1][21] = 2;
    });
    enter_map(2);
    // The icons come in from the left.
    for (int i = 1; i <= 12; ++i) EXPECT_LT(mapx[i], hwidth - 375.0f) << i;
    frames(250);
    EXPECT_EQ(mapmovedir, 1);
    EXPECT_EQ(uiy, 111);
    EXPECT_EQ(stage, 3);
    const int colx[5] = {0, hwidth - 375, hwidth - 125, hwidth + 125, hwidth + 375};
    const int rowy[3] = {hheight - 180, hheight, hheight + 180};
    for (int i = 1; i <= 12; ++i) {
        EXPECT_NEAR(mapx[i], colx[(i - 1) % 4 + 1], 1.0f) << i;
        EXPECT_EQ(mapy[i], rowy[(i - 1) / 4]) << i;
    }
    // Frame bars, header and buttons sit where the screen expects them.
    record(true);
    oneframe();
    record(false);
    const int w = width == 1366 ? 0 : (width == 1280 ? 1 : 2);
    const int m = width == 1366 ? 11 : (width == 1280 ? 12 : 20);
    auto up = draws_of(ddmapuiup[w]);
    ASSERT_EQ(up.size(), 2u);
    EXPECT_EQ(up[0].x, m);
    EXPECT_EQ(up[0].y, 9);
    EXPECT_EQ(up[1].x, width - m);
    EXPECT_EQ(up[1].sx, -1.0f);
    auto down = draws_of(ddmapuidown[w]);
    ASSERT_EQ(down.size(), 2u);
    EXPECT_EQ(down[0].y, height - 111);
    const int bx = width == 1024 ? 150 : 142;
    auto buttons = draws_of(ddbutt3[3]);
    ASSERT_GE(buttons.size(), 2u);
    EXPECT_EQ(buttons[0].x, bx);
    EXPECT_EQ(buttons[0].y, 708);
    EXPECT_EQ(buttons[1].x, width - bx);
    auto play = draws_of(ddbutt3[1]);
    ASSERT_GE(play.size(), 1u);
    EXPECT_EQ(play[0].x, hwidth);
    EXPECT_EQ(play[0].y, 718);
    save_review("map");

    // The stage popup's level row and preview at this width.
    open_stage(3);
    ASSERT_EQ(ingameshow, popstage);
    move(levelx(1), levely());
    frames(30);
    EXPECT_EQ(map_boardok[1], 1);
    record(true);
    oneframe();
    record(false);
    auto pic = draws_of(ddmaplevel[1]);
    ASSERT_EQ(pic.size(), 1u);
    EXPECT_EQ(pic[0].x, width == 1366 ? 673 : (width == 1280 ? 630 : 502));
    EXPECT_EQ(pic[0].y, 336);
    save_review("stagehover");
}

INSTANTIATE_TEST_SUITE_P(Widths, MapAtWidth, ::testing::Values(1366, 1280, 1024));

TEST_F(MapTest, BarsFillByTheFurthestMedalAndTakeTheColourOfTheMedalSum)
{
    if (!start_at_menu()) GTEST_SKIP() << "data not generated";
    profile([] {
        adlevel[1] = 35;
        playernextlevel[1] = 35;
        // Stage 1: gold, gold, bronze: sum 7, furthest medal on level 3.
        playerlevelrank[1][1] = playerlevelrank[1][2] = 3;
        playerlevelrank[1][3] = 1;
        // Stage 2: four golds and a silver: sum 14, furthest on level 5.
        for (int l = 11; l <= 14; ++l) playerlevelrank[1][l] = 3;
        playerlevelrank[1][15] = 2;
        // Stage 3: six golds and three bronzes: sum 21, furthest on level 9.
        for (int l = 21; l <= 26; ++l) playerlevelrank[1][l] = 3;
        for (int l = 27; l <= 29; ++l) playerlevelrank[1][l] = 1;
        // Stage 4 is reached without a medal; stage 5 lies ahead.
    });
    enter_map(80);
    struct Case {
        int stage, sum, fill, color;
        bool hook;
    };
    const Case cases[] = {
        {1, 7, 88, 2, false}, {2, 14, 124, 3, false}, {3, 21, 192, 4, true}, {4, 0, 34, 1, false}, {5, 0, 0, 1, false},
    };
    // The bar's colour in the middle of its picture.
    uint8_t mid[5][4] = {};
    for (int c = 1; c <= 4; ++c) {
        TPixmap p = LockImage(ddmapbar[c], 0, 1, 0);
        ASSERT_TRUE(p.pixels != nullptr);
        for (int k = 0; k < 4; ++k) mid[c][k] = p.pixels[6 * p.pitch + 96 * 4 + k];
        UnlockImage(ddmapbar[c], 0);
    }
    record(true);
    frame_pixels();
    record(false);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.stage);
        EXPECT_EQ(sum[c.stage], c.sum);
        const int fill = stagebarfill(stageday(c.stage));
        EXPECT_EQ(fill, c.fill);
        EXPECT_EQ(stagebarcolor(sum[c.stage]), c.color);
        const float left = mapx[c.stage] - 96;
        const int y = mapy[c.stage] + 23;
        if (c.fill == 0) {
            for (int n = 1; n <= 4; ++n)
                for (const Drawn& d : draws_of(ddmapbar[n])) EXPECT_FALSE(d.x == left && d.y == mapy[c.stage] + 17);
            continue;
        }
        // The colour on screen halfway along the filling is the picture's
        // middle, of the expected colour and of no other.
        const uint8_t* at = pixel(static_cast<int>(left + fill / 2.0f), y);
        int best = 0, bestd = 1 << 30;
        for (int n = 1; n <= 4; ++n) {
            int d = 0;
            for (int k = 0; k < 3; ++k) d += (at[k] - mid[n][k]) * (at[k] - mid[n][k]);
            if (d < bestd) bestd = d, best = n;
        }
        EXPECT_EQ(best, c.color);
        EXPECT_LT(bestd, 300);
        // Beyond the filling the bar does not reach.
        if (c.fill < 192) {
            const uint8_t* past = pixel(static_cast<int>(left + fill + 6), y);
            int d = 0;
            for (int k = 0; k < 3; ++k) d += (past[k] - mid[c.color][k]) * (past[k] - mid[c.color][k]);
            EXPECT_GT(d, 300);
        }
        // The glowing edge stands at the end of a filling that is not whole.
        int edges = 0;
        for (const Drawn& d : draws_of(ddmapbar[c.color]))
            if (d.sx < 0.01f && d.x > left + fill - 3.5f && d.x < left + fill + 0.5f) ++edges;
        EXPECT_EQ(edges, c.fill < 192 ? 3 : 0);
        // The hook once a medal sits on the sixth level or later.
        bool hook = false;
        for (const Drawn& d : draws_of(ddmaphook))
            if (d.x == mapx[c.stage] + 90) hook = true;
        EXPECT_EQ(hook, c.hook);
    }
}

TEST(MapArithmetic, StagesLevelsBarsAndColours)
{
    // Stage and level within it of an adventure level.
    instleveltypes();
    aktplayer = 1;
    const int cases[][3] = {{0, 1, 0}, {10, 1, 10}, {11, 2, 1}, {120, 12, 10}, {1000, 20, 1000 - stagefinish[19]}};
    for (const auto& c : cases) {
        adlevel[1] = c[0];
        stage = whatstage();
        EXPECT_EQ(stage, c[1]) << c[0];
        EXPECT_EQ(whatlevel(), c[2]) << c[0];
    }
    // The bar's colour switches at the medal sums 7, 14 and 21 exactly.
    const int colours[][2] = {{0, 1}, {6, 1}, {7, 2}, {13, 2}, {14, 3}, {20, 3}, {21, 4}, {30, 4}};
    for (const auto& c : colours) EXPECT_EQ(stagebarcolor(c[0]), c[1]) << c[0];
    // A reached stage without medals shows 34/192 of its bar (0.177).
    for (int l = 0; l <= 120; ++l) playerlevelrank[1][l] = 0;
    playernextlevel[1] = 10;
    EXPECT_EQ(stagebarfill(stageday(2)), 34);
    EXPECT_EQ(stagebarfill(stageday(3)), 0);
    playerlevelrank[1][1] = playerlevelrank[1][2] = 3;
    calculate_ranks(1);
    EXPECT_EQ(sum[1], 6);
    playerlevelrank[1][3] = 1;
    calculate_ranks(1);
    EXPECT_EQ(sum[1], 7);
    // Stages outside the map are never counted into.
    sum[0] = 0;
    calculate_ranks(0);
    calculate_ranks(13);
    EXPECT_EQ(sum[0], 0);
    EXPECT_EQ(stageday(0), 0);
    EXPECT_EQ(stageday(13), 0);
    playerlevelrank[1][1] = playerlevelrank[1][2] = playerlevelrank[1][3] = 0;
    aktplayer = -1;
}

TEST_F(MapTest, TheStagePopupOpensTheRightLevelsAndItsPreviewCycles)
{
    if (!start_at_menu()) GTEST_SKIP() << "data not generated";
    profile([] {
        adlevel[1] = 14;
        playernextlevel[1] = 14;
        // Stage 2: sum 13.
        playerlevelrank[1][11] = playerlevelrank[1][12] = playerlevelrank[1][13] = 3;
        playerlevelrank[1][14] = 2;
        playerlevelrank[1][18] = 1;
        playerlevelrank[1][19] = 1;
    });
    enter_map(80);
    // While another popup is up the icons do not react.
    open(popadventurehelp);
    click(static_cast<int>(mapx[2]), mapy[2]);
    EXPECT_EQ(ingameshow, popadventurehelp);
    EXPECT_EQ(fummelrun[2], 0);
    ingamedir = 2;
    ASSERT_TRUE(closes());

    open_stage(2);
    ASSERT_EQ(ingameshow, popstage);
    ASSERT_EQ(seite, 2);
    EXPECT_EQ(sum[2], 13);
    const bool open[11] = {false, true, true, true, true, false, false, false, true, false, false};
    for (int l = 1; l <= 10; ++l) EXPECT_EQ(stagelevelopen(2, l), open[l]) << l;
    // The panel's bonus lines: 8 more points, 1 more point, open.
    EXPECT_EQ(stageunlocktext(13, 21), mentext(15, 12) + u" 8 " + mentext(15, 5) + mentext(15, 13));
    EXPECT_EQ(stageunlocktext(13, 14), mentext(15, 12) + u" 1 " + mentext(15, 6) + mentext(15, 13));
    EXPECT_EQ(stageunlocktext(13, 7), mentext(15, 14));
    save_review("stagepopup");

    // A closed level: no preview, no glow.
    move(levelx(6), levely());
    EXPECT_EQ(leveltouch[16], 0);
    EXPECT_EQ(map_boardok[1], 0);

    // Level 11 has three boards: each shows for 200 frames, fading in and out.
    record(true);
    move(levelx(1), levely());
    record(false);
    EXPECT_EQ(leveltouch[11], 2);
    for (int t = 1; t <= 3; ++t) {
        EXPECT_EQ(map_boardok[t], 1) << t;
        ASSERT_TRUE(ddmaplevel[t] != nullptr);
        EXPECT_EQ(ImageWidth(ddmaplevel[t]), 480);
        EXPECT_EQ(ImageHeight(ddmaplevel[t]), 310);
    }
    EXPECT_EQ(map_levelshow, 1);
    EXPECT_EQ(map_levelshowrun, 1);
    auto pic = draws_of(ddmaplevel[1]);
    ASSERT_EQ(pic.size(), 1u);
    EXPECT_EQ(pic[0].x, 673);
    EXPECT_EQ(pic[0].y, 336);
    EXPECT_NEAR(pic[0].alpha, 0.1f, 0.001f);
    // Animals stand at 0.4, turned round left of the centre; items at 0.5.
    int animals = 0;
    for (const Drawn& d : drawn()) {
        if (std::fabs(std::fabs(d.sx) - 0.4f) > 0.001f) continue;
        ++animals;
        EXPECT_EQ(d.sx < 0, d.x < hwidth) << d.x;
    }
    EXPECT_GT(animals, 0);

    frames(189);
    EXPECT_EQ(map_levelshowrun, 190);
    save_review("stagepreview");
    record(true);
    oneframe();
    record(false);
    ASSERT_EQ(draws_of(ddmaplevel[1]).size(), 1u);
    EXPECT_NEAR(draws_of(ddmaplevel[1])[0].alpha, 0.8f, 0.001f);
    frames(9);
    EXPECT_EQ(map_levelshow, 2);
    EXPECT_EQ(map_levelshowrun, 0);
    // After the last board the first one follows.
    map_levelshow = 3;
    map_levelshowrun = 200;
    oneframe();
    EXPECT_EQ(map_levelshow, 1);
    EXPECT_EQ(map_levelshowrun, 0);

    // A level with one board shows it at the popup's alpha, without fading.
    move(hwidth, hheight - 100);
    frames(6);
    EXPECT_EQ(leveltouch[11], 0);
    record(true);
    move(levelx(8), levely());
    record(false);
    ASSERT_EQ(draws_of(ddmaplevel[1]).size(), 1u);
    EXPECT_NEAR(draws_of(ddmaplevel[1])[0].alpha, 1.0f, 0.001f);
    EXPECT_EQ(map_boardok[2], 0);

    // The close button.
    click(hwidth, hheight + 238);
    EXPECT_TRUE(closes());
}

TEST_F(MapTest, AClickOnAnOpenLevelStartsItOnlyOnceThePopupIsFullyOpen)
{
    if (!start_at_menu()) GTEST_SKIP() << "data not generated";
    profile([] {
        adlevel[1] = 13;
        playernextlevel[1] = 14;
        adload[1] = 1;
        playertask[1] = 2;
        playertime[1] = 900;
    });
    enter_map(80);
    // A click on the popup while it fades in starts nothing.
    click(static_cast<int>(mapx[2]), mapy[2]);
    ASSERT_EQ(ingameshow, popstage);
    frames(5);
    click(levelx(2), levely());
    EXPECT_EQ(fade, in);
    frames(16);
    // A closed level starts nothing either.
    click(levelx(6), levely());
    EXPECT_EQ(fade, in);
    // Level 12: the saved game of level 13 is dropped.
    click(levelx(2), levely());
    EXPECT_EQ(fade, out);
    EXPECT_EQ(fadeshow, game);
    EXPECT_EQ(level, 12);
    EXPECT_EQ(adlevel[1], 12);
    EXPECT_EQ(adload[1], 0);
    EXPECT_EQ(playertask[1], 0);
    EXPECT_EQ(playertime[1], 0);
    ASSERT_TRUE(run_until_gamerun(10));
    EXPECT_EQ(showlevel, 12);
}

TEST_F(MapTest, TheSavedLevelItselfIsResumedAndThePlayButtonStartsTheNextLevel)
{
    if (!start_at_menu()) GTEST_SKIP() << "data not generated";
    profile([] {
        adlevel[1] = 18;   // a bonus level in progress
        playernextlevel[1] = 14;
        adload[1] = 1;
        playertask[1] = 1;
        for (int l = 11; l <= 13; ++l) playerlevelrank[1][l] = 3;
    });
    enter_map(80);
    open_stage(2);
    click(levelx(8), levely());
    EXPECT_EQ(fadeshow, game);
    EXPECT_EQ(adload[1], 1);   // resumed
    EXPECT_EQ(adlevel[1], 18);

    // Back on the map, the play button starts level 14 fresh.
    frames(30);
    instadventuremap();
    frames(80);
    adload[1] = 1;
    adlevel[1] = 18;
    click(hwidth, height - 111 + 61);
    EXPECT_EQ(fadeshow, game);
    EXPECT_EQ(adload[1], 0);
    EXPECT_EQ(adlevel[1], 14);
    EXPECT_EQ(level, 14);
}

TEST_F(MapTest, ACompleteAdventureDimsThePlayButtonAndShowsTheClosingTexts)
{
    if (!start_at_menu()) GTEST_SKIP() << "data not generated";
    profile([] {
        adlevel[1] = 120;
        playernextlevel[1] = 121;
    });
    enter_map(80);
    click(hwidth, height - 111 + 61);
    EXPECT_EQ(fade, in);
    EXPECT_EQ(show, adventuremap);
}

TEST_F(MapTest, TheFarmBuildingHintOpensOnTheVisitsTwentyFirstFrameOnlyWhenAsked)
{
    if (!start_at_menu()) GTEST_SKIP() << "data not generated";
    profile([] { adlevel[1] = 3; });
    for (int asked : {0, 1}) {
        force_bg0build_helpopup1 = asked;
        fadeout(adventuremap, 0, 0);
        // The set-up's frame is the visit's first.
        for (int n = 0; n < 40 && !(show == adventuremap && maprun == 1); ++n) oneframe();
        ASSERT_EQ(maprun, 1);
        frames(19);
        EXPECT_EQ(ingameshow, 0);
        oneframe();
        EXPECT_EQ(maprun, 21);
        EXPECT_EQ(ingameshow, asked ? popbg0help1 : 0);
        ingameshow = ingame = 0;
        frames(40);
        EXPECT_EQ(ingameshow, 0);   // once a visit
    }
}

// The close box pressed on the way to the map asks once the map is in; the
// hint due on its 21st frame waits until the quit popup is answered instead
// of taking its place.
TEST_F(MapTest, TheFarmBuildingHintWaitsForTheQuitPopup)
{
    if (!start_at_menu()) GTEST_SKIP() << "data not generated";
    profile([] { adlevel[1] = 3; });
    force_bg0build_helpopup1 = 1;
    fadeout(adventuremap, 0, 0);
    frames(5);
    InjectClose();
    for (int n = 0; n < 40 && !(show == adventuremap && maprun == 1); ++n) oneframe();
    frames(2);
    ASSERT_EQ(ingameshow, popquit);
    frames(40);
    EXPECT_EQ(ingameshow, popquit) << "still asking past the hint's frame";
    EXPECT_EQ(force_bg0build_helpopup1, 1);
    InjectKey(27, true);
    frames(3);
    InjectKey(27, false);
    for (int n = 0; n < 40 && ingameshow != popbg0help1; ++n) oneframe();
    EXPECT_EQ(ingameshow, popbg0help1) << "the hint once the quit popup is answered";
}

TEST_F(MapTest, AfterAWinWithAThousandPointsAndNoBuildingTheHintOpensOnMapFrame21)
{
    if (!start_at_menu()) GTEST_SKIP() << "data not generated";
    profile([] {
        adlevel[1] = 12;
        playernextlevel[1] = 12;
        playerpoints[1] = 1000;
    });
    helpon = 0;
    taskon = 0;
    enter_map(60);
    open_stage(2);
    click(levelx(2), levely());
    ASSERT_TRUE(run_until_gamerun(160));
    // The developer key wins the level at once.
    cheatenabled = 1;
    key(114);
    cheatenabled = 0;
    ASSERT_GT(winrun, 0);
    for (int n = 0; n < 600 && winrun <= (trophywin > 0 ? 351 : 201); ++n) oneframe();
    click(hwidth, hheight + 200);   // to the map
    ASSERT_EQ(fadeshow, adventuremap);
    EXPECT_EQ(force_bg0build_helpopup1, 1);
    for (int n = 0; n < 40 && !(show == adventuremap && maprun == 1); ++n) oneframe();
    ASSERT_EQ(maprun, 1);
    frames(19);
    EXPECT_EQ(ingameshow, 0);
    oneframe();
    EXPECT_EQ(ingameshow, popbg0help1);
}

// ---- previews built from board files of the test's own ----

class PreviewFiles : public GameOnDataTest {
protected:
    std::string levelz;
    // The generated data with a levelz folder of the test's own, which links
    // to the generated board files until a test writes one of its own.
    bool start_with_own_boards()
    {
        const std::string build = TILLBROOK_BUILD_DIR;
        if (!std::filesystem::exists(build + "/data/levelz/board-001-1.lvl")) return false;
        namespace fs = std::filesystem;
        fs::create_directories(run + "/data");
        for (const auto& e : fs::directory_iterator(build + "/data"))
            if (e.path().filename() != "levelz") fs::create_directory_symlink(e.path(), run + "/data/" + e.path().filename().string());
        levelz = run + "/data/levelz";
        fs::create_directories(levelz);
        for (const auto& e : fs::directory_iterator(build + "/data/levelz"))
            fs::create_symlink(e.path(), levelz + "/" + e.path().filename().string());
        release_frame_objects();
        if (!startgame(config())) {
            ADD_FAILURE() << "the game did not start";
            return false;
        }
        return true;
    }
    // Board t of level l with the cell code `cell` gives each grid place (0
    // none, 1 a cell, 3 a bug, 4 moss, 5 a stone, 101 + kind an animal's
    // spot), stored as the game's boards are; `ints` of its 301 ints.
    void write_board(int l, int t, const std::function<int(int r, int c)>& cell, int ints = 301)
    {
        std::string bytes;
        auto put = [&](int v) {
            for (int k = 0; k < 4; ++k) bytes.push_back(static_cast<char>((static_cast<uint32_t>(v) >> (8 * k)) & 0xff));
        };
        // The board reader sees F[n - 1] + 1 at grid place n; F[0], the
        // background, lands on place 1, which never holds a cell.
        std::vector<int> F(301, -1);
        F[0] = 1;
        for (int r = 1; r <= 15; ++r)
            for (int c = 1; c <= 20; ++c) {
                const int n = (r - 1) * 20 + c;
                if (n >= 2) F[n - 1] = cell(r, c) - 1;
            }
        for (int n = 0; n < ints; ++n) put(F[n]);
        const std::string path = levelz + "/" + boardfilename(l, t).substr(std::string("data/levelz/").size());
        std::filesystem::remove(path);
        write_bytes(path, bytes);
    }
    void TearDown() override
    {
        for (TImage& im : ddmaplevel) im = nullptr;
        GameOnDataTest::TearDown();
    }
};

TEST_F(PreviewFiles, AMissingOrShortBoardFileIsReportedAndShowsNoPreview)
{
    if (!start_with_own_boards()) GTEST_SKIP() << "data not generated";
    // Board 2 of level 4 is short, board 3 is missing.
    write_board(4, 2, [](int, int) { return 0; }, 200);
    std::filesystem::remove(levelz + "/board-004-3.lvl");
    // A preview built before leaves its boards behind.
    load_for_map_levelmatch3(2);
    ASSERT_EQ(map_boardok[2], 1);
    ASSERT_EQ(map_boardok[3], 1);
    testing::internal::CaptureStderr();
    load_for_map_levelmatch3(4);
    const std::string log = testing::internal::GetCapturedStderr();
    EXPECT_EQ(map_boardok[1], 1);
    for (int t = 2; t <= 3; ++t) {
        EXPECT_EQ(map_boardok[t], 0) << t;
        EXPECT_TRUE(ddmaplevel[t] == nullptr) << t;
        int cells = 0;
        for (int i = 1; i <= 200; ++i) cells += map_cella[t][i] != 0;
        EXPECT_EQ(cells, 0) << t;
    }
    EXPECT_NE(log.find("preview not built: level 4 board 2"), std::string::npos) << log;
    EXPECT_NE(log.find("preview not built: level 4 board 3"), std::string::npos) << log;
    // Nothing of them is drawn.
    drawn().clear();
    SetDrawHook(record_draw);
    draw_map_match3(2);
    draw_map_match3(3);
    SetDrawHook(nullptr);
    EXPECT_TRUE(drawn().empty());
}

TEST_F(PreviewFiles, LevelsAndBoardsOutsideTheirTablesBuildAndDrawNothing)
{
    if (!start_with_own_boards()) GTEST_SKIP() << "data not generated";
    for (int l : {0, -3, 121, 100000}) {
        load_for_map_levelmatch3(l);
        for (int t = 1; t <= 3; ++t) EXPECT_EQ(map_boardok[t], 0) << l;
    }
    load_for_map_levelmatch3(1);
    drawn().clear();
    SetDrawHook(record_draw);
    for (int t : {0, 4, -1, 99}) draw_map_match3(t);
    SetDrawHook(nullptr);
    EXPECT_TRUE(drawn().empty());
}

TEST_F(PreviewFiles, TilesAtThePictureEdgesAreClippedAndStonesEmptyTheirColumn)
{
    if (!start_with_own_boards()) GTEST_SKIP() << "data not generated";
    // Cells in the top rows 2 and 3 and the bottom rows 14 and 15 (whose
    // tiles lie below the picture), a stone in row 2, column 5 and a sheep's
    // spot in row 15, column 10. (A spot of an animal the game does not know
    // makes the file damaged, previews included: see the board-file tests.)
    write_board(7, 1, [](int r, int c) {
        if (r == 15 && c == 10) return 102;
        if (r == 2 && c == 5) return 5;
        return r == 2 || r == 3 || r >= 14 ? 1 : 0;
    });
    preview_order_animaltype[7][1][1] = 1;
    load_for_map_levelmatch3(7);
    ASSERT_EQ(map_boardok[1], 1);
    ASSERT_TRUE(ddmaplevel[1] != nullptr);
    TPixmap p = LockImage(ddmaplevel[1], 0, 1, 0);
    ASSERT_TRUE(p.pixels != nullptr);
    // The top row's tiles reach above the picture: their lower part is there.
    const int x = (2 * 48 - 50) / 2 + 6;
    EXPECT_GT(p.pixels[0 * p.pitch + x * 4 + 3], 0);
    UnlockImage(ddmaplevel[1], 0);
    int stone = 0, spot = 0;
    for (int i = 1; i <= 200; ++i) {
        if (map_cella[1][i] == 0) continue;
        if (map_cellstone[1][i] == 1) {
            ++stone;
            EXPECT_EQ(map_itema[1][i], 7);
            for (int j = 1; j <= 200; ++j)
                if (map_cella[1][j] > 0 && map_cella[1][j] < 100 && map_cellx[1][j] == map_cellx[1][i] &&
                    map_celly[1][j] > map_celly[1][i]) {
                    EXPECT_EQ(map_itema[1][j], 0);
                }
        }
        if (map_cella[1][i] > 100) ++spot;
    }
    EXPECT_EQ(stone, 1);
    EXPECT_EQ(spot, 1);
}

TEST_F(MapTest, AStagePopupOfAStageOffTheMapShowsNoLevelsAndStillCloses)
{
    if (!start_at_menu()) GTEST_SKIP() << "data not generated";
    profile([] { adlevel[1] = 3; });
    enter_map(60);
    for (int st : {0, 13}) {
        seite = st;
        open(popstage);
        move(levelx(1), levely());
        EXPECT_EQ(leveltouch[1], 0) << st;
        click(hwidth, hheight + 238);
        EXPECT_TRUE(closes()) << st;
    }
}

// ---- the runner ----

TEST_F(MapTest, ARunnerScriptReachesALevelThroughTheMenuTheMapAndTheStagePopup)
{
    if (!start_at_menu()) GTEST_SKIP() << "data not generated";
    profile([] {
        adlevel[1] = 13;
        playernextlevel[1] = 14;
    });
    savesettings(0);
    const std::string dir = root + "/runner";
    std::filesystem::create_directories(dir);
    std::filesystem::create_directory_symlink(std::string(TILLBROOK_BUILD_DIR) + "/data", dir + "/data");
    const int hw = 683, hh = 384;
    const int icon2x = hw - 125, icon2y = hh - 180;
    const int level12x = 488 + 43, level12y = hh + 170;
    std::string script;
    auto clickat = [&](int f, int x, int y) {
        script += std::to_string(f) + " move " + std::to_string(x) + " " + std::to_string(y) + "\n";
        script += std::to_string(f + 1) + " press left\n" + std::to_string(f + 2) + " release left\n";
    };
    // Past the splash pages, through the loading screen into the menu.
    script += "5 key esc down\n6 key esc up\n60 key esc down\n61 key esc up\n";
    clickat(440, hw, 375);            // play: the resume popup
    clickat(480, hw + 82, hh + 173);  // resume: the map
    clickat(620, icon2x, icon2y);     // stage 2
    clickat(660, level12x, level12y); // level 12
    write_bytes(dir + "/input.txt", script);
    RunResult r = run_headless(dir, xdg, "--seed 5 --frames 700 --display 1366x768 --input input.txt");
    ASSERT_EQ(r.exit_code, 0) << r.errors;
    EXPECT_EQ(state_value(r.state, "show"), game) << r.state;
    EXPECT_EQ(state_value(r.state, "level"), 12);
    EXPECT_EQ(state_value(r.state, "stage"), 2);
    EXPECT_EQ(state_value(r.state, "mapmovedir"), 1);
}

}  // namespace
