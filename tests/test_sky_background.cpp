// The sky and the backgrounds: easing of the time of day, the night sky and
// the sun's fade on the game screen, the sun's path, the menu layer, the
// clouds' colour, the choice of the background set and its stage picture
// per width, PNG before JPEG, and when a set is loaded again. Positions and
// colours are read from real pixels of the virtual screen.
#include "support/sky_support.h"

namespace {

const Rgb daysky{0, 0, 255};
const Rgb nightsky{255, 255, 0};
const Rgb sunred{255, 0, 0};
const Rgb layergreen{0, 255, 0};

class BackgroundTest : public SkyTest {
protected:
    // A day sky 1366 x 250 (covering y 0..249 when centred at 125), a night
    // sky of the same size, a red 21 x 21 sun, and whatever else a test adds.
    void make_sky()
    {
        make_picture(data("bg/day/1.png"), 1366, 250, daysky);
        make_picture(data("bg/night/1.png"), 1366, 250, nightsky);
        make_picture(data("bg/day/3.png"), 21, 21, sunred);
    }

    void load_sky()
    {
        loaddaybg();
        loadnightbg();
    }

    // One background frame at a steady time of day.
    Screen draw_at(float t)
    {
        daytime = daytimesoll = t;
        clear();
        drawgamebg();
        return grab();
    }

    // Box of the sun's pixels: reddish, whatever their brightness.
    struct Box {
        int x0 = 100000, y0 = 100000, x1 = -1, y1 = -1;
        bool found() const { return x1 >= 0; }
        float cx() const { return (x0 + x1) / 2.0f; }
        float cy() const { return (y0 + y1) / 2.0f; }
    };

    static Box sun_box(const Screen& s)
    {
        Box b;
        for (int y = 0; y < s.h; ++y)
            for (int x = 0; x < s.w; ++x) {
                const Rgb c = s.at(x, y);
                if (c.r > c.g + 20 && c.r > c.b + 20) {
                    b.x0 = std::min(b.x0, x);
                    b.y0 = std::min(b.y0, y);
                    b.x1 = std::max(b.x1, x);
                    b.y1 = std::max(b.y1, y);
                }
            }
        return b;
    }

