// Display modes: the probe per desktop size, the screen each desktop gets,
// the window, the fall-backs when a mode is not offered or cannot be opened,
// the run-time switch and the layout shift per width.
#include "support/frame_support.h"

namespace {

using DisplayTest = FrameTest;

struct DesktopCase {
    int dw, dh;
    int possible[7];   // 1..6
    int best;
    int width, height, real_width, real_height;   // what start-up opens with the default settings
};

const DesktopCase desktop_cases[] = {
    {1366, 768, {0, 1, 1, 1, 1, 1, 1}, 1, 1366, 768, 1366, 768},
    {1280, 768, {0, 0, 1, 1, 1, 1, 1}, 2, 1280, 768, 1280, 768},
    {1024, 768, {0, 0, 0, 1, 1, 1, 1}, 3, 1024, 768, 1024, 768},
    {1024, 600, {0, 0, 0, 0, 1, 1, 1}, 4, 1366, 768, 1024, 600},
    {800, 600, {0, 0, 0, 0, 0, 1, 1}, 5, 1024, 768, 800, 600},
    // 4:3 and taller desktops never take the wide modes.
    {1280, 1024, {0, 0, 0, 1, 1, 1, 1}, 3, 1024, 768, 1024, 768},
    {1920, 1440, {0, 0, 0, 1, 1, 1, 1}, 3, 1024, 768, 1024, 768},
    // 1280 x 800 (d = 625) keeps mode 2.
    {1280, 800, {0, 0, 1, 1, 1, 1, 1}, 2, 1280, 768, 1280, 768},
    {1920, 1080, {0, 1, 1, 1, 1, 1, 1}, 1, 1366, 768, 1366, 768},
    // Nothing usable among 1..5: the last resort is taken untested.
    {640, 480, {0, 0, 0, 0, 0, 0, 1}, 6, 640, 480, 640, 480},
};

TEST_F(DisplayTest, ModesAndScreenPerDesktop)
{
    for (const DesktopCase& c : desktop_cases) {
        reset_frame_globals();
        start_platform(c.dw, c.dh);
        makepath();
        loadall();
        checkvideo();
        const std::string why = std::to_string(c.dw) + "x" + std::to_string(c.dh);
        EXPECT_EQ(desktop_width, c.dw) << why;
        EXPECT_EQ(desktop_height, c.dh) << why;
        for (int i = 1; i <= 6; ++i) EXPECT_EQ(graphicmodepossible[i], c.possible[i]) << why << " mode " << i;
        EXPECT_EQ(bestgraphicmode, c.best) << why;
        ASSERT_TRUE(instgraphic()) << why;
        EXPECT_EQ(fullscreen, 1) << why;
        EXPECT_EQ(graphicmode, c.best) << why << ": a stored mode 1 rises to the best";
        EXPECT_EQ(width, c.width) << why;
        EXPECT_EQ(height, c.height) << why;
        EXPECT_EQ(real_width, c.real_width) << why;
        EXPECT_EQ(real_height, c.real_height) << why;
        EXPECT_EQ(VirtualWidth(), c.width) << why;
        EXPECT_EQ(VirtualHeight(), c.height) << why;
        EXPECT_EQ(RealWidth(), c.real_width) << why;
        EXPECT_EQ(RealHeight(), c.real_height) << why;
        PlatformShutdown();
    }
}

TEST_F(DisplayTest, TheWindowWhateverTheStoredMode)
{
    start_platform(1366, 768);
    makepath();
    loadall();
    fullscreen = 0;
    graphicmode = 4;
    checkvideo();
    ASSERT_TRUE(instgraphic());
    EXPECT_EQ(fullscreen, 0);
    EXPECT_EQ(graphicmode, 4);
    EXPECT_EQ(width, 1024);
    EXPECT_EQ(height, 768);
    EXPECT_EQ(real_width, 800);
    EXPECT_EQ(real_height, 600);
    EXPECT_EQ(RealWidth(), 800);
    EXPECT_EQ(VirtualWidth(), 1024);
}

TEST_F(DisplayTest, AStoredModeTheDisplayDoesNotOfferFallsBackToTheBest)
{
    start_platform(1366, 768);
    makepath();
    loadall();
    checkvideo();
    ASSERT_EQ(bestgraphicmode, 1);
    graphicmodepossible[5] = 0;   // as if this display had no 800 x 600 mode
    graphicmode = 5;
    ASSERT_TRUE(instgraphic());
    EXPECT_EQ(graphicmode, 1);
    EXPECT_EQ(width, 1366);

    // A mode number outside the table never indexes it.
    for (int bad : {0, 7, 11, 99, -3}) {
        graphicmode = bad;
        ASSERT_TRUE(instgraphic()) << bad;
        EXPECT_EQ(graphicmode, 1) << bad;
        EXPECT_EQ(width, 1366) << bad;
    }
}

TEST_F(DisplayTest, ADisplayThatCannotBeOpenedFallsBackToTheBestModeThenTheWindow)
{
    start_platform(1366, 768);
    makepath();
    loadall();
    checkvideo();
    graphicmode = 3;
    graphicmodewidth[3] = 0;   // opening mode 3 now fails
    testing::internal::CaptureStderr();
    ASSERT_TRUE(instgraphic());
    std::string log = testing::internal::GetCapturedStderr();
    EXPECT_EQ(fullscreen, 1);
    EXPECT_EQ(graphicmode, 1);
    EXPECT_EQ(width, 1366);
    EXPECT_NE(log.find("mode 3 could not be opened"), std::string::npos) << log;

    graphicmode = 3;
    graphicmodewidth[1] = 0;   // and the best mode fails too
    testing::internal::CaptureStderr();
    ASSERT_TRUE(instgraphic());
    log = testing::internal::GetCapturedStderr();
    EXPECT_EQ(fullscreen, 0);
    EXPECT_EQ(width, 1024);
    EXPECT_EQ(real_width, 800);
    EXPECT_NE(log.find("mode 1 could not be opened"), std::string::npos) << log;
}

TEST_F(DisplayTest, SwitchingAtRunTime)
{
    start_platform(1024, 600);
    makepath();
    loadall();
    checkvideo();
    ASSERT_EQ(bestgraphicmode, 4);
    fullscreen = 0;
    ASSERT_TRUE(instgraphic());
    pause_ = -1;

    // Fullscreen mode 3 when the best mode is 4 opens mode 4.
    togglescreensize(3, 1);
    EXPECT_EQ(pause_, 1);
    EXPECT_EQ(fullscreen, 1);
    EXPECT_EQ(graphicmode, 4);
    EXPECT_EQ(width, 1366);
    EXPECT_EQ(real_width, 1024);
    EXPECT_EQ(read_bytes(settings_file()).substr(0, 6), "1\r\n4\r\n");

    // The mode in force: nothing switches, but the game pauses and saves.
    pause_ = -1;
    std::filesystem::remove(settings_file());
    real_width = 4321;   // would be overwritten by a switch
    togglescreensize(4, 1);
    EXPECT_EQ(pause_, 1);
    EXPECT_EQ(real_width, 4321);
    EXPECT_TRUE(std::filesystem::exists(settings_file()));

    // To the window: the mode is kept for the next fullscreen.
    togglescreensize(0, 0);
    EXPECT_EQ(fullscreen, 0);
    EXPECT_EQ(graphicmode, 4);
    EXPECT_EQ(width, 1024);
    EXPECT_EQ(real_width, 800);
    EXPECT_EQ(read_bytes(settings_file()).substr(0, 6), "0\r\n4\r\n");
}

TEST_F(DisplayTest, LayoutShiftAndHalvesPerWidth)
{
    start_platform(1366, 768);
    show = -3;
    pause_ = -1;
    struct Case {
        int w, h, xkorr;
    };
    const Case cases[] = {{1366, 768, 0}, {1280, 768, -43}, {1024, 768, -171}, {640, 480, 0}};
    for (const Case& c : cases) {
        width = c.w;
        height = c.h;
        doall();
        EXPECT_EQ(xkorr, c.xkorr) << c.w;
        EXPECT_EQ(hwidth, c.w / 2) << c.w;
        EXPECT_EQ(hheight, c.h / 2) << c.w;
    }
}

TEST_F(DisplayTest, EachDesktopGivesItsVirtualScreenInTheRunner)
{
    const DesktopCase* wanted[] = {&desktop_cases[0], &desktop_cases[1], &desktop_cases[2], &desktop_cases[3],
                                   &desktop_cases[4]};
    // A data folder with nothing in it: the runner refuses to start without one.
    std::filesystem::create_directories(run + "/data");
    for (const DesktopCase* c : wanted) {
        const std::string size = std::to_string(c->dw) + "x" + std::to_string(c->dh);
        const RunResult r = run_headless(run, xdg, "--frames 2 --display " + size);
        ASSERT_EQ(r.exit_code, 0) << size << r.errors;
        EXPECT_EQ(state_value(r.state, "width"), c->width) << size;
        EXPECT_EQ(state_value(r.state, "height"), c->height) << size;
        EXPECT_NE(r.errors.find("Best Mode: " + std::to_string(c->best) + " = "), std::string::npos) << r.errors;
    }
}

}  // namespace
