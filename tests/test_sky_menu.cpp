// The main menu through the headless runner: behind it lie the day sky with
// the sun and the menu layer, the farm's stage picture, and the current
// player's farm buildings, read from real pixels of a saved frame.
#include "support/sky_support.h"

namespace {

Rgb picture_colour(int p) { return {10 * p, 100, 200 - 10 * p}; }

class SkyMenuTest : public SkyTest {
protected:
    // Pixels of a PNG the runner saved.
    Screen read_shot(const std::string& path)
    {
        Screen s;
        TImage shot = LoadImage(path, 0);
        EXPECT_TRUE(shot) << path;
        if (!shot) return s;
        s.w = ImageWidth(shot);
        s.h = ImageHeight(shot);
        const TPixmap px = LockImage(shot, 0, 1, 0);
        s.rgba.resize(static_cast<size_t>(s.w) * s.h * 4);
        for (int y = 0; y < s.h; ++y)
            std::copy(px.pixels + static_cast<size_t>(y) * px.pitch, px.pixels + static_cast<size_t>(y) * px.pitch + s.w * 4,
                      s.rgba.begin() + static_cast<size_t>(y) * s.w * 4);
        UnlockImage(shot, 0);
        return s;
    }
};

TEST_F(SkyMenuTest, TheMenuShowsTheSkyTheFarmAndThePlayersBuildings)
{
    // Data: day sky, menu layer, sun, the farm picture (open sky above
    // y 400, brown land below) and the sixteen building pictures.
    make_picture(data("bg/day/1.png"), 1366, 250, {0, 0, 255});
    make_picture(data("bg/day/2.png"), 1366, 21, {0, 255, 0});
    make_picture(data("bg/day/3.png"), 21, 21, {255, 0, 0});
    std::vector<uint8_t> farm(1366 * 768 * 4, 0);
    for (int y = 400; y < 768; ++y)
        for (int x = 0; x < 1366; ++x) {
            uint8_t* p = &farm[(static_cast<size_t>(y) * 1366 + x) * 4];
            p[0] = 120;
            p[1] = 80;
            p[2] = 40;
            p[3] = 255;
        }
    std::filesystem::create_directories(data("bg/bg0"));
    ASSERT_TRUE(SavePNG(data("bg/bg0/1-1366.png"), farm.data(), 1366, 768));
    for (int p = 1; p <= 16; ++p)
        make_picture(data("bg/bg0/el-1366-" + std::to_string(p) + ".png"), 20, 20, picture_colour(p));

    // A player in slot 1 who owns the silo and the hay, and the settings
    // that make them the current player.
    std::filesystem::create_directories(userfolder());
    userpath = userfolder() + "/";
    deleteplayer(1);
    player[1] = u"Ann";
    adlevel[1] = 4;
    playernextlevel[1] = 4;
    playerbg0elrun[1][15] = 50;   // silo
    playerbg0elrun[1][13] = 50;   // hay
    show = menu;
    ASSERT_EQ(saveplayer(1), 0);
    write_bytes(settings_file(), "1\r\n1\r\n280\r\n280\r\n1\r\n0\r\n1\r\n1\r\n1\r\n");

    // Without a splash configuration the loading screen comes at once; the
    // menu follows it from frame 277 on.
    const std::string shot = root + "/menu.png";
    const RunResult r = run_headless(run, xdg, "--frames 300 --display 1366x768 --shot 300:'" + shot + "'");
    ASSERT_EQ(r.exit_code, 0) << r.errors;
    EXPECT_EQ(state_value(r.state, "show"), menu);
    EXPECT_EQ(state_value(r.state, "width"), 1366);
    EXPECT_EQ(state_value(r.state, "aktplayer"), 1) << r.state;

    const Screen s = read_shot(shot);
    ASSERT_EQ(s.w, 1366);
    ASSERT_EQ(s.h, 768);
    EXPECT_TRUE(near(s.at(20, 20), {0, 0, 255})) << "sky " << show_rgb(s.at(20, 20));
    EXPECT_TRUE(near(s.at(683, 170), {255, 0, 0})) << "sun " << show_rgb(s.at(683, 170));
    EXPECT_TRUE(near(s.at(60, 200), {0, 255, 0})) << "layer " << show_rgb(s.at(60, 200));
    EXPECT_TRUE(near(s.at(683, 600), {120, 80, 40})) << "farm " << show_rgb(s.at(683, 600));
    // Silo (picture 14) at (142, 12), hay (picture 10) at (651, 260); the
    // house at (0, 270) is not built.
    EXPECT_TRUE(near(s.at(152, 22), picture_colour(14))) << "silo " << show_rgb(s.at(152, 22));
    EXPECT_TRUE(near(s.at(661, 270), picture_colour(10))) << "hay " << show_rgb(s.at(661, 270));
    EXPECT_FALSE(near(s.at(10, 280), picture_colour(7), 10)) << "house " << show_rgb(s.at(10, 280));
}

}  // namespace