    // Sets up a player whose level `l` board `t` names background `bg`.
    void player_on(int l, int t, int bg)
    {
        aktplayer = 1;
        adlevel[1] = l;
        playertask[1] = t;
        const int tt = std::max(1, std::min(t, leveltaskcount[l]));
        leveltaskbg[l][tt] = bg;
    }
};

TEST_F(BackgroundTest, TheTimeOfDayCoversTwoPercentOfTheGapEachFrame)
{
    show = menu;
    daytime = 0.0f;
    daytimesoll = 1.0f;
    drawgamebg();
    EXPECT_FLOAT_EQ(daytime, 0.02f);
    drawgamebg();
    EXPECT_FLOAT_EQ(daytime, 0.0396f);
    // Downwards as well, and it never moves more than 0.1 a frame.
    daytime = 1.0f;
    daytimesoll = 0.0f;
    drawgamebg();
    EXPECT_FLOAT_EQ(daytime, 0.98f);
    daytime = 0.0f;
    daytimesoll = 10.0f;
    drawgamebg();
    EXPECT_FLOAT_EQ(daytime, 0.1f);
    // At the target it stays put.
    daytime = daytimesoll = 0.5f;
    drawgamebg();
    EXPECT_FLOAT_EQ(daytime, 0.5f);
}

TEST_F(BackgroundTest, NightFallsOnTheGameScreenFromPointEight)
{
    make_sky();
    load_sky();
    show = game;
    parastage = 5;   // a stage with no picture of its own, so the sky shows
    struct Case {
        float t;
        Rgb sky;
        bool sun;
    };
    const Case cases[] = {
        {0.5f, daysky, true},     {0.79f, daysky, true},       {0.8f, daysky, true},
        {0.925f, {128, 128, 128}, true}, {1.0f, {204, 204, 51}, true}, {1.05f, nightsky, false},
        {1.25f, nightsky, false},
    };
    for (const Case& c : cases) {
        const Screen s = draw_at(c.t);
        const Rgb got = s.at(20, 20);
        EXPECT_TRUE(near(got, c.sky)) << "daytime " << c.t << ": " << show_rgb(got);
        EXPECT_EQ(sun_box(s).found(), c.sun) << "daytime " << c.t;
    }
}

TEST_F(BackgroundTest, OtherScreensKeepTheDaySkyAtAnyTimeOfDay)
{
    make_sky();
    load_sky();
    for (int screen : {menu, adventuremap, loadd, story}) {
        show = screen;
        const Screen s = draw_at(1.1f);
        // Day sky no longer drawn, night sky never drawn here.
        EXPECT_TRUE(near(s.at(20, 20), {0, 0, 0})) << screen << show_rgb(s.at(20, 20));
        const Screen d = draw_at(0.9f);
        EXPECT_TRUE(near(d.at(20, 20), daysky)) << screen << show_rgb(d.at(20, 20));
    }
}

TEST_F(BackgroundTest, TheSunCrossesTheSkyOfAStage)
{
    make_sky();
    load_sky();
    show = game;
    parastage = 3;
    for (int w : {1366, 1024}) {
        set_width(w);
        const float hw = static_cast<float>(w / 2);
        struct Case {
            float t, x, y;
        };
        const Case cases[] = {
            {0.0f, hw - 400, 300},
            {0.25f, hw - 200, 300 - 250 * std::sin(45.0f * 3.14159265f / 180)},
            {0.5f, hw, 50},
            {0.75f, hw + 200, 300 - 250 * std::sin(135.0f * 3.14159265f / 180)},
            {1.0f, hw + 400, 300},
        };
        for (const Case& c : cases) {
            const Box b = sun_box(draw_at(c.t));
            ASSERT_TRUE(b.found()) << w << " " << c.t;
            EXPECT_NEAR(b.cx(), c.x, 1.0f) << "width " << w << " daytime " << c.t;
            EXPECT_NEAR(b.cy(), c.y, 1.0f) << "width " << w << " daytime " << c.t;
            EXPECT_EQ(b.x1 - b.x0, 20) << c.t;
        }
    }
}

TEST_F(BackgroundTest, OnTheFarmTheGameScreensSunStandsAtTheTopCentre)
{
    make_sky();
    load_sky();
    show = game;
    parastage = 0;
    for (float t : {0.0f, 0.5f, 0.75f}) {
        const Box b = sun_box(draw_at(t));
        ASSERT_TRUE(b.found()) << t;
        EXPECT_NEAR(b.cx(), 683, 1.0f) << t;
        EXPECT_EQ(b.y0, 0) << t;
        EXPECT_NEAR(b.y1, 10, 1) << t;   // the lower half of the sun
    }
}

TEST_F(BackgroundTest, OnTheMenuTheSunAndTheLayerRiseWithTheTimeOfDay)
{
    make_sky();
    make_picture(data("bg/day/2.png"), 1366, 21, layergreen);
    load_sky();
    show = menu;
    struct Case {
        float t, suny, layery;
    };
    const Case cases[] = {{1.0f, 170, 200}, {0.5f, 510, 250}, {0.9f, 238, 210}};
    for (const Case& c : cases) {
        const Screen s = draw_at(c.t);
        const Box b = sun_box(s);
        ASSERT_TRUE(b.found()) << c.t;
        EXPECT_NEAR(b.cx(), 683, 1.0f) << c.t;
        EXPECT_NEAR(b.cy(), c.suny, 1.0f) << c.t;
        const int ly = static_cast<int>(std::lround(c.layery));
        EXPECT_TRUE(near(s.at(50, ly), layergreen)) << c.t << show_rgb(s.at(50, ly));
        EXPECT_TRUE(near(s.at(50, ly + 9), layergreen)) << c.t;
        EXPECT_FALSE(near(s.at(50, ly + 12), layergreen, 60)) << c.t;
        EXPECT_FALSE(near(s.at(50, ly - 12), layergreen, 60)) << c.t;
    }
    // The game screen never shows that layer.
    show = game;
    parastage = 1;
    const Screen g = draw_at(1.0f);
    EXPECT_FALSE(near(g.at(50, 200), layergreen, 60)) << show_rgb(g.at(50, 200));
}

TEST_F(BackgroundTest, CloudsCircleWithATwinAndDarkenToHalfTheTintAtNight)
{
    make_picture(data("bg/day/4.png"), 41, 41, {255, 255, 255});
    load_sky();
    frame = 0;
    // Cloud 4 at frame 0: angle 308 degrees on the ellipse 940 x 290; its
    // twin lies mirrored through the screen centre.
    const double a = 308.0 * 3.14159265358979 / 180.0;
    const int tx = static_cast<int>(std::lround(683 - 940 * std::cos(a)));
    const int ty = static_cast<int>(std::lround(384 - 290 * std::sin(a)));
    const int cx = static_cast<int>(std::lround(683 + 940 * std::cos(a)));
    const int cy = static_cast<int>(std::lround(384 + 290 * std::sin(a)));
    struct Case {
        int screen;
        float t;
        int grey;
    };
    const Case cases[] = {
        {menu, 1.0f, 255}, {game, 0.5f, 255}, {game, 0.85f, 204},
        {game, 0.925f, 128}, {game, 1.2f, 128},
    };
    for (const Case& c : cases) {
        show = c.screen;
        parastage = 2;
        const Screen s = draw_at(c.t);
        EXPECT_TRUE(near(s.at(tx, ty), {c.grey, c.grey, c.grey}, 2))
            << "screen " << c.screen << " daytime " << c.t << show_rgb(s.at(tx, ty));
        EXPECT_TRUE(near(s.at(cx, cy), {c.grey, c.grey, c.grey}, 2)) << c.t;
    }
    // A thousand frames later the clouds have moved on (by 16 degrees).
    frame = 1000;
    show = menu;
    const Screen later = draw_at(1.0f);
    EXPECT_TRUE(near(later.at(tx, ty), {0, 0, 0})) << show_rgb(later.at(tx, ty));
}

TEST_F(BackgroundTest, TheSetComesFromThePlayersBoardAndStaysWithinOneToTwelve)
{
    struct Case {
        int player, level, task, bg, screen, set;
    };
    const Case cases[] = {
        {1, 5, 0, 5, game, 5},          // no board begun: the first
        {1, 5, 2, 7, game, 7},
        {1, 5, 9, 9, game, 9},          // past the last board: the last
        {1, 7, 3, 4, game, 4},          // a one-board level
        {1, 5, 1, 15, game, 12},
        {1, 5, 1, 0, game, 0},
        {1, 5, 1, -3, game, 0},
        {1, 5, 1, 5, menu, 0},
        {1, 5, 1, 5, adventuremap, 0},
        {1, 5, 1, 5, loadd, 0},
        {1, 5, 1, 5, story, 0},
        {1, 5, 1, 5, trophyroom, 5},
        {-1, 5, 1, 5, game, 0},         // no player
        {1, 0, 1, 5, game, 0},          // the adventure not begun
    };
    for (const Case& c : cases) {
        reset_sky_globals();
        player_on(c.level, c.task, c.bg);
        aktplayer = c.player;
        loadgamebg_dynamic(c.screen, 0);
        EXPECT_EQ(parastage, c.set) << "level " << c.level << " task " << c.task << " bg " << c.bg
                                    << " screen " << c.screen;
    }
}

TEST_F(BackgroundTest, TheStagePictureIsTheWidthsPngElseThe1024Jpeg)
{
    // Set 0 has all three files, set 3 only the JPEG, set 4 only the wide
    // PNG; each file has a size of its own.
    make_picture(data("bg/bg0/1-1366.png"), 40, 30, {1, 2, 3});
    make_picture(data("bg/bg0/1-1024.png"), 36, 30, {1, 2, 3});
    make_jpeg_picture(data("bg/bg0/1-1024.jpg"), 32, 24, {1, 2, 3});
    make_jpeg_picture(data("bg/bg3/1-1024.jpg"), 32, 24, {1, 2, 3});
    make_picture(data("bg/bg4/1-1366.png"), 44, 30, {1, 2, 3});
    const int jpgw = 32;

    struct Case {
        int set, w, picturewidth;   // 0 = no picture
    };
    const Case cases[] = {
        {0, 1366, 40}, {0, 1280, 40}, {0, 1024, 36}, {0, 640, 0},
        {3, 1366, jpgw}, {3, 1280, jpgw}, {3, 1024, jpgw}, {3, 640, 0},
        {4, 1366, 44}, {4, 1280, 44}, {4, 1024, 0},
    };
    for (const Case& c : cases) {
        set_width(c.w, c.w == 640 ? 480 : 768);
        player_on(20, 1, c.set);
        loadgamebg_dynamic(game, 1);
        ASSERT_EQ(parastage, c.set);
        EXPECT_EQ(ImageWidth(ddgamebg[1]), c.picturewidth) << "set " << c.set << " width " << c.w;
    }
}

TEST_F(BackgroundTest, TheStagePictureStandsInFrontOfTheSky)
{
    make_sky();
    // The farm picture: open sky above, green land below.
    std::vector<uint8_t> px(1366 * 768 * 4, 0);
    for (int y = 400; y < 768; ++y)
        for (int x = 0; x < 1366; ++x) {
            uint8_t* p = &px[(static_cast<size_t>(y) * 1366 + x) * 4];
            p[1] = 200;
            p[3] = 255;
        }
    std::filesystem::create_directories(data("bg/bg0"));
    ASSERT_TRUE(SavePNG(data("bg/bg0/1-1366.png"), px.data(), 1366, 768));
    load_sky();
    show = menu;
    loadgamebg_dynamic(menu, 0);
    const Screen s = draw_at(1.0f);
    EXPECT_TRUE(near(s.at(20, 20), daysky)) << show_rgb(s.at(20, 20));
    EXPECT_TRUE(near(s.at(683, 600), {0, 200, 0})) << show_rgb(s.at(683, 600));
    EXPECT_TRUE(near(s.at(683, 170), sunred)) << show_rgb(s.at(683, 170));
    // At 1280 the same picture is cut by 43 pixels on each side.
    set_width(1280);
    loadgamebg_dynamic(menu, 1);
    const Screen narrow = draw_at(1.0f);
    EXPECT_TRUE(near(narrow.at(0, 600), {0, 200, 0}));
    EXPECT_TRUE(near(narrow.at(1279, 600), {0, 200, 0}));
}

TEST_F(BackgroundTest, ASetIsLoadedOnlyWhenItChangesOrWhenAskedTo)
{
    make_picture(data("bg/bg0/1-1366.png"), 40, 30, {1, 2, 3});
    make_picture(data("bg/bg5/1-1366.png"), 50, 30, {1, 2, 3});
    for (int p = 1; p <= 16; ++p) make_picture(data("bg/bg0/el-1366-" + std::to_string(p) + ".png"), 20, 20, {9, 9, 9});
    player_on(15, 1, 5);
    loadgamebg_dynamic(menu, 0);
    ASSERT_EQ(parastage, 0);
    const ImageData* farm = ddgamebg[1].get();
    ASSERT_TRUE(farm);
    EXPECT_TRUE(ddbg0element[7]);
    // From the menu to the map: the same set, nothing loaded.
    loadgamebg_dynamic(adventuremap, 0);
    EXPECT_EQ(ddgamebg[1].get(), farm);
    // A forced reload loads it anew.
    loadgamebg_dynamic(adventuremap, 1);
    EXPECT_NE(ddgamebg[1].get(), farm);
    EXPECT_EQ(ImageWidth(ddgamebg[1]), 40);
    // A level on set 5 lets the farm buildings go and loads set 5.
    loadgamebg_dynamic(game, 0);
    EXPECT_EQ(parastage, 5);
    EXPECT_EQ(ImageWidth(ddgamebg[1]), 50);
    for (int p = 1; p <= 20; ++p) EXPECT_FALSE(ddbg0element[p]) << p;
    // And back on the map the farm returns with its buildings.
    loadgamebg_dynamic(adventuremap, 0);
    EXPECT_EQ(parastage, 0);
    EXPECT_EQ(ImageWidth(ddgamebg[1]), 40);
    EXPECT_TRUE(ddbg0element[7]);
    deletegamebg_dynamic();
    EXPECT_FALSE(ddgamebg[1]);
}

TEST_F(BackgroundTest, SkyLayersComeAsPngOrJpegAndMissingOnesDrawNothing)
{
    make_picture(data("bg/day/1.png"), 30, 10, daysky);
    make_jpeg_picture(data("bg/day/4.jpg"), 16, 16, {200, 200, 200});
    make_picture(data("bg/day/7.png"), 5, 5, daysky);
    make_jpeg_picture(data("bg/night/1.jpg"), 16, 16, nightsky);
    make_picture(data("bg/day/sunglow.png"), 8, 8, {255, 255, 255});
    load_sky();
    EXPECT_EQ(ImageWidth(dddaybg[1]), 30);
    EXPECT_TRUE(dddaybg[4]);
    EXPECT_TRUE(dddaybg[7]);
    EXPECT_FALSE(dddaybg[2]);
    EXPECT_FALSE(dddaybg[10]);
    EXPECT_TRUE(ddnightbg[1]);
    EXPECT_TRUE(ddsunglow);
    // Drawing with most pictures missing leaves the drawing state as the
    // frame expects it.
    show = game;
    parastage = 4;
    frame = 77;
    draw_at(1.1f);
    EXPECT_EQ(GetBlend(), ALPHABLEND);
    EXPECT_FLOAT_EQ(GetAlpha(), 1.0f);
    EXPECT_FLOAT_EQ(GetRotation(), 0.0f);
    float sx = 0, sy = 0;
    GetScale(sx, sy);
    EXPECT_FLOAT_EQ(sx, 1.0f);
    int r = 0, g = 0, b = 0;
    GetColor(r, g, b);
    EXPECT_EQ(r, 255);
}

}  // namespace
